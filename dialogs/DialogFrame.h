#pragma once
// The frame every dialog of the program shares: a borderless maroon form
// centred over the main window, with the dialog background picture inset 6
// pixels, so that a maroon band of 6 pixels frames it; white headings, large
// symbols from the icon font, and push buttons of one look. The colours are
// those of the look in use when the dialog is made (pack/Palette.h): in the
// high-contrast look a black ground in a white band, without the picture.
//
// A dialog derives from TDialogFrame, which makes the form and its first
// child, Background. The dialog then adds its own children over it with the
// Add... helpers, in the order of its design: that order is also the order
// in which they lie over one another (later ones on top) and the order the
// Tab key visits the ones that take the focus, unless the dialog has Tab
// follow its layout (OrderTabsByLayout). Each child gets its design name as
// object name, so tests and screen readers can find it.
//
// A check box shows the focus mark of the main window (Ferrow::DrawFocusMark)
// round itself while the keyboard has brought the focus to it: on its own
// it shows the focus only as a faint change of colour.
//
// The dialogs are made afresh for each showing, shown with ShowModal and
// freed by their caller. They report no failure of their own; one of the
// platform (a picture that cannot be read, a form shown twice) reaches the
// caller as the platform's exception.

#include "pack/visual/Button.h"
#include "pack/visual/CheckBox.h"
#include "pack/visual/Image.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QString>

// The pictures the program carries inside itself (the static library
// trisk_resources registers them with Qt's resource system).
inline constexpr char DialogBackgroundResource[] = ":/dialogs/background.png";
inline constexpr char CrownResource[] = ":/dialogs/crown.png";
inline constexpr char EmblemResource[] = ":/dialogs/emblem.png";

// "Segoe UI" of the given font height, in the dialogs' text colour (white)
// or in Color.
TFont DialogFont(int Height);
TFont DialogFont(int Height, TColor Color);
// The dialogs' headings: white "Segoe UI", 53-pixel characters.
TFont HeadingFont();

// Gives the button the values every dialog button shares: a square purple
// face with a 2-pixel white border, a white semi-bold caption, violet under
// the pointer, light pink with a black caption while pressed (the look's
// colours), each change fading over 10 steps; the hand cursor; no accent
// colour, no preset.
void ApplyDialogButtonValues(Ferrow::CButton &Button);

// Gives the check box the values the dialogs' check boxes share: a white
// "Segoe UI" caption beside a square 25-pixel box with a 3-pixel frame,
// grey at rest and blue with a white tick when checked (the look's
// colours), the tick drawn in 25 steps; in the tab order, no accent colour,
// no preset, two states.
void ApplyDialogCheckBoxValues(Ferrow::CCheckBox &Box);

class TFocusMark;

class TDialogFrame : public TForm {
    Q_OBJECT

public:
    // The margin of maroon around the background picture.
    static constexpr int BackgroundInset = 6;

    // A hidden dialog of the given client size over AOwner (the main window).
    TDialogFrame(QWidget *AOwner, int ClientWidth, int ClientHeight, const QString &Caption);
    ~TDialogFrame() override;

    // The first child: the background picture, drawn to fill the client area
    // less BackgroundInset on every side, centred and cut to fill; plain
    // ground where the look has no picture.
    Ferrow::CImage *Background = nullptr;

    // The focus mark, while it shows round a check box.
    const QWidget *FocusMark() const;

protected:
    // A label of fixed size: text that does not fit is cut off at its edges.
    TLabel *AddLabel(const QString &Name, const TRect &Bounds, const TFont &Font, const QString &Caption);
    // A label that grows with its text from its top left corner.
    TLabel *AddAutoSizeLabel(const QString &Name, int Left, int Top, const TFont &Font, const QString &Caption);
    // A heading of fixed size, one line, vertically centred, in HeadingFont.
    TLabel *AddHeading(const QString &Name, const TRect &Bounds, const QString &Caption);
    // A large symbol: one character of the icon font "Segoe Fluent Icons".
    TLabel *AddSymbol(const QString &Name, const TRect &Bounds, char16_t Glyph, TColor Color, int FontHeight);
    // A picture from the program's resources, fitted and centred, not animated.
    Ferrow::CImage *AddPicture(const QString &Name, const TRect &Bounds, const char *Resource);
    // A push button with the common dialog-button values; clicking it ends
    // the dialog with Result (0: it does not end it).
    Ferrow::CButton *AddButton(const QString &Name, const TRect &Bounds, const QString &Caption,
                               Ferrow::CButtonIcon Icon, TModalResult Result);
    // A check box with the common dialog check-box values, checked or not.
    Ferrow::CCheckBox *AddCheckBox(const QString &Name, const TRect &Bounds, const QString &Caption, bool Checked);
    // Sets the Tab order to follow the layout: row by row from the top, and
    // from left to right within a row.
    void OrderTabsByLayout();

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Made with the first check box.
    TFocusMark *FFocusMark = nullptr;
};
