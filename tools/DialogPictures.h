#pragma once
// The three pictures the dialogs carry inside the program: the common dialog
// background, the crown of the end-of-game dialog and the emblem of the
// credits dialog. They are drawn at build time and compiled in as resources
// (see EmbeddedPictures.h).

#include <QColor>
#include <QImage>

namespace AssetGen {

inline constexpr int DialogBackgroundWidth = 1620;
inline constexpr int DialogBackgroundHeight = 1080;
inline constexpr int CrownSide = 512;
inline constexpr int EmblemSide = 65;

// The tones the pictures are tuned to: the dialogs are laid out around them.
inline const QColor DialogBackgroundMean(56, 1, 102);
inline const QColor CrownGold(255, 183, 67);
inline const QColor EmblemMean(211, 148, 250);

// 24-bit RGB, no alpha: dark violet, a magenta glow at the top centre and
// blurred points of light.
QImage PaintDialogBackground(int width, int height);

// One solid gold on transparent; only the alpha varies (antialiased edges).
QImage PaintCrown(int side);

// An X and an O in pink-to-violet tones on transparent.
QImage PaintEmblem(int side);

} // namespace AssetGen
