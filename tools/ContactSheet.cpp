/*
 * Builds one 2600 x 2360 picture that shows everything the generator draws, side by side.
 * PaintContactSheet fills a dark ground and draws, in fixed pixel places, a window scene made from
 * the default painters, the board, the cells and blocks, the dialog background, the buttons at
 * full and at window size, the crown and the emblem. It then hands the lower part, from y 1620
 * down, to PaintHighContrastSet, which repeats the scene, cells and buttons with the high-contrast
 * painters. Pictures with alpha go through PlaceOnChecker, so their transparency shows against a
 * grey checkerboard.
 */
#include "tools/ContactSheet.h"

#include "tools/DialogPictures.h"
#include "tools/HighContrastTextures.h"
#include "tools/PaintKit.h"
#include "tools/Textures.h"

#include <QPainter>

namespace AssetGen {

namespace {

// Transparent pictures sit on a checkerboard so their alpha can be seen.
void Checker(QPainter &p, const QRect &r)
{
    // The last row and column of checker cells can run past r; the clip keeps them inside it, and
    // restore drops the clip before the picture is drawn.
    p.save();
    p.setClipRect(r);
    // The shade comes from the parity of column plus row, counted from r's corner, so every rect
    // starts with the lighter grey: the cell at (0, 0) gives 0 % 2, which picks 100.
    const int cell = 16;
    // QRect's bottom() and right() are inclusive, hence the + 1.
    for (int y = r.top(); y < r.bottom() + 1; y += cell)
        for (int x = r.left(); x < r.right() + 1; x += cell)
            p.fillRect(x, y, cell, cell, ((x - r.left()) / cell + (y - r.top()) / cell) % 2 ? QColor(70, 70, 70)
                                                                                             : QColor(100, 100, 100));
    p.restore();
}

void PlaceOnChecker(QPainter &p, const QRect &r, const QImage &img)
{
    Checker(p, r);
    // drawImage into r scales the picture to r's size, for example a full-size button down to 42 x
    // 42.
    p.drawImage(r, img);
}

// The main window at its design size (1019 x 606 board view over a
// 1280 x 720 background), composed the way the window composes it, with the
// pictures of one texture set.
QImage PaintScene(int width, int height, const TexturePainters &set)
{
    QImage scene(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scene);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background is painted at its own BackgroundWidth x BackgroundHeight and then stretched
    // over the whole scene rect.
    p.drawImage(scene.rect(), set.background(BackgroundWidth, BackgroundHeight));
    // The title strip.
    p.fillRect(QRect(0, 0, width, 40), QColor(0, 0, 0, 170));

    const int side = 506;
    // At width 1280 the 506-pixel board's left edge is (1280 - 506) / 2 + 10 = 397, and its top is
    // 60.
    const QRect board((width - side) / 2 + 10, 60, side, side);
    p.drawImage(board, set.board(BoardSide));
    const QImage sphere = set.cell(CellSide, false);
    const QImage hovered = set.cell(CellSide, true);
    const QImage x = set.block(CellSide, Mark::X);
    const QImage o = set.block(CellSide, Mark::O);
    const int cell = 146;
    // Row-major, left to right: X, empty, hovered empty in the top row, O in the centre, and X and
    // O in the corners of the bottom row.
    const QImage *contents[9] = {&x, &sphere, &hovered, &sphere, &o, &sphere, &x, &sphere, &o};
    for (int i = 0; i < 9; ++i) {
        // Cell centres sit at one sixth, one half and five sixths of the board. For i = 4: cx =
        // 397 + 84 + 168 = 649 and cy = 60 + 84 + 168 = 312.
        const int cx = board.left() + side / 6 + side * (i % 3) / 3;
        const int cy = board.top() + side / 6 + side * (i / 3) / 3;
        p.drawImage(QRect(cx - cell / 2, cy - cell / 2, cell, cell), *contents[i]);
    }
    // The button bar with the menu open and the pointer over button 5.
    const ButtonIcon bar[8] = {ButtonIcon::Less, ButtonIcon::Reload, ButtonIcon::Settings, ButtonIcon::About,
                               ButtonIcon::Robot, ButtonIcon::Hint, ButtonIcon::Auto, ButtonIcon::AI2};
    // The first button sits at x 45. Each step adds 42 plus a gap of 30 after the first button and
    // 10 after the others. At height 720 the top is 673, so the bar ends at 715.
    int left = 20 + 25;
    const int top = height - 52 + 5;
    for (int j = 0; j < 8; ++j) {
        const QRect r(left, top, 42, 42);
        p.drawImage(r, set.button(ButtonSide, bar[j]));
        // Index 5 is Hint; it gets a translucent aquamarine wash as the hovered button.
        if (j == 5) p.fillRect(r, QColor(127, 255, 212, 75));
        left += 42 + (j == 0 ? 30 : 10);
    }
    return scene;
}

// The high-contrast set below the default one: its window scene, then its
// cells at full size and its buttons at half and at the window's size.
void PaintHighContrastSet(QPainter &p, int top)
{
    const TexturePainters set = HighContrastTexturePainters();
    // The high-contrast scene fills the left; its pieces start at x 1320, just right of the
    // 1280-wide scene plus margins.
    p.drawImage(20, top, PaintScene(1280, 720, set));
    int x = 1320;
    for (const QImage &cell : {set.cell(CellSide, false), set.cell(CellSide, true), set.block(CellSide, Mark::X),
                               set.block(CellSide, Mark::O)}) {
        PlaceOnChecker(p, QRect(x, top, CellSide, CellSide), cell);
        x += CellSide + 20;
    }
    for (int size : {ButtonSide / 2, 42}) {
        x = 1320;
        // Two rows under the cells: the half-size buttons start at top + CellSide + 20, and the
        // 42-pixel ones start a further ButtonSide / 2 + 20 lower.
        const int y = top + CellSide + 20 + (size == 42 ? ButtonSide / 2 + 20 : 0);
        // Walks the enumerators numbered 0 through AI3. Each is painted at ButtonSide and scaled
        // down to the row's size.
        for (int i = 0; i <= static_cast<int>(ButtonIcon::AI3); ++i) {
            PlaceOnChecker(p, QRect(x, y, size, size), set.button(ButtonSide, static_cast<ButtonIcon>(i)));
            x += size + 12;
        }
    }
}

} // namespace

QImage PaintContactSheet()
{
    QImage sheet(2600, 2360, QImage::Format_ARGB32_Premultiplied);
    // A freshly constructed QImage holds undefined pixels, so the ground is filled before anything
    // is drawn.
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    p.drawImage(20, 20, PaintScene(1280, 720, DefaultTexturePainters()));
    // The board is painted at BoardSide and scaled into a 720 x 720 square beside the scene.
    p.drawImage(QRect(1320, 20, 720, 720), PaintGameBoard(BoardSide));

    int x = 20;
    for (const QImage &cell : {PaintHoloSphere(CellSide, false), PaintHoloSphere(CellSide, true),
                               PaintBlock(CellSide, Mark::X), PaintBlock(CellSide, Mark::O)}) {
        PlaceOnChecker(p, QRect(x, 760, CellSide, CellSide), cell);
        x += CellSide + 20;
    }
    // The 1620 x 1080 dialog background is shown at exactly half size, 810 x 540, which keeps its
    // 3:2 shape.
    p.drawImage(QRect(1320, 760, 810, 540), PaintDialogBackground(DialogBackgroundWidth, DialogBackgroundHeight));

    x = 20;
    for (int i = 0; i <= static_cast<int>(ButtonIcon::AI3); ++i) {
        PlaceOnChecker(p, QRect(x, 1320, ButtonSide, ButtonSide), PaintButton(ButtonSide, static_cast<ButtonIcon>(i)));
        x += ButtonSide + 16;
    }
    // The same buttons at the size the window shows them.
    x = 20;
    for (int i = 0; i <= static_cast<int>(ButtonIcon::AI3); ++i) {
        PlaceOnChecker(p, QRect(x, 1470, 42, 42), PaintButton(ButtonSide, static_cast<ButtonIcon>(i)));
        x += 42 + 10;
    }
    // The 512-pixel crown is shown at half size.
    PlaceOnChecker(p, QRect(2150, 760, 256, 256), PaintCrown(CrownSide));
    const QImage emblem = PaintEmblem(EmblemSide);
    PlaceOnChecker(p, QRect(2150, 1040, EmblemSide, EmblemSide), emblem);
    // The same emblem at three times its size (195 pixels), starting 20 pixels right of the
    // native-size copy, which ends at x 2215.
    PlaceOnChecker(p, QRect(2235, 1040, EmblemSide * 3, EmblemSide * 3), emblem);
    PaintHighContrastSet(p, 1620);
    return sheet;
}

} // namespace AssetGen
