#pragma once
// Whether the player is using the keyboard in the main window: from a key
// that moves the focus or acts (Tab, the arrows, Return, Enter, Space) until
// the pointer moves or presses over the window. The focus mark
// (Ferrow::DrawFocusMark) shows only meanwhile, so a player who uses the
// pointer never sees it.

#include "pack/Palette.h"
#include "platform/SystemTypes.h"

#include <QObject>

#include <functional>

class QWidget;
class TCanvas;

class TKeyboardUse : public QObject {
public:
    // Watches the input of Window's widgets; Changed is called whenever the
    // answer changes.
    TKeyboardUse(QWidget &Window, std::function<void()> Changed);
    ~TKeyboardUse() override;

    bool InUse() const { return FInUse; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Set(bool Value);

    QWidget &FWindow;
    std::function<void()> FChanged;
    bool FInUse = false;
};

// A mark of the look laid over Rect (the bar's hover, the hint's cell): its
// tint, or its opaque frame inside Rect's edges.
void DrawMark(TCanvas &Canvas, const TRect &Rect, const TMarkStyle &Style);
