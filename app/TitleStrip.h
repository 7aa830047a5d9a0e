#pragma once
// The title strip (MenuBar) across the top of the main window, which has no
// system caption: the background picture that lies beneath it, darkened,
// the program's name, and three glyph buttons (full screen, minimise,
// close). Pressing its empty part or the name moves the window. In full
// screen the window does not move and the full-screen button offers the way
// back.

#include "pack/visual/Panels.h"
#include "platform/Controls.h"

class TCanvas;
namespace Ferrow {
class CImage;
} // namespace Ferrow

// What the strip's three buttons ask of the window, which implements it.
class TTitleStripActions {
public:
    virtual ~TTitleStripActions() = default;

    // A close request like any other: the settings are written first.
    virtual void CloseMainWindow() = 0;
    virtual void MinimiseMainWindow() = 0;
    virtual void ToggleFullscreen() = 0;
};

class TTitleStrip : public Ferrow::CPanel {
public:
    static constexpr int StripHeight = 31;

    // Window is the window it moves and the one its buttons act on;
    // Background the picture whose drawing the strip shows beneath itself.
    // Both outlive the strip.
    TTitleStrip(QWidget &Window, TTitleStripActions &Actions, Ferrow::CImage &Background);

    // Spans the window's width; the buttons line up from the right edge.
    void PlaceTitleStrip();
    // Shows the mode: in full screen the strip does not move the window and
    // the full-screen button shows and names the way back.
    void SetFullscreen(bool Value);
    // The one-shot repaint of the strip, from the background as it is
    // drawn by then: due once the message loop runs, and again after every
    // change of window mode.
    void FixUITimer();

    // --- handlers ---
    void TopMenuDrawPaint(TCanvas &Canvas);
    // Sender: the strip's empty part or the name.
    void MoveOnDown(QWidget &Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void CPanel1Click();
    void CPanel4Click();
    void CPanel5Click();
    // Shared by the three buttons; Sender is the button.
    void CPanel1MouseDown(Ferrow::CPanel &Sender);
    void CPanel1MouseUp(Ferrow::CPanel &Sender);
    void CPanel1MouseEnter(Ferrow::CPanel &Sender);
    void CPanel1MouseLeave(Ferrow::CPanel &Sender);

    TTimer &FixUI() { return *FFixUI; }

    // --- the strip's controls, bottom to top ---
    TPaintBox *TopMenuDraw = nullptr;
    TImage *Image1 = nullptr;
    Ferrow::CPanel *CPanel3 = nullptr;
    TLabel *Label1 = nullptr;
    Ferrow::CPanel *CPanel5 = nullptr; // full screen / back to window
    Ferrow::CPanel *CPanel4 = nullptr; // minimise
    Ferrow::CPanel *CPanel1 = nullptr; // close

private:
    void NameFullscreenButton();

    QWidget &FWindow;
    TTitleStripActions &FActions;
    Ferrow::CImage &FBackground;
    bool FFullscreen = false;
    TTimer *FFixUI = nullptr;
};
