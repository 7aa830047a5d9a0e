#pragma once
// The two plain building blocks the main window is made of besides the
// maker's controls: a paint box (a transparent child that leaves drawing and
// pointer handling to its owner) and a message-loop timer.

#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

// Mouse buttons as the handlers see them.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Standard cursor identifiers of the windowing platform.
enum class TCursor { crDefault = 0, crDrag = -12, crHandPoint = -21 };

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::function<void(QPainter &)> OnPaint;
    std::function<void(Qt::KeyboardModifiers, int X, int Y)> OnMouseMove;
    std::function<void(TMouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseDown;
    std::function<void(TMouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseUp;
    // A left press and release inside the box; it comes before the OnMouseUp
    // of the same release.
    std::function<void()> OnClick;
    // Asked for anything dragged over the box; there is no drop handler.
    std::function<void(int X, int Y, bool &Accept)> OnDragOver;

    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return FCursor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    TCursor FCursor = TCursor::crDefault;
    bool FLeftPressed = false;
};

// A timer whose events arrive through the message loop. Enabling a running
// timer keeps its period going (it does not restart it); disabling drops the
// pending event.
class TTimer : public QObject {
public:
    explicit TTimer(int intervalMs, bool enabled, QObject *parent = nullptr);

    std::function<void()> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return FTimer.isActive(); }
    int Interval() const { return FTimer.interval(); }

private:
    QTimer FTimer;
};
