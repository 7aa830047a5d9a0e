#pragma once
// TPngImage: a PNG picture with its per-pixel alpha, as the texture files
// are. Decoding is Qt's (QImageReader); the header values (colour type, bit
// depth) and the kind of transparency are read from the file's own chunks,
// since drawing code chooses its conversion by them.
//
// Loading reads the whole file and checks it chunk by chunk; the pixels are
// decoded when first needed (Image(), a draw, Decode()), so pictures that are
// not on screen yet cost neither the decoding time nor the memory. Until then
// the picture keeps the checked bytes (a few kilobytes for most textures), so
// a file that changes or vanishes after the load cannot cost a picture never
// shown yet; the first decoding drops them.
//
// A picture keeps one copy of its pixels: the size it was last asked for,
// which is the size it is drawn at (the board and each of its cells are drawn
// at one size, over and over, at every rebuild of the board picture). Asked
// for another size, it decodes again from its file, read afresh, and keeps
// only the new size. An opaque picture first drawn smaller is decoded
// straight at that size (QImageReader::setScaledSize), so the full picture
// never exists in memory; one first decoded whole (the pictures a start
// shows at once) is decoded whole again and scaled. Either way a size looks
// exactly as it did when first drawn at that size. A holder that keeps its
// own drawing (a picture control's draw cache) may give the pixels back with
// ReleasePixels.
//
// While decoding is held (TDecodingHold: a window being resized), a drawing
// at another size is scaled from the one kept, which stays: every stand-in
// is made from that exact drawing, and the first drawing after the hold
// decodes the file again.
//
// A file that changed or vanished since the load is not read again: the
// picture then scales the copy it still has, so the screen keeps showing what
// it showed. A picture is used by one thread at a time.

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
    // Drops the pixels once they have been decoded; the next use decodes
    // them again from the file. A use that finds the file changed or gone and
    // no pixels left raises EInvalidGraphic and keeps the picture as loaded,
    // so its holder can go on showing its own drawing.
    void ReleasePixels() const override;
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
    // Decodes first if the picture holds another size (or none).
    const QImage &Image() const;
    // The pixels for a drawing of the given size: the picture smoothly scaled
    // to it (premultiplied when it has alpha, each pixel the average of the
    // area it covers when smaller), or Image() at its own size or an empty
    // one. Kept, in place of any other size, until another size is asked for.
    const QImage &DrawnAt(QSize Size) const;
    // True when no pixel can be transparent: the pixels have no alpha.
    bool Opaque() const { return !hasAlpha_; }

    // What the picture holds now: whether it still keeps the bytes of its
    // file (until the first decoding), and the size of its one copy of
    // pixels (empty while it keeps none). A stand-in made while decoding is
    // held is kept beside them until the next exact drawing.
    bool KeepsFileBytes() const { return !file_.isEmpty(); }
    QSize KeptSize() const { return pixels_.size(); }
    QSize StandInSize() const { return standIn_.size(); }

    // How many times pictures have decoded file bytes, all pictures
    // together, since the program started: what tells that a step of a
    // resize decoded nothing.
    static int Decodings();

private:
    // The file's bytes as loaded: those kept until the first decoding, else
    // the file read again if it still is the file loaded. Empty when it is
    // not, or cannot be read.
    QByteArray SourceBytes() const;
    // Decodes the bytes at their own size or straight at Size; a null image
    // when they cannot be decoded.
    QImage DecodeBytes(const QByteArray &Bytes, QSize Size, QString *Error) const;
    // Makes pixels_ the given size, from what it holds or from the file.
    void Provide(QSize Size) const;

    // The file as read, until it is first decoded.
    mutable QByteArray file_;
    QString fileName_;
    // What the file held at the load: its length and a hash of its bytes,
    // to know whether a later read still finds that file.
    qsizetype fileSize_ = 0;
    size_t fileHash_ = 0;
    // The one copy of the pixels: the full picture as Image() describes it,
    // or the picture drawn at another size (premultiplied when it has alpha).
    mutable QImage pixels_;
    // The drawing at the size asked for while decoding is held, scaled from
    // pixels_.
    mutable QImage standIn_;
    // The first decoding was of the whole picture, not straight at a drawn
    // size: every later one is too.
    mutable bool decodesWhole_ = false;
    mutable TPngHeader header_; // emptied when the pixels prove undecodable
    TPNGTransparencyMode transparencyMode_ = ptmNone;
    TColor transparentColor_ = clNone;
    bool hasAlpha_ = false; // an alpha channel or a transparency chunk
};
