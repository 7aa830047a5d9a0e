#pragma once
// Font substitution. The program names the desktop fonts it was designed
// with; this machine has free fonts instead, so every font request goes
// through here before Qt sees it:
//   "Segoe UI", "Tahoma"           -> "Noto Sans"
//   "Segoe UI Semibold"            -> "Noto Sans", semi-bold weight
//   "Segoe Fluent Icons",
//   "Segoe MDL2 Assets"            -> "Material Icons", with the icon code
//                                     points the program uses moved to the
//                                     same symbols of that font; letters,
//                                     digits and punctuation in an icon font
//                                     come from "Noto Sans", since that icon
//                                     font draws them blank
// Icon code points are mapped in any font (a text font falls back to the
// icon font for them, as the desktop does), and "Material Icons" and
// "Noto Color Emoji" stand behind every font so that the icon and emoji
// symbols of the buttons never show as an empty box. Sizes are in pixels,
// independent of the screen.

#include "platform/Canvas.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The font family and the text to hand to Qt for a font of ours.
struct TResolvedFont {
    QFont Font;
    QString Text;
};

TResolvedFont ResolveFont(const TFont &font, const QString &text);

// The installed family that stands in for a font name (the name itself when
// it needs no substitute).
QString SubstituteFontFamily(const QString &name);

// True for the icon font names ("Segoe Fluent Icons", "Segoe MDL2 Assets").
bool IsIconFontName(const QString &name);

// The text with every known icon code point replaced by its
// "Material Icons" code point; other characters unchanged.
QString MapIconText(const QString &text);

// Icon code points the program uses and their stand-ins, in code point order.
const std::vector<std::pair<char32_t, char32_t>> &IconGlyphMap();

// The pixel size Qt gets for a font height (negative: character height,
// positive: cell height, 0: the default height).
int FontPixelSize(const QString &family, int height);

// The installed font names as the program sees them: the real families and
// the names this substitution provides. Sorted, case-sensitive.
const QStringList &ScreenFonts();
bool IsFontInstalled(const QString &name);
