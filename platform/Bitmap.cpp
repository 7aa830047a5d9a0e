/*
 * Keeps a bitmap's pixels in one QImage whose layout follows the pixel format, with a TCanvas on
 * that image whose OnChange runs the bitmap's Changed after each drawing call. SetSize and
 * SetPixelFormat rebuild the image, while Assign and LoadFromFile replace it whole and take the
 * size from it. Draw, DrawTransparent, ToImage and SaveToFile all go through DrawableImage, which
 * applies the alpha format and colour key through MakeDrawableImage and keeps the result until the
 * pixels or a setting it depends on change.
 */
#include "platform/Bitmap.h"

#include "platform/PngImage.h"
#include "platform/QtColor.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cstring>
#include <stdexcept>

namespace {

// pfDevice and pf32bit share the premultiplied 32-bit layout, so switching between them never
// touches the pixels; only pf24bit is stored three bytes a pixel.
QImage::Format StorageFormat(TPixelFormat format)
{
    return format == pf24bit ? QImage::Format_BGR888 : QImage::Format_ARGB32_Premultiplied;
}

// The same memory seen as another format of the same depth (no copy).
QImage View(const QImage &image, QImage::Format format)
{
    // The result does not own the bytes, so it is usable only while the source keeps that memory;
    // it lets the same pixels be read with another meaning, such as premultiplied bytes read as
    // opaque RGB32.
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), format);
}

// What drawing a 32-bit picture depends on, from one look at every pixel:
// whether every alpha byte is 255, and whether any pixel has exactly the key
// colour (alpha byte left out; NoKey matches none).
constexpr uint32_t NoKey = 0xFFFFFFFFu;

struct TPixelCensus {
    bool AllOpaque = true;
    bool HasKey = false;
};

// Reads each row as 32-bit words, so the image must be in a 32-bit format. NoKey has its top byte
// set, so a pixel masked to 24 bits never equals it. Example: pixel 0x80FF0000 with key 0xFF0000
// clears AllOpaque and sets HasKey.
TPixelCensus Census(const QImage &image, uint32_t key)
{
    TPixelCensus census;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            census.AllOpaque &= (row[x] >> 24) == 0xFF;
            census.HasKey |= (row[x] & 0xFFFFFFu) == key;
        }
    }
    return census;
}

} // namespace

TBitmap::TBitmap() : canvas_(&image_)
{
    Rebind();
}

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap()
{
    SetSize(width, height);
}

// The canvas is built afresh on the copy's image rather than copied, so its pen, brush and font
// start from their defaults, and the draw cache starts empty, so the first draw rebuilds it.
// Rebind makes drawing on the copy notify the copy, not the original.
TBitmap::TBitmap(const TBitmap &other)
    : TGraphic(other), image_(other.image_), width_(other.width_), height_(other.height_), canvas_(&image_),
      pixelFormat_(other.pixelFormat_), alphaFormat_(other.alphaFormat_), handleType_(other.handleType_),
      ignorePalette_(other.ignorePalette_), transparentColor_(other.transparentColor_),
      transparentMode_(other.transparentMode_)
{
    Rebind();
}

TBitmap::~TBitmap() = default;

void TBitmap::Rebind()
{
    canvas_.SetImage(&image_);
    canvas_.OnChange = [this] { Changed(); };
}

void TBitmap::SetSize(int32_t width, int32_t height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    width_ = width;
    height_ = height;
    // A zero side drops the pixels but keeps width_ and height_, which then differ from the null
    // image's size; setting the width and then the height from 0 x 0 relies on this.
    if (width == 0 || height == 0) {
        image_ = QImage();
    } else {
        QImage grown(width, height, StorageFormat(pixelFormat_));
        grown.fill(ToQColor(canvas_.Brush.Color()));
        if (!image_.isNull()) {
            const int rows = std::min(height, image_.height());
            // Each row copies the smaller stride and the shared width in bytes, 3 a pixel for
            // pf24bit and 4 otherwise. Example: a pf24bit 10 x 4 bitmap set to 6 x 8 copies 18
            // bytes of each of its 4 rows; rows 4 to 7 keep the brush colour.
            const int bytes = static_cast<int>(std::min(grown.bytesPerLine(), image_.bytesPerLine()));
            const int used = std::min(bytes, std::min(width, image_.width()) * (pixelFormat_ == pf24bit ? 3 : 4));
            for (int y = 0; y < rows; ++y) std::memcpy(grown.scanLine(y), image_.constScanLine(y), used);
        }
        image_ = grown;
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == pixelFormat_) return;
    const QImage::Format storage = StorageFormat(format);
    // Between pfDevice and pf32bit the storage format is the same, so only the flag changes.
    if (!image_.isNull() && image_.format() != storage) {
        // A premultiplied pixel's colour bytes are kept as they are (the
        // colour over black), as a format change of the desktop does.
        const QImage source = image_.format() == QImage::Format_ARGB32_Premultiplied ? View(image_, QImage::Format_RGB32)
                                                                                      : image_;
        image_ = source.convertToFormat(storage);
    }
    pixelFormat_ = format;
    Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat format)
{
    if (format == alphaFormat_) return;
    alphaFormat_ = format;
    Changed();
}

void TBitmap::SetHandleType(TBitmapHandleType type)
{
    if (type == handleType_) return;
    handleType_ = type;
    Changed();
}

// A fixed colour wins unless it is clDefault; otherwise the bottom-left pixel (x 0, last row) is
// the key, and a bitmap without pixels gives clNone.
TColor TBitmap::TransparentColor() const
{
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
    if (image_.isNull()) return clNone;
    return FromQRgb(image_.pixel(0, image_.height() - 1));
}

void TBitmap::SetTransparentColor(TColor color)
{
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode)
{
    if (mode == transparentMode_) return;
    transparentMode_ = mode;
    // Going automatic forgets the fixed colour, so a later switch to tmFixed alone still keys on
    // the bottom-left pixel.
    if (mode == tmAuto) transparentColor_ = clDefault;
    Changed();
}

uint8_t *TBitmap::ScanLine(int32_t y)
{
    // Checked against the image's own height, so a bitmap with a zero side throws for every y.
    if (y < 0 || y >= image_.height()) throw std::out_of_range("Scan line index out of range");
    return image_.scanLine(y);
}

const uint8_t *TBitmap::ScanLine(int32_t y) const
{
    if (y < 0 || y >= image_.height()) throw std::out_of_range("Scan line index out of range");
    return image_.constScanLine(y);
}

bool TBitmap::SupportsPartialTransparency() const
{
    return pixelFormat_ == pf32bit && alphaFormat_ != afIgnored;
}

void TBitmap::SetTransparent(bool value)
{
    TGraphic::SetTransparent(value);
}

QImage TBitmap::DrawableImage() const
{
    if (image_.isNull()) return QImage();
    // Any write to the pixels (painter, scan line, fill) changes the image's
    // cache key, so a stale answer is never drawn.
    const bool keyed = Transparent();
    const uint32_t keyColour = keyed ? ToQRgb(TransparentColor()) : 0;
    // Reused only when the pixels (by cache key), the key decision and colour and both formats all
    // match what the cached image was made from.
    if (!cache_.Image.isNull() && cache_.SourceKey == image_.cacheKey() && cache_.Keyed == keyed &&
        cache_.KeyColour == keyColour && cache_.PixelFormat == pixelFormat_ && cache_.AlphaFormat == alphaFormat_)
        return cache_.Image;
    // The previous result is offered as scratch memory only when it was a copy, never a view of
    // image_. The move empties cache_.Image, which the assignment below replaces anyway.
    QImage made = MakeDrawableImage(cache_.Copied ? std::move(cache_.Image) : QImage());
    const bool copied = made.constBits() != image_.constBits();
    // Pixels drawn as they are are kept as a view, not a second reference:
    // the next write to the bitmap must not have to copy them.
    if (!copied)
        made = View(image_, made.format());
    cache_ = DrawCache{made, image_.cacheKey(), keyColour, keyed, copied, pixelFormat_, alphaFormat_};
    return made;
}

QImage TBitmap::MakeDrawableImage(QImage spare) const
{
    // Colour key: every pixel of exactly that colour becomes fully
    // transparent. A picture without that colour (the board picture, nearly
    // always) draws as it is.
    const uint32_t key = Transparent() ? ToQRgb(TransparentColor()) & 0xFFFFFFu : NoKey;
    // This path serves pf24bit and blending pf32bit: afDefined pixels are reread as straight
    // ARGB32, the others go as stored. Without a key, or with a key no pixel has, the picture is
    // returned untouched.
    if (pixelFormat_ == pf24bit || SupportsPartialTransparency()) {
        const QImage out =
            pixelFormat_ == pf24bit || alphaFormat_ != afDefined ? image_ : View(image_, QImage::Format_ARGB32);
        if (key == NoKey) return out;
        const QImage colours =
            out.depth() == 32 ? View(out, QImage::Format_RGB32) : out.convertToFormat(QImage::Format_RGB32);
        // A view that ignores alpha for 32-bit pictures, a converted copy for pf24bit, so Census
        // and the loop below read 32-bit words either way.
        if (!Census(colours, key).HasKey) return out;
        QImage keyed = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A premultiplied source converts to itself and keeps the bitmap's memory; the copy keeps
        // the zeroing below out of the bitmap's pixels.
        if (keyed.constBits() == out.constBits()) keyed = keyed.copy();
        const int width = keyed.width();
        for (int y = 0; y < keyed.height(); ++y) {
            const auto *src = reinterpret_cast<const uint32_t *>(colours.constScanLine(y));
            auto *dst = reinterpret_cast<uint32_t *>(keyed.scanLine(y));
            for (int x = 0; x < width; ++x)
                if ((src[x] & 0xFFFFFFu) == key) dst[x] = 0;
        }
        return keyed;
    }

    // Drawn opaque: the colour bytes as they are, whatever the alpha byte
    // holds.
    const TPixelCensus census = Census(image_, key);
    if (census.AllOpaque && !census.HasKey)
        return View(image_, QImage::Format_RGB32); // copied, not blended
    // A copy made opaque and keyed, written over the last one when nobody
    // else holds that: a bitmap changed and drawn again and again needs no
    // new memory each time.
    QImage copy = spare.size() == image_.size() && spare.format() == QImage::Format_ARGB32_Premultiplied &&
                          spare.isDetached()
                      ? std::move(spare)
                      : QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = copy.width();
    for (int y = 0; y < copy.height(); ++y) {
        const auto *src = reinterpret_cast<const uint32_t *>(image_.constScanLine(y));
        auto *dst = reinterpret_cast<uint32_t *>(copy.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = src[x] & 0xFFFFFFu;
            // Alpha is forced to 255 and key pixels are zeroed. Example: stored 0x40102030 with
            // key 0xFFFFFF becomes 0xFF102030; stored 0x00FFFFFF becomes 0, fully transparent.
            dst[x] = colour == key ? 0u : (colour | 0xFF000000u);
        }
    }
    return copy;
}

void TBitmap::Draw(TCanvas &canvas, const TRect &rect) const
{
    DrawImageOnCanvas(canvas, rect, DrawableImage(), 255, false);
}

void TBitmap::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    DrawImageOnCanvas(canvas, rect, DrawableImage(), opacity, false);
}

QImage TBitmap::ToImage() const
{
    return DrawableImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TBitmap::Assign(const TGraphic *source)
{
    if (source == this) return;
    // Null or empty sources clear only the pixels; formats and transparency settings stay as they
    // were.
    if (!source || source->Empty()) {
        image_ = QImage();
    } else if (const auto *bitmap = dynamic_cast<const TBitmap *>(source)) {
        // Width and height are not copied: SizeFromImage below takes them from the image.
        image_ = bitmap->image_;
        pixelFormat_ = bitmap->pixelFormat_;
        alphaFormat_ = bitmap->alphaFormat_;
        handleType_ = bitmap->handleType_;
        ignorePalette_ = bitmap->ignorePalette_;
        transparentColor_ = bitmap->transparentColor_;
        transparentMode_ = bitmap->transparentMode_;
        transparent_ = bitmap->transparent_;
    } else if (const auto *png = dynamic_cast<const TPngImage *>(source);
               png && png->TransparencyMode() == ptmBit) {
        // One transparent colour: keep the colour and key it, as the
        // picture itself does.
        image_ = png->Image().convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_BGR888);
        pixelFormat_ = pf24bit;
        alphaFormat_ = afIgnored;
        transparentColor_ = png->TransparentColor();
        transparentMode_ = tmFixed;
        transparent_ = true;
    } else if (source->SupportsPartialTransparency()) {
        // Blending pictures come as they draw, premultiplied; the colour key is turned off since
        // the alpha carries the transparency.
        image_ = source->ToImage();
        pixelFormat_ = pf32bit;
        alphaFormat_ = afPremultiplied;
        transparent_ = false;
    } else {
        image_ = source->ToImage().convertToFormat(QImage::Format_BGR888);
        pixelFormat_ = pf24bit;
        alphaFormat_ = afIgnored;
        // transparentColor_ and transparentMode_ keep their old values in this branch and the one
        // above.
        transparent_ = source->Transparent() && dynamic_cast<const TPngImage *>(source) == nullptr;
    }
    SizeFromImage();
    Changed();
}

void TBitmap::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("\"%1\" is not a valid bitmap (%2).")
                                  .arg(fileName, reader.errorString())
                                  .toStdString());
    // Transparency settings are left as they were; only the pixels and formats change.
    if (image.hasAlphaChannel()) {
        image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixelFormat_ = pf32bit;
        alphaFormat_ = afPremultiplied;
    } else {
        image_ = image.convertToFormat(QImage::Format_BGR888);
        pixelFormat_ = pf24bit;
        alphaFormat_ = afIgnored;
    }
    SizeFromImage();
    Changed();
}

void TBitmap::SaveToFile(const QString &fileName) const
{
    // Saves what would be drawn, key and alpha format applied; non-blending bitmaps are written
    // without an alpha channel. Qt picks the file format from the name's suffix.
    const QImage out = pixelFormat_ == pf24bit || !SupportsPartialTransparency()
                           ? DrawableImage().convertToFormat(QImage::Format_RGB888)
                           : DrawableImage();
    if (!out.save(fileName))
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName).toStdString());
}
