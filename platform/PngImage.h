#pragma once
// TPngImage: a PNG picture with its per-pixel alpha, as the texture files
// are. Decoding is Qt's (QImageReader); the header values (colour type, bit
// depth) and the kind of transparency are read from the file's own chunks,
// since drawing code chooses its conversion by them. A picture is drawn on
// the UI thread only: drawing keeps a scaled copy (scaled_).

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QImage>

// Colour types of the PNG header.
constexpr uint8_t COLOR_GRAYSCALE = 0;
constexpr uint8_t COLOR_RGB = 2;
constexpr uint8_t COLOR_PALETTE = 3;
constexpr uint8_t COLOR_GRAYSCALEALPHA = 4;
constexpr uint8_t COLOR_RGBALPHA = 6;

struct TPngHeader {
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t BitDepth = 0;  // bits per sample (per palette index for COLOR_PALETTE)
    uint8_t ColorType = 0; // one of the COLOR_ constants
    uint8_t InterlaceMethod = 0;
};

// ptmPartial: an alpha channel (colour types 4 and 6) or a palette whose
// transparency table has any entry other than 0 and 255, or more than one 0;
// ptmBit: one fully transparent colour (a transparency chunk on a grey or RGB
// image, or a palette table with exactly one 0 entry and the rest 255);
// ptmNone: no transparency.
enum class TPNGTransparencyMode { ptmNone, ptmBit, ptmPartial };
using enum TPNGTransparencyMode;

class TPngImage : public TGraphic {
public:
    TPngImage() = default;
    TPngImage(const TPngImage &) = default;

    int32_t Width() const override { return image_.width(); }
    int32_t Height() const override { return image_.height(); }
    bool SupportsPartialTransparency() const override { return transparencyMode_ == ptmPartial; }
    // Follows the file: transparent whenever it has any transparency.
    bool Transparent() const override { return transparencyMode_ != ptmNone; }
    void Draw(TCanvas &canvas, const TRect &rect) const override;
    void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const override;
    // Missing file: EFOpenError; not a PNG or broken: EInvalidGraphic. The old
    // picture stays in either case.
    void LoadFromFile(const QString &fileName) override;
    void SaveToFile(const QString &fileName) const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPngImage>(*this); }
    QImage ToImage() const override;

    const TPngHeader &Header() const { return header_; }
    TPNGTransparencyMode TransparencyMode() const { return transparencyMode_; }
    // The transparent colour of a ptmBit image (clNone otherwise).
    TColor TransparentColor() const { return transparentColor_; }

    // The decoded pixels with straight (not premultiplied) alpha,
    // QImage::Format_ARGB32: for a palette image each pixel holds its palette
    // colour and the transparency-table alpha of its index; a grey image holds
    // the grey value in all three channels. 16-bit samples are reduced to 8.
    // A picture without any alpha is kept as QImage::Format_RGB888: three
    // bytes a pixel, in the R, G, B order Qt draws and scales fastest.
    const QImage &Image() const { return image_; }

private:
    // What a draw into Rect reads and where it goes.
    void DrawInto(TCanvas &canvas, const TRect &rect, uint8_t opacity) const;

    QImage image_;
    // The picture as last drawn at a size other than its own, premultiplied
    // when it has alpha: the board and its cells are drawn at one size, over
    // and over, at every rebuild of the board picture. Made by the first draw
    // at that size and dropped by a load.
    mutable QImage scaled_;
    TPngHeader header_;
    TPNGTransparencyMode transparencyMode_ = ptmNone;
    TColor transparentColor_ = clNone;
};
