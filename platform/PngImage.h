#pragma once
// TPngImage: a PNG picture with its per-pixel alpha, as the texture files
// are. Decoding is Qt's (QImageReader); the header values (colour type, bit
// depth) and the kind of transparency are read from the file's own chunks,
// since drawing code chooses its conversion by them.
//
// Loading reads the whole file and checks it chunk by chunk; the pixels are
// decoded when first needed (Image(), a draw, Decode()), so pictures that are
// not on screen yet cost neither the decoding time nor the memory. A picture
// is used by one thread at a time: the decoded pixels and the scaled copy
// (scaled_) are kept in the object by the first use that needs them.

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

    // From the file's header: known without decoding.
    int32_t Width() const override { return header_.Width; }
    int32_t Height() const override { return header_.Height; }
    bool SupportsPartialTransparency() const override { return transparencyMode_ == ptmPartial; }
    // Follows the file: transparent whenever it has any transparency.
    bool Transparent() const override { return transparencyMode_ != ptmNone; }
    void Draw(TCanvas &canvas, const TRect &rect) const override;
    void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const override;
    // Missing file: EFOpenError; not a PNG, cut short, a chunk not matching
    // its checksum or a size the decoder refuses: EInvalidGraphic. The old
    // picture stays in either case.
    void LoadFromFile(const QString &fileName) override;
    // Decodes the pixels now if that has not happened yet. A file that passed
    // the load's checks and still cannot be decoded raises EInvalidGraphic
    // once, here or at the first use of the pixels, and leaves the picture
    // empty.
    void Decode() const;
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
    // Decodes first if that has not happened yet.
    const QImage &Image() const;

private:
    // What a draw into Rect reads and where it goes.
    void DrawInto(TCanvas &canvas, const TRect &rect, uint8_t opacity) const;

    // The file as read, until it is decoded into image_.
    mutable QByteArray file_;
    QString fileName_;
    mutable QImage image_;
    // The picture as last drawn at a size other than its own, premultiplied
    // when it has alpha: the board and its cells are drawn at one size, over
    // and over, at every rebuild of the board picture. Made by the first draw
    // at that size and dropped by a load.
    mutable QImage scaled_;
    mutable TPngHeader header_; // emptied when the pixels prove undecodable
    TPNGTransparencyMode transparencyMode_ = ptmNone;
    TColor transparentColor_ = clNone;
};
