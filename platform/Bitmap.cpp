#include "platform/Bitmap.h"

#include "platform/PngImage.h"
#include "platform/ProcessMemory.h"
#include "platform/QtColor.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cstring>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

QImage::Format StorageFormat(TPixelFormat format)
{
    return format == pf24bit ? QImage::Format_BGR888 : QImage::Format_ARGB32_Premultiplied;
}

// The same memory seen as another 32-bit format (no copy).
QImage View(const QImage &image, QImage::Format format)
{
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), format);
}

// One row of an opaque 32-bit bitmap with its key colour left out: the
// colour bytes as they are, whatever the alpha byte holds, fully opaque, and
// the key colour fully transparent. Four pixels a step where the processor
// has the instructions (every 64-bit PC does), as the board view does this
// on every paint.
void KeyRow(const uint32_t *in, uint32_t *out, int width, uint32_t key)
{
    int x = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
    for (; x + 4 <= width; x += 4) {
        const __m128i colour =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x)), colourBits);
        const __m128i keyed = _mm_cmpeq_epi32(colour, keys);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x),
                         _mm_andnot_si128(keyed, _mm_or_si128(colour, alphaBits)));
    }
#endif
    for (; x < width; ++x) {
        const uint32_t colour = in[x] & 0xFFFFFFu;
        out[x] = colour == key ? 0u : (colour | 0xFF000000u);
    }
}

// One row of B, G, R bytes as opaque 32-bit pixels, four pixels (three
// 32-bit words in, four out) a step.
void WidenRow24(const uint8_t *in, uint32_t *out, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        uint32_t w[3];
        std::memcpy(w, in, 12);
        out[x] = w[0] | 0xFF000000u;
        out[x + 1] = (w[0] >> 24) | (w[1] << 8) | 0xFF000000u;
        out[x + 2] = (w[1] >> 16) | (w[2] << 16) | 0xFF000000u;
        out[x + 3] = (w[2] >> 8) | 0xFF000000u;
    }
    for (; x < width; ++x, in += 3)
        out[x] = 0xFF000000u | (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0];
}

// Draws an area of Size pixels at At a strip of rows at a time, so that only
// a strip's worth of memory is needed whatever the area's size: Row(y, out)
// fills row y of the area (0 = its top) with 32-bit pixels of Format.
// Strips outside Shown, when it is not null, are skipped.
template <typename RowFn>
void DrawInStrips(QPainter &painter, QPoint at, QSize size, QImage::Format format, const QRect &shown, RowFn row)
{
    constexpr int StripRows = 32;
    QImage strip(size.width(), std::min(StripRows, size.height()), format);
    uchar *bits = strip.bits();
    const qsizetype stride = strip.bytesPerLine();
    for (int top = 0; top < size.height(); top += StripRows) {
        const int rows = std::min(StripRows, size.height() - top);
        const QRect target(at.x(), at.y() + top, size.width(), rows);
        if (!shown.isNull() && !shown.intersects(target)) continue;
        for (int y = 0; y < rows; ++y)
            row(top + y, reinterpret_cast<uint32_t *>(bits + y * stride));
        painter.drawImage(target.topLeft(), strip, QRect(0, 0, size.width(), rows));
    }
}

bool AllOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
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
    if (width == 0 || height == 0) {
        image_ = QImage();
    } else {
        QImage grown(width, height, StorageFormat(pixelFormat_));
        BackPixelMemory(grown);
        grown.fill(ToQColor(canvas_.Brush.Color()));
        if (!image_.isNull()) {
            const int rows = std::min(height, image_.height());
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
    if (mode == tmAuto) transparentColor_ = clDefault;
    Changed();
}

uint8_t *TBitmap::ScanLine(int32_t y)
{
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
    // cache key, so a stale copy is never drawn.
    const bool keyed = Transparent();
    const uint32_t keyColour = keyed ? ToQRgb(TransparentColor()) : 0;
    if (!cache_.Image.isNull() && cache_.SourceKey == image_.cacheKey() && cache_.Keyed == keyed &&
        cache_.KeyColour == keyColour && cache_.PixelFormat == pixelFormat_ && cache_.AlphaFormat == alphaFormat_)
        return cache_.Image;
    QImage made = MakeDrawableImage();
    if (made.constBits() != image_.constBits())
        cache_ = DrawCache{made, image_.cacheKey(), keyColour, keyed, pixelFormat_, alphaFormat_};
    else
        cache_ = DrawCache{};
    return made;
}

QImage TBitmap::MakeDrawableImage() const
{
    QImage out;
    if (pixelFormat_ == pf24bit) {
        out = image_;
    } else if (SupportsPartialTransparency()) {
        out = alphaFormat_ == afDefined ? View(image_, QImage::Format_ARGB32) : image_;
    } else if (AllOpaque(image_)) {
        out = image_;
    } else {
        // Opaque drawing of a 32-bit bitmap: the colour bytes as they are,
        // whatever the alpha byte holds.
        out = View(image_, QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < out.height(); ++y) {
            auto *row = reinterpret_cast<uint32_t *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) row[x] |= 0xFF000000u;
        }
    }
    if (!Transparent()) return out;
    // Colour key: every pixel of exactly that colour becomes fully transparent.
    const uint32_t key = ToQRgb(TransparentColor()) & 0xFFFFFFu;
    const QImage colours = out.format() == QImage::Format_ARGB32_Premultiplied ? View(out, QImage::Format_RGB32)
                                                                                : out.convertToFormat(QImage::Format_RGB32);
    QImage keyed = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (keyed.constBits() == out.constBits()) keyed = keyed.copy();
    for (int y = 0; y < keyed.height(); ++y) {
        const auto *src = reinterpret_cast<const uint32_t *>(colours.constScanLine(y));
        auto *dst = reinterpret_cast<uint32_t *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((src[x] & 0xFFFFFFu) == key) dst[x] = 0;
    }
    return keyed;
}

bool TBitmap::KeysWhileDrawing(const TRect &rect) const
{
    return Transparent() && pixelFormat_ != pf24bit && !SupportsPartialTransparency() && !image_.isNull() &&
           rect.Width() == image_.width() && rect.Height() == image_.height();
}

// A keyed bitmap drawn opaque at its own size (the board view, on every
// paint): the key colour is left out a strip of rows at a time as the rows
// are drawn, so no keyed copy of the whole bitmap is kept beside it.
void TBitmap::DrawKeyed(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    if (opacity == 0) return;
    TCanvasPainter p(canvas);
    if (!p) return;
    p->setOpacity(p->opacity() * (opacity / 255.0));
    const uint32_t key = ToQRgb(TransparentColor()) & 0xFFFFFFu;
    const QRect shown = p->hasClipping() ? p->clipBoundingRect().toAlignedRect() : QRect();
    DrawInStrips(*p, QPoint(rect.Left, rect.Top), image_.size(), QImage::Format_ARGB32_Premultiplied, shown,
                 [&](int y, uint32_t *out) {
                     KeyRow(reinterpret_cast<const uint32_t *>(image_.constScanLine(y)), out, image_.width(), key);
                 });
}

void TBitmap::Draw(TCanvas &canvas, const TRect &rect) const
{
    if (KeysWhileDrawing(rect))
        DrawKeyed(canvas, rect, 255);
    else
        DrawImageOnCanvas(canvas, rect, DrawableImage(), 255, false);
}

void TBitmap::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    if (KeysWhileDrawing(rect))
        DrawKeyed(canvas, rect, opacity);
    else
        DrawImageOnCanvas(canvas, rect, DrawableImage(), opacity, false);
}

QImage TBitmap::ToImage() const
{
    return DrawableImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TBitmap::Assign(const TGraphic *source)
{
    if (source == this) return;
    if (!source || source->Empty()) {
        image_ = QImage();
    } else if (const auto *bitmap = dynamic_cast<const TBitmap *>(source)) {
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
        image_ = source->ToImage();
        pixelFormat_ = pf32bit;
        alphaFormat_ = afPremultiplied;
        transparent_ = false;
    } else {
        image_ = source->ToImage().convertToFormat(QImage::Format_BGR888);
        pixelFormat_ = pf24bit;
        alphaFormat_ = afIgnored;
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
    const QImage out = pixelFormat_ == pf24bit || !SupportsPartialTransparency()
                           ? DrawableImage().convertToFormat(QImage::Format_RGB888)
                           : DrawableImage();
    if (!out.save(fileName))
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName).toStdString());
}

void CopyOpaquePart(QPainter &painter, const TBitmap &bitmap, const QRect &part)
{
    const QImage &image = bitmap.Image();
    const QRect shown = part & image.rect();
    if (shown.isEmpty())
        return;
    if (image.format() != QImage::Format_BGR888) {
        painter.drawImage(shown, image, shown);
        return;
    }
    DrawInStrips(painter, shown.topLeft(), shown.size(), QImage::Format_RGB32, QRect(), [&](int y, uint32_t *out) {
        WidenRow24(image.constScanLine(shown.top() + y) + shown.left() * 3, out, shown.width());
    });
}
