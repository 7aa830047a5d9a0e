// The window at another size: the background and the board are drawn again
// at that size from their files, each picture keeping only that drawing; a
// file that has gone meanwhile costs nothing on screen.

#include "WindowFixture.h"

#include "pack/Graphics.h"
#include "pack/visual/Image.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {

constexpr int PictureWidth = 400;
constexpr int PictureHeight = 200;

// The background: red grows from left to right, green from top to bottom.
int RedAt(double u)
{
    return qRound(u * 255 / (PictureWidth - 1));
}

int GreenAt(double v)
{
    return qRound(v * 255 / (PictureHeight - 1));
}

// The board's four quarters, none of them the board picture's key colour.
const QRgb Quarters[] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200), qRgb(200, 200, 40)};

class ResizeTest : public WindowTest {
protected:
    // Opaque pictures, as the program's own background and board are.
    void StartWithPictures()
    {
        QImage background(PictureWidth, PictureHeight, QImage::Format_RGB32);
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x)
                background.setPixel(x, y, qRgb(RedAt(x), GreenAt(y), 128));
        ASSERT_TRUE(background.save(Scratch.filePath(QStringLiteral("Assets/background.png")), "PNG"));
        QImage board(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                board.setPixel(x, y, Quarters[(y / 32) * 2 + x / 32]);
        ASSERT_TRUE(board.save(Scratch.filePath(QStringLiteral("Assets/game_board.png")), "PNG"));
        StartWindow();
        Form->grab();
    }

    void ResizeAndPaint(QSize size)
    {
        Form->resize(size);
        Form->grab();
    }

    const QImage &BackgroundCache() const { return Form->Background().Cached()->Image(); }

    // The board picture between the cells, a third and two thirds of the
    // side in: one point in each quarter of the board texture.
    void ExpectBoardQuarters(int tolerance)
    {
        const QImage board = Form->DrawBox().BoardBitmap().Image();
        const int side = Form->DrawBox().BoardRect().Height();
        ASSERT_EQ(board.height(), side);
        for (int q = 0; q < 4; ++q) {
            const QRgb pixel = board.pixel(side * (1 + q % 2) / 3, side * (1 + q / 2) / 3);
            EXPECT_NEAR(qRed(pixel), qRed(Quarters[q]), tolerance) << "quarter " << q;
            EXPECT_NEAR(qGreen(pixel), qGreen(Quarters[q]), tolerance) << "quarter " << q;
            EXPECT_NEAR(qBlue(pixel), qBlue(Quarters[q]), tolerance) << "quarter " << q;
        }
    }
};

} // namespace

// Each size is drawn from the picture, not from the last cache: every pixel
// of the middle row and column is where centre-fill puts the picture at that
// size. The board is rebuilt at its new side, and each picture keeps only
// what is drawn: the background its cache, the board texture its copy at the
// board's side.
TEST_F(ResizeTest, AResizeRedrawsBackgroundAndBoardAtTheNewSize)
{
    StartWithPictures();
    for (const QSize size : {QSize(1400, 900), QSize(700, 500), QSize(1019, 738)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizeAndPaint(size);
        const QImage &cache = BackgroundCache();
        ASSERT_EQ(cache.size(), size);
        const TRect dest = Ferrow::DrawModeRects(TRect(0, 0, size.width(), size.height()),
                                                 Form->Background().Picture().Graphic(),
                                                 Ferrow::TDrawMode::dmCenterFill, 0)
                               .front();
        const auto source = [](int at, int origin, int drawn, int length) {
            return std::clamp((at - origin + 0.5) * length / drawn - 0.5, 0.0, length - 1.0);
        };
        for (int x = 0; x < size.width(); x += 7) {
            const QRgb pixel = cache.pixel(x, size.height() / 2);
            ASSERT_NEAR(qRed(pixel), RedAt(source(x, dest.Left, dest.Width(), PictureWidth)), 2) << "x " << x;
            ASSERT_NEAR(qBlue(pixel), 128, 1) << "x " << x;
        }
        for (int y = 0; y < size.height(); y += 7)
            ASSERT_NEAR(qGreen(cache.pixel(size.width() / 2, y)),
                        GreenAt(source(y, dest.Top, dest.Height(), PictureHeight)), 2)
                << "y " << y;
        // What the window shows beside the board is the cache.
        EXPECT_EQ(Form->grab().toImage().pixel(3, size.height() / 2), cache.pixel(3, size.height() / 2));
        ExpectBoardQuarters(0);

        const auto &background = dynamic_cast<const TPngImage &>(*Form->Background().Picture().Graphic());
        EXPECT_TRUE(background.KeptSize().isEmpty()) << "the cache is the only drawing";
        const TTexture &board = Form->Textures()[TTextureName::GameBoard];
        const int side = Form->DrawBox().BoardRect().Height();
        EXPECT_EQ(board.KeptSize(), QSize(side, side));
        EXPECT_FALSE(board.KeepsFileBytes());
    }
}

// The files of the background and the board gone or replaced while the
// program runs: a resize keeps showing the pictures loaded, scaled from their
// last drawings, and nobody is told of a failure.
TEST_F(ResizeTest, AResizeAfterTheFilesChangedKeepsShowingThePictures)
{
    const struct {
        const char *name;
        std::function<void(const QString &)> change;
    } changes[] = {
        {"removed", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); }},
        {"replaced by other pictures",
         [](const QString &path) {
             QImage other(50, 50, QImage::Format_RGB32);
             other.fill(qRgb(255, 255, 255));
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(other.save(path, "PNG"));
         }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        StartWithPictures();
        for (const char *file : {"Assets/background.png", "Assets/game_board.png"})
            c.change(Scratch.filePath(QString::fromLatin1(file)));

        ResizeAndPaint(QSize(1400, 900));
        EXPECT_TRUE(Modals->Titles.isEmpty());
        const QImage &cache = BackgroundCache();
        ASSERT_EQ(cache.size(), QSize(1400, 900));
        int lastRed = -1;
        for (int x = 0; x < 1400; x += 50) {
            const QRgb pixel = cache.pixel(x, 450);
            EXPECT_GE(qRed(pixel), lastRed) << "x " << x;
            EXPECT_NEAR(qBlue(pixel), 128, 2) << "x " << x;
            lastRed = qRed(pixel);
        }
        EXPECT_LT(qGreen(cache.pixel(700, 5)), qGreen(cache.pixel(700, 895)));
        ExpectBoardQuarters(2);
    }
}
