// Where the window stands: the bounds it remembers between runs, judged
// against the screens of the moment, and where leaving full screen brings
// it. Runs on a desktop of two screens side by side (TwoScreens.json):
// 1920 x 1080 at the origin, the primary, and 1280 x 1024 to its right.

#include "WindowFixture.h"

#include "app/SettingsTransfer.h"
#include "app/WindowPlacement.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <climits>
#include <optional>
#include <string>

namespace {

const QList<QRect> Desktop{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
const QSize DesignSize(1019, 738);

class WindowPlacementTest : public WindowTest {
protected:
    void WriteSettings(const std::string &bytes)
    {
        const QString path = Scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk/settings.ini"));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string BoundsLines(const char *left, const char *top, const char *width, const char *height)
    {
        return std::string("Window Left=") + left + "\r\nWindow Top=" + top + "\r\nWindow Width=" + width +
               "\r\nWindow Height=" + height + "\r\n";
    }
    void F11()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &event);
    }
    // Where a desktop puts a new window of the designed size: centred on
    // the primary screen. (The offscreen platform of the tests puts it in
    // the corner instead.)
    static QRect DefaultPlace() { return QRect(QPoint((1920 - 1019) / 2, (1080 - 738) / 2), DesignSize); }
};

} // namespace

TEST(WindowBoundsTest, RememberedBoundsAreKeptOnlyWhileTheyFitTheScreens)
{
    ASSERT_EQ(ScreenGeometries(), Desktop) << "the tests' desktop of two screens";
    struct TCase {
        const char *Name;
        TWindowBounds Bounds;
        bool Kept;
    };
    const TCase cases[] = {
        {"on the primary screen", {200, 150, 800, 600}, true},
        {"on the second screen", {2100, 100, 900, 700}, true},
        {"across both", {1500, 100, 1000, 700}, true},
        {"mostly left of the desktop", {-700, 100, 800, 600}, true},
        {"at the minimum size", {10, 10, 300, 300}, true},
        {"as large as the desktop", {0, 0, 3200, 1080}, true},
        {"where a third screen was", {3300, 100, 800, 600}, false},
        {"just beyond the right edge", {3200, 0, 800, 600}, false},
        {"above the desktop", {100, -700, 800, 600}, false},
        {"below the shorter screen", {2000, 1024, 800, 600}, false},
        {"narrower than the minimum", {200, 150, 299, 600}, false},
        {"lower than the minimum", {200, 150, 800, 299}, false},
        {"a negative width", {200, 150, -800, 600}, false},
        {"wider than the desktop", {0, 0, 3201, 600}, false},
        {"huge", {0, 0, INT_MAX, INT_MAX}, false},
        {"at the far end of the integers", {INT_MAX - 100, 0, 800, 600}, false},
        {"at the near end of the integers", {INT_MIN, INT_MIN, 800, 600}, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<QRect> kept = RestorableBounds(c.Bounds, Desktop, QSize(300, 300));
        EXPECT_EQ(kept.has_value(), c.Kept);
        if (kept && c.Kept) {
            EXPECT_EQ(*kept, QRect(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height));
        }
    }
    EXPECT_FALSE(RestorableBounds({200, 150, 800, 600}, {}, QSize(300, 300))) << "no screen at all";
}

TEST(WindowBoundsTest, TheDefaultPlaceIsCentredInTheFreeArea)
{
    EXPECT_EQ(DefaultWindowBounds(DesignSize, QRect(0, 0, 1920, 1080)), QRect(450, 171, 1019, 738));
    // A panel at the top takes 32 pixels; a second screen to the right.
    EXPECT_EQ(DefaultWindowBounds(DesignSize, QRect(0, 32, 1920, 1048)), QRect(450, 187, 1019, 738));
    EXPECT_EQ(DefaultWindowBounds(DesignSize, QRect(1920, 0, 1280, 1024)), QRect(2050, 143, 1019, 738));
    // Larger than the screen: from its top left corner.
    EXPECT_EQ(DefaultWindowBounds(DesignSize, QRect(0, 24, 800, 576)), QRect(0, 24, 1019, 738));
}

TEST_F(WindowPlacementTest, MovedAndResizedTheWindowReopensThere)
{
    for (const QRect &where : {QRect(200, 150, 800, 600), QRect(2100, 100, 900, 700)}) {
        SCOPED_TRACE(where.x());
        StartWindow();
        Form->setGeometry(where);
        Form->close();
        const TIniFile ini(SettingsFilePath());
        EXPECT_EQ(ini.ReadInteger("Application", "Window Left", 0), where.x());
        EXPECT_EQ(ini.ReadInteger("Application", "Window Height", 0), where.height());

        StartWindow();
        EXPECT_EQ(Form->geometry(), where);
        EXPECT_TRUE(Modals->Titles.isEmpty());
    }
}

TEST_F(WindowPlacementTest, HandEditedBoundsGiveTheDefaultSilently)
{
    const struct {
        const char *Name;
        std::string Lines;
    } cases[] = {
        {"a width of text", BoundsLines("200", "150", "abc", "600")},
        {"a negative width", BoundsLines("200", "150", "-800", "600")},
        {"a negative place off the desktop", BoundsLines("-5000", "-5000", "800", "600")},
        {"a huge size", BoundsLines("0", "0", "2147483647", "2147483647")},
        {"beyond the integers", BoundsLines("99999999999", "0", "800", "600")},
        {"where a third screen was", BoundsLines("3300", "100", "800", "600")},
        {"too small", BoundsLines("200", "150", "120", "90")},
        {"one missing", "Window Left=200\r\nWindow Top=150\r\nWindow Width=800\r\n"},
    };
    // Where the system puts the window when nothing is remembered.
    StartWindow();
    const QRect byDefault = Form->geometry();
    ASSERT_EQ(byDefault.size(), DesignSize);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSettings("[Application]\r\nFullscreen=0\r\n" + c.Lines);
        StartWindow();
        EXPECT_FALSE(Form->Terminated());
        EXPECT_TRUE(Modals->Titles.isEmpty()) << "no message";
        EXPECT_EQ(Form->geometry(), byDefault);
    }
}

TEST_F(WindowPlacementTest, FullScreenFromTheFileReturnsToTheRememberedBounds)
{
    WriteSettings("[Application]\r\nFullscreen=1\r\n" + BoundsLines("200", "150", "800", "600"));
    StartWindow();
    ASSERT_TRUE(Form->Fullscreen());
    EXPECT_EQ(Form->geometry(), QRect(0, 0, 1920, 1080));
    F11();
    EXPECT_FALSE(Form->Fullscreen());
    EXPECT_EQ(Form->geometry(), QRect(200, 150, 800, 600));
}

// Without bounds of its own, a window started in full screen leaves it for
// where a new window would have opened, never for the corner; closed in
// full screen it remembers the bounds it had before.
TEST_F(WindowPlacementTest, FullScreenWithoutRememberedBoundsReturnsToTheDefaultPlace)
{
    WriteSettings("[Application]\r\nFullscreen=1\r\n");
    StartWindow();
    ASSERT_TRUE(Form->Fullscreen());
    F11();
    EXPECT_EQ(Form->geometry(), DefaultPlace());

    Form->setGeometry(300, 200, 700, 500);
    F11();
    ASSERT_TRUE(Form->Fullscreen());
    Form->close();
    const TSettings saved = [] {
        TSettings s;
        TransferSettings(true, s, [&s] { s.Fullscreen = !s.Fullscreen; });
        return s;
    }();
    EXPECT_TRUE(saved.Fullscreen);
    EXPECT_EQ(saved.WindowBounds, (TWindowBounds{300, 200, 700, 500}));
}
