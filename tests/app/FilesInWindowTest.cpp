// The settings file and the saved game as the running window meets them:
// full screen restored at start, every close request writing the settings
// (and closing even when they cannot be written), and the save and load keys
// when the data folder or the file is bad.

#include "WindowFixture.h"

#include "tests/support/ReadOnlyFolder.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

const QString SettingsError = QStringLiteral("Settings error");
// What a data folder that cannot be made or written is told with: the folder
// and the reason in plain words.
QString NotLoadedFrom(const fs::path &folder, const char *reason)
{
    return QStringLiteral("The app settings could not be loaded from %1. %2.")
        .arg(QString::fromStdString(folder.string()), QLatin1String(reason));
}
QString NotSavedInto(const fs::path &folder, const char *reason)
{
    return QStringLiteral("The app settings could not be saved into %1. %2.")
        .arg(QString::fromStdString(folder.string()), QLatin1String(reason));
}
QString GameNotSavedInto(const fs::path &folder, const char *reason)
{
    return QStringLiteral("Could not save the game into %1. %2.")
        .arg(QString::fromStdString(folder.string()), QLatin1String(reason));
}
const QString InvalidLoad = QStringLiteral("Invalid game load");
const QString InvalidSize = QStringLiteral("The game save file is of invalid size.");
const QString Invalid = QStringLiteral("The game save file is invalid.");

std::string ReadBytes(const fs::path &file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void WriteBytes(const fs::path &file, const std::string &bytes)
{
    fs::create_directories(file.parent_path());
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Lines(std::initializer_list<const char *> lines)
{
    std::string text;
    for (const char *line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

class FilesInWindowTest : public WindowTest {
protected:
    fs::path ScratchPath() const { return Scratch.path().toStdString(); }
    fs::path DataFolder() const { return ScratchPath() / "data" / "FerrowSoftware" / "Trisk"; }
    fs::path BlockedFolder() const { return ScratchPath() / "blocked" / "data" / "FerrowSoftware" / "Trisk"; }
    fs::path SettingsFile() const { return DataFolder() / "settings.ini"; }
    fs::path GameFile() const { return DataFolder() / "game.dat"; }

    // Points the data folder below a regular file, where it cannot be made.
    void BlockDataFolder()
    {
        WriteBytes(ScratchPath() / "blocked", "a file, not a folder");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((ScratchPath() / "blocked" / "data").string()));
    }
    void UnblockDataFolder() { qputenv("XDG_DATA_HOME", QByteArray::fromStdString((ScratchPath() / "data").string())); }

    void Press(const char *key)
    {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(Form.get(), &event);
    }
    std::string BoardText() const
    {
        std::string text;
        for (const TCell &cell : Form->Game().Board)
            text += std::to_string(static_cast<int>(cell.Content));
        return text + "/" + std::to_string(static_cast<int>(Form->Game().CurrentTurn));
    }
};

TEST_F(FilesInWindowTest, FullscreenInTheSettingsIsEnteredAtStartAndWrittenAgain)
{
    WriteBytes(SettingsFile(), "[Application]\r\nFullscreen=1\r\n");
    StartWindow();
    EXPECT_TRUE(Form->Fullscreen());
    EXPECT_EQ(Form->geometry(), QGuiApplication::primaryScreen()->geometry());
    // Entered before the window was first shown: the designed size comes back.
    EXPECT_EQ(Form->WindowedBounds().Width(), 1019);
    EXPECT_EQ(Form->WindowedBounds().Height(), 738);
    EXPECT_TRUE(Modals->Titles.isEmpty());

    EXPECT_TRUE(Form->close());
    EXPECT_NE(ReadBytes(SettingsFile()).find("[Application]\r\nFullscreen=1\r\n"), std::string::npos)
        << ReadBytes(SettingsFile());
}

// A close request always closes the window. Settings that cannot be written
// are reported once, with the settings' own dialog; a player whose data
// folder is not writable can still quit.
TEST_F(FilesInWindowTest, EveryCloseRequestWritesTheSettingsOrSaysSoAndClosesAnyway)
{
    struct Case {
        const char *Name;
        bool BlockedFromStart;     // the data folder cannot even be made
        bool ReadOnlyAtClose;      // the folder exists but takes no new file
        QStringList AtStart;       // dialog texts while starting
        QStringList AtClose;       // dialog texts while closing
        bool FileWritten;
    };
    const Case cases[] = {
        {"writable folder", false, false, {}, {}, true},
        {"folder that cannot be made", true, false, {NotLoadedFrom(BlockedFolder(), "A file is in the way")},
         {NotSavedInto(BlockedFolder(), "A file is in the way")}, false},
        {"folder not writable", false, true, {}, {NotSavedInto(DataFolder(), "Permission denied")}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(ScratchPath() / "data");
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        if (c.BlockedFromStart)
            BlockDataFolder();
        StartWindow();
        ASSERT_FALSE(Form->Terminated());
        EXPECT_TRUE(Form->isVisible()) << "a settings file that cannot be read does not stop the start";
        EXPECT_EQ(Modals->Texts, c.AtStart);
        Form->Game().Options.Difficulty = 1; // something to write

        std::unique_ptr<TReadOnlyFolder> readOnly;
        if (c.ReadOnlyAtClose) {
            readOnly = std::make_unique<TReadOnlyFolder>(ScratchPath(), DataFolder());
            ASSERT_TRUE(readOnly->Holds()) << "could not take write access away";
        }
        EXPECT_TRUE(Form->close());
        readOnly.reset();
        UnblockDataFolder();

        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Modals->Texts, c.AtStart + c.AtClose);
        EXPECT_EQ(Modals->Titles, QStringList(Modals->Texts.size(), SettingsError));
        EXPECT_EQ(fs::exists(SettingsFile()), c.FileWritten);
        if (c.FileWritten) {
            EXPECT_NE(ReadBytes(SettingsFile()).find("Difficulty=1\r\n"), std::string::npos);
        }
        Form.reset();
    }
}

// The save key on a data folder that fails: the player is told, the game is
// untouched and goes on, and a later save to a working folder succeeds.
TEST_F(FilesInWindowTest, SaveKeyOnAFailingDataFolderReportsAndTheGameGoesOn)
{
    struct Case {
        const char *Name;
        bool Blocked; // the folder cannot be made; otherwise it exists but is not writable
        QString Title;
        QStringList Texts; // texts of the program's own dialogs
    };
    const Case cases[] = {
        {"folder not writable", false, QStringLiteral("Save error"),
         {GameNotSavedInto(DataFolder(), "Permission denied")}},
        {"folder that cannot be made", true, QStringLiteral("Save error"),
         {GameNotSavedInto(BlockedFolder(), "A file is in the way")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(ScratchPath() / "data");
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        ClickCell(0);
        const std::string before = BoardText();

        std::unique_ptr<TReadOnlyFolder> readOnly;
        if (c.Blocked) {
            BlockDataFolder();
        } else {
            readOnly = std::make_unique<TReadOnlyFolder>(ScratchPath(), DataFolder());
            ASSERT_TRUE(readOnly->Holds()) << "could not take write access away";
        }
        Press("s");
        readOnly.reset();
        UnblockDataFolder();

        EXPECT_EQ(Modals->Titles, QStringList{c.Title});
        EXPECT_EQ(Modals->Texts, c.Texts);
        EXPECT_NE(Form->DrawBox().Banner().Text(), QStringLiteral("Game saved!"));
        EXPECT_FALSE(fs::exists(GameFile()));
        EXPECT_EQ(BoardText(), before);

        ClickCell(1);
        Press("s");
        EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Game saved!"));
        EXPECT_EQ(ReadBytes(GameFile()), Lines({"1", "2", "0", "0", "0", "0", "0", "0", "0", "1"}));
        Form.reset();
    }
}

// A bad saved game loaded through the key changes nothing on the board and
// says why; the board is redrawn whatever the outcome.
TEST_F(FilesInWindowTest, LoadKeyWithABadFileChangesNothingAndSaysWhy)
{
    struct Case {
        const char *Name;
        std::function<void(const fs::path &)> Arrange;
        QString Title;
        QStringList Texts;
    };
    const auto file = [](std::string bytes) { return [bytes](const fs::path &f) { WriteBytes(f, bytes); }; };
    const Case cases[] = {
        {"no saved game yet", [](const fs::path &) {}, InvalidLoad, {InvalidSize}},
        {"an empty line at the end", file(Lines({"2", "2", "2", "2", "0", "0", "0", "0", "0", "1", ""})), InvalidLoad,
         {InvalidSize}},
        {"fourth line not a number", file(Lines({"2", "2", "2", "x", "0", "0", "0", "0", "0", "1"})), InvalidLoad,
         {Invalid}},
        {"a folder in its place", [](const fs::path &f) { fs::create_directories(f / "inside"); },
         QStringLiteral("Load error"),
         {QStringLiteral("Could not load the game from %1. A folder is in the way.")
              .arg(QString::fromStdString(DataFolder().string()))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(ScratchPath() / "data");
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        ClickCell(4);
        const std::string before = BoardText();
        ASSERT_EQ(before, "000010000/2");
        c.Arrange(GameFile());

        const int renders = Form->DrawBox().BoardRenders();
        Press("l");
        EXPECT_EQ(BoardText(), before);
        EXPECT_EQ(Modals->Titles, QStringList{c.Title});
        EXPECT_EQ(Modals->Texts, c.Texts);
        EXPECT_NE(Form->DrawBox().Banner().Text(), QStringLiteral("Game loaded!"));
        EXPECT_GT(Form->DrawBox().BoardRenders(), renders) << "the load key redraws whatever the outcome";
        Form.reset();
    }
}

} // namespace

// A data folder that can no longer be written loses nothing: the save and
// the settings at close are each told in the program's own dialog, with the
// folder and the reason, and the files already there stay byte for byte.
TEST_F(FilesInWindowTest, AFolderThatCannotBeWrittenLosesNothing)
{
    const std::string game = Lines({"1", "0", "2", "0", "0", "0", "0", "0", "0", "1"});
    const std::string settings = "[Options]\r\nDifficulty=2\r\n";
    WriteBytes(GameFile(), game);
    WriteBytes(SettingsFile(), settings);
    StartWindow();
    Form->Game().Options.PlayWithPC = false;
    ClickCell(4);
    {
        const TReadOnlyFolder readOnly(ScratchPath(), DataFolder());
        ASSERT_TRUE(readOnly.Holds()) << "could not take write access away";
        Press("s");
        EXPECT_TRUE(Form->close());
    }
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("Save error"), SettingsError}));
    EXPECT_EQ(Modals->Texts, (QStringList{GameNotSavedInto(DataFolder(), "Permission denied"),
                                          NotSavedInto(DataFolder(), "Permission denied")}));
    EXPECT_TRUE(Modals->Reports.isEmpty()) << "no system box";
    EXPECT_EQ(ReadBytes(GameFile()), game);
    EXPECT_EQ(ReadBytes(SettingsFile()), settings);
}
