#pragma once
// TBitmap: an in-memory picture the program draws into and draws with.
//
// The pixels are a QImage, top-down: ScanLine(0) is the top row and rows
// follow at BytesPerScanLine() (a multiple of 4). Byte order within a pixel is
// the desktop's DIB order:
//   pf32bit  B, G, R, A  (QImage::Format_ARGB32_Premultiplied; how the alpha
//            byte counts when drawing depends on AlphaFormat)
//   pf24bit  B, G, R     (QImage::Format_BGR888)
//   pfDevice as pf32bit, always drawn opaque (the default format)
// AlphaFormat: afIgnored draws every pixel opaque; afPremultiplied blends by
// the alpha byte with colours already multiplied by it; afDefined blends by
// the alpha byte with straight colours. Changing AlphaFormat or PixelFormat
// never rewrites the pixels, except that a pixel-format change converts the
// pixel layout.
// A new or grown area is filled with the canvas's brush colour (white by
// default), opaque.
//
// Transparent: drawing skips every pixel whose colour is TransparentColor.
// With TransparentMode tmAuto that colour is the bottom-left pixel's; setting
// TransparentColor switches to tmFixed.

#include "platform/Canvas.h"
#include "platform/Picture.h"

#include <QImage>

enum class TPixelFormat { pfDevice, pf24bit, pf32bit };
using enum TPixelFormat;

enum class TAlphaFormat { afIgnored, afDefined, afPremultiplied };
using enum TAlphaFormat;

// Device-independent or device-dependent. Both keep their pixels in memory
// here; the flag is kept because callers check it.
enum class TBitmapHandleType { bmDIB, bmDDB };
using enum TBitmapHandleType;

enum class TTransparentMode { tmAuto, tmFixed };
using enum TTransparentMode;

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int32_t width, int32_t height);
    TBitmap(const TBitmap &other);
    ~TBitmap() override;
    TBitmap &operator=(const TBitmap &other) { Assign(other); return *this; }

    // The size as set: a bitmap with one side 0 has no pixels but keeps the
    // other side, so setting the width and then the height works from 0 x 0.
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void SetWidth(int32_t width) { SetSize(width, Height()); }
    void SetHeight(int32_t height) { SetSize(Width(), height); }
    // Keeps the pixels that still fit, at the top left.
    void SetSize(int32_t width, int32_t height);

    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat format);
    TAlphaFormat AlphaFormat() const { return alphaFormat_; }
    void SetAlphaFormat(TAlphaFormat format);
    TBitmapHandleType HandleType() const { return handleType_; }
    void SetHandleType(TBitmapHandleType type);
    bool IgnorePalette() const { return ignorePalette_; }
    void SetIgnorePalette(bool value) { ignorePalette_ = value; }

    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode);

    TCanvas &Canvas() { return canvas_; }

    // Row y (0 = top) of the pixel memory. Raises std::out_of_range ("Scan
    // line index out of range") when y lies outside the bitmap or the bitmap
    // has no pixels, rather than handing out a pointer nobody may use.
    uint8_t *ScanLine(int32_t y);
    const uint8_t *ScanLine(int32_t y) const;
    int32_t BytesPerScanLine() const { return static_cast<int32_t>(image_.bytesPerLine()); }

    // Copies any picture: a bitmap exactly (pixels, formats, transparency);
    // another picture as it draws (ToImage) into a pf32bit premultiplied
    // bitmap, or pf24bit when it has no alpha; null or empty gives 0 x 0.
    void Assign(const TGraphic *source);
    void Assign(const TGraphic &source) { Assign(&source); }

    bool SupportsPartialTransparency() const override;
    void SetTransparent(bool value) override;
    void Draw(TCanvas &canvas, const TRect &rect) const override;
    void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const override;
    // Reads any image file Qt knows (.bmp first of all) as pf24bit, or pf32bit
    // premultiplied when it has alpha.
    void LoadFromFile(const QString &fileName) override;
    void SaveToFile(const QString &fileName) const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TBitmap>(*this); }
    QImage ToImage() const override;

    // The pixel memory as Qt sees it. Changing its size or format directly is
    // not allowed; use SetSize / SetPixelFormat.
    QImage &Image() { return image_; }
    const QImage &Image() const { return image_; }
    // The pixels with the formats applied, ready for QPainter::drawImage:
    // a view of the bitmap's own memory when nothing needs changing. A keyed
    // or forced-opaque copy is made once and reused until the pixels or
    // settings change. Like drawing, call it on the UI thread only.
    QImage DrawableImage() const;

private:
    void Rebind();
    // After the pixels were replaced as a whole: the size is theirs.
    void SizeFromImage() { width_ = image_.width(); height_ = image_.height(); }
    // Spare: the last copy made, to be written over if nobody else holds it.
    QImage MakeDrawableImage(QImage spare) const;
    QImage image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // What DrawableImage made last, and what it was made from; made by the
    // first draw after a change, on the UI thread.
    struct DrawCache {
        QImage Image;
        qint64 SourceKey = 0;
        uint32_t KeyColour = 0;
        bool Keyed = false;
        bool Copied = false; // Image is a copy, not a view of the bitmap's pixels
        TPixelFormat PixelFormat = pfDevice;
        TAlphaFormat AlphaFormat = afIgnored;
    };
    mutable DrawCache cache_;
    TCanvas canvas_;
    TPixelFormat pixelFormat_ = pfDevice;
    TAlphaFormat alphaFormat_ = afIgnored;
    TBitmapHandleType handleType_ = bmDIB;
    bool ignorePalette_ = false;
    TColor transparentColor_ = clDefault;
    TTransparentMode transparentMode_ = tmAuto;
};
