#pragma once
// One picture with everything the generator draws, for judging the look at a
// glance: the window scene (background, board with spheres and blocks, button
// bar), every texture at full size and the dialogs' pictures; below them the
// high-contrast set's scene, cells and buttons.

#include <QImage>

namespace AssetGen {

QImage PaintContactSheet();

} // namespace AssetGen
