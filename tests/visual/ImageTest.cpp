#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "pack/visual/Image.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"
#include "platform/PngImage.h"

using namespace Ferrow;

namespace {

// Pictures are real files, decoded the way the program decodes its textures.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
    }

    // Writes a PNG of the given size, painted by fill, and loads it into image.
    void LoadPng(CImage &image, int w, int h, const std::function<void(QPainter &)> &fill,
                 QImage::Format format = QImage::Format_RGB32)
    {
        QImage source(w, h, format);
        source.fill(Qt::transparent);
        {
            QPainter painter(&source);
            fill(painter);
        }
        const QString path = FDir.filePath(QString("picture%1.png").arg(++FFiles));
        ASSERT_TRUE(source.save(path, "PNG"));
        image.Picture().LoadFromFile(path);
    }

    // The image on a parent of a known colour, grabbed as the user sees it.
    QImage Shot(CImage &) { return FParent.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    CImage &NewImage(int w, int h, QColor under = Qt::black)
    {
        FParent.resize(w, h);
        FParent.setAutoFillBackground(true);
        FParent.setPalette(QPalette(under));
        auto *image = new CImage(&FParent);
        image->setGeometry(0, 0, w, h);
        return *image;
    }

    QTemporaryDir FDir;
    int FFiles = 0;
    QWidget FParent;
};

void ExpectNear(QRgb actual, QRgb expected, int tolerance, const char *where)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance) << where;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance) << where;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance) << where;
}

// Columns 0..49 green, 50..99 red, 100..199 blue; the top 10 rows white.
void Stripes(QPainter &p)
{
    p.fillRect(0, 0, 50, 100, Qt::green);
    p.fillRect(50, 0, 50, 100, Qt::red);
    p.fillRect(100, 0, 100, 100, Qt::blue);
    p.fillRect(0, 0, 200, 10, Qt::white);
}

// Bands ten columns wide, red and blue by turns.
void Bands(QPainter &p)
{
    for (int x = 0; x < 200; x += 20) {
        p.fillRect(x, 0, 10, 100, Qt::red);
        p.fillRect(x + 10, 0, 10, 100, Qt::blue);
    }
}

} // namespace

TEST_F(ImageTest, DefaultsOfANewImage)
{
    CImage image;
    EXPECT_EQ(image.size(), QSize(150, 100));
    EXPECT_EQ(image.DrawMode(), TDrawMode::dmCenterFit);
    EXPECT_EQ(image.Opacity(), 255);
    EXPECT_TRUE(image.Smooth());
    EXPECT_TRUE(image.Transparent());
    EXPECT_FALSE(image.TransparentGraphic());
    EXPECT_FALSE(image.DrawCache());
    EXPECT_EQ(image.Cached(), nullptr);
    EXPECT_EQ(image.InflationValue(), 0);
    EXPECT_EQ(image.RotationAngle(), 0);
    EXPECT_FALSE(image.GifSettings().Enable());
    EXPECT_EQ(image.GifSettings().AnimationSpeed(), 100);
    EXPECT_EQ(image.GifSettings().Owner(), &image);
    EXPECT_EQ(image.Picture().Graphic(), nullptr);
}

TEST_F(ImageTest, CenterFillPlacesAWidePictureCentredAndInflationGrowsIt)
{
    struct Case {
        int inflation;
        // Picture colours expected at control pixels: the centre-fill
        // rectangle (-50, 0, 150, 100) shows picture columns 50..149; grown by
        // 5 to (-55, -5, 155, 105) it scales by 1.05 and 1.1.
        QRgb leftEdge, leftOfCentre, rightOfCentre, nearTop;
    } const cases[] = {
        {0, qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)},
        {5, qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 255)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inflation);
        CImage &image = NewImage(100, 100);
        image.SetDrawMode(TDrawMode::dmCenterFill);
        image.SetInflationValue(c.inflation);
        LoadPng(image, 200, 100, Stripes);
        const QImage shot = Shot(image);
        ExpectNear(shot.pixel(0, 50), c.leftEdge, 8, "left edge");
        ExpectNear(shot.pixel(48, 50), c.leftOfCentre, 8, "left of centre");
        ExpectNear(shot.pixel(52, 50), c.rightOfCentre, 8, "right of centre");
        ExpectNear(shot.pixel(75, 8), c.nearTop, 8, "near the top");
        // The green columns lie left of the control in both placements.
        for (int y = 20; y < 100; y += 20)
            EXPECT_LT(qGreen(shot.pixel(0, y)), 40);
        delete &image;
    }
}

TEST_F(ImageTest, OpacityBlendsThePictureHalfOverWhatIsBeneath)
{
    CImage &image = NewImage(20, 20, Qt::black);
    image.SetDrawMode(TDrawMode::dmStretch);
    LoadPng(image, 10, 10, [](QPainter &p) { p.fillRect(0, 0, 10, 10, Qt::white); });
    ExpectNear(Shot(image).pixel(10, 10), qRgb(255, 255, 255), 1, "opaque");
    EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));

    image.SetOpacity(128);
    const QImage half = Shot(image);
    for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {19, 19}})
        ExpectNear(half.pixel(x, y), qRgb(128, 128, 128), 2, "half");
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent)) << "what is beneath must be painted first";
}

TEST_F(ImageTest, TileDrawsOncePerTileAndOnceMorePerTileIntoTheCache)
{
    CImage &image = NewImage(100, 60, Qt::white);
    image.SetDrawMode(TDrawMode::dmTile);
    image.SetOpacity(128);
    image.SetDrawCache(true);
    LoadPng(image, 40, 40, [](QPainter &p) { p.fillRect(0, 0, 40, 40, Qt::black); });

    // One paint: black at half opacity over white, once, in every tile.
    const QImage shot = Shot(image);
    const TBitmap *cache = image.Cached();
    ASSERT_NE(cache, nullptr);
    ASSERT_EQ(cache->Width(), 100);
    ASSERT_EQ(cache->Height(), 60);
    const QImage cached = cache->Image().convertToFormat(QImage::Format_RGB32);
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 3; ++tx) {
            const int x = std::min(tx * 40 + 20, 99), y = std::min(ty * 40 + 10, 59);
            ExpectNear(shot.pixel(x, y), qRgb(127, 127, 127), 2, "on screen");
            ExpectNear(cached.pixel(x, y), qRgb(127, 127, 127), 2, "in the cache");
            ExpectNear(cached.pixel(tx * 40, ty * 40), qRgb(127, 127, 127), 2, "tile corner");
        }

    // The cache is not cleared between paints: a second paint darkens it again.
    Shot(image);
    ExpectNear(image.Cached()->Image().pixel(20, 10), qRgb(64, 64, 64), 3, "second paint");
}

// The window's background at every window size: a picture drawn for the
// design size fills the control by its height, centred, and is copied at
// that size, shrunk below it and enlarged above it (full screen). A linear
// gradient shows whether each pixel comes from the right place: any smooth
// scaling gives the gradient's value at the pixel's centre.
TEST_F(ImageTest, CenterFilledBackgroundFollowsThePictureAtEverySize)
{
    constexpr int PictureWidth = 64, PictureHeight = 36; // the design size's proportions
    const auto red = [](double u) { return u * 255 / (PictureWidth - 1); };
    const auto green = [](double v) { return v * 255 / (PictureHeight - 1); };
    const QSize sizes[] = {{50, 36} /* design: copied */, {30, 20}, {94, 53} /* full screen */, {20, 50}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // Each size gets a control of its own, gone at the end of its turn.
        const std::unique_ptr<CImage> owned(&NewImage(size.width(), size.height()));
        CImage &image = *owned;
        image.SetDrawMode(TDrawMode::dmCenterFill);
        image.SetDrawCache(true);
        LoadPng(image, PictureWidth, PictureHeight, [&](QPainter &p) {
            for (int y = 0; y < PictureHeight; ++y)
                for (int x = 0; x < PictureWidth; ++x)
                    p.fillRect(x, y, 1, 1, QColor(qRound(red(x)), qRound(green(y)), 128));
        });
        const QImage shot = Shot(image);
        const TRect dest = DrawModeRects(TRect(0, 0, size.width(), size.height()), image.Picture().Graphic(),
                                         TDrawMode::dmCenterFill, 0)
                               .front();
        ASSERT_EQ(dest.Height(), size.height());
        const auto source = [](int at, int origin, int drawn, int length) {
            return std::clamp((at - origin + 0.5) * length / drawn - 0.5, 0.0, length - 1.0);
        };
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const double u = source(x, dest.Left, dest.Width(), PictureWidth);
                const double v = source(y, dest.Top, dest.Height(), PictureHeight);
                const QRgb pixel = shot.pixel(x, y);
                ASSERT_NEAR(qRed(pixel), red(u), 2) << x << "," << y;
                ASSERT_NEAR(qGreen(pixel), green(v), 2) << x << "," << y;
                ASSERT_EQ(qBlue(pixel), 128) << x << "," << y;
            }
    }
}

// The main window's background: an opaque picture covering the control with
// the draw cache on. Repaints may copy the cache while nothing changed, so
// after every kind of change (and after someone drew into the cache) the
// screen and the cache must show exactly what an image without a cache shows.
TEST_F(ImageTest, OpaqueCachedPictureRepaintsExactlyAfterEveryChange)
{
    CImage &image = NewImage(100, 100);
    image.SetDrawMode(TDrawMode::dmCenterFill);
    image.SetDrawCache(true);
    LoadPng(image, 200, 100, Stripes);

    const auto reference = [&] {
        QWidget parent;
        parent.resize(image.size());
        CImage plain(&parent);
        plain.setGeometry(0, 0, image.width(), image.height());
        plain.SetPicture(image.Picture());
        plain.SetDrawMode(image.DrawMode());
        plain.SetInflationValue(image.InflationValue());
        plain.SetSmooth(image.Smooth());
        return parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const struct {
        const char *change;
        std::function<void()> apply;
    } changes[] = {
        {"first paint", [] {}},
        {"nothing", [] {}},
        {"drawn into the cache", [&] { image.CachedCanvas().Brush.SetColor(clFuchsia);
                                       image.CachedCanvas().FillRect(TRect(0, 0, 100, 100)); }},
        {"new picture", [&] { LoadPng(image, 200, 100, [](QPainter &p) { p.fillRect(0, 0, 200, 100, Qt::yellow);
                                                                         p.fillRect(90, 40, 20, 20, Qt::blue); }); }},
        {"resized", [&] { FParent.resize(150, 80); image.setGeometry(0, 0, 150, 80); }},
        {"draw mode", [&] { image.SetDrawMode(TDrawMode::dmStretch); }},
        {"inflation", [&] { image.SetInflationValue(7); }},
        {"quality", [&] { image.SetSmooth(false); }},
    };
    for (const auto &c : changes) {
        c.apply();
        const QImage shot = Shot(image);
        const QImage expected = reference();
        EXPECT_EQ(shot.copy(image.geometry()), expected) << c.change;
        ASSERT_NE(image.Cached(), nullptr);
        EXPECT_EQ(image.Cached()->Image().convertToFormat(QImage::Format_RGB32), expected) << c.change << ", cache";
    }
}

// With the cache drawn, the cache is the only drawing kept: the picture
// holds neither its pixels nor its file's bytes, and decodes again from the
// file at a change of size. If the file has gone meanwhile, the control keeps
// showing what it showed, scaled to its new size.
TEST_F(ImageTest, CachedPictureKeepsNothingButTheCacheAndOutlivesItsFile)
{
    CImage &image = NewImage(100, 100);
    image.SetDrawMode(TDrawMode::dmCenterFill);
    image.SetDrawCache(true);
    LoadPng(image, 200, 100, Stripes);
    const auto *png = dynamic_cast<const TPngImage *>(image.Picture().Graphic());
    ASSERT_NE(png, nullptr);
    // Picture columns 50..149: red on the left half, blue on the right.
    const QImage before = Shot(image);
    ExpectNear(before.pixel(10, 50), qRgb(255, 0, 0), 8, "red before");
    EXPECT_TRUE(png->KeptSize().isEmpty());
    EXPECT_FALSE(png->KeepsFileBytes());

    ASSERT_TRUE(QFile::remove(FDir.filePath(QString("picture%1.png").arg(FFiles))));
    FParent.resize(150, 80);
    image.setGeometry(0, 0, 150, 80);
    const QImage after = Shot(image);
    ASSERT_EQ(image.Cached()->Width(), 150);
    // Drawn afresh, green columns would come in at the left; the last
    // drawing scaled keeps red there, blue on the right, white at the top.
    ExpectNear(after.pixel(10, 40), qRgb(255, 0, 0), 8, "left");
    ExpectNear(after.pixel(140, 40), qRgb(0, 0, 255), 8, "right");
    ExpectNear(after.pixel(75 - 20, 3), qRgb(255, 255, 255), 8, "top");
    EXPECT_EQ(image.Cached()->Image().convertToFormat(QImage::Format_RGB32), after.copy(image.geometry()));
}

// While decoding is held (a window being dragged), a new size shows the last
// exact drawing where the picture now lies, decoding nothing: centre-filled
// into a taller control, the bands widen as the exact drawing widens them,
// not stretched with the control. The hold over, the next paint is exact.
TEST_F(ImageTest, WhileDecodingIsHeldANewSizeShowsTheLastDrawingWhereThePictureLies)
{
    CImage &image = NewImage(100, 100);
    image.SetDrawMode(TDrawMode::dmCenterFill);
    image.SetDrawCache(true);
    LoadPng(image, 200, 100, Bands);
    Shot(image);
    const int decodings = TPngImage::Decodings();
    auto hold = std::make_unique<TDecodingHold>();
    FParent.resize(100, 150);
    image.setGeometry(0, 0, 100, 150);
    const QImage standIn = Shot(image);
    EXPECT_EQ(TPngImage::Decodings(), decodings);
    hold.reset();
    const QImage exact = Shot(image);
    EXPECT_EQ(TPngImage::Decodings(), decodings + 1);
    // The picture lies 300 x 150 from x = -100: bands of fifteen columns.
    int compared = 0;
    for (int x = 0; x < 100; ++x) {
        const QRgb pixel = exact.pixel(x, 75);
        if (qRed(pixel) > 250 || qBlue(pixel) > 250) {
            ExpectNear(standIn.pixel(x, 75), pixel, 64, "a band's colour");
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

TEST_F(ImageTest, DrawCacheOffAndOnRecreatesTheCache)
{
    CImage &image = NewImage(30, 20);
    image.SetDrawMode(TDrawMode::dmStretch);
    LoadPng(image, 10, 10, [](QPainter &p) { p.fillRect(0, 0, 10, 10, Qt::red); });
    image.SetDrawCache(true);
    Shot(image);
    EXPECT_EQ(image.CachedCanvas().Pixels(5, 5), clRed);

    image.SetDrawCache(false);
    EXPECT_EQ(image.Cached(), nullptr);
    try {
        image.CachedCanvas();
        ADD_FAILURE() << "a PNG picture has no canvas";
    } catch (const EInvalidOperation &error) {
        EXPECT_STREQ(error.what(), "Can only modify an image if it contains a bitmap");
    }

    image.SetDrawCache(true);
    ASSERT_NE(image.Cached(), nullptr);
    EXPECT_NE(image.CachedCanvas().Pixels(5, 5), clRed) << "a new cache holds nothing drawn yet";

    // The cache follows the control's size (a shown control gets its resizes at once).
    FParent.show();
    image.resize(50, 40);
    EXPECT_EQ(image.Cached()->Width(), 50);
    EXPECT_EQ(image.Cached()->Height(), 40);
}

TEST_F(ImageTest, CanvasMakesABitmapWhenEmptyAndRefusesOtherPictures)
{
    CImage &image = NewImage(30, 20, Qt::black);
    TCanvas &canvas = image.Canvas();
    auto *bitmap = dynamic_cast<TBitmap *>(image.Picture().Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 30);
    EXPECT_EQ(bitmap->Height(), 20);
    EXPECT_EQ(&canvas, &bitmap->Canvas());
    EXPECT_EQ(&image.CachedCanvas(), &canvas) << "no cache: the picture's canvas";

    // Drawing on the canvas shows in the control.
    image.SetDrawMode(TDrawMode::dmNormal);
    canvas.Brush.SetColor(clLime);
    canvas.FillRect(TRect(0, 0, 30, 20));
    image.update();
    ExpectNear(Shot(image).pixel(15, 10), qRgb(0, 255, 0), 1, "drawn on the canvas");

    LoadPng(image, 4, 4, [](QPainter &p) { p.fillRect(0, 0, 4, 4, Qt::red); });
    EXPECT_THROW(image.Canvas(), EInvalidOperation);
}

TEST_F(ImageTest, NoPictureDrawsNothingAndOpaqueOnlyWhenCoveredWithoutAlpha)
{
    CImage &image = NewImage(20, 20, Qt::red);
    image.SetDrawMode(TDrawMode::dmCenterFill);
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage shot = Shot(image);
    for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {19, 19}})
        EXPECT_EQ(shot.pixel(x, y), qRgb(255, 0, 0));

    struct Case {
        const char *name;
        TDrawMode mode;
        QImage::Format format;
        bool opaque;
    } const cases[] = {
        {"covering, no alpha", TDrawMode::dmCenterFill, QImage::Format_RGB32, true},
        {"covering, with alpha", TDrawMode::dmCenterFill, QImage::Format_ARGB32, false},
        {"not covering", TDrawMode::dmCenterFit, QImage::Format_RGB32, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        image.SetDrawMode(c.mode);
        LoadPng(image, 40, 20, [](QPainter &p) { p.fillRect(0, 0, 40, 10, Qt::blue); }, c.format);
        EXPECT_EQ(image.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque);
    }
}

TEST_F(ImageTest, RotationAngleRepaintsTheSamePicture)
{
    CImage &image = NewImage(40, 40);
    LoadPng(image, 20, 10, Stripes);
    FParent.show();
    QApplication::processEvents();
    const QImage before = Shot(image);
    int paints = 0;
    struct Counter : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &paints;
    image.installEventFilter(&counter);

    image.SetRotationAngle(90);
    EXPECT_EQ(image.RotationAngle(), 90);
    EXPECT_GE(paints, 1);
    EXPECT_EQ(Shot(image), before);
}

TEST_F(ImageTest, InflateGrowsTheBoundsOutward)
{
    struct Case {
        int up, right, down, left;
        QRect expected;
    } const cases[] = {
        {0, 0, 0, 0, QRect(10, 20, 30, 40)},
        {5, 0, 0, 0, QRect(10, 15, 30, 45)},
        {0, 5, 0, 0, QRect(10, 20, 35, 40)},
        {0, 0, 5, 0, QRect(10, 20, 30, 45)},
        {0, 0, 0, 5, QRect(5, 20, 35, 40)},
        {1, 2, 3, 4, QRect(6, 19, 36, 44)},
        {-2, 0, 0, -3, QRect(13, 22, 27, 38)},
    };
    for (const auto &c : cases) {
        CImage image;
        image.setGeometry(10, 20, 30, 40);
        image.Inflate(c.up, c.right, c.down, c.left);
        EXPECT_EQ(image.geometry(), c.expected) << c.up << " " << c.right << " " << c.down << " " << c.left;
    }
}

TEST_F(ImageTest, MouseMovesReachOnMouseMoveWithoutAButton)
{
    CImage image;
    int seenX = -1, seenY = -1;
    image.OnMouseMove = [&](CImage &, Qt::KeyboardModifiers, int x, int y) {
        seenX = x;
        seenY = y;
    };
    EXPECT_TRUE(image.hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 30), image.mapToGlobal(QPointF(12, 30)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
    EXPECT_EQ(seenX, 12);
    EXPECT_EQ(seenY, 30);
}

TEST_F(ImageTest, GifSettingsDriveTheAnimation)
{
    // Two 1 x 1 frames, white then black.
    const QByteArray gif = QByteArray::fromHex(
        "474946383961010001008000" "00ffffff000000"
        "21ff0b4e45545343415045322e300301000000"
        "21f90404050000002c00000000010001000002024401" "00"
        "21f90404050000002c0000000001000100000202" "4c0100" "3b");
    const QString path = FDir.filePath("anim.gif");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gif);
    }
    CImage image;
    image.Picture().LoadFromFile(path);
    auto *frames = dynamic_cast<TGIFImage *>(image.Picture().Graphic());
    ASSERT_NE(frames, nullptr);
    EXPECT_FALSE(frames->Animate());
    EXPECT_EQ(frames->AnimationSpeed(), 100);
    EXPECT_EQ(frames->AnimateLoop(), glContinously);

    CImageGif settings(nullptr);
    settings.SetEnable(true);
    settings.SetAnimationSpeed(250);
    image.SetGifSettings(settings);
    EXPECT_TRUE(frames->Animate());
    EXPECT_EQ(frames->AnimationSpeed(), 250);
    EXPECT_EQ(image.GifSettings().Owner(), &image) << "the settings are copied, the owner stays";
}
