// The high-contrast texture set as the build leaves it in
// build/Assets/HighContrast: its files, and its marks, grid and symbols
// measured on rendered pixels against what they stand on.

#include "PngHeader.h"
#include "tests/support/Contrast.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <set>
#include <vector>

namespace {

const QString SetDir = QStringLiteral(TRISK_HIGH_CONTRAST_ASSETS_DIR);

// WCAG's enhanced level (AAA), asked of every mark and symbol.
constexpr double AAA = 7.0;

QImage DecodeHighContrast(const QString &name)
{
    return QImageReader(SetDir + "/" + name, "png").read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const char *const Buttons[] = {
    "button_more.png",  "button_less.png",  "button_about.png", "button_settings.png", "button_reload.png",
    "button_human.png", "button_robot.png", "button_hint.png",  "button_auto.png",     "button_ai0.png",
    "button_ai1.png",   "button_ai2.png",   "button_ai3.png",
};
const char *const Cells[] = {"holo_sphere.png", "holo_sphere_active.png", "block_X.png", "block_O.png"};

TEST(HighContrastSet, HoldsTheNineteenPicturesOfATexturesFolder)
{
    std::set<QString> expected{"game_board.png", "background.png"};
    expected.insert(std::begin(Buttons), std::end(Buttons));
    expected.insert(std::begin(Cells), std::end(Cells));
    ASSERT_EQ(expected.size(), 19u);
    const QStringList present = QDir(SetDir).entryList(QDir::Files);
    // The sounds are the default folder's, not copied here.
    EXPECT_EQ(std::set<QString>(present.begin(), present.end()), expected);

    for (const QString &name : expected) {
        QFile file(SetDir + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const PngHeader header = ReadPngHeader(file.readAll());
        EXPECT_TRUE(header.valid) << qPrintable(name);
        EXPECT_EQ(header.bitDepth, 8) << qPrintable(name);
        const QImage picture = DecodeHighContrast(name);
        ASSERT_FALSE(picture.isNull()) << qPrintable(name);
        if (name == "game_board.png" || name == "background.png") {
            EXPECT_EQ(header.colorType, 2) << qPrintable(name); // opaque: no alpha to decode
        } else {
            EXPECT_EQ(header.colorType, 6) << qPrintable(name); // drawn over the board or the bar
            EXPECT_EQ(picture.width(), picture.height()) << qPrintable(name);
        }
    }
    const QImage background = DecodeHighContrast("background.png");
    EXPECT_EQ(background.height(), 738);
    EXPECT_GE(background.width(), 1019);
}

// The board at the window's design size, composed as the window composes
// it: the board stretched into a 506-pixel square, the cells into 146-pixel
// squares at their places, all scaled smoothly.
struct TDesignBoard {
    static constexpr int Side = 506;
    static constexpr int Cell = 146;
    QImage Pixels{Side, Side, QImage::Format_RGB32};

    // Cell I (0 to 8) holds Picture.
    explicit TDesignBoard(const std::vector<QString> &Pictures)
    {
        QPainter p(&Pixels);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(Pixels.rect(), DecodeHighContrast("game_board.png"));
        for (int i = 0; i < 9; ++i)
            p.drawImage(CellRect(i), DecodeHighContrast(Pictures[static_cast<size_t>(i)]));
    }

    static QRect CellRect(int i)
    {
        const int cx = Side / 6 + Side * (i % 3) / 3, cy = Side / 6 + Side * (i / 3) / 3;
        return {cx - Cell / 2, cy - Cell / 2, Cell, Cell};
    }
};

// The contrast between the two colours an area mostly shows: its ground and
// its ink.
double AreaContrast(const QImage &image, const QRect &area)
{
    const QRgb ground = ColoursByShare(image, area).front().Colour;
    return ContrastRatio(ground, InkOf(image, area));
}

// The longest run of pixels of Colour (within a few steps) along row Y.
int LongestRun(const QImage &image, int y, QRgb colour, int fromX, int toX)
{
    int longest = 0, run = 0;
    for (int x = fromX; x < toX; ++x) {
        const QRgb px = image.pixel(x, y);
        const bool ink = std::abs(qRed(px) - qRed(colour)) <= 8 && std::abs(qGreen(px) - qGreen(colour)) <= 8 &&
                         std::abs(qBlue(px) - qBlue(colour)) <= 8;
        run = ink ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(HighContrastSet, MarksAndGridStandOutAtLeastSevenToOneOnTheBoard)
{
    // X and O, the cell under the pointer and empty cells.
    const TDesignBoard board({"block_X.png", "holo_sphere.png", "holo_sphere_active.png", "holo_sphere.png",
                              "block_O.png", "holo_sphere.png", "block_X.png", "holo_sphere.png", "block_O.png"});
    const QImage &pixels = board.Pixels;
    const QRgb ground = ColoursByShare(pixels, pixels.rect()).front().Colour;
    EXPECT_EQ(ground, qRgb(0, 0, 0)) << "a black board";

    const QRgb x = InkOf(pixels, TDesignBoard::CellRect(0));
    const QRgb o = InkOf(pixels, TDesignBoard::CellRect(4));
    EXPECT_EQ(x, qRgb(255, 255, 255)) << "a white X";
    EXPECT_EQ(qRed(o), 255) << "a yellow O";
    EXPECT_EQ(qBlue(o), 0) << "a yellow O";
    EXPECT_GE(qGreen(o), 200) << "a yellow O";
    for (int cell : {0, 1, 2, 4}) {
        EXPECT_EQ(ColoursByShare(pixels, TDesignBoard::CellRect(cell)).front().Colour, ground) << "cell " << cell;
        EXPECT_GE(AreaContrast(pixels, TDesignBoard::CellRect(cell)), AAA) << "cell " << cell;
    }
    // The grid lines between the top row's cells and between the rows.
    const QRect verticalLine(TDesignBoard::Side / 3 - 10, 20, 20, 100);
    const QRect horizontalLine(20, TDesignBoard::Side / 3 - 10, 100, 20);
    for (const QRect &line : {verticalLine, horizontalLine})
        EXPECT_GE(AreaContrast(pixels, line), AAA);

    // Thick strokes, at the size the window shows them.
    const QRect oCell = TDesignBoard::CellRect(4);
    EXPECT_GE(LongestRun(pixels, oCell.center().y(), o, oCell.left(), oCell.center().x()), 12) << "the O's ring";
    const QRect xCell = TDesignBoard::CellRect(0);
    EXPECT_GE(LongestRun(pixels, xCell.center().y() - 20, x, xCell.left(), xCell.center().x()), 17) << "an X's arm";
    EXPECT_GE(LongestRun(pixels, 60, x, verticalLine.left(), verticalLine.right()), 6) << "a grid line";
}

TEST(HighContrastSet, ButtonSymbolsStandOutAtLeastSevenToOneAtTheWindowsSize)
{
    for (const char *name : Buttons) {
        // On the window's black ground, at the bar's 42 pixels.
        QImage bar(42, 42, QImage::Format_RGB32);
        bar.fill(Qt::black);
        QPainter p(&bar);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(bar.rect(), DecodeHighContrast(name));
        p.end();
        EXPECT_GE(AreaContrast(bar, bar.rect()), AAA) << name;
    }
}

// The picture laid on the set's black ground.
QImage OnBlack(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).drawImage(0, 0, picture);
    return image;
}

// Pixels of the picture, laid on the black ground, that are neither ground
// nor one of the inks and lie more than two pixels from both: a glow, a
// gradient or a haze leaves them; a smooth edge does not.
int StrayBlends(const QImage &picture, const std::vector<QRgb> &inks)
{
    const QImage image = OnBlack(picture);
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
               std::abs(qBlue(a) - qBlue(b)) <= 8;
    };
    auto isInk = [&](QRgb px) { return std::any_of(inks.begin(), inks.end(), [&](QRgb ink) { return near(px, ink); }); };
    auto isGround = [&](QRgb px) { return near(px, qRgb(0, 0, 0)); };
    auto within = [&](int x, int y, auto test) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.rect().contains(x + dx, y + dy) && test(image.pixel(x + dx, y + dy)))
                    return true;
        return false;
    };
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (!isInk(px) && !isGround(px) && !(within(x, y, isInk) && within(x, y, isGround)))
                ++stray;
        }
    return stray;
}

TEST(HighContrastSet, EveryPictureIsFlatWithNoGlowOrGradient)
{
    const QRgb white = qRgb(255, 255, 255);
    const QImage o = OnBlack(DecodeHighContrast("block_O.png"));
    const QImage empty = OnBlack(DecodeHighContrast("holo_sphere.png"));
    const QRgb yellow = InkOf(o, o.rect()), dot = InkOf(empty, empty.rect());
    EXPECT_GE(ContrastRatio(dot, qRgb(0, 0, 0)), AAA) << "an empty cell's dot";
    std::vector<QString> names{"game_board.png", "background.png"};
    names.insert(names.end(), std::begin(Buttons), std::end(Buttons));
    names.insert(names.end(), std::begin(Cells), std::end(Cells));
    for (const QString &name : names)
        EXPECT_EQ(StrayBlends(DecodeHighContrast(name), {white, yellow, dot}), 0) << qPrintable(name);
}

} // namespace
