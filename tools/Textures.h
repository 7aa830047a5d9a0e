#pragma once
// The default texture set of the main window: the board, the cell pictures,
// the button pictures and the window background. Every picture is drawn from
// code, so the textures folder can be rebuilt from scratch on any machine.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace AssetGen {

// Sizes at which the pictures are drawn. The window scales them into squares
// of about 506 (board), 146 (cell) and 42 (button) pixels at its design size
// and larger in full screen, so they are drawn at two to three times that.
// The board is the exception: it is the largest square, decoded at every
// start, so it is drawn for a full-HD screen (a square of about 820) rather
// than twice the design size. The background is drawn at the size that fills
// the window's design client area (1019 x 738) by its height, so the first
// frame shows it unscaled; its soft shapes stay smooth when a larger window
// scales it up.
inline constexpr int BoardSide = 768;
inline constexpr int CellSide = 292;
inline constexpr int ButtonSide = 128;
inline constexpr int BackgroundWidth = 1312;
inline constexpr int BackgroundHeight = 738;

enum class Mark { X, O };

enum class ButtonIcon {
    More, Less, Reload, Settings, About, Human, Robot, Hint, Auto, AI0, AI1, AI2, AI3
};

QImage PaintGameBoard(int side);
QImage PaintHoloSphere(int side, bool active);
QImage PaintBlock(int side, Mark mark);
QImage PaintButton(int side, ButtonIcon icon);
QImage PaintWindowBackground(int width, int height);

// One file of the textures folder and how to draw it.
struct TextureFile {
    QString name;
    std::function<QImage()> paint;
};

// The 19 picture files, in the order the window loads them, background last.
std::vector<TextureFile> TextureFiles();

} // namespace AssetGen
