// The default textures folder as the build leaves it in build/Assets, and
// what the high-contrast set beside it shares with it.

#include "PngHeader.h"
#include "app/BoardView.h"
#include "platform/QtColor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

const QString AssetsDir = QStringLiteral(TRISK_ASSETS_DIR);
const QString HighContrastDir = QStringLiteral(TRISK_HIGH_CONTRAST_ASSETS_DIR);

QByteArray ReadFile(const QString &name)
{
    QFile f(AssetsDir + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage Decode(const QString &name, const QString &dir = AssetsDir)
{
    QImageReader reader(dir + "/" + name, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// How much of the picture is see-through and how much solid.
struct AlphaSpread {
    double clear = 0, visible = 0, solid = 0; // alpha 0, at least 128, 255
};

AlphaSpread Spread(const QImage &img)
{
    long long clear = 0, visible = 0, solid = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            clear += a == 0;
            visible += a >= 128;
            solid += a == 255;
        }
    const double n = double(img.width()) * img.height();
    return {clear / n, visible / n, solid / n};
}

enum class Role { Board, Overlay, Background };

struct PictureCase {
    const char *name;
    Role role;
};

void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.name;
}

const PictureCase Pictures[] = {
    {"game_board.png", Role::Board},          {"holo_sphere.png", Role::Overlay},
    {"holo_sphere_active.png", Role::Overlay}, {"block_X.png", Role::Overlay},
    {"block_O.png", Role::Overlay},            {"button_more.png", Role::Overlay},
    {"button_less.png", Role::Overlay},        {"button_about.png", Role::Overlay},
    {"button_settings.png", Role::Overlay},    {"button_reload.png", Role::Overlay},
    {"button_human.png", Role::Overlay},       {"button_robot.png", Role::Overlay},
    {"button_hint.png", Role::Overlay},        {"button_auto.png", Role::Overlay},
    {"button_ai0.png", Role::Overlay},         {"button_ai1.png", Role::Overlay},
    {"button_ai2.png", Role::Overlay},         {"button_ai3.png", Role::Overlay},
    {"background.png", Role::Background},
};

const char *const Sounds[] = {"click.wav", "interact.wav", "notif.wav", "close_menu.wav", "win.wav"};

TEST(AssetsFolder, HoldsExactlyTheExpectedFilesUnderTheirExactNames)
{
    std::set<QString> expected;
    for (const auto &p : Pictures) expected.insert(p.name);
    for (const char *s : Sounds) expected.insert(s);
    ASSERT_EQ(expected.size(), 24u);
    const QStringList present = QDir(AssetsDir).entryList(QDir::Files);
    // Case matters: the window asks for "block_X.png", not "block_x.png".
    EXPECT_EQ(std::set<QString>(present.begin(), present.end()), expected);
}

class AssetPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(AssetPicture, DecodesWithTheTransparencyItsPlaceNeeds)
{
    const PictureCase c = GetParam();
    const PngHeader header = ReadPngHeader(ReadFile(c.name));
    ASSERT_TRUE(header.valid) << c.name;
    EXPECT_EQ(header.bitDepth, 8);
    const QImage img = Decode(c.name);
    ASSERT_FALSE(img.isNull()) << c.name;
    const AlphaSpread spread = Spread(img);
    switch (c.role) {
    case Role::Overlay:
        // Drawn over the board or the window background: needs real per-pixel
        // alpha, with see-through parts and clearly visible ones.
        EXPECT_EQ(header.colorType, 6) << c.name;
        EXPECT_GT(spread.clear, 0.005) << c.name;
        EXPECT_GT(spread.visible, 0.05) << c.name;
        EXPECT_EQ(img.width(), img.height()) << c.name; // drawn into squares
        break;
    case Role::Board:
        EXPECT_EQ(img.width(), img.height());
        EXPECT_DOUBLE_EQ(spread.solid, 1.0);
        break;
    case Role::Background:
        // Fills the window's design client area, 1019 x 738, by its height:
        // the first frame needs no scaling.
        EXPECT_EQ(img.height(), 738);
        EXPECT_GE(img.width(), 1019);
        EXPECT_DOUBLE_EQ(spread.solid, 1.0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Textures, AssetPicture, testing::ValuesIn(Pictures),
                         [](const auto &info) { return QString(info.param.name).section('.', 0, 0).toStdString(); });

// The checks every texture set passes, the default and the high-contrast one.
class TextureSet : public testing::TestWithParam<QString> {};

INSTANTIATE_TEST_SUITE_P(Sets, TextureSet, testing::Values(AssetsDir, HighContrastDir),
                         [](const auto &info) { return info.param == AssetsDir ? "Default" : "HighContrast"; });

TEST_P(TextureSet, BoardNeverUsesTheWindowsTransparentKeyColour)
{
    // The window copies the board through its key colour: a board pixel of
    // exactly that colour would punch a hole into the board.
    const QRgb key = ToQRgb(BoardKeyColor);
    const QImage board = Decode("game_board.png", GetParam());
    ASSERT_FALSE(board.isNull());
    int keyed = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) keyed += (board.pixel(x, y) | 0xFF000000) == key;
    EXPECT_EQ(keyed, 0);
}

TEST_P(TextureSet, LessButtonHidesTheMoreButtonWhenFullyShown)
{
    // The open menu draws ButtonLess over ButtonMore at full opacity: nothing
    // of the "more" picture may show around or through it.
    const QImage more = Decode("button_more.png", GetParam());
    const QImage less = Decode("button_less.png", GetParam());
    ASSERT_EQ(more.size(), less.size());
    int showing = 0;
    for (int y = 0; y < more.height(); ++y)
        for (int x = 0; x < more.width(); ++x) showing += qAlpha(more.pixel(x, y)) > qAlpha(less.pixel(x, y));
    EXPECT_EQ(showing, 0);
}

TEST_P(TextureSet, EveryButtonAndCellPictureIsDistinct)
{
    // Mean absolute channel difference between two pictures, 0..255.
    auto difference = [](const QImage &a, const QImage &b) {
        const QImage bs = b.scaled(a.size());
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = bs.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                       std::abs(qAlpha(p) - qAlpha(q));
            }
        return sum / (4.0 * a.width() * a.height());
    };
    std::vector<QString> names;
    for (const auto &p : Pictures)
        if (p.role == Role::Overlay) names.push_back(p.name);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(difference(Decode(names[i], GetParam()), Decode(names[j], GetParam())), 1.0)
                << qPrintable(names[i]) << " vs " << qPrintable(names[j]);
}

// ---- sounds ----

struct Wav {
    bool valid = false;
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0, byteRate = 0;
    std::vector<std::int16_t> samples; // first channel
};

std::uint32_t LE(const QByteArray &b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uchar(b[at + i]);
    return v;
}

// A strict RIFF reader: the sizes in the file must agree with the file.
Wav ParseWav(const QByteArray &b)
{
    Wav w;
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
    if (LE(b, 4, 4) != std::uint32_t(b.size() - 8)) return w;
    bool haveFormat = false;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = int(LE(b, at + 4, 4));
        const int body = at + 8;
        if (size < 0 || body + size > b.size()) return w;
        if (id == "fmt " && size >= 16) {
            w.format = int(LE(b, body, 2));
            w.channels = int(LE(b, body + 2, 2));
            w.rate = int(LE(b, body + 4, 4));
            w.byteRate = int(LE(b, body + 8, 4));
            w.blockAlign = int(LE(b, body + 12, 2));
            w.bits = int(LE(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.blockAlign > 0) {
            for (int s = 0; s + w.blockAlign <= size; s += w.blockAlign)
                w.samples.push_back(std::int16_t(LE(b, body + s, 2)));
            w.valid = true;
        }
        at = body + size + (size & 1);
    }
    return w;
}

class AssetSound : public testing::TestWithParam<const char *> {};

TEST_P(AssetSound, IsShortCleanPcmThatStartsAndEndsInSilence)
{
    const Wav w = ParseWav(ReadFile(GetParam()));
    ASSERT_TRUE(w.valid) << GetParam();
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, w.channels * 2);
    EXPECT_EQ(w.byteRate, w.rate * w.blockAlign);

    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 0.5);

    int peak = 0;
    for (auto s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_LT(peak, 32767) << "not clipped";

    // Near silence at both ends: a hard start or stop is heard as a click.
    // The start may rise quickly (a tick needs a crisp onset), the end fades.
    for (size_t i = 0; i < 5; ++i) EXPECT_LT(std::abs(int(w.samples[i])), 1000) << "start, sample " << i;
    for (size_t i = 0; i < 44; ++i) // 1 ms
        EXPECT_LT(std::abs(int(w.samples[w.samples.size() - 1 - i])), 1000) << "end, sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Sounds, AssetSound, testing::ValuesIn(Sounds),
                         [](const auto &info) { return QString(info.param).section('.', 0, 0).toStdString(); });

TEST(AssetsFolder, EverySoundIsDistinct)
{
    std::vector<QByteArray> files;
    for (const char *s : Sounds) files.push_back(ReadFile(s));
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j) EXPECT_NE(files[i], files[j]) << Sounds[i] << " vs " << Sounds[j];
}

} // namespace
