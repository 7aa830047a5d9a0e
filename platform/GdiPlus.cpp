/*
 * Draws bitmaps, filled and outlined rectangles and lines onto a TCanvas with Qt's painter, and
 * reports each outcome as a TGPStatus. TGPBitmap keeps its pixels as a QImage built from raw scan
 * lines, from a QImage or from a TBitmap. TGPGraphics wraps a TCanvasPainter and stores the
 * smoothing, pixel offset and interpolation modes that later draws read. Every draw returns
 * GenericError when the painter is empty. DrawImage turns a colour matrix that only scales alpha
 * into painter opacity, rewrites the pixels through ApplyMatrix for any other matrix, and
 * pre-shrinks with smooth scaling under the high-quality interpolation modes.
 */
#include "platform/GdiPlus.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QColor ToQColor(ARGB c)
{
    // The ARGB value is straight, not premultiplied, so it maps onto QColor's four components
    // unchanged.
    return QColor(ARGBRed(c), ARGBGreen(c), ARGBBlue(c), ARGBAlpha(c));
}

bool Smooths(InterpolationMode mode)
{
    // Every mode except nearest neighbour turns on smooth pixmap transforms in DrawImage.
    return mode != InterpolationMode::NearestNeighbor;
}

bool AreaAverages(InterpolationMode mode)
{
    // These three modes make DrawImage shrink the pixels with Qt's smooth scaling before drawing,
    // when the target is no larger than the source on either axis.
    return mode == InterpolationMode::HighQuality || mode == InterpolationMode::HighQualityBilinear ||
           mode == InterpolationMode::HighQualityBicubic;
}

// True when the matrix only scales alpha (the opacity matrix); k receives
// the factor.
bool IsAlphaScale(const TColorMatrix &m, float &k)
{
    // All 24 entries other than M[3][3] must match the identity. An identity matrix with M[3][3] =
    // 0.5 gives k = 0.5 and true; a non-zero offset in row 4 gives false.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            if (r == 3 && c == 3) continue;
            const float expected = r == c ? 1.0f : 0.0f;
            if (m.M[r][c] != expected) return false;
        }
    k = m.M[3][3];
    return true;
}

uint8_t Clamp8(float v)
{
    // Rounds to the nearest value, then clamps: 1.2 * 255 = 306 becomes 255, and -3 becomes 0.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

// Any other matrix: on straight colours, as (r, g, b, a, 1) x M.
void ApplyMatrix(QImage &image, const TColorMatrix &m)
{
    // The matrix works on straight components, so premultiplied input is unpremultiplied here and
    // premultiplied again at the end.
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto *row = reinterpret_cast<uint32_t *>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const uint32_t p = row[x];
            // The components are read from 0xAARRGGBB as r, g, b, a, then a constant 1, so row 4
            // of M adds a fixed offset to each output.
            const float in[5] = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
                                 (p >> 24) / 255.0f, 1.0f};
            float out[4];
            for (int c = 0; c < 4; ++c) {
                out[c] = 0;
                for (int r = 0; r < 5; ++r) out[c] += in[r] * m.M[r][c];
            }
            // Only columns 0 to 3 are computed, and they are packed back in ARGB order.
            row[x] = (uint32_t(Clamp8(out[3] * 255)) << 24) | (uint32_t(Clamp8(out[0] * 255)) << 16) |
                     (uint32_t(Clamp8(out[1] * 255)) << 8) | uint32_t(Clamp8(out[2] * 255));
        }
    }
    image = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// --- bitmap ---

struct TGPBitmap::Impl {
    QImage Image;
};

TGPBitmap::TGPBitmap(int32_t width, int32_t height, int32_t stride, int32_t pixelFormat, uint8_t *scan0)
    : impl_(std::make_unique<Impl>())
{
    QImage::Format format;
    int bytesPerPixel;
    switch (pixelFormat) {
    case PixelFormat32bppPARGB: format = QImage::Format_ARGB32_Premultiplied; bytesPerPixel = 4; break;
    case PixelFormat32bppARGB: format = QImage::Format_ARGB32; bytesPerPixel = 4; break;
    case PixelFormat24bppRGB: format = QImage::Format_BGR888; bytesPerPixel = 3; break;
    default: status_ = TGPStatus::InvalidParameter; return;
    }
    // The stride's magnitude must cover one row: a width of 10 at 32 bits per pixel needs at least
    // 40 bytes. On failure Image stays null, so the width and height read 0.
    if (width <= 0 || height <= 0 || !scan0 || std::abs(stride) < width * bytesPerPixel) {
        status_ = TGPStatus::InvalidParameter;
        return;
    }
    if (stride > 0) {
        // This QImage constructor wraps scan0 without copying it, so the caller's buffer must
        // outlive the bitmap.
        impl_->Image = QImage(scan0, width, height, stride, format);
    } else {
        // A negative stride means row y lies at scan0 + y * stride, walking backward in memory.
        // The rows are copied into an image with the usual layout.
        QImage copy(width, height, format);
        for (int y = 0; y < height; ++y)
            std::memcpy(copy.scanLine(y), scan0 + static_cast<std::ptrdiff_t>(y) * stride, width * bytesPerPixel);
        impl_->Image = copy;
    }
}

TGPBitmap::TGPBitmap(const QImage &pixels) : impl_(std::make_unique<Impl>())
{
    // A null image is still stored, so GetWidth and GetHeight return 0 next to the error status.
    if (pixels.isNull())
        status_ = TGPStatus::InvalidParameter;
    impl_->Image = pixels;
}

TGPBitmap::TGPBitmap(const TBitmap &bitmap) : impl_(std::make_unique<Impl>())
{
    if (bitmap.Empty()) {
        status_ = TGPStatus::InvalidParameter;
        return;
    }
    // Made from the bitmap's handle: the colours only, opaque.
    QImage image = bitmap.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Makes sure the alpha rewrite below works on pixels of its own, never on the bitmap's.
    if (image.constBits() == bitmap.Image().constBits()) image = image.copy();
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<uint32_t *>(image.scanLine(y));
        // Setting alpha to 255 in premultiplied form leaves the colour channels valid as they
        // stand.
        for (int x = 0; x < image.width(); ++x) row[x] |= 0xFF000000u;
    }
    impl_->Image = image;
}

TGPBitmap::~TGPBitmap() = default;

int32_t TGPBitmap::GetWidth() const
{
    return impl_->Image.width();
}

int32_t TGPBitmap::GetHeight() const
{
    return impl_->Image.height();
}

// --- graphics ---

struct TGPGraphics::Impl {
    explicit Impl(TCanvas &canvas) : Painter(canvas) {}
    TCanvasPainter Painter;
};

TGPGraphics::TGPGraphics(TCanvas &canvas) : impl_(std::make_unique<Impl>(canvas)) {}

TGPGraphics::~TGPGraphics() = default;

TGPStatus TGPGraphics::SetSmoothingMode(SmoothingMode mode)
{
    if (mode == SmoothingMode::Invalid) return TGPStatus::InvalidParameter;
    smoothing_ = mode;
    // The mode is stored even without a painter. Only HighQuality and AntiAlias turn antialiasing
    // on.
    if (impl_->Painter)
        impl_->Painter->setRenderHint(QPainter::Antialiasing,
                                      mode == SmoothingMode::HighQuality || mode == SmoothingMode::AntiAlias);
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::SetPixelOffsetMode(PixelOffsetMode mode)
{
    if (mode == PixelOffsetMode::Invalid) return TGPStatus::InvalidParameter;
    pixelOffset_ = mode;
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode == InterpolationMode::Invalid) return TGPStatus::InvalidParameter;
    interpolation_ = mode;
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::FillRectangle(const TGPBrush &brush, const TGPRect &rect)
{
    if (!impl_->Painter) return TGPStatus::GenericError;
    // An empty or negative rectangle succeeds without drawing.
    if (rect.Width <= 0 || rect.Height <= 0) return TGPStatus::Ok;
    impl_->Painter->fillRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height), ToQColor(brush.FillColor()));
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::DrawRectangle(const TGPPen &pen, const TGPRect &rect)
{
    if (!impl_->Painter) return TGPStatus::GenericError;
    // A negative width is clamped to 0, which Qt draws as a one-pixel cosmetic pen. The pen is
    // reset afterwards, so later fills get no outline.
    QPen qpen(ToQColor(pen.GetColor()), std::max(0.0f, pen.GetWidth()), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    impl_->Painter->setPen(qpen);
    impl_->Painter->setBrush(Qt::NoBrush);
    impl_->Painter->drawRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    impl_->Painter->setPen(Qt::NoPen);
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::DrawLine(const TGPPen &pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!impl_->Painter) return TGPStatus::GenericError;
    const Qt::PenCapStyle cap = pen.GetLineCap() == LineCap::Round    ? Qt::RoundCap
                                : pen.GetLineCap() == LineCap::Square ? Qt::SquareCap
                                                                      : Qt::FlatCap;
    QPen qpen(ToQColor(pen.GetColor()), std::max(0.0f, pen.GetWidth()), Qt::SolidLine, cap, Qt::RoundJoin);
    impl_->Painter->setPen(qpen);
    // Shifting the endpoints by half a pixel puts them on pixel centres, so a one-pixel line
    // covers whole pixels instead of straddling two.
    impl_->Painter->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    impl_->Painter->setPen(Qt::NoPen);
    return TGPStatus::Ok;
}

TGPStatus TGPGraphics::DrawImage(const TGPBitmap &image, const TGPRect &dest)
{
    return DrawImage(image, dest, 0, 0, image.GetWidth(), image.GetHeight(), Unit::Pixel, nullptr);
}

TGPStatus TGPGraphics::DrawImage(const TGPBitmap &image, const TGPRect &dest, int32_t srcX, int32_t srcY,
                              int32_t srcWidth, int32_t srcHeight, Unit srcUnit, const TGPImageAttributes *attributes)
{
    (void)srcUnit; // pixels are the only unit the program uses
    if (!impl_->Painter) return TGPStatus::GenericError;
    const QImage &source = image.impl_->Image;
    // A non-positive size is an error here, unlike FillRectangle, which treats it as success.
    if (source.isNull() || dest.Width <= 0 || dest.Height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return TGPStatus::InvalidParameter;
    const QRect srcRect(srcX, srcY, srcWidth, srcHeight);
    const QSize target(dest.Width, dest.Height);

    // An opacity matrix is the painter's opacity: scaling alpha while the
    // pixels are blended costs nothing, where rewriting every pixel first
    // cost several times the draw itself.
    qreal opacity = 1.0;
    bool recolours = false;
    if (attributes && attributes->HasColorMatrix()) {
        float k = 1.0f;
        if (IsAlphaScale(attributes->ColorMatrix(), k))
            opacity = std::clamp(k, 0.0f, 1.0f);
        else
            recolours = true;
    }
    QPainter &p = *impl_->Painter;

    // A 64x64 source drawn into 32x32 under HighQuality shrinks here. A 32x64 source drawn into
    // 64x32 does not, because its width grows.
    const bool shrinks = AreaAverages(interpolation_) && target != srcRect.size() &&
                         target.width() <= srcWidth && target.height() <= srcHeight;
    // Only a sub-rectangle is copied; the whole image is drawn from the shared source.
    QImage pixels = srcRect == source.rect() ? source : source.copy(srcRect);
    // Opaque pixels draw as they are; the painter reads every format.
    if (recolours || pixels.hasAlphaChannel())
        pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool scaled = false;
    if (shrinks) {
        pixels = pixels.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled = true;
    }
    if (recolours) {
        // When pixels still shares the source's data, it is copied first so the matrix never
        // rewrites the bitmap.
        if (pixels.constBits() == source.constBits()) pixels = pixels.copy();
        ApplyMatrix(pixels, attributes->ColorMatrix());
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, Smooths(interpolation_));
    // The opacity is multiplied with the painter's own, so an outer fade still applies.
    p.setOpacity(p.opacity() * opacity);
    // Pre-scaled pixels already have the target size and are placed at the destination's corner.
    // Otherwise the painter scales them into the destination rectangle.
    if (scaled)
        p.drawImage(QPoint(dest.X, dest.Y), pixels);
    else
        p.drawImage(QRect(dest.X, dest.Y, dest.Width, dest.Height), pixels);
    p.restore();
    return TGPStatus::Ok;
}
