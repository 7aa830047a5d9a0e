// The wishes as the program follows them: the settings portal asked over a
// real D-Bus (a private bus daemon and a stand-in portal in a process of its
// own), the desktop's settings asked for what the portal leaves open, and
// the portal's changes followed while the program runs.
#include "platform/DesktopWishesMonitor.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wishes.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

namespace {

using namespace Wishes;

// A reader standing for the desktop's settings, counting how often it is asked.
struct TCountingReader {
    // The value every reader call returns.
    TDesktopWishes Answer;
    // Shared, so the copies of the reader held by the monitor's sources increment the same counter
    // the test reads.
    std::shared_ptr<int> Asked = std::make_shared<int>(0);

    std::vector<TWishReader> Readers() const
    {
        // The lambda copies Answer and the shared counter, so it stays valid after the
        // TCountingReader is gone.
        return {[Answer = Answer, Asked = Asked] {
            ++*Asked;
            return Answer;
        }};
    }
};

// ---- the rule for changes (the handler called as the bus would) ----

TEST(DesktopWishesMonitor, PortalChangesHoldOverTheSettingsAndUnknownValuesAreIgnored)
{
    // Settings answer Yes for reduced motion and NA for contrast. With AskPortal false, only the
    // settings are asked at start.
    const TCountingReader settings{{Yes, NA}};
    TWishSources sources;
    sources.AskPortal = false;
    sources.Settings = settings.Readers();
    TDesktopWishesMonitor monitor(sources);
    EXPECT_EQ(monitor.Wishes(), (TDesktopWishes{Yes, NA}));
    std::vector<TDesktopWishes> changes;
    QObject::connect(&monitor, &TDesktopWishesMonitor::WishesChanged,
                     [&changes](const TDesktopWishes &Wishes) { changes.push_back(Wishes); });

    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    // Trace: reduced-motion 0 gives No, so {No, NA} is emitted. The repeat changes nothing.
    // Contrast 7 is unknown, "1" has the wrong type, color-scheme is another key, and the gnome
    // namespace is not the appearance one, so all four are ignored. Contrast 1 gives Yes, so {No,
    // Yes} is emitted.
    monitor.PortalSettingChanged(appearance, QStringLiteral("reduced-motion"), 0u);
    monitor.PortalSettingChanged(appearance, QStringLiteral("reduced-motion"), 0u); // no change
    monitor.PortalSettingChanged(appearance, QStringLiteral("contrast"), 7u);       // a value not known
    monitor.PortalSettingChanged(appearance, QStringLiteral("contrast"), QStringLiteral("1"));
    monitor.PortalSettingChanged(appearance, QStringLiteral("color-scheme"), 1u);
    monitor.PortalSettingChanged(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("contrast"), 1u);
    monitor.PortalSettingChanged(appearance, QStringLiteral("contrast"), 1u);
    const std::vector<TDesktopWishes> expected{{No, NA}, {No, Yes}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(monitor.Wishes(), (TDesktopWishes{No, Yes}));
    EXPECT_EQ(*settings.Asked, 1) << "the settings are read at start only";
}

// ---- a real bus ----

// A bus daemon of the test's own that starts no services, so that no real
// portal of the machine answers.
class PortalBus : public testing::Test {
protected:
    // Skips the test when dbus-daemon is missing. Otherwise it writes a session-bus config that
    // listens in the temp folder, allows any send and name ownership and lists no service
    // directories, then starts the daemon in the foreground and reads the address it prints.
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/install-deps.sh installs it)";
        const auto config = FFolder.Path() / "bus.conf";
        WriteAll(config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig>\n"
                         "  <type>session</type>\n"
                         "  <listen>unix:dir=" +
                             FFolder.Path().string() +
                             "</listen>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n");
        FDaemon.start(daemon, {QStringLiteral("--config-file=") + QString::fromStdString(config.string()),
                               QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(FDaemon.waitForStarted(10000));
        ASSERT_TRUE(FDaemon.waitForReadyRead(10000));
        // --print-address writes the bus address as the daemon's first line of output.
        FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
        ASSERT_FALSE(FAddress.isEmpty());
    }

    // The portal is stopped before the daemon it is connected to. Each process gets up to 10 s
    // before it is killed.
    void TearDown() override
    {
        if (FPortal.state() != QProcess::NotRunning) {
            FPortal.closeWriteChannel();
            if (!FPortal.waitForFinished(10000))
                FPortal.kill();
        }
        if (FDaemon.state() != QProcess::NotRunning) {
            FDaemon.terminate();
            if (!FDaemon.waitForFinished(10000))
                FDaemon.kill();
        }
    }

    // The stand-in portal on the bus, answering with Values ("KEY=VALUE").
    void StartPortal(QStringList Values)
    {
        // The portal gets the bus address first, then the KEY=VALUE values.
        FPortal.start(QStringLiteral(TRISK_PORTAL_STUB), QStringList{FAddress} + Values);
        ASSERT_TRUE(FPortal.waitForStarted(10000));
        // Waiting for "ready" ensures the portal is on the bus before any monitor asks it.
        ExpectLine("ready");
    }

    // Hands the portal a command and waits until it is carried out.
    void Tell(const char *Command)
    {
        FPortal.write(QByteArray(Command) + '\n');
        ExpectLine("done");
    }

    void ExpectLine(const char *Line)
    {
        // Waits until a whole line has arrived, up to 10 s per read. A failed ASSERT here returns
        // only from this helper, not from the test.
        while (!FPortal.canReadLine())
            ASSERT_TRUE(FPortal.waitForReadyRead(10000)) << "waiting for \"" << Line << "\"";
        EXPECT_EQ(FPortal.readLine().trimmed().toStdString(), Line);
    }

    TWishSources Sources(const TCountingReader &Settings, int TimeoutMs = 10000) const
    {
        TWishSources sources;
        sources.PortalBus = FAddress;
        sources.PortalTimeoutMs = TimeoutMs;
        sources.Settings = Settings.Readers();
        return sources;
    }

    TTempFolder FFolder;
    QProcess FDaemon;
    QProcess FPortal;
    QString FAddress;
};

struct TPortalCase {
    const char *Name;
    QStringList Values; // the portal's keys
    TDesktopWishes Settings;
    TDesktopWishes Expected;
    // Expected number of settings reads: 0 when the portal answers both keys, and 1 when any key
    // is missing or unknown.
    int SettingsAsked;
};

class PortalAnswers : public PortalBus, public testing::WithParamInterface<TPortalCase> {};

TEST_P(PortalAnswers, AtStart)
{
    const TPortalCase &c = GetParam();
    StartPortal(c.Values);
    const TCountingReader settings{c.Settings};
    const TDesktopWishesMonitor monitor(Sources(settings));
    EXPECT_EQ(monitor.Wishes().ReducedMotion, c.Expected.ReducedMotion);
    EXPECT_EQ(monitor.Wishes().HighContrast, c.Expected.HighContrast);
    EXPECT_EQ(*settings.Asked, c.SettingsAsked);
}

// An unknown value such as reduced-motion=2 counts as no answer, so the settings' No fills that
// key, while the portal's contrast=1 still gives Yes.
const TPortalCase PortalCases[] = {
    {"BothKeysAndTheSettingsAreNotRead", {"reduced-motion=1", "contrast=0"}, {No, Yes}, {Yes, No}, 0},
    {"NoPreferenceIsAnAnswer", {"reduced-motion=0", "contrast=0"}, {Yes, Yes}, {No, No}, 0},
    {"OneKeyTheOtherFromTheSettings", {"contrast=1"}, {Yes, No}, {Yes, Yes}, 1},
    {"NeitherKeyAllFromTheSettings", {}, {Yes, Yes}, {Yes, Yes}, 1},
    {"UnknownValueIsNoAnswer", {"reduced-motion=2", "contrast=1"}, {No, NA}, {No, Yes}, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, PortalAnswers, testing::ValuesIn(PortalCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(PortalBus, WithoutAPortalOrABusTheSettingsAnswer)
{
    const TCountingReader settings{{Yes, No}};
    // A bus exists here, but StartPortal was never called, so no portal answers.
    EXPECT_EQ(TDesktopWishesMonitor(Sources(settings)).Wishes(), (TDesktopWishes{Yes, No})) << "a bus, no portal";
    TWishSources nowhere = Sources(settings);
    // This path has no socket, so there is no bus to connect to.
    nowhere.PortalBus = QString::fromStdString("unix:path=" + (FFolder.Path() / "no-bus").string());
    EXPECT_EQ(TDesktopWishesMonitor(nowhere).Wishes(), (TDesktopWishes{Yes, No})) << "no bus";
    {
        // No session bus named or at its usual place: the portal is not
        // asked, and no bus is started to ask it.
        const TScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        // With the session address unset, the monitor may look only under XDG_RUNTIME_DIR, which
        // points at the temp folder.
        const TScopedEnv runtime("XDG_RUNTIME_DIR", FFolder.Path().string());
        TWishSources session = Sources(settings);
        session.PortalBus.clear();
        EXPECT_EQ(TDesktopWishesMonitor(session).Wishes(), (TDesktopWishes{Yes, No})) << "no session bus";
    }
    // Each of the three monitors reads the settings once.
    EXPECT_EQ(*settings.Asked, 3);
}

TEST_F(PortalBus, FollowsThePortalsChanges)
{
    StartPortal({"reduced-motion=0", "contrast=0"});
    const TCountingReader settings{{Yes, Yes}};
    const TDesktopWishesMonitor monitor(Sources(settings));
    ASSERT_EQ(monitor.Wishes(), (TDesktopWishes{No, No}));
    QSignalSpy changes(&monitor, &TDesktopWishesMonitor::WishesChanged);

    // Tell returns once the portal reports "done", and the change signal is then awaited.
    Tell("change contrast 1");
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_EQ(changes.takeFirst().at(0).value<TDesktopWishes>(), (TDesktopWishes{No, Yes}));

    // Another key, and a value of another type, change nothing: the next
    // signal is the one after them.
    Tell("change color-scheme 1");
    Tell("change reduced-motion maybe");
    Tell("change reduced-motion 1");
    ASSERT_TRUE(changes.wait(10000));
    // Three commands produce only one signal, because the first two are ignored.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.takeFirst().at(0).value<TDesktopWishes>(), (TDesktopWishes{Yes, Yes}));
}

TEST_F(PortalBus, SlowPortalDoesNotHoldTheStartAndItsAnswerComesAsAChange)
{
    StartPortal({"reduced-motion=1", "--hold"});
    const TCountingReader settings{{No, Yes}};
    // A 30 ms portal timeout lets the constructor finish with the settings' answer while the
    // portal is holding its reply.
    const TDesktopWishesMonitor monitor(Sources(settings, 30));
    EXPECT_EQ(monitor.Wishes(), (TDesktopWishes{No, Yes})) << "the settings answer meanwhile";
    QSignalSpy changes(&monitor, &TDesktopWishesMonitor::WishesChanged);

    Tell("answer");
    ASSERT_TRUE(changes.wait(10000));
    // The late answer reduced-motion=1 overrides the settings' No, while contrast keeps the
    // settings' Yes.
    EXPECT_EQ(changes.takeFirst().at(0).value<TDesktopWishes>(), (TDesktopWishes{Yes, Yes}));
}

} // namespace
