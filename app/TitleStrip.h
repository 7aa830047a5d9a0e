#pragma once
// The title strip (MenuBar) across the top of the main window, which has no
// system caption: the background picture that lies beneath it, darkened,
// the program's name and, after it, whose turn it is, and three glyph buttons (full screen, minimise,
// close). Pressing its empty part or the name moves the window. In full
// screen the window does not move and the full-screen button offers the way
// back.
//
// The three buttons come after the board in the window's Tab order, before
// the bar; Return or Space presses the one the keyboard is on, which shows
// the look it has under the pointer. Each has a tooltip.

#include "app/KeyboardUse.h"
#include "pack/visual/Panels.h"
#include "platform/Controls.h"

#include <QCoreApplication>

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
    Q_DECLARE_TR_FUNCTIONS(TTitleStrip)

public:
    static constexpr int StripHeight = 31;

    // Window is the window it moves and the one its buttons act on;
    // Background the picture whose drawing the strip shows beneath itself.
    // Both outlive the strip, as does the window's KeyboardUse.
    TTitleStrip(QWidget &Window, TTitleStripActions &Actions, Ferrow::CImage &Background,
                const TKeyboardUse &KeyboardUse);

    // Takes the colours of the look in use (pack/Palette.h).
    void ApplyPalette();
    // Spans the window's width; the buttons line up from the right edge.
    void PlaceTitleStrip();
    // "X to move" after the name; empty shows nothing.
    void SetTurnText(const QString &Text);
    // Shows the mode: in full screen the strip does not move the window and
    // the full-screen button shows and names the way back.
    void SetFullscreen(bool Value);
    // Shows the focus mark on the button the keyboard is on while the
    // keyboard is in use, and takes it away otherwise.
    void ShowFocusMark();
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
    TLabel *TurnLabel = nullptr; // whose turn, after the name; read as its caption
    Ferrow::CPanel *CPanel5 = nullptr; // full screen / back to window
    Ferrow::CPanel *CPanel4 = nullptr; // minimise
    Ferrow::CPanel *CPanel1 = nullptr; // close

protected:
    // The buttons' keys and focus.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void NameFullscreenButton();
    void PlaceTurnLabel();
    bool IsButton(const QObject *Object) const;

    QWidget &FWindow;
    TTitleStripActions &FActions;
    Ferrow::CImage &FBackground;
    const TKeyboardUse &FKeyboardUse;
    bool FFullscreen = false;
    TTimer *FFixUI = nullptr;
};
