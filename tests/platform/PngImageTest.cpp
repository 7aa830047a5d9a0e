#include "platform/PngImage.h"

#include "QtTestApp.h"
#include "platform/Bitmap.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

QByteArray SavedByQt(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.png");
    image.save(path, "png");
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct PngCase {
    const char *name;
    std::function<QByteArray()> make;
    uint8_t colorType;
    uint8_t bitDepth;
    TPNGTransparencyMode mode;
    TColor transparentColor;
};

QImage Rgba(QImage::Format format)
{
    QImage image(2, 1, format);
    image.setPixelColor(0, 0, QColor(200, 100, 50, 128));
    image.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    return image;
}

const PngCase PngCases[] = {
    {"WrittenOpaqueRgb", [] { QImage i(2, 2, QImage::Format_RGB32); i.fill(Qt::red); return SavedByQt(i); },
     COLOR_RGB, 8, ptmNone, clNone},
    {"WrittenRgba", [] { return SavedByQt(Rgba(QImage::Format_ARGB32)); }, COLOR_RGBALPHA, 8, ptmPartial, clNone},
    {"WrittenRgba16", [] { return SavedByQt(Rgba(QImage::Format_RGBA64)); }, COLOR_RGBALPHA, 16, ptmPartial, clNone},
    {"WrittenGrey", [] { QImage i(2, 2, QImage::Format_Grayscale8); i.fill(90); return SavedByQt(i); },
     COLOR_GRAYSCALE, 8, ptmNone, clNone},
    {"GreyAlpha", [] { return BuildPng(2, 1, 8, COLOR_GRAYSCALEALPHA, Bytes({90, 255, 20, 0})); },
     COLOR_GRAYSCALEALPHA, 8, ptmPartial, clNone},
    {"PaletteOneClearEntry",
     [] { return BuildPng(2, 1, 8, COLOR_PALETTE, Bytes({0, 1}), Bytes({10, 20, 30, 200, 0, 0}), Bytes({0})); },
     COLOR_PALETTE, 8, ptmBit, RGB(10, 20, 30)},
    {"PaletteTranslucentEntry",
     [] { return BuildPng(2, 1, 8, COLOR_PALETTE, Bytes({0, 1}), Bytes({10, 20, 30, 200, 0, 0}), Bytes({128, 255})); },
     COLOR_PALETTE, 8, ptmPartial, clNone},
    {"PaletteOpaqueTable",
     [] { return BuildPng(2, 1, 8, COLOR_PALETTE, Bytes({0, 1}), Bytes({10, 20, 30, 200, 0, 0}), Bytes({255, 255})); },
     COLOR_PALETTE, 8, ptmNone, clNone},
    {"RgbTransparentColour",
     [] { return BuildPng(2, 1, 8, COLOR_RGB, Bytes({1, 2, 3, 9, 9, 9}), {}, Bytes({0, 1, 0, 2, 0, 3})); }, COLOR_RGB,
     8, ptmBit, RGB(1, 2, 3)},
    {"Grey2BitTransparentLevel",
     [] { return BuildPng(4, 1, 2, COLOR_GRAYSCALE, Bytes({0x1B}), {}, Bytes({0, 1})); }, COLOR_GRAYSCALE, 2, ptmBit,
     RGB(85, 85, 85)},
};

class PngLoadTest : public ::testing::TestWithParam<PngCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(PngLoadTest, ReportsHeaderAndTransparencyKind)
{
    const PngCase &c = GetParam();
    const QString path = dir.filePath("case.png");
    WriteFile(path, c.make());
    TPngImage png;
    png.LoadFromFile(path);
    EXPECT_EQ(png.Header().ColorType, c.colorType);
    EXPECT_EQ(png.Header().BitDepth, c.bitDepth);
    EXPECT_EQ(png.TransparencyMode(), c.mode);
    EXPECT_EQ(png.TransparentColor(), c.transparentColor);
    EXPECT_EQ(png.Transparent(), c.mode != ptmNone);
    EXPECT_EQ(png.Width(), png.Header().Width);
    EXPECT_FALSE(png.Empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PngLoadTest, ::testing::ValuesIn(PngCases),
                         [](const auto &info) { return std::string(info.param.name); });

class PngTest : public ::testing::Test {
protected:
    QString Write(const char *name, const QByteArray &data)
    {
        const QString path = dir.filePath(name);
        WriteFile(path, data);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PngTest, KeepsStraightAlphaPerPixel)
{
    TPngImage png;
    png.LoadFromFile(Write("a.png", SavedByQt(Rgba(QImage::Format_ARGB32))));
    EXPECT_EQ(png.Image().pixel(0, 0), qRgba(200, 100, 50, 128));
    EXPECT_EQ(qAlpha(png.Image().pixel(1, 0)), 0);

    // A palette pixel carries its palette colour and its table alpha.
    png.LoadFromFile(Write("p.png", BuildPng(2, 1, 8, COLOR_PALETTE, Bytes({0, 1}), Bytes({10, 20, 30, 200, 0, 0}),
                                             Bytes({64, 255}))));
    EXPECT_EQ(png.Image().pixel(0, 0), qRgba(10, 20, 30, 64));
    EXPECT_EQ(png.Image().pixel(1, 0), qRgba(200, 0, 0, 255));
}

TEST_F(PngTest, BadFilesRaiseAndKeepThePicture)
{
    const QByteArray good = SavedByQt(Rgba(QImage::Format_ARGB32));
    struct Case {
        const char *name;
        QByteArray data; // empty: no file at all
        bool openError;
    } cases[] = {
        {"missing.png", {}, true},
        {"text.png", "this is not a picture", false},
        {"truncated.png", good.left(40), false},
        {"empty.png", QByteArray(1, '\0').left(0), false},
        {"badsignature.png", "\x88" + good.mid(1), false},
        // The common opaque kind, its image data cut short.
        {"truncatedrgb.png", SavedByQt(QImage(64, 64, QImage::Format_RGB32)).left(120), false},
        // Whole, but one byte of the image data changed: refused at load, not
        // at the first draw.
        {"checksum.png", [&] { QByteArray b = good; b[b.indexOf("IDAT") + 6] ^= 0x10; return b; }(), false},
        {"noend.png", good.left(good.size() - 12), false},
    };
    TPngImage png;
    png.LoadFromFile(Write("good.png", good));
    for (const Case &c : cases) {
        const QString path = dir.filePath(c.name);
        if (c.openError)
            QFile::remove(path);
        else
            WriteFile(path, c.data);
        try {
            png.LoadFromFile(path);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const EFOpenError &e) {
            EXPECT_TRUE(c.openError) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
        } catch (const EInvalidGraphic &e) {
            EXPECT_FALSE(c.openError) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
        }
        EXPECT_EQ(png.Width(), 2) << c.name << " replaced the loaded picture";
        EXPECT_EQ(png.TransparencyMode(), ptmPartial);
    }
}

// Only the essential chunks must match their checksums, as for the decoder:
// a note with a damaged checksum does not cost the picture.
TEST_F(PngTest, ADamagedNoteDoesNotCostThePicture)
{
    QByteArray data = BuildPng(2, 1, 8, COLOR_RGB, Bytes({1, 2, 3, 9, 9, 9}));
    QByteArray note = PngChunk("tEXt", QByteArray("Comment\0hello", 13));
    note[note.size() - 1] ^= 0x55;
    data.insert(data.size() - 12, note); // before the end chunk
    TPngImage png;
    png.LoadFromFile(Write("note.png", data));
    EXPECT_EQ(png.Image().pixel(1, 0), qRgb(9, 9, 9));
}

// Checked at load, decoded at first use: image data that passes every check
// and still cannot be decoded fails once, naming the file, and leaves the
// picture empty, drawing nothing.
TEST_F(PngTest, UndecodableDataFailsOnceAtFirstUse)
{
    QByteArray header = QByteArray("\0\0\0\x02\0\0\0\x01", 8) + char(8) + char(COLOR_RGB) + QByteArray(3, '\0');
    const QByteArray data = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
                            PngChunk("IDAT", "not a deflate stream") + PngChunk("IEND", {});
    TPngImage png;
    ASSERT_NO_THROW(png.LoadFromFile(Write("undecodable.png", data)));
    EXPECT_EQ(png.Width(), 2); // from the header, before any decoding
    try {
        png.Image();
        ADD_FAILURE() << "decoded";
    } catch (const EInvalidGraphic &e) {
        EXPECT_NE(std::string(e.what()).find("undecodable.png"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(png.Empty());
    EXPECT_NO_THROW(png.Decode());
    TBitmap target(2, 1);
    target.Canvas().Draw(0, 0, png);
    EXPECT_EQ(target.Image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PngTest, DrawsBlendingByAlpha)
{
    TPngImage png;
    png.LoadFromFile(Write("a.png", SavedByQt(Rgba(QImage::Format_ARGB32))));
    TBitmap target(2, 1);
    target.Canvas().Draw(0, 0, png);
    const QRgb blended = target.Image().pixel(0, 0);
    EXPECT_NEAR(qRed(blended), 227, 2); // 200 over white at half alpha
    EXPECT_NEAR(qGreen(blended), 177, 2);
    EXPECT_NEAR(qBlue(blended), 152, 2);
    EXPECT_EQ(target.Image().pixel(1, 0), qRgb(255, 255, 255)); // transparent pixel
}

// A picture with alpha drawn smaller keeps its shrunk drawing for the next
// draw at that size: drawings at other sizes, and a new picture loaded,
// are never answered with a stale one.
TEST_F(PngTest, SmallerDrawingsFollowSizeAndPicture)
{
    const auto picture = [](QColor colour) {
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(colour);
        return SavedByQt(image);
    };
    const auto drawn = [](const TPngImage &png, int w, int h) {
        TBitmap target(2, 1);
        target.Canvas().StretchDraw(TRect(0, 0, w, h), png);
        return target.Image().pixel(0, 0);
    };
    TPngImage png;
    png.LoadFromFile(Write("red.png", picture(QColor(255, 0, 0, 255))));
    EXPECT_EQ(drawn(png, 2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(drawn(png, 1, 1), qRgb(255, 0, 0));
    png.LoadFromFile(Write("blue.png", picture(QColor(0, 0, 255, 128))));
    EXPECT_NEAR(qBlue(drawn(png, 2, 1)), 255, 1); // blue at half alpha over white
    EXPECT_NEAR(qRed(drawn(png, 2, 1)), 127, 1);
    EXPECT_NEAR(qRed(drawn(png, 1, 1)), 127, 1);
}

// What a drawing of the picture at Size shows, on a transparent 32-bit
// target of that size.
QImage DrawnOn(const TPngImage &png, QSize size)
{
    TBitmap target;
    target.SetPixelFormat(pf32bit);
    target.SetAlphaFormat(afPremultiplied);
    target.SetSize(size.width(), size.height());
    target.Image().fill(Qt::transparent);
    target.Canvas().StretchDraw(TRect(0, 0, size.width(), size.height()), png);
    return target.Image();
}

// Each pixel of a drawing at its size against the average of the area it
// covers in the picture.
void ExpectAreaAverages(const QImage &drawn, const QImage &picture, const char *when)
{
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ASSERT_LE(ChannelDistance(drawn.pixel(x, y), AreaAverage(picture, picture.rect(), drawn.size(), x, y)), 2)
                << when << " at " << x << "," << y;
}

// The textures as the board draws them: an opaque picture keeps exactly its
// pixels, and a picture drawn smaller, with or without alpha, shows the
// average of the area each pixel covers.
TEST_F(PngTest, DrawnSmallerEachPixelIsTheAverageOfItsArea)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const QImage picture = NoiseImage(37, 29, format, 3);
        TPngImage png;
        png.LoadFromFile(Write("noise.png", SavedByQt(picture)));
        if (format == QImage::Format_RGB32) {
            ASSERT_EQ(png.Image().format(), QImage::Format_RGB888);
            EXPECT_EQ(png.Image(), picture.convertToFormat(QImage::Format_RGB888));
        }
        ExpectAreaAverages(DrawnOn(png, QSize(16, 11)), picture, format == QImage::Format_RGB32 ? "opaque" : "alpha");
    }
}

// A picture keeps one copy of its pixels, at the size last drawn (or its own
// for Image()), and no file bytes once decoded: each other size is decoded
// again from the file, as exactly as the first drawing.
TEST_F(PngTest, KeepsOneCopyAtTheSizeDrawnAndDecodesAgainForAnother)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        SCOPED_TRACE(int(format));
        const QImage picture = NoiseImage(37, 29, format, 5);
        TPngImage png;
        png.LoadFromFile(Write("noise.png", SavedByQt(picture)));
        EXPECT_TRUE(png.KeepsFileBytes()) << "not shown yet: the checked bytes are kept";
        EXPECT_TRUE(png.KeptSize().isEmpty());

        const struct {
            const char *step;
            QSize drawnAt;
        } steps[] = {
            {"first drawing", {16, 11}},
            {"same size again", {16, 11}},
            {"another size", {20, 15}},
            {"larger than the picture", {50, 40}},
            {"back to the first", {16, 11}},
        };
        for (const auto &step : steps) {
            SCOPED_TRACE(step.step);
            const QImage drawn = DrawnOn(png, step.drawnAt);
            EXPECT_FALSE(png.KeepsFileBytes());
            EXPECT_EQ(png.KeptSize(), step.drawnAt);
            if (step.drawnAt.width() < picture.width())
                ExpectAreaAverages(drawn, picture, step.step);
        }

        // The picture at its own size, then given back and drawn again.
        EXPECT_EQ(png.Image().convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(png.KeptSize(), picture.size());
        png.ReleasePixels();
        EXPECT_TRUE(png.KeptSize().isEmpty());
        ExpectAreaAverages(DrawnOn(png, {16, 11}), picture, "after giving the pixels back");
    }
}

// While decoding is held (a window being resized), a drawing at another size
// is the drawing kept, scaled: nothing is decoded and the kept drawing stays,
// so every stand-in is made from it rather than from the stand-in before. A
// picture keeping its whole pixels gives the exact drawing, and one keeping
// nothing decodes as ever. The hold over, the next drawing is decoded again.
TEST_F(PngTest, WhileDecodingIsHeldADrawingAtAnotherSizeIsScaledFromTheOneKept)
{
    const QImage picture = NoiseImage(37, 29, QImage::Format_ARGB32, 7);
    const QString path = Write("noise.png", SavedByQt(picture));
    TPngImage png;
    png.LoadFromFile(path);
    const QImage exact = DrawnOn(png, {16, 11});
    TPngImage whole;
    whole.LoadFromFile(path);
    whole.Decode();
    TPngImage unseen;
    unseen.LoadFromFile(path);
    {
        const TDecodingHold hold;
        const int decodings = TPngImage::Decodings();
        EXPECT_EQ(DrawnOn(png, {20, 14}).size(), QSize(20, 14));
        EXPECT_EQ(DrawnOn(png, {12, 9}), exact.scaled(12, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(png.KeptSize(), QSize(16, 11));
        EXPECT_EQ(png.StandInSize(), QSize(12, 9));
        EXPECT_EQ(DrawnOn(png, {16, 11}), exact) << "back at the size kept";
        EXPECT_EQ(DrawnOn(whole, {16, 11}), exact) << "scaled from the whole picture";
        EXPECT_EQ(TPngImage::Decodings(), decodings);
        ExpectAreaAverages(DrawnOn(unseen, {16, 11}), picture, "first drawn while held");
        EXPECT_EQ(TPngImage::Decodings(), decodings + 1);
        DrawnOn(png, {12, 9});
    }
    const int decodings = TPngImage::Decodings();
    ExpectAreaAverages(DrawnOn(png, {12, 9}), picture, "after the hold");
    EXPECT_EQ(TPngImage::Decodings(), decodings + 1);
    EXPECT_EQ(png.KeptSize(), QSize(12, 9));
    EXPECT_TRUE(png.StandInSize().isEmpty());
}

// A file that changed or vanished after the picture was drawn is not read
// again: the picture scales what it last drew, so the screen keeps showing
// the picture loaded. Given back its pixels, it has nothing to show and says
// so, keeping its size, until its file is back.
TEST_F(PngTest, AFileThatChangedOrVanishedKeepsWhatWasShown)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(qRgb(220, 30, 40));
    const QByteArray original = SavedByQt(red);
    QImage blue = red;
    blue.fill(qRgb(20, 30, 240));
    const struct {
        const char *name;
        std::function<void(const QString &)> change;
    } changes[] = {
        {"removed", [](const QString &path) { QFile::remove(path); }},
        {"another picture of the same length", [&](const QString &path) {
             QByteArray other = original;
             other[other.indexOf("IDAT") + 8] ^= 0x01;
             WriteFile(path, other);
         }},
        {"another picture", [&](const QString &path) { WriteFile(path, SavedByQt(blue)); }},
        {"a FIFO", [](const QString &path) {
             QFile::remove(path);
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         }},
        {"a folder", [](const QString &path) {
             QFile::remove(path);
             ASSERT_TRUE(QDir().mkdir(path));
         }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("changing.png"));
        QFile::remove(path);
        QDir().rmdir(path);
        WriteFile(path, original);
        TPngImage png;
        png.LoadFromFile(path);
        EXPECT_EQ(DrawnOn(png, {4, 4}).pixel(2, 2), qRgb(220, 30, 40));
        c.change(path);

        EXPECT_EQ(DrawnOn(png, {6, 5}).pixel(3, 3), qRgb(220, 30, 40));
        EXPECT_EQ(png.KeptSize(), QSize(6, 5));
        EXPECT_EQ(png.Image().size(), QSize(8, 8));
        EXPECT_EQ(png.Image().pixel(7, 7), qRgb(220, 30, 40));

        png.ReleasePixels();
        try {
            png.Image();
            ADD_FAILURE() << "drawn from a changed file";
        } catch (const EInvalidGraphic &e) {
            EXPECT_NE(std::string(e.what()).find("changing.png"), std::string::npos) << e.what();
        }
        EXPECT_EQ(png.Width(), 8);
        EXPECT_EQ(png.Height(), 8);

        QFile::remove(path);
        QDir().rmdir(path);
        WriteFile(path, original);
        EXPECT_EQ(DrawnOn(png, {3, 3}).pixel(1, 1), qRgb(220, 30, 40)) << "the file is back";
    }
}

} // namespace
