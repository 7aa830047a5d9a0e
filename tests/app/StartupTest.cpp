// Start-up: the textures, their fallback and the fatal path, and the
// command-line switch.

#include "WindowFixture.h"

#include "pack/SysUtils.h"
#include "pack/visual/Image.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>

#include <vector>

TEST_F(WindowTest, StartsWithTheDefaultTexturesAndAnEmptyBoard)
{
    StartWindow();
    EXPECT_FALSE(Form->Terminated());
    EXPECT_TRUE(Modals->Titles.isEmpty());
    // The default folder is ".\\Assets", and each texture shows the colour the tests expect of it.
    EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets"));
    for (std::size_t i = 0; i < TextureCount; ++i)
        EXPECT_EQ(TextureColour(Form->Textures()[TTextureName(i)]), qRgb(10, 20, 30)) << TextureFiles[i];
    // The board has 9 cells, all empty, and nothing is hovered yet, which -1 marks.
    ASSERT_EQ(Form->Game().Board.size(), 9u);
    EXPECT_TRUE(Form->Game().BoardEmpty());
    EXPECT_EQ(Form->DrawBox().HoveredCell(), -1);
    EXPECT_EQ(Form->ButtonBox().HoveredButton(), -1);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Velka"));
    EXPECT_EQ(Form->size(), QSize(1019, 738));
    // 235 of 255 opacity, within a small rounding tolerance.
    EXPECT_NEAR(Form->windowOpacity(), 235 / 255.0, 0.005);
}

// What writers killed before their rename left in the data folder goes at
// the next start; a file of a writer still running stays.
TEST_F(WindowTest, StartingRemovesWhatKilledWritersLeft)
{
    // A process that has ended: this test program, asked for its list.
    QProcess gone;
    // This test program run with --gtest_list_tests ends soon after starting, which gives a
    // process id that no longer runs.
    gone.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    ASSERT_TRUE(gone.waitForStarted());
    const QString dead = QString::number(gone.processId());
    // The 30-second limit stops a hung child from blocking the suite.
    ASSERT_TRUE(gone.waitForFinished(30000));
    const QDir data(Scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk")));
    ASSERT_TRUE(data.mkpath(QStringLiteral(".")));
    const QStringList left = {QStringLiteral("record.ini.~%1-0.tmp"), QStringLiteral("game.dat.~%1-3.tmp"),
                              QStringLiteral("settings.ini.~%1-12.tmp")};
    for (const QString &name : left) {
        QFile file(data.filePath(name.arg(dead)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // This file carries the id of this running process, so start-up must leave it.
    const QString running = QStringLiteral("game.dat.~%1-0.tmp").arg(QCoreApplication::applicationPid());
    QFile(data.filePath(running)).open(QIODevice::WriteOnly);
    StartWindow();
    // Only the running process's file is left in the folder.
    EXPECT_EQ(data.entryList(QDir::Files), QStringList{running});
}

TEST_F(WindowTest, WithoutAnyTexturesTheProgramEndsAfterTwoMessages)
{
    // With no Assets folder, both the stored folder and the fallback fail.
    QDir(Scratch.filePath(QStringLiteral("Assets"))).removeRecursively();
    StartWindow();
    EXPECT_TRUE(Form->Terminated());
    EXPECT_FALSE(Form->isVisible());
    // One message for the failed folder and one for the failed fallback, after which the window
    // ends unshown.
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("Texture error"), QStringLiteral("Texture error")}));
    EXPECT_EQ(Modals->Texts,
              (QStringList{QStringLiteral("The textures could not be loaded. The defaults have been restores"),
                           QStringLiteral("Something went wrong. The textures could not be loaded.")}));
}

TEST_F(WindowTest, FailedLoadLeavesTheFilesReadBeforeTheFailure)
{
    StartWindow();
    const QString other = Scratch.filePath(QStringLiteral("Other"));
    // Writes a second folder in another colour, passing button_ai3.png in the list of names; the
    // expectations below show loading stops at the 18th file.
    WriteTexturesFolder(other, qRgb(200, 100, 50), {QStringLiteral("button_ai3.png")});
    const QImage backgroundBefore = Form->Background().Picture().Graphic()->ToImage();
    // A file the new folder lacks makes the load throw partway through.
    EXPECT_ANY_THROW(Form->LoadAssets(QStringLiteral(".\\Other")));
    // Files 1 to 17 come from the new folder; the 18th and the background
    // are still the old ones, and no picture object was replaced.
    for (std::size_t i = 0; i < TextureCount; ++i) {
        const TTexture &texture = Form->Textures()[TTextureName(i)];
        EXPECT_EQ(TextureColour(texture), i < 17 ? qRgb(200, 100, 50) : qRgb(10, 20, 30)) << TextureFiles[i];
    }
    EXPECT_EQ(Form->Background().Picture().Graphic()->ToImage(), backgroundBefore);

    // A trailing backslash doubles the separator, which the file system accepts.
    const TTexture *board = &Form->Textures()[TTextureName::GameBoard];
    EXPECT_NO_THROW(Form->LoadAssets(QStringLiteral(".\\Assets\\")));
    EXPECT_EQ(&Form->Textures()[TTextureName::GameBoard], board);
    EXPECT_EQ(TextureColour(*board), qRgb(10, 20, 30));
}

TEST_F(WindowTest, DebugModeOnlyForTheExactSwitchWithHyphenOrSlash)
{
    struct Case {
        std::vector<const char *> arguments;
        bool debug;
    };
    // Only "-debug" or "/debug", exact and case-sensitive, turns on debug mode, at any position
    // after the program name. The first argument is never checked.
    const Case cases[] = {
        {{"trisk"}, false},
        {{"trisk", "-debug"}, true},
        {{"trisk", "/debug"}, true},
        {{"trisk", "other", "-debug"}, true},
        {{"trisk", "-DEBUG"}, false},
        {{"trisk", "/DEBUG"}, false},
        {{"trisk", "debug"}, false},
        {{"trisk", "x-debug"}, false},
        {{"-debug"}, false}, // the program's own path is not a parameter
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.back());
        // Set before the window starts, because the switch is read at start-up.
        Ferrow::SetCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data());
        StartWindow(false);
        EXPECT_EQ(Form->DrawBox().DebugMode(), c.debug);
    }
    // Restores a command line without the switch, so later tests start without debug mode.
    const char *none[] = {"app_window_test"};
    Ferrow::SetCommandLine(1, none);
}

// Asked for help or the version, the program answers on the terminal and
// ends without opening a window, also where there is no display at all.
TEST(CommandLineTest, HelpAndVersionAnswerWithoutAWindow)
{
    struct Case {
        QStringList arguments;
        QString firstLine;
        QString contains;
    };
    // The third case shows that --help wins over -debug and over an unknown switch, and still
    // exits with 0.
    const Case cases[] = {
        {{QStringLiteral("--version")}, QStringLiteral("Trisk ") + QStringLiteral(TRISK_VERSION), {}},
        {{QStringLiteral("--help")}, QStringLiteral("Usage: trisk [--help] [--version] [-debug]"),
         QStringLiteral("F1")},
        {{QStringLiteral("-debug"), QStringLiteral("--help"), QStringLiteral("--unknown")},
         QStringLiteral("Usage: trisk [--help] [--version] [-debug]"), QStringLiteral("--version")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With the display variables removed no window could open, so the answer must come without
        // one.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TRISK_PROGRAM), c.arguments);
        // Up to 30 seconds for the program to end.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(out.section(QLatin1Char('\n'), 0, 0), c.firstLine) << out.toStdString();
        // For --version the expected text is empty, which QString::contains always finds, so only
        // the first line is checked.
        EXPECT_TRUE(out.contains(c.contains)) << out.toStdString();
    }
}

namespace {

QString SettingsFile(const QTemporaryDir &scratch)
{
    return scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk/settings.ini"));
}

QString ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so the contains checks fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST_F(WindowTest, UnreadableStoredTexturesFolderFallsBackOnceAndIsSavedAsDefault)
{
    QDir().mkpath(QFileInfo(SettingsFile(Scratch)).path());
    QFile settings(SettingsFile(Scratch));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The stored folder does not exist, while Difficulty=7 must survive the fallback.
    settings.write("[Options]\r\nTextures Folder=.\\Missing\r\nDifficulty=7\r\n");
    settings.close();

    StartWindow();
    EXPECT_FALSE(Form->Terminated());
    // Only the first message appears, because the fallback folder loads.
    EXPECT_EQ(Modals->Texts,
              QStringList{QStringLiteral("The textures could not be loaded. The defaults have been restores")});
    EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets"));
    EXPECT_EQ(Form->Game().Options.Difficulty, 7);

    // Every close request writes the settings, the fallback folder included.
    Form->close();
    const QString written = ReadAll(SettingsFile(Scratch));
    EXPECT_TRUE(written.contains(QStringLiteral("Textures Folder=.\\Assets"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("Difficulty=7"))) << written.toStdString();
}

TEST_F(WindowTest, SavedGameComesBackWithTheKeys)
{
    StartWindow();
    // With the computer's play off, one click places X in cell 0, and the turn passes to O.
    Form->Game().Options.PlayWithPC = false;
    const TPoint c0 = CellCentre(0);
    Click(c0.X, c0.Y);
    const auto press = [&](const char *key) {
        // The key code is 0; only the event's text carries the letter.
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(Form.get(), &event);
    };
    press("s");
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Game saved!"));
    press("n");
    EXPECT_TRUE(Form->Game().BoardEmpty());
    press("l");
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Game loaded!"));
    EXPECT_EQ(Form->Game().Board[0].Content, TContent::X);
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::O);
    EXPECT_TRUE(Modals->Titles.isEmpty());
}
