#pragma once
// Text layout, picture placement, rounded-region copies and gradients on the
// platform canvas.

#include <QFlags>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "pack/Types.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/SystemTypes.h"

namespace Ferrow {

// ---- Text layout ----

// One member of TTextFlags; the value is the member's bit (bit 1 is unused).
enum class TTextFlag : uint16_t {
    txWordWrap = 1 << 0,  // break into lines with WrapTextToWidth
    txVCenter = 1 << 2,   // centre vertically
    txBottom = 1 << 3,    // align to the bottom
    txLeft = 1 << 4,      // align left (wrapped lines only)
    txCenter = 1 << 5,    // centre horizontally
    txRight = 1 << 6,     // align right
    txNoClip = 1 << 7,    // do not clip to the rectangle
    txAutoWrap = 1 << 8,  // wrap only when the text is wider than the rectangle
};
Q_DECLARE_FLAGS(TTextFlags, TTextFlag)

// Draws Text inside Rect (shrunk by Margin on every side) with the canvas's
// current font. Wrapped text is broken by WrapTextToWidth and drawn line by
// line; unwrapped text is one single-line call. An empty text draws nothing.
void DrawTextInRect(TCanvas &Canvas, TRect Rect, const QString &Text, TTextFlags Flags, int32_t Margin);

// The rectangle DrawTextInRect would fill: the (shrunk) rectangle itself
// without wrapping; with wrapping its Left and Right and the vertical span of
// the lines. An empty text measures as one empty line.
TRect MeasureTextInRect(TCanvas &Canvas, TRect Rect, const QString &Text, TTextFlags Flags, int32_t Margin);

// Breaks Text into lines no wider than Rect where the words allow: lines break
// after spaces and at carriage returns; a word wider than the rectangle stands
// on a line of its own and is not cut.
QStringList WrapTextToWidth(TCanvas &Canvas, const QString &Text, const TRect &Rect);

// Height of one line of Text; an empty line is as high as "|".
int32_t LineHeightOf(TCanvas &Canvas, const QString &Text);

// The largest font size (points) at which Text fits Width x Height, 1 at the
// least; the canvas font keeps that size. An empty text gives 0 and changes
// nothing.
int32_t FitFontSize(TCanvas &Canvas, const QString &Text, int32_t Width, int32_t Height);

// ---- Picture placement ----

enum class TDrawMode : uint8_t {
    dmFill,        // cover the rectangle, anchored top-left
    dmFit,         // whole picture inside, anchored top-left
    dmStretch,     // exactly the rectangle
    dmCenter,      // natural size, centred
    dmCenterFill,  // cover, centred
    dmCenter3Fill, // cover, a third of the overflow left and top
    dmCenterFit,   // whole picture inside, centred
    dmNormal,      // natural size at the top-left corner
    dmTile,        // natural-size tiles from the top-left corner
};

// Where Graphic is drawn in Rect shrunk by Inflation on every side (negative
// grows it): one rectangle, or one per tile for dmTile; none for a missing or
// empty picture.
std::vector<TRect> DrawModeRects(TRect Rect, const TGraphic *Graphic, TDrawMode Mode, int32_t Inflation);

// ---- Shapes and gradients ----

// Copies the pixels of Source inside the rounded rectangle Shape onto Dest,
// mapped proportionally into DestRect, as horizontal strips that follow the
// corner arcs plus the middle band. Inset shrinks both rectangles first.
void CopyRoundedRect(TCanvas &Source, TRoundedRect Shape, TCanvas &Dest, TRect DestRect, int32_t Inset);

// Fills Rect column by column from ColorFrom towards ColorTo; the first column
// is exactly ColorFrom, the last falls short of ColorTo by less than a step.
// Leaves the canvas pen at the last column's colour.
void GradientFillHorizontal(TCanvas &Canvas, const TRect &Rect, TColor ColorFrom, TColor ColorTo);

// The program's focus mark for the part the keyboard is on: a ring round
// Rect in the look's colour (aquamarine as designed, the colour of the
// button bar's hover tint). The main
// window draws it round a cell or a bar button, the dialogs round a check
// box.
void DrawFocusMark(TCanvas &Canvas, const TRect &Rect);

} // namespace Ferrow

Q_DECLARE_OPERATORS_FOR_FLAGS(Ferrow::TTextFlags)
