#pragma once
// The default texture set of the main window: the board, the cell pictures,
// the button pictures and the window background. Every picture is drawn from
// code, so the textures folder can be rebuilt from scratch on any machine.

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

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

// The colours of a button's symbol.
struct IconPalette {
    QColor ink;                // lines and shapes
    QColor hintGlow;           // the light behind the hint's bulb; transparent for none
    QColor levels[4];          // the lit bars of the difficulty meter, at each level
    QColor unlit;              // the meter's unlit bars
    qreal unlitOutline = 0;    // unlit bars drawn as outlines this wide; 0 fills them
};

IconPalette DefaultIconPalette();

// A button's symbol, centred on the origin, in a 128-unit square.
void DrawIcon(QPainter &p, ButtonIcon icon, const IconPalette &palette);

// The rounded tile of a button picture side pixels square; the symbol's
// 128-unit square is scaled by `scale` to fit the picture.
struct ButtonTile {
    qreal scale;
    QRectF rect;
    qreal radius;
};
ButtonTile ButtonTileFor(int side);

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

// How a texture set draws each kind of picture, at a given size.
struct TexturePainters {
    std::function<QImage(int side)> board;
    std::function<QImage(int side, bool active)> cell; // an empty cell; active: under the pointer
    std::function<QImage(int side, Mark mark)> block;
    std::function<QImage(int side, ButtonIcon icon)> button;
    std::function<QImage(int width, int height)> background;
};

// The 19 picture files of a set, in the order the window loads them,
// background last.
std::vector<TextureFile> TextureFiles(const TexturePainters &painters);

// The default set's painters and files.
TexturePainters DefaultTexturePainters();
std::vector<TextureFile> TextureFiles();

} // namespace AssetGen
