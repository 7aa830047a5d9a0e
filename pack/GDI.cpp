#include "pack/GDI.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "pack/ColorUtils.h"
#include "platform/Arith.h"
#include "platform/PngImage.h"

namespace Ferrow {

namespace {

// Where the pixel-format checks of DrawBitmapAlpha report from.
constexpr const char *GdiUnit = "Ferrow.GDI";
constexpr int Line32BitNotDib = 652;
constexpr int Line24BitNotDib = 658;

TGPRect ToGPRect(const TRect &Rect)
{
    return TGPRect{Rect.Left, Rect.Top, Rect.Width(), Rect.Height()};
}

// The bitmap as GDI+ draws it. 32-bit and 24-bit pixels are used in place,
// rows from the top scan line down; the wrapper only reads them.
std::unique_ptr<TGPBitmap> WrapBitmap(const TBitmap &Bitmap)
{
    const auto wrap = [&](int32_t format) {
        auto *scan0 = const_cast<uint8_t *>(Bitmap.ScanLine(0));
        return std::make_unique<TGPBitmap>(Bitmap.Width(), Bitmap.Height(), Bitmap.BytesPerScanLine(), format, scan0);
    };
    switch (Bitmap.PixelFormat()) {
    case pf32bit:
        if (Bitmap.HandleType() != bmDIB)
            throw EAssertionFailed(GdiUnit, Line32BitNotDib);
        return wrap(PixelFormat32bppPARGB);
    case pf24bit:
        if (Bitmap.HandleType() != bmDIB)
            throw EAssertionFailed(GdiUnit, Line24BitNotDib);
        return wrap(PixelFormat24bppRGB);
    default:
        return std::make_unique<TGPBitmap>(Bitmap);
    }
}

// Premultiplies one 8-bit sample by its alpha, truncating.
inline uint8_t Premultiply(int Colour, int Alpha)
{
    return static_cast<uint8_t>((Colour * Alpha) / 255);
}

// Fills a 32-bit premultiplied bitmap from a PNG's straight-alpha pixels.
void PngToPremultipliedBitmap(TBitmap &Bitmap, const TPngImage &Png)
{
    Bitmap.SetSize(0, 0);
    Bitmap.SetAlphaFormat(afPremultiplied);
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(Png.Width(), Png.Height());
    const QImage source = Png.Image().convertToFormat(QImage::Format_ARGB32); // shared when it already is
    const int32_t width = Png.Width();
    for (int32_t y = 0; y < Png.Height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uint8_t *out = Bitmap.ScanLine(y);
        for (int32_t x = 0; x < width; ++x, out += 4) {
            const int a = qAlpha(in[x]);
            out[0] = Premultiply(qBlue(in[x]), a);
            out[1] = Premultiply(qGreen(in[x]), a);
            out[2] = Premultiply(qRed(in[x]), a);
            out[3] = static_cast<uint8_t>(a);
        }
    }
}

// The drawing steps shared by every picture: a GDI+ surface on the canvas,
// the image from Wrap() scaled into Rect, its alpha scaled by Opacity / 255
// through the colour matrix when below 255.
template <typename WrapFn>
void DrawWrappedImage(TCanvas &Canvas, const TRect &Rect, WrapFn Wrap, int32_t Width, int32_t Height, uint8_t Opacity,
                      bool HighQualityMode)
{
    TGPGraphics graphics(Canvas);
    graphics.SetSmoothingMode(SmoothingMode::Default);
    graphics.SetPixelOffsetMode(PixelOffsetMode::Half);
    graphics.SetInterpolationMode(HighQualityMode ? InterpolationMode::HighQuality
                                                  : InterpolationMode::HighQualityBilinear);
    const std::unique_ptr<TGPBitmap> image = Wrap();
    const TGPRect dest = ToGPRect(Rect);
    if (Opacity == 255) {
        graphics.DrawImage(*image, dest);
    } else {
        TColorMatrix matrix; // all zero but the diagonal: alpha scaled by Opacity/255
        matrix.M[0][0] = 1.0f;
        matrix.M[1][1] = 1.0f;
        matrix.M[2][2] = 1.0f;
        matrix.M[3][3] = Opacity / 255.0f;
        matrix.M[4][4] = 1.0f;
        TGPImageAttributes attributes;
        attributes.SetColorMatrix(matrix, ColorMatrixFlags::Default, ColorAdjustType::Default);
        graphics.DrawImage(*image, dest, 0, 0, Width, Height, Unit::Pixel, &attributes);
    }
    Canvas.Changed();
}

} // namespace

EAssertionFailed::EAssertionFailed(const char *Unit, int Line)
    : std::logic_error("Assertion failure (" + std::string(Unit) + ", line " + std::to_string(Line) + ")")
{
}

void PrepareAlphaBitmap(TBitmap &Bitmap, int32_t Width, int32_t Height)
{
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(Width, Height);
    Bitmap.SetHandleType(bmDIB);
    Bitmap.SetIgnorePalette(true);
    Bitmap.SetAlphaFormat(afPremultiplied);
    // Growing a bitmap paints the new area opaque; a layer starts transparent.
    if (Bitmap.Empty())
        return;
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
        std::memset(Bitmap.ScanLine(y), 0, size_t(Bitmap.Width()) * 4);
}

void FillRectRGBA(TCanvas &Canvas, const TRect &Rect, TColor Color, uint8_t Alpha, bool Layered)
{
    if (Layered) {
        TBitmap layer;
        PrepareAlphaBitmap(layer, std::max(Rect.Width(), 0), std::max(Rect.Height(), 0));
        TRect local = Rect;
        local.Offset(-Rect.Left, -Rect.Top);
        FillRectRGBA(layer.Canvas(), local, Color, Alpha, false);
        Canvas.Draw(Rect.Left, Rect.Top, layer);
        return;
    }
    TGPGraphics graphics(Canvas);
    const std::unique_ptr<TGPSolidBrush> brush = RGBAToSolidBrush(MakeRGBA(Color, Alpha));
    graphics.SetSmoothingMode(SmoothingMode::HighQuality);
    graphics.FillRectangle(*brush, ToGPRect(Rect));
    Canvas.Changed();
}

void GdiplusLine(TCanvas &Canvas, TPoint From, TPoint To, const TGPPen &Pen)
{
    TGPGraphics graphics(Canvas);
    graphics.SetSmoothingMode(SmoothingMode::HighQuality);
    graphics.DrawLine(Pen, From.X, From.Y, To.X, To.Y);
    Canvas.Changed();
}

void GdiplusRectangle(TCanvas &Canvas, const TRect &Rect, const TGPBrush *Brush, const TGPPen *Pen, bool Layered)
{
    if (Layered) {
        // The margin keeps the half of a wide frame that lies outside Rect.
        const int32_t b = Pen != nullptr ? static_cast<int32_t>(Trunc(Pen->GetWidth())) : 0;
        TBitmap layer;
        PrepareAlphaBitmap(layer, std::max(Rect.Width() + 2 * b, 0), std::max(Rect.Height() + 2 * b, 0));
        TRect local = Rect;
        local.Offset(b - Rect.Left, b - Rect.Top);
        GdiplusRectangle(layer.Canvas(), local, Brush, Pen, false);
        Canvas.Draw(Rect.Left - b, Rect.Top - b, layer);
        return;
    }
    TGPGraphics graphics(Canvas);
    graphics.SetSmoothingMode(SmoothingMode::HighQuality);
    if (Brush != nullptr)
        graphics.FillRectangle(*Brush, ToGPRect(Rect));
    if (Pen != nullptr)
        graphics.DrawRectangle(*Pen, ToGPRect(Rect));
    Canvas.Changed();
}

void DrawBitmapAlpha(TCanvas &Canvas, const TRect &Rect, const TBitmap &Bitmap, uint8_t Opacity, bool HighQualityMode)
{
    if (Bitmap.Empty()) {
        Canvas.Changed();
        return;
    }
    DrawWrappedImage(Canvas, Rect, [&] { return WrapBitmap(Bitmap); }, Bitmap.Width(), Bitmap.Height(), Opacity,
                     HighQualityMode);
}

void DrawGraphicAlpha(TCanvas &Canvas, const TRect &Rect, const TGraphic *Graphic, uint8_t Opacity,
                      bool HighQualityMode)
{
    if (const auto *bitmap = dynamic_cast<const TBitmap *>(Graphic)) {
        DrawBitmapAlpha(Canvas, Rect, *bitmap, Opacity, HighQualityMode);
        return;
    }
    // A PNG draws its own pixels rather than a bitmap copy of them made on
    // every paint. Drawn smaller, it hands them over already shrunk to the
    // rectangle, premultiplied when it has alpha (the area average the
    // drawing would make), and keeps only that size: the window and dialog
    // backgrounds are decoded straight at it, a dialog's crown is not kept
    // at full size beside the bitmap. An opaque one is drawn from its own
    // pixels at any size, exactly the colours a 24-bit bitmap would have.
    if (const auto *png = dynamic_cast<const TPngImage *>(Graphic); png != nullptr && !png->Empty()) {
        const QSize target(Rect.Width(), Rect.Height());
        const QSize own(png->Width(), png->Height());
        const bool shrinks = !target.isEmpty() && target != own && target.width() <= own.width() &&
                             target.height() <= own.height();
        if (shrinks || (png->TransparencyMode() == ptmNone && png->Opaque())) {
            const QImage pixels = shrinks ? png->DrawnAt(target) : png->Image();
            DrawWrappedImage(
                Canvas, Rect, [&] { return std::make_unique<TGPBitmap>(pixels); }, pixels.width(), pixels.height(),
                Opacity, HighQualityMode);
            return;
        }
    }
    TBitmap temporary;
    GraphicToBitmap(temporary, Graphic);
    DrawBitmapAlpha(Canvas, Rect, temporary, Opacity, HighQualityMode);
}

void StretchDrawAlpha(TCanvas &Canvas, const TRect &Rect, const TGraphic *Graphic, uint8_t Opacity)
{
    if (Graphic == nullptr)
        return;
    Canvas.Changing();
    if (Opacity == 255) {
        Graphic->Draw(Canvas, Rect);
    } else if (const auto *bitmap = dynamic_cast<const TBitmap *>(Graphic)) {
        bitmap->DrawTransparent(Canvas, Rect, Opacity);
    } else {
        TBitmap temporary;
        GraphicToBitmap(temporary, Graphic);
        StretchDrawAlpha(Canvas, Rect, &temporary, Opacity);
    }
    Canvas.Changed();
}

void GraphicToBitmap(TBitmap &Bitmap, const TGraphic *Graphic)
{
    const auto *png = dynamic_cast<const TPngImage *>(Graphic);
    if (png == nullptr) {
        Bitmap.Assign(Graphic);
        return;
    }
    if (png->Empty()) {
        Bitmap.SetSize(0, 0);
        return;
    }
    if (png->TransparencyMode() == ptmPartial && png->Header().BitDepth == 8)
        PngToPremultipliedBitmap(Bitmap, *png);
    else
        Bitmap.Assign(png);
}

} // namespace Ferrow
