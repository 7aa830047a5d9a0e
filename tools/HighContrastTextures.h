#pragma once
// The high-contrast texture set ("High contrast"), for players who asked
// their desktop for high contrast: a black board with white grid lines, a
// white X and a yellow O in thick strokes, and buttons with white symbols on
// black, all flat: no gradient, glow or gloss anywhere, so that every mark
// and symbol stands at least 7:1 (WCAG) against what it lies on.
//
// The same 19 picture files as the default set, drawn at the same sizes.
// The set holds pictures only: the sounds stay those of the default folder.

#include "tools/Textures.h"

#include <QColor>

namespace AssetGen {

// The set's colours.
inline const QColor HighContrastGround(0, 0, 0);
inline const QColor HighContrastInk(255, 255, 255);
inline const QColor HighContrastO(255, 221, 0);
// An empty cell's dot: quieter than the marks, still 9:1 on the ground.
inline const QColor HighContrastDot(170, 170, 170);

QImage PaintHighContrastBoard(int side);
QImage PaintHighContrastCell(int side, bool active);
QImage PaintHighContrastBlock(int side, Mark mark);
QImage PaintHighContrastButton(int side, ButtonIcon icon);
QImage PaintHighContrastBackground(int width, int height);

// The set's painters, for TextureFiles.
TexturePainters HighContrastTexturePainters();

} // namespace AssetGen
