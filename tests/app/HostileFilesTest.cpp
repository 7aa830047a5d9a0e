// Files a user (or anything else) can leave where the program reads: bad
// pictures in a textures folder, a lying sound, an oversized or binary
// settings file, and things that are no file at all where the saved game
// should be. Each goes through the real loading path of the running window
// and must end in the message the program gives for that file, change
// nothing on disk, return (no read may wait for a writer) and keep memory
// bounded.

#include "WindowFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const QString TextureError = QStringLiteral("Texture error");
const QString TexturesRestored = QStringLiteral("The textures could not be loaded. The defaults have been restores");
const QString SettingsError = QStringLiteral("Settings error");
const QString SettingsNotLoaded = QStringLiteral("The app settings could not be loaded.");
const QString InvalidLoad = QStringLiteral("Invalid game load");
const QString InvalidSize = QStringLiteral("The game save file is of invalid size.");
const QString LoadError = QStringLiteral("Load error");

// More than this much new peak memory for one file means it was loaded
// whole (or its header believed); the program itself needs far less.
constexpr long MaxGrowthKb = 512 * 1024;

void WriteBytes(const fs::path &file, const std::string &bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string SmallPng()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    return Encoded(image, "PNG");
}

uint32_t Crc32(const std::string &bytes, std::size_t from, std::size_t count)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBE32(std::string &bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// A real PNG whose header (with a correct checksum) claims 100000 x 100000
// pixels, over the image data of a small picture.
std::string HugeHeaderPng()
{
    std::string png = SmallPng();
    // Signature (8), then the header chunk: length (4), "IHDR" (4), width, height.
    PutBE32(png, 16, 100000);
    PutBE32(png, 20, 100000);
    PutBE32(png, 8 + 8 + 13, Crc32(png, 12, 4 + 13));
    return png;
}

// A WAV file whose data chunk claims nearly 2 GB and holds 64 bytes.
std::string LyingWav()
{
    std::string wav = "RIFF";
    const auto le32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    const auto le16 = [&](uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
    le32(0x7FFFFFF0u);
    wav += "WAVEfmt ";
    le32(16); le16(1); le16(1); le32(8000); le32(16000); le16(2); le16(16);
    wav += "data";
    le32(0x7FFFFFC0u);
    wav += std::string(64, '\0');
    return wav;
}

void MakeFifo(const fs::path &file)
{
    fs::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

void LinkToDevZero(const fs::path &file)
{
    fs::create_directories(file.parent_path());
    fs::create_symlink("/dev/zero", file);
}

// What is on disk below a folder: every entry's kind, a link's target and a
// file's bytes. Nothing is opened that could block or never end.
std::map<std::string, std::string> Snapshot(const fs::path &root)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::file_status status = it->symlink_status();
        std::string &entry = entries[fs::relative(it->path(), root).string()];
        switch (status.type()) {
        case fs::file_type::regular: {
            std::ifstream in(it->path(), std::ios::binary);
            entry = "file " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            break;
        }
        case fs::file_type::symlink: entry = "link " + fs::read_symlink(it->path()).string(); break;
        case fs::file_type::directory: entry = "folder"; break;
        default: entry = "other " + std::to_string(static_cast<int>(status.type())); break;
        }
    }
    return entries;
}

long PeakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Where the hostile file is met, and so what the window does to meet it.
enum class TWhere {
    wTexture,  // in the textures folder the settings name: read at start-up
    wSettings, // settings.ini: read at start-up
    wGame,     // game.dat: read by the "l" key
    wSound,    // a sound of the textures folder, played through the real output
};

struct THostileCase {
    const char *Name;
    TWhere Where;
    const char *FileName;
    std::function<void(const fs::path &)> Arrange;
    QStringList Titles; // the dialogs the player sees
    QStringList Texts;  // the program's own dialog texts among them
};

class HostileFilesTest : public WindowTest {
protected:
    fs::path ScratchPath() const { return Scratch.path().toStdString(); }
    fs::path DataFolder() const { return ScratchPath() / "data" / "FerrowSoftware" / "Trisk"; }

    std::string BoardText() const
    {
        std::string text;
        for (const TCell &cell : Form->Game().Board)
            text += std::to_string(static_cast<int>(cell.Content));
        return text + "/" + std::to_string(static_cast<int>(Form->Game().CurrentTurn));
    }

    void Press(const char *key)
    {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(Form.get(), &event);
    }

    // Puts the file in place and everything else the case needs.
    fs::path Arrange(const THostileCase &c)
    {
        fs::create_directories(DataFolder());
        switch (c.Where) {
        case TWhere::wTexture:
            WriteTexturesFolder(Scratch.filePath(QStringLiteral("Hostile")), qRgb(200, 0, 0));
            WriteBytes(DataFolder() / "settings.ini", "[Options]\r\nTextures Folder=.\\Hostile\r\n");
            fs::remove(ScratchPath() / "Hostile" / c.FileName);
            return ScratchPath() / "Hostile" / c.FileName;
        case TWhere::wSound:
            fs::remove(ScratchPath() / "Assets" / c.FileName);
            return ScratchPath() / "Assets" / c.FileName;
        case TWhere::wSettings:
        case TWhere::wGame:
            break;
        }
        return DataFolder() / c.FileName;
    }
};

TEST_F(HostileFilesTest, EachEndsInItsMessageAndChangesNothing)
{
    const auto bytes = [](std::string content) { return [content](const fs::path &f) { WriteBytes(f, content); }; };
    const std::string png = SmallPng();
    const THostileCase cases[] = {
        {"PNG header claiming 100000 x 100000", TWhere::wTexture, "block_X.png", bytes(HugeHeaderPng()),
         {TextureError}, {TexturesRestored}},
        {"truncated PNG", TWhere::wTexture, "block_X.png", bytes(png.substr(0, png.size() / 2)), {TextureError},
         {TexturesRestored}},
        {"JPEG named .png", TWhere::wTexture, "game_board.png", bytes(Encoded(QImage(32, 32, QImage::Format_RGB32), "JPEG")),
         {TextureError}, {TexturesRestored}},
        {"BMP named .png", TWhere::wTexture, "game_board.png", bytes(Encoded(QImage(32, 32, QImage::Format_RGB32), "BMP")),
         {TextureError}, {TexturesRestored}},
        {"zero-byte PNG", TWhere::wTexture, "button_ai3.png", bytes(""), {TextureError}, {TexturesRestored}},
        {"FIFO as a picture", TWhere::wTexture, "background.png", MakeFifo, {TextureError}, {TexturesRestored}},
        {"picture linked to /dev/zero", TWhere::wTexture, "background.png", LinkToDevZero, {TextureError},
         {TexturesRestored}},
        // The sound plays (or not) in the background; nothing is said.
        {"WAV with a lying data length", TWhere::wSound, "click.wav", bytes(LyingWav()), {}, {}},
        {"settings.ini of 10 MB", TWhere::wSettings, "settings.ini",
         bytes("[Options]\r\nDifficulty=1\r\n" + std::string(10 << 20, ';')), {SettingsError}, {SettingsNotLoaded}},
        // Read as text: the keys around the NUL byte still count.
        {"settings.ini with a NUL byte", TWhere::wSettings, "settings.ini",
         bytes(std::string("[Options]\r\nDifficulty=1\r\nEnable hints=0\0junk\r\nShow calculations=1\r\n", 67)), {}, {}},
        {"game.dat that is a folder", TWhere::wGame, "game.dat", [](const fs::path &f) { fs::create_directories(f); },
         {LoadError},
         {QStringLiteral("Could not load the game from %1. A folder is in the way.")
              .arg(QString::fromStdString(DataFolder().string()))}},
        // Opened without waiting for a writer: there is nothing in it.
        {"game.dat that is a FIFO", TWhere::wGame, "game.dat", MakeFifo, {InvalidLoad}, {InvalidSize}},
        {"game.dat linked to /dev/zero", TWhere::wGame, "game.dat", LinkToDevZero, {InvalidLoad}, {InvalidSize}},
    };
    for (const THostileCase &c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(ScratchPath() / "data");
        fs::remove_all(ScratchPath() / "Hostile");
        WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets")), qRgb(10, 20, 30));
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        c.Arrange(Arrange(c));
        const auto before = Snapshot(ScratchPath());
        const long memoryBefore = PeakMemoryKb();

        StartWindow();
        ASSERT_FALSE(Form->Terminated());
        std::string board;
        if (c.Where == TWhere::wGame) {
            Form->Game().Options.PlayWithPC = false;
            Click(CellCentre(4).X, CellCentre(4).Y);
            board = BoardText();
            Press("l");
            EXPECT_EQ(BoardText(), board) << "a refused load changes nothing";
        }
        if (c.Where == TWhere::wSound) {
            Form->SoundPlayer().SetOutput(CreateSystemSoundOutput(QStringLiteral(TRISK_SOUND_MODULE)));
            Form->PlaySoundEffect(QStringLiteral("click.wav"));
            QCoreApplication::processEvents();
        }

        EXPECT_EQ(Modals->Titles, c.Titles);
        EXPECT_EQ(Modals->Texts, c.Texts);
        if (c.Where == TWhere::wTexture) {
            EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets")) << "the defaults were loaded instead";
        }
        if (c.Where == TWhere::wSettings && c.Titles.isEmpty()) {
            EXPECT_EQ(Form->Game().Options.Difficulty, 1);
            EXPECT_TRUE(Form->Game().Options.EnableHints) << "a value with a NUL byte is no number";
            EXPECT_TRUE(Form->Game().Options.ShowCalculations);
        }
        EXPECT_EQ(Snapshot(ScratchPath()), before) << "nothing on disk changed";
        EXPECT_LT(PeakMemoryKb() - memoryBefore, MaxGrowthKb);
        // Closing writes the settings; that is no part of meeting the file.
        Form->hide();
        Form.reset();
    }
}

} // namespace
