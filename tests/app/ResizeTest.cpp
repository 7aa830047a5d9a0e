// The window at another size. While the size changes (a drag of its edge)
// the pictures are drawn scaled from what they keep, and no file is decoded;
// once the size has held for the settle time the window is drawn from the
// files again, each picture keeping only that drawing, exactly as a start at
// that size draws it. A file gone or changed meanwhile costs nothing on
// screen.

#include "WindowFixture.h"

#include "app/ResizeSettle.h"
#include "pack/Graphics.h"
#include "pack/visual/Image.h"
#include "tests/platform/QtTestApp.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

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

// A drag of the window's corner: out from the design size, then back in past
// it, a few pixels a step.
std::vector<QSize> DragSizes()
{
    std::vector<QSize> sizes;
    for (int i = 1; i <= 8; ++i)
        sizes.emplace_back(1019 + 9 * i, 738 + 5 * i);
    for (int i = 1; i <= 12; ++i)
        sizes.emplace_back(1091 - 15 * i, 778 - 11 * i);
    return sizes;
}

class ResizeTest : public WindowTest {
protected:
    // Opaque pictures, as the program's own background and board are.
    void StartWithPictures()
    {
        QImage background(PictureWidth, PictureHeight, QImage::Format_RGB32);
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x)
                background.setPixel(x, y, qRgb(RedAt(x), GreenAt(y), 128));
        SavePicture(background, "background.png");
        QImage board(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                board.setPixel(x, y, Quarters[(y / 32) * 2 + x / 32]);
        SavePicture(board, "game_board.png");
        StartWindow();
        Form->grab();
    }

    // Pictures larger than the window is drawn, as the program's own are, so
    // that every drawing shrinks them; noise, so that any two ways of
    // shrinking them differ. The empty cell has alpha, as the program's has.
    void WriteNoisePictures()
    {
        SavePicture(NoiseImage(1600, 900, QImage::Format_RGB32, 1), "background.png");
        SavePicture(NoiseImage(768, 768, QImage::Format_RGB32, 2), "game_board.png");
        SavePicture(NoiseImage(292, 292, QImage::Format_ARGB32, 3), "holo_sphere.png");
    }

    void SavePicture(const QImage &picture, const char *name)
    {
        ASSERT_TRUE(picture.save(Scratch.filePath(QStringLiteral("Assets/") + QLatin1String(name)), "PNG"));
    }

    // One step of a drag: a new size, and the window painted at it.
    void Step(QSize size)
    {
        Form->resize(size);
        ProcessPaints();
    }

    // What the window shows on screen: its backing store as last painted.
    QImage OnScreen()
    {
        ProcessPaints();
        return QGuiApplication::primaryScreen()->grabWindow(Form->winId()).toImage();
    }

    // The size has held long enough: the window is drawn again, exactly.
    void Settle()
    {
        Clock->Advance(TResizeSettle::SettleMs);
        EXPECT_FALSE(Form->ResizeSettle().Holding());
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

// Each size, once settled, is drawn from the picture, not from the last
// cache: every pixel of the middle row and column is where centre-fill puts
// the picture at that size. The board is rebuilt at its new side, and each
// picture keeps only what is drawn: the background its cache, the board
// texture its copy at the board's side.
TEST_F(ResizeTest, ASettledSizeRedrawsBackgroundAndBoardFromTheirPictures)
{
    StartWithPictures();
    for (const QSize size : {QSize(1400, 900), QSize(700, 500), QSize(1019, 738)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        Step(size);
        Settle();
        const QImage shown = OnScreen();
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
        EXPECT_EQ(shown.pixel(3, size.height() / 2), cache.pixel(3, size.height() / 2));
        ExpectBoardQuarters(0);

        const auto &background = dynamic_cast<const TPngImage &>(*Form->Background().Picture().Graphic());
        EXPECT_TRUE(background.KeptSize().isEmpty()) << "the cache is the only drawing";
        const TTexture &board = Form->Textures()[TTextureName::GameBoard];
        const int side = Form->DrawBox().BoardRect().Height();
        EXPECT_EQ(board.KeptSize(), QSize(side, side));
        EXPECT_TRUE(board.StandInSize().isEmpty());
        EXPECT_FALSE(board.KeepsFileBytes());
    }
}

// The steps of a drag decode nothing, however long the drag lasts, as long
// as each size follows the last within the settle time; the pictures shown
// meanwhile are at each new size. The size held for the settle time, every
// picture shown is decoded once, and a repaint then decodes nothing more.
TEST_F(ResizeTest, ADragDecodesNothingUntilTheSizeHasSettled)
{
    WriteNoisePictures();
    StartWindow();
    Form->grab();
    const int before = TPngImage::Decodings();
    for (const QSize size : DragSizes()) {
        Step(size);
        ASSERT_EQ(BackgroundCache().size(), size);
        const int side = Form->DrawBox().BoardRect().Height();
        ASSERT_EQ(Form->DrawBox().BoardBitmap().Image().size(), QSize(side, side));
        ASSERT_EQ(Form->Textures()[TTextureName::GameBoard].StandInSize(), QSize(side, side));
        Clock->Advance(TResizeSettle::SettleMs - 1);
        ASSERT_TRUE(Form->ResizeSettle().Holding());
    }
    EXPECT_EQ(TPngImage::Decodings(), before) << "a step of the drag decoded a picture";

    Clock->Advance(1);
    EXPECT_FALSE(Form->ResizeSettle().Holding());
    OnScreen();
    // The background, the board, its empty cells and the menu button.
    EXPECT_EQ(TPngImage::Decodings() - before, 4);
    Form->grab();
    EXPECT_EQ(TPngImage::Decodings() - before, 4) << "a repaint decoded again";
}

// After a drag that grew and shrank the window, the settled window on screen
// is pixel for pixel the window a start at that size shows: every part drawn
// again, none left showing a stand-in.
TEST_F(ResizeTest, TheSettledWindowIsTheOneAStartAtThatSizeShows)
{
    WriteNoisePictures();
    StartWindow();
    for (const QSize size : DragSizes())
        Step(size);
    const QImage standIn = OnScreen();
    Settle();
    const QImage settled = OnScreen();
    const QSize size = Form->size();
    Form.reset();

    StartWindow(false);
    Form->resize(size);
    Form->show();
    QCoreApplication::processEvents();
    const QImage fresh = OnScreen();
    ASSERT_EQ(settled.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differing += settled.pixel(x, y) != fresh.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differing from a fresh start";
    EXPECT_NE(standIn, fresh) << "the stand-in was already exact: the test shows nothing";
}

// The files of the background and the board gone or replaced in the middle
// of a drag: once the size settles, the window keeps showing the pictures
// loaded, scaled from their last drawings, and nobody is told of a failure.
TEST_F(ResizeTest, AFileChangedDuringADragKeepsThePictureShown)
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
        Step(QSize(1200, 800));
        for (const char *file : {"Assets/background.png", "Assets/game_board.png"})
            c.change(Scratch.filePath(QString::fromLatin1(file)));
        Step(QSize(1400, 900));
        Settle();
        OnScreen();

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
