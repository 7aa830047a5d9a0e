#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

const QString TextFamily = QStringLiteral("Noto Sans");
const QString IconFamily = QStringLiteral("Material Icons");
const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

// The icon font's package installs the plain TrueType file beside compressed
// web-font copies of it, and the system's font list may hand out a
// compressed one, which costs more than the rest of the first paint's text
// to unpack. Registered as an application font, the plain file is the one
// drawn. Done once, before the first font that names the icon family is
// made, and after the system's fonts are listed (listed later, they would
// take the family back); without the file the listed copy serves as before.
void UsePlainIconFontFile()
{
    static const bool done = [] {
        QFontDatabase::families();
        const QString file = QStandardPaths::locate(
            QStandardPaths::FontsLocation,
            QStringLiteral("truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
        if (!file.isEmpty())
            QFontDatabase::addApplicationFont(file);
        return true;
    }();
    (void)done;
}

bool SameName(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool IsSemibold(const QString &name)
{
    return SameName(name, "Segoe UI Semibold");
}

bool IsPrivateUse(char32_t c)
{
    return (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0x10FFFD);
}

// True when the text holds only icon code points (and blanks between them):
// such a text is laid out with the icon font's own metrics.
bool IconsOnly(const QString &text)
{
    bool icon = false;
    for (char32_t c : text.toUcs4()) {
        if (IsPrivateUse(c))
            icon = true;
        else if (!QChar::isSpace(c))
            return false;
    }
    return icon;
}

} // namespace

const std::vector<std::pair<char32_t, char32_t>> &IconGlyphMap()
{
    // The program's icon code points and the same symbols in the icon font.
    static const std::vector<std::pair<char32_t, char32_t>> map = {
        {0xE10A, 0xE5CD}, // cross (close)
        {0xE149, 0xE5D5}, // refresh (reset)
        {0xE197, 0xE2C8}, // open folder (load textures)
        {0xE1D8, 0xE5D1}, // back to window (leave full screen)
        {0xE1D9, 0xE5D0}, // full screen
        {0xE70D, 0xE5CF}, // chevron down (minimise)
        {0xE713, 0xE8B8}, // settings gear
        {0xE734, 0xE838}, // star
        {0xE74D, 0xE872}, // waste bin (clear the record)
        {0xE765, 0xE312}, // keyboard (the keys card)
        {0xE814, 0xE002}, // warning triangle
        {0xE81C, 0xE889}, // clock turning back (review)
    };
    return map;
}

bool IsIconFontName(const QString &name)
{
    return SameName(name, "Segoe Fluent Icons") || SameName(name, "Segoe MDL2 Assets");
}

QString SubstituteFontFamily(const QString &name)
{
    if (SameName(name, "Segoe UI") || IsSemibold(name) || SameName(name, "Tahoma")) return TextFamily;
    if (IsIconFontName(name)) return IconFamily;
    return name;
}

QString MapIconText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        const auto &map = IconGlyphMap();
        const auto it = std::lower_bound(map.begin(), map.end(), c,
                                         [](const std::pair<char32_t, char32_t> &e, char32_t v) { return e.first < v; });
        if (it != map.end() && it->first == c) c = it->second;
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

int FontPixelSize(const QString &family, int height)
{
    if (height == 0) height = TFont::DefaultHeight;
    if (height < 0) return -height;
    UsePlainIconFontFile();
    // A cell height: scale by the family's em / cell ratio.
    static QHash<QString, double> cellPerEm;
    auto it = cellPerEm.find(family);
    if (it == cellPerEm.end()) {
        QFont probe(family);
        probe.setPixelSize(1000);
        const double cell = QFontMetricsF(probe).height();
        it = cellPerEm.insert(family, cell > 0 ? cell / 1000.0 : 1.0);
    }
    return std::max(1, static_cast<int>(std::lround(height / it.value())));
}

TResolvedFont ResolveFont(const TFont &font, const QString &text)
{
    UsePlainIconFontFile();
    const QString family = SubstituteFontFamily(font.Name());
    QFont f;
    // The listed families are tried in order for every character, before
    // the system's own fallback: icon code points find the icon font, emoji
    // find the colour emoji font. The icon font has blank glyphs for the
    // Latin letters (it draws its icons from their ligatures), so with it
    // first letters would vanish: like the desktop's icon fonts, it gives the
    // icons and the text font everything else, unless the text is all icons.
    if (family == IconFamily && IconsOnly(text))
        f.setFamilies({IconFamily, TextFamily, EmojiFamily});
    else if (family == IconFamily)
        f.setFamilies({TextFamily, IconFamily, EmojiFamily});
    else
        f.setFamilies({family, IconFamily, EmojiFamily});
    f.setPixelSize(FontPixelSize(family, font.Height()));
    const TFontStyles style = font.Style();
    if (style.Contains(fsBold))
        f.setWeight(QFont::Bold);
    else if (IsSemibold(font.Name()))
        f.setWeight(QFont::DemiBold);
    else
        f.setWeight(QFont::Normal);
    f.setItalic(style.Contains(fsItalic));
    f.setUnderline(style.Contains(fsUnderline));
    f.setStrikeOut(style.Contains(fsStrikeOut));
    f.setKerning(false);
    return TResolvedFont{f, MapIconText(text)};
}

const QStringList &ScreenFonts()
{
    static const QStringList fonts = [] {
        QStringList list = QFontDatabase::families();
        list << QStringLiteral("Segoe UI") << QStringLiteral("Segoe UI Semibold") << QStringLiteral("Tahoma")
             << QStringLiteral("Segoe Fluent Icons") << QStringLiteral("Segoe MDL2 Assets");
        list.sort();
        list.removeDuplicates();
        return list;
    }();
    return fonts;
}

bool IsFontInstalled(const QString &name)
{
    return ScreenFonts().contains(name, Qt::CaseInsensitive);
}
