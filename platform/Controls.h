#pragma once
// The plain building blocks the main window is made of besides the maker's
// controls: a paint box (a transparent child that leaves drawing and pointer
// handling to its owner), a message-loop timer, a label and a picture.

#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// Mouse buttons as the handlers see them.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
TMouseButton ToMouseButton(Qt::MouseButton button);

// The three states of a check box: off, on, and neither (grayed).
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The pointer events of a control and their one dispatch: a press notes a
// left press, a release makes a click when that press and the release both
// lie over the control (the click comes before the release's OnMouseUp), and
// moves go to OnMouseMove. A control inherits it and forwards its mouse
// events; Sender is the control's own class when the handlers are told who
// sent them, and left out when they are not.
template <typename... Sender>
class TMouseEvents {
public:
    using TNotifyEvent = std::function<void(Sender &...)>;
    using TMouseEvent = std::function<void(Sender &..., TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
    using TMouseMoveEvent = std::function<void(Sender &..., Qt::KeyboardModifiers Shift, int X, int Y)>;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Hands a press or release to one button handler; for controls that
    // want a single handler and none of the rest.
    static void NotifyButton(const TMouseEvent &Handler, QWidget &Control, const QMouseEvent &Event)
    {
        if (!Handler)
            return;
        const QPoint at = Event.position().toPoint();
        Handler(static_cast<Sender &>(Control)..., ToMouseButton(Event.button()), Event.modifiers(), at.x(), at.y());
    }

protected:
    void MousePress(QWidget &Control, const QMouseEvent &Event)
    {
        if (Event.button() == Qt::LeftButton)
            FLeftPressed = true;
        NotifyButton(OnMouseDown, Control, Event);
    }

    void MouseRelease(QWidget &Control, const QMouseEvent &Event)
    {
        if (Event.button() == Qt::LeftButton) {
            const bool click = FLeftPressed && Control.rect().contains(Event.position().toPoint());
            FLeftPressed = false;
            if (click && OnClick)
                OnClick(static_cast<Sender &>(Control)...);
        }
        NotifyButton(OnMouseUp, Control, Event);
    }

    void MouseMove(QWidget &Control, const QMouseEvent &Event)
    {
        if (!OnMouseMove)
            return;
        const QPoint at = Event.position().toPoint();
        OnMouseMove(static_cast<Sender &>(Control)..., Event.modifiers(), at.x(), at.y());
    }

private:
    bool FLeftPressed = false;
};

// Horizontal alignment of a control's caption.
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// Standard cursor identifiers of the windowing platform.
enum class TCursor { crDefault = 0, crDrag = -12, crHandPoint = -21 };

// OnClick, OnMouseDown, OnMouseUp and OnMouseMove come from TMouseEvents.
class TPaintBox : public QWidget, public TMouseEvents<> {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::function<void(QPainter &)> OnPaint;
    // Asked for anything dragged over the box; there is no drop handler.
    std::function<void(int X, int Y, bool &Accept)> OnDragOver;
    // The pointer has left the box (told once the buttons are up, when one
    // was held as it left).
    std::function<void()> OnMouseLeave;
    // The parts the box paints, as screen readers are to know them
    // (platform/Accessibility.h); asked afresh each time.
    std::function<std::vector<TAccessibleItem>()> AccessibleItems;

    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return FCursor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void AnswerDragOver(QDropEvent *event);

    TCursor FCursor = TCursor::crDefault;
};

// A timer whose events arrive through the message loop. Enabling a running
// timer keeps its period going (it does not restart it); disabling drops the
// pending event.
//
// The window's animations count ticks of 1 and 5 ms timers (a banner lives
// 100 ticks, the menu folds in 20). They were tuned on a desktop whose
// message timers tick no faster than its clock, every 15.6 ms, so a period
// below that is delivered at that resolution: the banner stays about 1.6 s,
// long enough to read, and the menu folds in about a third of a second.
// Longer periods are kept as they are. The tick counts never change.
class TTimer : public QObject {
public:
    explicit TTimer(int intervalMs, bool enabled, QObject *parent = nullptr);
    ~TTimer() override;

    // The classic desktop timer resolution, 15.625 ms, in whole milliseconds.
    static constexpr int ClassicResolutionMs = 16;

    std::function<void()> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    // The period asked for.
    int Interval() const { return FInterval; }
    // The period delivered: the interval, at least ClassicResolutionMs.
    int Period() const;

private:
    friend class TTimerTestClock;
    void Fire();

    QTimer FTimer;
    int FInterval;
    bool FEnabled = false;
    // Set when the timer runs on a test clock instead of the message loop.
    bool FOnTestClock = false;
    qint64 FDueMs = 0;
};

// A clock that tests step by hand. While one exists, a timer enabled from
// then on runs on it instead of the message loop, so a test sees exactly the
// ticks that fall into the time it advances, in the order they fall due,
// without waiting. One clock at a time.
class TTimerTestClock {
public:
    TTimerTestClock();
    ~TTimerTestClock();
    TTimerTestClock(const TTimerTestClock &) = delete;
    TTimerTestClock &operator=(const TTimerTestClock &) = delete;

    // Moves the clock on by ms milliseconds, firing every tick due on the way.
    void Advance(int ms);
    qint64 NowMs() const { return FNowMs; }

private:
    qint64 FNowMs = 0;
};

// Where a label's text stands in a label taller than the text.
enum class TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// A caption drawn in its own font over whatever lies beneath it, clipped at
// the label's edges. It takes no focus and leaves the pointer's presses to
// its owner.
//
// With AutoSize the label takes the size of its text whenever the caption or
// the font change: as wide as its widest line and as high as its lines; a
// label that wraps keeps its width and takes the height of its wrapped
// lines. Without it the label keeps the size it was given, and text that
// does not fit is cut off at its edges. A line break in the caption always
// starts a new line; WordWrap also breaks lines at spaces to fit the width
// (a single word wider than the label is cut off, not broken).
class TLabel : public QWidget {
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    // Changing the font repaints and, with AutoSize, refits the size.
    TFont Font;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);

    TMouseEvents<>::TMouseEvent OnMouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FitSize();
    int TextFlags() const;
    QString FCaption;
    bool FAutoSize = true;
    bool FWordWrap = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
};

// A picture drawn into the control's whole area (the picture's alpha blends
// over what lies beneath), or at its own size at the top left.
class TImage : public QWidget {
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // Takes the picture over and repaints.
    void SetPicture(std::unique_ptr<TGraphic> Value);
    const TGraphic *Picture() const { return FPicture.get(); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<TGraphic> FPicture;
    bool FStretch = false;
};
