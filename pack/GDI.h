#pragma once
// Translucent fills and frames and smooth, opacity-scaled picture drawing on
// the platform canvas, done through the antialiased GDI+ layer. Each call
// makes its own drawing surface and temporary bitmaps and frees them before
// it returns, also when it fails.
//
// Outside callers use the canvas forms: FillRectRGBA and GdiplusRectangle
// with Layered left at true, so the translucent colour is drawn into a
// transparent layer and then blended onto the canvas like any picture with
// alpha. The unlayered path draws straight onto the surface.

#include <cstdint>
#include <stdexcept>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/GdiPlus.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/SystemTypes.h"

namespace Ferrow {

// A broken precondition: the message says "Assertion failure" and names the
// unit and line of the check, e.g. "Assertion failure (Ferrow.GDI, line 652)".
class EAssertionFailed : public std::logic_error {
public:
    EAssertionFailed(const char *Unit, int Line);
};

// Makes Bitmap a cleared layer: 32 bits per pixel, device-independent,
// palette ignored, alpha premultiplied, every byte of every pixel 0.
void PrepareAlphaBitmap(TBitmap &Bitmap, int32_t Width, int32_t Height);

// Fills Rect with Color at Alpha (0 leaves the canvas as it was, 255 paints
// the plain colour).
void FillRectRGBA(TCanvas &Canvas, const TRect &Rect, TColor Color, uint8_t Alpha, bool Layered = true);

// A smoothed line from From to To with Pen (its colour's alpha blends with
// what is beneath).
void GdiplusLine(TCanvas &Canvas, TPoint From, TPoint To, const TGPPen &Pen);

// Fills Rect with Brush, then frames it with Pen (centred on the edges, so a
// wide pen reaches outside by half its width); either may be null. Brush and
// pen stay the caller's.
void GdiplusRectangle(TCanvas &Canvas, const TRect &Rect, const TGPBrush *Brush, const TGPPen *Pen,
                      bool Layered = true);

// Draws the whole bitmap scaled into Rect with every pixel's alpha scaled by
// Opacity/255. HighQualityMode picks the generic high-quality interpolation,
// otherwise the bilinear high-quality one. A 32-bit or 24-bit bitmap is drawn
// from its own memory and must be device-independent: otherwise
// EAssertionFailed, and nothing is drawn. An empty bitmap draws nothing.
void DrawBitmapAlpha(TCanvas &Canvas, const TRect &Rect, const TBitmap &Bitmap, uint8_t Opacity,
                     bool HighQualityMode);

// As DrawBitmapAlpha for any picture type; other pictures go through a
// temporary bitmap made by GraphicToBitmap. A null picture draws nothing.
void DrawGraphicAlpha(TCanvas &Canvas, const TRect &Rect, const TGraphic *Graphic, uint8_t Opacity,
                      bool HighQualityMode);

// Stretch-draws the picture through its own drawing (so an animated picture
// shows its current frame) at Opacity. No picture: nothing at all, not even
// the canvas's change notifications.
void StretchDrawAlpha(TCanvas &Canvas, const TRect &Rect, const TGraphic *Graphic, uint8_t Opacity);

// Copies any picture into Bitmap. An 8-bit PNG with per-pixel transparency
// becomes a 32-bit premultiplied bitmap, each colour byte (colour * alpha) /
// 255 truncated; other pictures are assigned by the platform's conversion. A
// missing or empty picture gives 0 x 0.
void GraphicToBitmap(TBitmap &Bitmap, const TGraphic *Graphic);

} // namespace Ferrow
