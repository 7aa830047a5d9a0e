/*
 * Tests how TPicture picks a graphic class from a file's extension, how it handles files it cannot
 * read, how it copies and reports changes, and how a GIF plays through its QMovie. Sample files
 * are written with Qt into a temporary folder, loaded through TPicture or TGIFImage, and checked
 * by type, size, pixel colour and the count of OnChange calls. Drawing each loaded graphic onto a
 * black TBitmap checks that every type paints.
 */
#include "platform/Picture.h"

#include "QtTestApp.h"
#include "platform/Bitmap.h"
#include "platform/PngImage.h"

#include <QMovie>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The fill is not black, so a drawn sample can be told from the black canvas in the extension
// test.
QImage Sample(QImage::Format format)
{
    QImage image(6, 4, format);
    image.fill(QColor(40, 80, 120));
    return image;
}

// isType checks the dynamic type of the loaded graphic; width and height are what the picture must
// report.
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

// b.PNG shows the extension is matched without regard to case; the GIF from BuildAnimatedGif is 2
// by 1, not 6 by 4.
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
    // The canvas starts black, so a top-left pixel the draw left untouched fails the check.
    target.Canvas().Brush.SetColor(clBlack);
    target.Canvas().FillRect(TRect(0, 0, c.width, c.height));
    target.Canvas().Draw(0, 0, *picture.Graphic());
    EXPECT_NE(target.Canvas().Pixels(0, 0), clBlack);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureExtensionTest, ::testing::ValuesIn(ExtensionCases),
                         [](const auto &info) {
                             std::string n = info.param.fileName;
                             // Test names may not hold a dot; each file name has a one-letter
                             // stem, so index 1 is the dot, giving a_png, b_PNG and so on.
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
    // The good PNG gives a graphic whose pointer must survive each failed load; BMgarbage and
    // GIF89a begin with their format's signature and fail only later.
    TPicture picture;
    picture.LoadFromFile(good);
    const TGraphic *before = picture.Graphic();
    for (const Case &c : cases) {
        const QString path = dir.filePath(c.fileName);
        // With no content nothing is written, so missing.png names a file that does not exist.
        if (c.content) WriteFile(path, c.content);
        EXPECT_THROW(picture.LoadFromFile(path), EInvalidGraphic) << c.fileName;
        EXPECT_EQ(picture.Graphic(), before) << c.fileName;
    }
    try {
        // Loaded again outside EXPECT_THROW so the message, which names the unknown extension, can
        // be checked.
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
    // One change for NewBitmap and one for the drawing on the bitmap it returned.
    EXPECT_EQ(changes, 2);

    TPicture other;
    other.Assign(picture);
    ASSERT_NE(other.Bitmap(), nullptr);
    // Assign gives the other picture a bitmap of its own rather than sharing the first one's.
    EXPECT_NE(other.Bitmap(), picture.Bitmap());
    EXPECT_EQ(other.Width(), 5);
    other.SetGraphic(nullptr);
    // With no graphic the size reads as zero.
    EXPECT_EQ(other.Width(), 0);
}

TEST(PictureTest, GifAnimatesOnlyWhenAskedAndLoopsAsSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    WriteFile(path, BuildAnimatedGif());
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255); // the first pixel of each frame
    struct Case {
        TGIFLoop loop;
        std::vector<QRgb> shown; // after each tick, while the movie runs
        int changes;             // reported from the start on
        bool running;            // after those ticks
    };
    // The file loops forever by itself; played once, it stops on its last
    // frame instead of showing the first again.
    const Case cases[] = {
        {glContinously, {red, blue, red, blue}, 5, true},
        {glDisabled, {blue}, 1, false},
    };
    // Looping forever, four ticks alternate red and blue after the start's blue, five changes in
    // all, still running; played once, the start shows the last frame and the one tick stops the
    // movie there with no further change.
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loop));
        TGIFImage gif;
        gif.LoadFromFile(path);
        EXPECT_EQ(gif.FrameCount(), 2);
        EXPECT_EQ(gif.ToImage().pixel(0, 0), red);
        QMovie *movie = gif.Movie();
        ASSERT_NE(movie, nullptr);
        EXPECT_NE(movie->state(), QMovie::Running) << "not animating by default";

        int changes = 0;
        gif.OnChange = [&] { ++changes; };
        gif.SetAnimateLoop(c.loop);
        gif.SetAnimationSpeed(200);
        gif.SetAnimate(true);
        // Starting shows the next frame at once.
        EXPECT_EQ(movie->speed(), 200);
        EXPECT_EQ(gif.ToImage().pixel(0, 0), blue);
        EXPECT_EQ(changes, 1);
        // Each jump stands for a tick of the movie's timer, which ticks only
        // while the movie runs.
        std::vector<QRgb> shown;
        // The expected count bounds the loop, since a movie that loops forever never leaves
        // Running.
        while (movie->state() == QMovie::Running && shown.size() < c.shown.size()) {
            movie->jumpToNextFrame();
            shown.push_back(gif.ToImage().pixel(0, 0));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(movie->state() == QMovie::Running, c.running);

        gif.SetAnimate(false);
        EXPECT_NE(movie->state(), QMovie::Running);
    }
}

} // namespace
