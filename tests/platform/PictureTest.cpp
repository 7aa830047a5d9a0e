#include "platform/Picture.h"

#include "QtTestApp.h"
#include "platform/Bitmap.h"
#include "platform/PngImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Sample(QImage::Format format)
{
    QImage image(6, 4, format);
    image.fill(QColor(40, 80, 120));
    return image;
}

struct ExtensionCase {
    const char *fileName;
    std::function<void(const QString &)> write;
    std::function<bool(const TGraphic *)> isType;
    int width, height;
};

template <class T>
bool Is(const TGraphic *g)
{
    return dynamic_cast<const T *>(g) != nullptr;
}

const ExtensionCase ExtensionCases[] = {
    {"a.png", [](const QString &p) { Sample(QImage::Format_ARGB32).save(p, "png"); }, Is<TPngImage>, 6, 4},
    {"b.PNG", [](const QString &p) { Sample(QImage::Format_ARGB32).save(p, "png"); }, Is<TPngImage>, 6, 4},
    {"c.bmp", [](const QString &p) { Sample(QImage::Format_RGB32).save(p, "bmp"); }, Is<TBitmap>, 6, 4},
    {"d.jpg", [](const QString &p) { Sample(QImage::Format_RGB32).save(p, "jpeg"); }, Is<TJPEGImage>, 6, 4},
    {"e.jpeg", [](const QString &p) { Sample(QImage::Format_RGB32).save(p, "jpeg"); }, Is<TJPEGImage>, 6, 4},
    {"f.ico", [](const QString &p) { Sample(QImage::Format_ARGB32).save(p, "ico"); }, Is<TIcon>, 6, 4},
    {"g.gif", [](const QString &p) { WriteFile(p, BuildAnimatedGif()); }, Is<TGIFImage>, 2, 1},
};

class PictureExtensionTest : public ::testing::TestWithParam<ExtensionCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(PictureExtensionTest, ChoosesTheTypeByExtension)
{
    const ExtensionCase &c = GetParam();
    const QString path = dir.filePath(c.fileName);
    c.write(path);
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromFile(path);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_TRUE(c.isType(picture.Graphic()));
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    EXPECT_GE(changes, 1);

    // Every type draws: the picture's top-left colour reaches the canvas.
    TBitmap target(c.width, c.height);
    target.Canvas().Brush.SetColor(clBlack);
    target.Canvas().FillRect(TRect(0, 0, c.width, c.height));
    target.Canvas().Draw(0, 0, *picture.Graphic());
    EXPECT_NE(target.Canvas().Pixels(0, 0), clBlack);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureExtensionTest, ::testing::ValuesIn(ExtensionCases),
                         [](const auto &info) {
                             std::string n = info.param.fileName;
                             n[1] = '_';
                             return n;
                         });

TEST(PictureTest, BadFilesRaiseAndKeepThePicture)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.png");
    Sample(QImage::Format_ARGB32).save(good);
    struct Case {
        const char *fileName;
        const char *content; // null: no file
    } cases[] = {
        {"missing.png", nullptr}, {"broken.png", "garbage"},  {"broken.bmp", "BMgarbage"},
        {"broken.jpg", "garbage"}, {"broken.gif", "GIF89a"},   {"broken.ico", "garbage"},
        {"picture.xyz", "garbage"},
    };
    TPicture picture;
    picture.LoadFromFile(good);
    const TGraphic *before = picture.Graphic();
    for (const Case &c : cases) {
        const QString path = dir.filePath(c.fileName);
        if (c.content) WriteFile(path, c.content);
        EXPECT_THROW(picture.LoadFromFile(path), EInvalidGraphic) << c.fileName;
        EXPECT_EQ(picture.Graphic(), before) << c.fileName;
    }
    try {
        picture.LoadFromFile(dir.filePath("picture.xyz"));
    } catch (const EInvalidGraphic &e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (.xyz)");
    }
}

TEST(PictureTest, HolderCopiesAndReportsContentChanges)
{
    TPicture picture;
    EXPECT_EQ(picture.Bitmap(), nullptr);
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    TBitmap &b = picture.NewBitmap(5, 3);
    EXPECT_EQ(picture.Bitmap(), &b);
    b.Canvas().FillRect(TRect(0, 0, 2, 2)); // drawing on the held bitmap
    EXPECT_EQ(changes, 2);

    TPicture other;
    other.Assign(picture);
    ASSERT_NE(other.Bitmap(), nullptr);
    EXPECT_NE(other.Bitmap(), picture.Bitmap());
    EXPECT_EQ(other.Width(), 5);
    other.SetGraphic(nullptr);
    EXPECT_EQ(other.Width(), 0);
}

TEST(PictureTest, GifAnimatesOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    WriteFile(path, BuildAnimatedGif());
    TGIFImage gif;
    gif.LoadFromFile(path);
    EXPECT_EQ(gif.FrameCount(), 2);
    EXPECT_EQ(gif.ToImage().pixel(0, 0), qRgb(255, 0, 0));

    int frames = 0;
    gif.OnChange = [&] { ++frames; };
    auto pump = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    pump(100);
    EXPECT_EQ(frames, 0) << "not animating by default";

    gif.SetAnimateLoop(glContinously);
    gif.SetAnimationSpeed(200);
    gif.SetAnimate(true);
    QElapsedTimer waited;
    waited.start();
    while (frames < 3 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(frames, 3) << "frames advance and keep looping";
    gif.SetAnimate(false);
    const int stopped = frames;
    pump(100);
    EXPECT_EQ(frames, stopped);
}

} // namespace
