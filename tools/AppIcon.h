#pragma once
// The program's icon for launchers and menus: a dark rounded tile with a
// noughts-and-crosses grid and three neon marks in the style of the board's
// blocks. Drawn at every size it is installed in, so small sizes stay sharp.

#include <QImage>
#include <QString>

#include <array>

namespace AssetGen {

// The square sizes of the hicolor icon theme the icon is installed in.
inline constexpr std::array<int, 7> AppIconSizes{16, 24, 32, 48, 64, 128, 256};

QImage PaintAppIcon(int side);

} // namespace AssetGen
