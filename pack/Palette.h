#pragma once
// The program's own colours, kept in one place: what the main window's parts
// (banner, button bar, title strip, the marks on the board) and the dialogs
// paint with beyond their pictures. Two looks:
//   - the designed one;
//   - high contrast, for players who asked their desktop for it: white and
//     yellow on black, every text and mark at least 7:1 (WCAG AAA) against
//     what it stands on, and nothing translucent that would lower that.
//
// One look is in use at a time, for the whole program: the main window
// chooses it at start and whenever the desktop's wish changes; the parts read
// it each time they paint, a dialog when it is made.

#include "platform/Graphics.h"

#include <cstdint>
#include <vector>

// A mark laid over a picture: a tint of Color at Alpha over the area, or,
// with a FrameWidth, an opaque frame of Color that wide inside its edges.
struct TMarkStyle {
    TColor Color = clBlack;
    uint8_t Alpha = 255;
    int FrameWidth = 0;
};

// One stroke of the winning line: its width as a share of a cell's side.
struct TStrokeStyle {
    TColor Color = clBlack;
    uint8_t Alpha = 255;
    double Width = 0;
};

struct TPalette {
    bool HighContrast = false;

    // --- the main window ---
    // What shows before the background picture has drawn.
    TColor WindowColor = clBlack;
    // The window's alpha in windowed mode (full screen is opaque).
    uint8_t WindowAlpha = 255;

    // The keyboard's focus mark: a rounded ring.
    TColor FocusMark = clBlack;
    int FocusMarkWidth = 0;
    // A button of the bar under the pointer.
    TMarkStyle HoverMark;
    // The cell of a hint.
    TMarkStyle HintMark;
    // The winning line, outermost stroke first.
    std::vector<TStrokeStyle> WinningLine;

    // The notification banner: face, frame and text, as they are and under
    // the pointer, and the close cross, as it is and under the pointer.
    TColor BannerFace = clBlack;
    TColor BannerHoverFace = clBlack;
    TColor BannerFrame = clBlack;
    TColor BannerHoverFrame = clBlack;
    TColor BannerText = clBlack;
    TColor BannerCross = clBlack;
    TColor BannerCrossHover = clBlack;

    // The title strip: the background beneath it darkened by black at this
    // alpha (255: plain black); the name and whose turn it is; the glyph
    // buttons' glyphs, and under the pointer or the keyboard their colour
    // (the close button's own, the others') with the glyph on it.
    uint8_t TitleDarkening = 0;
    TColor TitleText = clBlack;
    TColor TitleTurnText = clBlack;
    TColor TitleGlyph = clBlack;
    TColor TitleCloseHover = clBlack;
    TColor TitleButtonHover = clBlack;
    TColor TitleHoverGlyph = clBlack;

    // --- the dialogs ---
    // The band around the dialog's background picture; whether the picture
    // is drawn, or DialogGround instead.
    TColor DialogBand = clBlack;
    bool DialogPicture = true;
    TColor DialogGround = clBlack;
    TColor DialogText = clBlack;
    TColor DialogWarning = clBlack; // the error dialog's symbol
    // Push buttons: face and caption at rest, under the pointer or the
    // keyboard, and pressed; the border around the face and its width.
    TColor ButtonFace = clBlack;
    TColor ButtonHoverFace = clBlack;
    TColor ButtonDownFace = clBlack;
    TColor ButtonText = clBlack;
    TColor ButtonHoverText = clBlack;
    TColor ButtonDownText = clBlack;
    TColor ButtonBorder = clBlack;
    int ButtonBorderWidth = 0;
    // Check boxes: the box's inside, its frame at rest, under the pointer
    // and pressed, its fill and frame when checked, and the tick.
    TColor CheckBoxGround = clBlack;
    TColor CheckBoxFrame = clBlack;
    TColor CheckBoxHoverFrame = clBlack;
    TColor CheckBoxDownFrame = clBlack;
    TColor CheckBoxChecked = clBlack;
    TColor CheckBoxTick = clBlack;
};

// The two looks.
const TPalette &DesignedPalette();
const TPalette &HighContrastPalette();

// The look in use: the designed one until the window chooses.
const TPalette &Palette();
void UseHighContrastPalette(bool HighContrast);
