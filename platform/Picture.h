#pragma once
// Pictures: the abstract TGraphic every picture type derives from, the
// TPicture holder that loads any of them by file extension, and the picture
// types that have no header of their own (JPEG, icon, animated GIF).
// Bitmaps are in platform/Bitmap.h, PNG images in platform/PngImage.h.

#include "platform/SystemTypes.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class TCanvas;
class TBitmap;
class QMovie;
class QBuffer;

// A file that is missing, unreadable or not a valid picture of its type.
// The message names the file.
class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened at all (missing, no permission).
class EFOpenError : public EInvalidGraphic {
public:
    using EInvalidGraphic::EInvalidGraphic;
};

// An operation the picture does not allow, e.g. asking a PNG picture for a
// bitmap canvas.
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TGraphic {
public:
    virtual ~TGraphic();

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // Whether drawing leaves some pixels of the destination showing (the
    // picture's transparent colour or alpha). Setting it is the picture's
    // own flag; types without one ignore it.
    virtual bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool value);
    // True when the picture has real per-pixel alpha to blend by.
    virtual bool SupportsPartialTransparency() const { return false; }

    // Draws the whole picture scaled into rect, honouring its transparency.
    virtual void Draw(TCanvas &canvas, const TRect &rect) const = 0;
    // The same with every pixel's alpha scaled by opacity / 255.
    virtual void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const = 0;

    // Raises EFOpenError or EInvalidGraphic and keeps the old contents when
    // the file cannot be read.
    virtual void LoadFromFile(const QString &fileName) = 0;
    virtual void SaveToFile(const QString &fileName) const;

    // Gives back decoded pixels the picture can make again from its file, for
    // a holder that keeps its own drawing of it. Most pictures keep theirs.
    virtual void ReleasePixels() const {}

    // A copy of the same type and contents (no change callback).
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    // The picture as it draws at natural size: premultiplied ARGB; a
    // transparent colour key is already turned into alpha 0.
    virtual QImage ToImage() const = 0;

    // Sent when the contents change (loading, assigning, a GIF frame).
    std::function<void()> OnChange;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic &o) : transparent_(o.transparent_) {}
    TGraphic &operator=(const TGraphic &o) { transparent_ = o.transparent_; return *this; }
    void Changed() const { if (OnChange) OnChange(); }

    bool transparent_ = false;
};

// While a window is being resized, a new size comes many times a second.
// As long as a hold exists, a picture asked to draw at another size than the
// one it keeps scales what it keeps instead of decoding its file again: a
// stand-in, shown until the first drawing after the last hold has ended,
// which is exact again. A picture that keeps nothing yet decodes as ever.
// Holds are taken and ended on the UI thread.
class TDecodingHold {
public:
    TDecodingHold();
    ~TDecodingHold();
    TDecodingHold(const TDecodingHold &) = delete;
    TDecodingHold &operator=(const TDecodingHold &) = delete;

    static bool Active();
};

// Raises EFOpenError when something other than a file (a folder, a FIFO, a
// device) stands at fileName. Opening a FIFO would wait for a writer without
// end and a device may never end, so the picture readers ask this first.
void RefuseNonRegularFile(const QString &fileName);

// Draws an image scaled into rect on the canvas with the given opacity;
// smooth scaling when asked. The common drawing step of the picture types.
void DrawImageOnCanvas(TCanvas &canvas, const TRect &rect, const QImage &image, uint8_t opacity = 255, bool smooth = false);

// A picture held as one decoded image (JPEG and icon files).
class TRasterGraphic : public TGraphic {
public:
    int32_t Width() const override { return image_.width(); }
    int32_t Height() const override { return image_.height(); }
    bool SupportsPartialTransparency() const override { return image_.hasAlphaChannel(); }
    void Draw(TCanvas &canvas, const TRect &rect) const override;
    void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const override;
    void LoadFromFile(const QString &fileName) override;
    void SaveToFile(const QString &fileName) const override;
    QImage ToImage() const override;
    const QImage &Image() const { return image_; }

protected:
    TRasterGraphic() = default;
    TRasterGraphic(const TRasterGraphic &) = default;
    // The Qt image format name this type reads ("jpeg", "ico").
    virtual QByteArray FormatName() const = 0;
    QImage image_;
};

class TJPEGImage : public TRasterGraphic {
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TJPEGImage>(*this); }

protected:
    QByteArray FormatName() const override { return "jpeg"; }
};

// An icon file: the largest image it holds.
class TIcon : public TRasterGraphic {
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TIcon>(*this); }

protected:
    QByteArray FormatName() const override { return "ico"; }
};

enum class TGIFLoop { glDisabled, glEnabled, glContinously };
using enum TGIFLoop;

// An animated GIF. While Animate is on, frames advance on the UI thread's
// event loop at AnimationSpeed percent of their own delays and each new
// frame is reported through OnChange; drawing shows the current frame.
class TGIFImage : public TGraphic {
public:
    TGIFImage();
    TGIFImage(const TGIFImage &o);
    ~TGIFImage() override;

    int32_t Width() const override;
    int32_t Height() const override;
    bool SupportsPartialTransparency() const override { return true; }
    void Draw(TCanvas &canvas, const TRect &rect) const override;
    void DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const override;
    void LoadFromFile(const QString &fileName) override;
    void SaveToFile(const QString &fileName) const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TGIFImage>(*this); }
    QImage ToImage() const override;

    bool Animate() const { return animate_; }
    void SetAnimate(bool value);
    // Percent of the file's own speed (100 = as stored).
    int AnimationSpeed() const { return speed_; }
    void SetAnimationSpeed(int percent);
    TGIFLoop AnimateLoop() const { return loop_; }
    void SetAnimateLoop(TGIFLoop value);
    int FrameCount() const;
    int CurrentFrame() const;
    // The movie that plays the frames, for tests that step it by hand
    // (jumpToNextFrame stands for a tick of its timer); null before a load.
    QMovie *Movie() const { return movie_.get(); }

private:
    void Reload();
    void ApplyPlayState();
    QByteArray data_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QMovie> movie_;
    QImage frame_;
    bool animate_ = false;
    bool playedLast_ = false;
    int speed_ = 100;
    TGIFLoop loop_ = glEnabled;
};

// Holds one picture of any type. Loading chooses the type by extension:
// .png TPngImage, .bmp TBitmap, .jpg/.jpeg TJPEGImage, .gif TGIFImage,
// .ico TIcon (case-insensitive); another extension raises EInvalidGraphic
// ("Unknown picture file extension (.xyz)").
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    // The picture, or null when empty.
    TGraphic *Graphic() const { return graphic_.get(); }
    // Takes a copy of the graphic (null empties the holder).
    void SetGraphic(const TGraphic *graphic);
    // Takes the graphic over.
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    void Assign(const TPicture &other) { SetGraphic(other.Graphic()); }

    // The graphic as a bitmap, or null when it is another type or empty.
    TBitmap *Bitmap() const;
    // Makes the picture an empty-content bitmap of this size and returns it.
    TBitmap &NewBitmap(int32_t width, int32_t height);

    int32_t Width() const;
    int32_t Height() const;

    // On failure raises and keeps the old picture.
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName) const;

    // Sent when the picture is replaced or its contents change.
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    void Hook();
    std::unique_ptr<TGraphic> graphic_;
};
