// Pointer and keys on the board view: what gets rebuilt and repainted, and
// how a release becomes a move.

#include "WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>

// Takes the board's render count and the view's paint count, then moves the pointer; moves inside
// cell 0 must add neither, while crossing into cell 1 adds exactly one of each.
TEST_F(WindowTest, PointerMovesRebuildThePictureOnlyWhenTheHoveredCellChanges)
{
    StartWindow();
    const TPoint c0 = CellCentre(0);
    const TPoint c1 = CellCentre(1);
    MoveTo(c0.X, c0.Y);
    // Flushes the paints queued by the first hover, so the counts read next start from a settled
    // view.
    ProcessPaints();
    ASSERT_EQ(Form->DrawBox().HoveredCell(), 0);
    EXPECT_EQ(Form->DrawBox().Cursor(), TCursor::crDrag);

    const int renders = Form->DrawBox().BoardRenders();
    const int paints = BoardPaints->Count;
    // Twenty diagonal offsets from cell 0's centre, each still inside that cell, so HoveredCell
    // never changes and nothing may be rebuilt or repainted.
    for (int d = 1; d <= 20; ++d) // wandering inside cell 0
        MoveTo(c0.X + d, c0.Y - d);
    ProcessPaints();
    EXPECT_EQ(Form->DrawBox().BoardRenders(), renders);
    EXPECT_EQ(BoardPaints->Count, paints);

    MoveTo(c1.X, c1.Y); // into cell 1
    ProcessPaints();
    EXPECT_EQ(Form->DrawBox().HoveredCell(), 1);
    EXPECT_EQ(Form->DrawBox().BoardRenders(), renders + 1);
    EXPECT_EQ(BoardPaints->Count, paints + 1);

    // Five pixels left of the board's edge lies off every cell. Hover and cursor are read from
    // state, so no paint flush is needed here.
    MoveTo(Form->DrawBox().BoardRect().Left - 5, 5); // off the board
    EXPECT_EQ(Form->DrawBox().HoveredCell(), -1);
    EXPECT_EQ(Form->DrawBox().Cursor(), TCursor::crDefault);
}

TEST_F(WindowTest, HoveredEmptyCellShowsTheActiveSphere)
{
    // Every texture gets one dark colour, then only the active sphere is overwritten with magenta.
    // The pixel at cell 4's centre then tells which picture is drawn there.
    WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets")), qRgb(10, 20, 30));
    QImage active(16, 16, QImage::Format_ARGB32);
    active.fill(qRgb(200, 0, 200));
    ASSERT_TRUE(active.save(Scratch.filePath(QStringLiteral("Assets/holo_sphere_active.png"))));
    StartWindow();
    const TPoint c4 = CellCentre(4);
    // Cell 4's centre is in window coordinates; subtracting the board rectangle's left and top
    // turns it into a pixel of the board bitmap.
    const auto pixelAtCell4 = [&] {
        return QColor(Form->DrawBox().BoardBitmap().ToImage().pixel(c4.X - Form->DrawBox().BoardRect().Left, c4.Y - Form->DrawBox().BoardRect().Top))
            .rgb();
    };
    EXPECT_EQ(pixelAtCell4(), qRgb(10, 20, 30));
    MoveTo(c4.X, c4.Y);
    // Read straight from the bitmap with no paint flush, so the hover itself must have rebuilt the
    // picture.
    EXPECT_EQ(pixelAtCell4(), qRgb(200, 0, 200));
}

TEST_F(WindowTest, ReleaseOfAnyButtonPlacesTheMarkAndTheComputerAnswers)
{
    // Each button gets a fresh window from StartWindow, so marks from the previous pass cannot
    // carry over.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        StartWindow();
        const TPoint c4 = CellCentre(4);
        MoveTo(c4.X, c4.Y);
        // After X takes cell 4 the computer answers at once: one O on the board, the turn back to
        // X, and click.wav as the first sound started.
        Release(button, c4.X, c4.Y);
        EXPECT_EQ(Form->Game().Board[4].Content, TContent::X);
        EXPECT_EQ(Form->Game().CellsOf(TContent::O).size(), 1u);
        EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
        ASSERT_FALSE(Sounds->Started.isEmpty());
        EXPECT_EQ(Sounds->Started.first(), QStringLiteral("click.wav"));
        // Cleared so the next button's pass checks only its own sounds.
        Sounds->Started.clear();
    }
}

TEST_F(WindowTest, OccupiedCellIsRefusedWithANotification)
{
    StartWindow();
    // With the computer off, the first click gives cell 2 to X and passes the turn to O; the
    // second click on the same cell is refused.
    Form->Game().Options.PlayWithPC = false;
    const TPoint c2 = CellCentre(2);
    Click(c2.X, c2.Y);
    Sounds->Started.clear();
    Click(c2.X, c2.Y);
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("You cannot place on that cell!"));
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 1000);
    // Only notif.wav is started, because the first click's sounds were cleared just before. The
    // turn stays with O and no O is placed.
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("notif.wav")});
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::O);
    EXPECT_EQ(Form->Game().CellsOf(TContent::O).size(), 0u);
}

TEST_F(WindowTest, FinishedGameOffersPlayAgainOrClose)
{
    struct Case {
        int answer;
        bool boardEmptyAfter;
        bool visibleAfter;
    };
    // A dialog closed any other way (here by the close command: it has no
    // button of result 2) counts as "Close".
    for (Case c : {Case{1, true, true}, Case{8, false, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.answer);
        // Replaced before StartWindow so the new window's dialogs go through it; it returns this
        // case's answer for any title.
        Modals = std::make_unique<TModalAnswerer>([&](const QString &) { return c.answer; });
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        // Clicks alternate X and O: X gets 0, 1 and 2 and O gets 3 and 4. The fifth click
        // completes the row and raises exactly one dialog.
        for (int cell : {0, 3, 1, 4, 2}) { // X takes the top row
            const TPoint p = CellCentre(cell);
            Click(p.X, p.Y);
        }
        EXPECT_EQ(Modals->Titles, QStringList{QStringLiteral("X has won!")});
        EXPECT_TRUE(Sounds->Started.contains(QStringLiteral("win.wav")));
        EXPECT_EQ(Form->Game().BoardEmpty(), c.boardEmptyAfter);
        EXPECT_EQ(Form->isVisible(), c.visibleAfter);
    }
}

// With Shift or Caps Lock a letter key comes as a capital: it acts the same.
TEST_F(WindowTest, LetterKeysActWithCapitalsToo)
{
    StartWindow();
    Form->Game().Options.PlayWithPC = false;
    const auto press = [&](const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The event carries no key code, only its text, so the window must act on the letter
        // itself.
        QKeyEvent event(QEvent::KeyPress, 0, modifiers, text);
        QApplication::sendEvent(Form.get(), &event);
    };
    press(QStringLiteral("A"), Qt::ShiftModifier); // the computer plays X
    EXPECT_EQ(Form->Game().CellsOf(TContent::X).size(), 1u);
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::O);
    press(QStringLiteral("N")); // Caps Lock: no modifier, a capital
    // "N" starts a new game: the board is emptied and X moves again.
    EXPECT_TRUE(Form->Game().BoardEmpty());
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    press(QStringLiteral("a"));
    press(QStringLiteral("R"));
    // "a" has the computer place X, and "R" empties the board again, so both cases of these
    // letters act.
    EXPECT_TRUE(Form->Game().BoardEmpty());
    press(QStringLiteral("H"));
    EXPECT_NE(Form->Game().HighlightedCell, -1);
    press(QStringLiteral("q"));
    press(QStringLiteral("Q"));
    // "q" and "Q" leave the board as "R" emptied it.
    EXPECT_TRUE(Form->Game().BoardEmpty()) << "other letters do nothing";
}

TEST_F(WindowTest, DebugOverlayNamesTheScaleAndTheSideToMove)
{
    // 0.594700686947988 is 606 / 1019. The side to move is written as 1 for X and 2 for O.
    EXPECT_EQ(DebugOverlayText(1019, 606, TContent::X), QStringLiteral("Scale 0.594700686947988, Turn: 1"));
    EXPECT_EQ(DebugOverlayText(1019, 606, TContent::O), QStringLiteral("Scale 0.594700686947988, Turn: 2"));

    // Outlines lie under the cell pictures: make the spheres see-through.
    QImage clear(16, 16, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // A fully transparent sphere lets the outline drawn beneath it show through at the cell's
    // edge.
    ASSERT_TRUE(clear.save(Scratch.filePath(QStringLiteral("Assets/holo_sphere.png"))));
    StartWindow();
    const QImage plain = Form->DrawBox().grab().toImage();
    Form->DrawBox().SetDebugMode(true);
    // Debug mode is switched on, then everything is redrawn, so the second grab shows the overlay.
    Form->RedrawAll();
    const QImage debug = Form->DrawBox().grab().toImage();
    // Red text background at the bottom left, lime cell outlines on the board.
    const auto redInTextStrip = [](const QImage &view) {
        int red = 0;
        // Scans the bottom 12 rows of the leftmost 200 columns, 2400 pixels. The debug grab needs
        // more than 500 pure red pixels there and the plain grab none.
        for (int y = view.height() - 12; y < view.height(); ++y)
            for (int x = 0; x < 200; ++x)
                red += QColor(view.pixel(x, y)).rgb() == qRgb(255, 0, 0);
        return red;
    };
    EXPECT_GT(redInTextStrip(debug), 500);
    EXPECT_EQ(redInTextStrip(plain), 0);
    // The line is written in the window's icon font: its letters and digits
    // must still show, white on the red.
    int white = 0;
    for (int y = debug.height() - 30; y < debug.height(); ++y)
        for (int x = 20; x < 400; ++x) {
            const QColor p(debug.pixel(x, y));
            // Counts near-white pixels in the bottom 30 rows, columns 20 to 399. More than 150
            // means the line's glyphs were actually drawn.
            white += p.red() > 200 && p.green() > 200 && p.blue() > 200;
        }
    EXPECT_GT(white, 150) << "the debug text is drawn blank";
    const TRect cell0 = Form->DrawBox().CellBounds(0);
    // Ten pixels below cell 0's top-left corner lies on its left outline, which must be pure lime.
    EXPECT_EQ(QColor(debug.pixel(cell0.Left, cell0.Top + 10)).rgb(), qRgb(0, 255, 0));
}

TEST_F(WindowTest, HintMarksTheStrongestMoveForAMoment)
{
    StartWindow();
    const auto press = [&](const char *key) {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(Form.get(), &event);
    };
    // With hints off, "h" only shows the banner and no cell is highlighted.
    Form->Game().Options.EnableHints = false;
    press("h");
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Hints are disabled."));
    EXPECT_EQ(Form->Game().HighlightedCell, -1);

    Form->Game().Options.EnableHints = true;
    // Difficulty 0 is set to show that hints ignore it. On the empty board the strongest move is
    // one of the corners 0, 2, 6 or 8.
    Form->Game().Options.Difficulty = 0; // hints always ask the strongest level
    press("h");
    const int32_t cell = Form->Game().HighlightedCell;
    EXPECT_TRUE(cell == 0 || cell == 2 || cell == 6 || cell == 8) << cell;
    EXPECT_TRUE(Form->DrawBox().ClearHighlight().Enabled());
    // The mark lies over the cell on the board picture: lime mixed in.
    const TRect r = Form->DrawBox().CellBounds(cell);
    // Three pixels inside the cell's top-left corner, moved into bitmap coordinates as in the
    // hover test. Green above 90 shows lime mixed in there.
    const QColor marked(Form->DrawBox().BoardBitmap().ToImage().pixel(r.Left + 3 - Form->DrawBox().BoardRect().Left,
                                                            r.Top + 3 - Form->DrawBox().BoardRect().Top));
    EXPECT_GT(marked.green(), 90);

    // Running the clear-highlight handler directly removes the mark and disables its timer. The
    // hint itself placed nothing on the board.
    Form->DrawBox().ClearHighlightTimer();
    EXPECT_EQ(Form->Game().HighlightedCell, -1);
    EXPECT_FALSE(Form->DrawBox().ClearHighlight().Enabled());
    EXPECT_TRUE(Form->Game().BoardEmpty());
}
