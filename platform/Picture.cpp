/*
 * Loads, draws and saves pictures on Qt. TPicture picks a graphic class by file extension, loads
 * it, owns it and passes its change notifications on. JPEG and icon graphics decode once into
 * premultiplied ARGB. A GIF keeps its file bytes and plays them through a QMovie, whose frame
 * callback swaps the current frame and raises Changed. Both of these draw through
 * DrawImageOnCanvas.
 */
#include "platform/Picture.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/PngImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QPainter>

#include <algorithm>

namespace {

std::string Utf8(const QString &s)
{
    return s.toStdString();
}

// Reads a whole file or raises EFOpenError naming it.
QByteArray ReadPictureFile(const QString &fileName)
{
    // Checked before opening, so a folder gives a message saying it is not a file instead of
    // whatever QFile does with it.
    RefuseNonRegularFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Utf8(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString())));
    return file.readAll();
}

} // namespace

void RefuseNonRegularFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A missing path passes here; the open that follows then reports it.
    if (info.exists() && !info.isFile())
        throw EFOpenError(Utf8(QStringLiteral("Cannot open file \"%1\". It is not a file.").arg(fileName)));
}

// --- TDecodingHold ---

namespace {

// Counts the live TDecodingHold objects, so holds can nest; Active stays true until the last one
// is destroyed.
int DecodingHolds = 0;

} // namespace

TDecodingHold::TDecodingHold()
{
    ++DecodingHolds;
}

TDecodingHold::~TDecodingHold()
{
    --DecodingHolds;
}

bool TDecodingHold::Active()
{
    return DecodingHolds > 0;
}

// --- TGraphic ---

TGraphic::~TGraphic() = default;

void TGraphic::SetTransparent(bool value)
{
    // Setting the same value returns early and raises no Changed.
    if (value == transparent_) return;
    transparent_ = value;
    Changed();
}

void TGraphic::SaveToFile(const QString &fileName) const
{
    if (!ToImage().save(fileName))
        throw EInvalidGraphic(Utf8(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName)));
}

void DrawImageOnCanvas(TCanvas &canvas, const TRect &rect, const QImage &image, uint8_t opacity, bool smooth)
{
    // A null image, an empty rectangle or zero opacity draws nothing, as does a canvas that yields
    // no painter.
    if (image.isNull() || rect.IsEmpty() || opacity == 0) return;
    TCanvasPainter p(canvas);
    if (!p) return;
    const QRect target(rect.Left, rect.Top, rect.Width(), rect.Height());
    // Maps the opacity byte to 0..1: 255 gives 1.0, 128 about 0.5.
    p->setOpacity(opacity / 255.0);
    // Same size: copied pixel for pixel, with no resampling.
    if (target.size() == image.size()) {
        p->drawImage(target.topLeft(), image);
    } else if (smooth && target.width() <= image.width() && target.height() <= image.height()) {
        // Shrinking: each pixel averages the area it covers instead of
        // sampling a few source pixels.
        p->drawImage(target.topLeft(), image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        // Reached when either side grows or smooth is false: 100x50 into 200x40 lands here,
        // because the width grows. The painter scales, with smooth filtering only when asked.
        p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p->drawImage(target, image);
    }
}

// --- JPEG and icon ---

void TRasterGraphic::Draw(TCanvas &canvas, const TRect &rect) const
{
    DrawImageOnCanvas(canvas, rect, image_, 255, true);
}

void TRasterGraphic::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    DrawImageOnCanvas(canvas, rect, image_, opacity, true);
}

void TRasterGraphic::LoadFromFile(const QString &fileName)
{
    QByteArray data = ReadPictureFile(fileName);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The reader decodes the bytes already read into memory, in the format this class names.
    QImageReader reader(&buffer, FormatName());
    QImage image;
    if (FormatName() == "ico") {
        // An icon file holds several sizes: keep the largest.
        for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
            if (i > 0 && !reader.jumpToImage(i)) break;
            const QImage candidate = reader.read();
            // Keeps the largest area, and the first of equal areas: 16x16, 48x48, 32x32 keeps
            // 48x48.
            if (!candidate.isNull() && candidate.width() * candidate.height() > image.width() * image.height())
                image = candidate;
        }
    } else {
        image = reader.read();
    }
    if (image.isNull())
        throw EInvalidGraphic(
            Utf8(QStringLiteral("\"%1\" is not a valid %2 picture (%3).")
                     .arg(fileName, QString::fromLatin1(FormatName()).toUpper(), reader.errorString())));
    // Stored premultiplied, the same format that ToImage hands out.
    image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Changed();
}

void TRasterGraphic::SaveToFile(const QString &fileName) const
{
    if (!image_.save(fileName, FormatName().constData()))
        throw EInvalidGraphic(Utf8(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName)));
}

QImage TRasterGraphic::ToImage() const
{
    return image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// --- GIF ---

TGIFImage::TGIFImage() = default;

// The QMovie and buffer are not copied: Reload builds fresh ones over this copy's own data_.
// playedLast_ keeps its default.
TGIFImage::TGIFImage(const TGIFImage &o)
    : TGraphic(o), data_(o.data_), frame_(o.frame_), animate_(o.animate_), speed_(o.speed_), loop_(o.loop_)
{
    if (!data_.isEmpty()) Reload();
}

TGIFImage::~TGIFImage()
{
    // Drops the frame callbacks, which capture this, before the members are torn down.
    if (movie_) movie_->disconnect();
}

int32_t TGIFImage::Width() const
{
    return frame_.width();
}

int32_t TGIFImage::Height() const
{
    return frame_.height();
}

void TGIFImage::Draw(TCanvas &canvas, const TRect &rect) const
{
    DrawImageOnCanvas(canvas, rect, frame_, 255, true);
}

void TGIFImage::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    DrawImageOnCanvas(canvas, rect, frame_, opacity, true);
}

void TGIFImage::LoadFromFile(const QString &fileName)
{
    // The first frame is decoded with a separate reader, so an invalid file throws before data_
    // and the movie are replaced and the current picture stays as it was.
    QByteArray data = ReadPictureFile(fileName);
    {
        QBuffer probe(&data);
        probe.open(QIODevice::ReadOnly);
        QImageReader reader(&probe, "gif");
        if (reader.read().isNull())
            throw EInvalidGraphic(
                Utf8(QStringLiteral("\"%1\" is not a valid GIF picture (%2).").arg(fileName, reader.errorString())));
    }
    // data_ must outlive buffer_ and movie_, which read from it.
    data_ = data;
    Reload();
    Changed();
}

void TGIFImage::SaveToFile(const QString &fileName) const
{
    QFile file(fileName);
    // Writes the stored file bytes unchanged; a short write also fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(data_) != data_.size())
        throw EInvalidGraphic(Utf8(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName)));
}

QImage TGIFImage::ToImage() const
{
    return frame_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TGIFImage::Reload()
{
    // The old movie goes first because it still reads from the old buffer that is replaced next.
    if (movie_) movie_->disconnect();
    movie_.reset();
    buffer_ = std::make_unique<QBuffer>(&data_);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(buffer_.get(), QByteArray("gif"));
    // Keeps every decoded frame, so the movie can jump to any frame.
    movie_->setCacheMode(QMovie::CacheAll);
    movie_->jumpToFrame(0);
    // Frame 0 is taken at once, so Width, Height and Draw have a frame before playback starts.
    frame_ = movie_->currentImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QObject::connect(movie_.get(), &QMovie::frameChanged, movie_.get(), [this](int frame) {
        // Played once: stop where the animation would start over.
        if (loop_ == glDisabled && frame == 0 && playedLast_) {
            movie_->setPaused(true);
            return;
        }
        // Remembers whether the frame shown was the last, so a following frame 0 means the
        // animation has wrapped.
        playedLast_ = frame == movie_->frameCount() - 1;
        frame_ = movie_->currentImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Changed();
    });
    QObject::connect(movie_.get(), &QMovie::finished, movie_.get(), [this] {
        // The file's own loop count is over; "continuously" starts again.
        if (loop_ == glContinously && animate_) movie_->start();
    });
    ApplyPlayState();
}

void TGIFImage::ApplyPlayState()
{
    if (!movie_) return;
    // The speed is a percentage; 0 or a negative value is raised to 1.
    movie_->setSpeed(std::max(1, speed_));
    if (animate_) {
        // Starts a movie that is not running; a paused one resumes.
        if (movie_->state() == QMovie::NotRunning)
            movie_->start();
        else
            movie_->setPaused(false);
    } else if (movie_->state() == QMovie::Running) {
        movie_->setPaused(true);
    }
}

void TGIFImage::SetAnimate(bool value)
{
    animate_ = value;
    // Cleared so that a play-once GIF runs through again after animation is switched back on.
    playedLast_ = false;
    ApplyPlayState();
}

void TGIFImage::SetAnimationSpeed(int percent)
{
    speed_ = percent;
    ApplyPlayState();
}

void TGIFImage::SetAnimateLoop(TGIFLoop value)
{
    // Read by the frame callbacks at the next frame or finish, so nothing has to be reapplied
    // here.
    loop_ = value;
}

int TGIFImage::FrameCount() const
{
    return movie_ ? movie_->frameCount() : 0;
}

int TGIFImage::CurrentFrame() const
{
    // -1 when nothing is loaded.
    return movie_ ? movie_->currentFrameNumber() : -1;
}

// --- TPicture ---

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Hook()
{
    // Forwards the graphic's changes to the picture; the picture owns the graphic, so the captured
    // this outlives the callback.
    if (graphic_) graphic_->OnChange = [this] { Changed(); };
}

void TPicture::SetGraphic(const TGraphic *graphic)
{
    // A clone, so the caller keeps its graphic; null clears the picture.
    SetGraphic(graphic ? graphic->Clone() : nullptr);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    Hook();
    Changed();
}

TBitmap *TPicture::Bitmap() const
{
    // Null unless the graphic is a TBitmap.
    return dynamic_cast<TBitmap *>(graphic_.get());
}

TBitmap &TPicture::NewBitmap(int32_t width, int32_t height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height);
    // The reference is taken before the move empties the pointer; it stays valid while the picture
    // holds that bitmap.
    TBitmap &ref = *bitmap;
    SetGraphic(std::move(bitmap));
    return ref;
}

int32_t TPicture::Width() const
{
    return graphic_ ? graphic_->Width() : 0;
}

int32_t TPicture::Height() const
{
    return graphic_ ? graphic_->Height() : 0;
}

void TPicture::LoadFromFile(const QString &fileName)
{
    // Chosen by lowercased extension only, never by content: "Photo.JPG" loads as a TJPEGImage.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    std::unique_ptr<TGraphic> graphic;
    if (ext == u"png")
        graphic = std::make_unique<TPngImage>();
    else if (ext == u"bmp")
        graphic = std::make_unique<TBitmap>();
    else if (ext == u"jpg" || ext == u"jpeg")
        graphic = std::make_unique<TJPEGImage>();
    else if (ext == u"gif")
        graphic = std::make_unique<TGIFImage>();
    else if (ext == u"ico")
        graphic = std::make_unique<TIcon>();
    else
        throw EInvalidGraphic(Utf8(QStringLiteral("Unknown picture file extension (.%1)").arg(ext)));
    // Loaded before it is installed, so a failed load leaves the current graphic in place.
    graphic->LoadFromFile(fileName);
    SetGraphic(std::move(graphic));
}

void TPicture::SaveToFile(const QString &fileName) const
{
    // With no graphic nothing is written and no error is raised.
    if (graphic_) graphic_->SaveToFile(fileName);
}
