// What the player learns from, in the real window: the review of a game
// stepped through and left (from the end-of-game dialog and with v), the
// outcome letters on the board and what a screen reader hears of them, the
// game copied and pasted through the clipboard, and the record cleared from
// the settings dialog.

#include "WindowFixture.h"

#include "dialogs/ConfirmUI.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "game/GameRecord.h"
#include "game/Transcript.h"
#include "tests/support/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

class ReviewInWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
    }

    // A key to whatever has the focus in the window (the window itself when
    // nothing has, as after a dialog on the offscreen platform), as the
    // keyboard sends it.
    void Key(int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form.get();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();
    }
    static std::string Text(const TContents &cells)
    {
        std::string text;
        for (const TContent cell : cells)
            text += cell == TContent::X ? 'X' : cell == TContent::O ? 'O' : '.';
        return text;
    }
    std::string BoardText() const { return Text(ContentsOf(Form->Game().Board)); }
    // What a screen reader is told a cell is.
    QString CellName(int cell) const
    {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&Form->DrawBox());
        return board->child(cell)->text(QAccessible::Name);
    }
    fs::path DataFolder() const
    {
        return fs::path(Scratch.filePath(QStringLiteral("data")).toStdString()) / "FerrowSoftware" / "Trisk";
    }
    static std::string FileText(const fs::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs Steps once the review is open: from inside its loop when the
    // end-of-game dialog opened it.
    void WhenReviewing(std::function<void()> Steps)
    {
        auto *poll = new QTimer(Form.get());
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, [this, poll, steps = std::move(Steps)] {
            if (!Form->Review().Active())
                return;
            poll->deleteLater();
            poll->stop();
            steps();
            // A failed step must not leave the dialog waiting for ever.
            Form->Review().Leave();
        });
        poll->start();
    }
};

// X at 0 and 1, O blocks at 2; X goes to 3 and O wins on 2-4-6. From the
// dialog the review opens on O's winning move; two steps back is O's block,
// and the step between is X's losing move, a mistake with a better cell.
// Escape brings the same dialog back; the game counts once, when it is left.
TEST_F(ReviewInWindowTest, ALostGameIsReviewedFromItsDialogAndCountedOnce)
{
    int dialogs = 0;
    QStringList summaries;
    Modals = std::make_unique<TModalAnswerer>([&](const QString &) { return ++dialogs == 1 ? mrReview : mrOk; });
    Modals->BeforeAnswer = [&](QWidget &dialog) {
        if (auto *win = qobject_cast<TWinForm *>(&dialog))
            summaries << win->ReviewLine->Caption();
    };
    struct TSeen {
        std::string Board;
        int32_t Moved = -1, Better = -1;
        TVerdict Verdict = TVerdict::vdNone;
        QString Line, Spoken;
    };
    std::vector<TSeen> seen;
    const auto look = [&] {
        const TGameReview &review = Form->Review();
        seen.push_back({Text(review.Position()), review.MovedCell(), review.BetterCell(), review.Verdict(),
                        review.Line(), Form->DrawBox().Spoken()});
    };
    bool gameUntouched = false;
    WhenReviewing([&] {
        look();
        Key(Qt::Key_Left);
        Key(Qt::Key_Left);
        look();
        Key(Qt::Key_Right);
        look();
        ClickCell(8); // no move while reviewing
        Key(Qt::Key_N, QStringLiteral("n"));
        gameUntouched = BoardText() == "XXOXO.O.." && !Form->Game().GameActive &&
                        Form->Game().Record == TGameRecord{} && Form->DrawBox().Banner().Text() ==
                                                                     QStringLiteral("Press Escape to leave the review.");
        Key(Qt::Key_Escape);
    });
    for (const int cell : {0, 1, 3})
        ClickCell(cell);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Board, "XXOXO.O..");
    EXPECT_EQ(seen[0].Line, QStringLiteral("Move 6 of 6 · O bottom left (computer) · best"));
    EXPECT_EQ(seen[1].Board, "XXO.O....") << "two moves earlier";
    EXPECT_EQ(seen[1].Spoken, QStringLiteral("Move 4 of 6, O, top right, chosen by the computer, best."));
    EXPECT_EQ(seen[2].Board, "XXOXO....");
    EXPECT_EQ(seen[2].Moved, 3);
    EXPECT_EQ(seen[2].Verdict, TVerdict::vdMistake);
    EXPECT_EQ(seen[2].Better, 6);
    EXPECT_EQ(seen[2].Line,
              QStringLiteral("Move 5 of 6 · X centre left · mistake: it let O win; bottom left would have held the draw"));
    EXPECT_TRUE(gameUntouched);

    // The dialog came back as it was, and its answer was acted on once.
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("O has won!"), QStringLiteral("O has won!")}));
    EXPECT_EQ(summaries.size(), 2);
    EXPECT_EQ(summaries.value(1), summaries.value(0));
    EXPECT_FALSE(Form->Review().Active());
    EXPECT_EQ(BoardText(), ".........") << "Play again";
    EXPECT_EQ(Form->Game().Record.Level(3), (TLevelRecord{0, 1, 0}));
}

// v reviews the game so far; Home and End reach either end and a step past
// them stays there; what would change the game waits, what leaves it alone
// acts; Escape returns to the game as it stood, still to be played.
TEST_F(ReviewInWindowTest, VReviewsTheGameSoFarAndEscapeReturnsToIt)
{
    Key(Qt::Key_V, QStringLiteral("v"));
    EXPECT_FALSE(Form->Review().Active());
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("There are no moves to review yet."));

    ClickCell(0); // O answers in the centre
    Form->setFocus();
    Key(Qt::Key_V, QStringLiteral("V"));
    ASSERT_TRUE(Form->Review().Active());
    EXPECT_EQ(Form->Review().Step(), 2u);
    Key(Qt::Key_Right);
    EXPECT_EQ(Form->Review().Step(), 2u) << "no step past the end";
    Key(Qt::Key_Home);
    EXPECT_EQ(Text(Form->Review().Position()), ".........");
    EXPECT_EQ(Form->Review().Line(), QStringLiteral("Before the first move · 2 moves"));
    EXPECT_EQ(CellName(4), QStringLiteral("Centre, empty")) << "the board as reviewed";
    Key(Qt::Key_Left);
    EXPECT_EQ(Form->Review().Step(), 0u);
    Key(Qt::Key_End);
    EXPECT_EQ(Form->Review().Step(), 2u);

    for (const auto &[key, text] : {std::pair{Qt::Key_A, QStringLiteral("a")}, {Qt::Key_H, QStringLiteral("h")},
                                    {Qt::Key_S, QStringLiteral("s")}}) {
        SCOPED_TRACE(text.toStdString());
        Key(key, text);
        EXPECT_EQ(BoardText(), "X...O....");
        EXPECT_EQ(Form->Game().HighlightedCell, -1);
        EXPECT_FALSE(fs::exists(DataFolder() / "game.dat"));
    }
    Form->DrawBox().PressCell(8); // as a screen reader presses a cell
    EXPECT_EQ(BoardText(), "X...O....");
    Key(Qt::Key_C, QString(), Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(Form->Game().Transcript()))
        << "a copy leaves the game alone";

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->Review().Active());
    EXPECT_FALSE(Form->Fullscreen()) << "Escape left the review only";
    EXPECT_EQ(CellName(4), QStringLiteral("Centre, O"));
    ClickCell(8);
    EXPECT_EQ(Form->Game().Board[8].Content, TContent::X) << "the game goes on";
}

// t shows on every empty cell what the side to move gets there: D on the
// empty board; for O after X's corner, L everywhere but the centre's D; W
// where a side can force a win. Each letter stands out from its badge by
// 4.5:1 at least, measured on the drawn board, and a screen reader hears
// the result with the cell. With hints off the banner says so and nothing
// shows; t again hides the letters.
TEST_F(ReviewInWindowTest, OutcomeLettersFollowTheGameAndCanBeRead)
{
    Form->Game().Options.PlayWithPC = false;
    const auto letters = [&] {
        ProcessPaints();
        QString shown;
        const TCellOutcomes outcomes = Form->Outcomes().Outcomes(ContentsOf(Form->Game().Board), Form->Game().CurrentTurn);
        const QImage board = Form->DrawBox().grab().toImage();
        for (int cell = 0; cell < 9; ++cell) {
            if (!outcomes[static_cast<std::size_t>(cell)]) {
                shown += QLatin1Char('.');
                continue;
            }
            shown += OutcomeLook(*outcomes[static_cast<std::size_t>(cell)]).Letter;
            // The middle of the badge: its colour and the letter's.
            const TRect r = Form->DrawBox().CellBounds(cell);
            const int side = r.Width() / 4;
            const QRect middle(r.Left + (r.Width() - side) / 2, r.Top + (r.Height() - side) / 2, side, side);
            const QRgb ground = ColoursByShare(board, middle).front().Colour;
            EXPECT_GE(ContrastRatio(ground, InkOf(board, middle)), 4.5) << "cell " << cell;
        }
        return shown;
    };

    Key(Qt::Key_T, QStringLiteral("t"));
    EXPECT_EQ(letters(), "DDDDDDDDD");
    EXPECT_EQ(CellName(4), QStringLiteral("Centre, empty, draws"));
    ClickCell(0);
    EXPECT_EQ(letters(), ".LLLDLLLL");
    EXPECT_EQ(CellName(1), QStringLiteral("Top centre, empty, loses"));
    ClickCell(1); // O takes a side: X can force a win
    EXPECT_EQ(letters(), "..DWWDWDD");

    Form->Game().Options.EnableHints = false;
    EXPECT_EQ(letters(), ".........");
    Key(Qt::Key_T, QStringLiteral("t"));
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Hints are disabled."));
    EXPECT_EQ(CellName(2), QStringLiteral("Top right, empty"));
    Form->Game().Options.EnableHints = true;
    EXPECT_NE(letters(), ".........") << "still on";
    Key(Qt::Key_T, QStringLiteral("t"));
    EXPECT_EQ(letters(), ".........");
}

} // namespace

namespace {

// Ctrl+C copies the game as text and Ctrl+V plays it back as a load: the
// same board and side to move, its moves to take back. Anything else in
// the clipboard changes nothing, on the board or in game.dat, and says so.
// A finished game opens in its review and is never counted, and "a" finds
// nothing to add to it.
TEST_F(ReviewInWindowTest, TheGameGoesThroughTheClipboardAndBackAsALoad)
{
    QClipboard &clipboard = *QGuiApplication::clipboard();
    for (const int cell : {0, 1}) // O answers in the centre, then blocks at the top right
        ClickCell(cell);
    ASSERT_EQ(BoardText(), "XXO.O....");
    Key(Qt::Key_C, QString(), Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("Trisk game\nX1 O5 X2 O3\nX X O\n. O .\n. . .\nX to move\n"));
    Form->Game().SaveGame();
    const std::string saved = FileText(DataFolder() / "game.dat");

    Form->Game().NewGame();
    Key(Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "XXO.O....");
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Game pasted."));
    Key(Qt::Key_Z, QString(), Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "XX..O...."); // pasted moves are nobody's: one at a time
    Key(Qt::Key_Y, QString(), Qt::ControlModifier);

    const QString tooLong = QString(MaxTranscriptBytes, QLatin1Char(' ')) + QStringLiteral("Trisk game\nX1\n");
    for (const QString &text : {QString(), QStringLiteral("hello"), QStringLiteral("Trisk game\nX1 X2\n"),
                                QStringLiteral("Trisk game\nX1 O1\n"), tooLong,
                                QStringLiteral("Trisk game\nX1 O2 X3 O4 X5 O6 X7 O8 X9 O1\n")}) {
        SCOPED_TRACE(text.left(40).toStdString());
        clipboard.setText(text);
        Form->DrawBox().Banner().ShowNotification(QString());
        Key(Qt::Key_V, QString(), Qt::ControlModifier);
        EXPECT_EQ(BoardText(), "XXO.O....");
        EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("The clipboard holds no Trisk game."));
        EXPECT_EQ(FileText(DataFolder() / "game.dat"), saved);
    }

    clipboard.setText(QStringLiteral("Trisk game\nX1 O4 X2 O5 X3\n"));
    Key(Qt::Key_V, QString(), Qt::ControlModifier);
    ASSERT_TRUE(Form->Review().Active());
    EXPECT_EQ(Form->Review().Step(), 5u);
    Key(Qt::Key_Escape);
    EXPECT_EQ(BoardText(), "XXXOO....");
    Key(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(BoardText(), "XXXOO....");
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("This game is over: n starts a new one."));
    EXPECT_TRUE(Modals->Titles.isEmpty()) << "no end-of-game dialog for a pasted game";
    EXPECT_EQ(Form->Game().Record, TGameRecord{});
    EXPECT_FALSE(fs::exists(DataFolder() / "record.ini"));
}

// "Clear record" asks first. "Keep" changes nothing; "Clear" writes zeros
// to record.ini and the settings' record line shows them; a record.ini that
// cannot be replaced is told in the error dialog, and the record stays as
// it was, in the window and on disk.
TEST_F(ReviewInWindowTest, ClearingTheRecordAsksFirstAndLosesNothingWhenItCannotWrite)
{
    const TGameRecord played = [] {
        TGameRecord record;
        record.Levels[3] = {3, 1, 5};
        return record;
    }();
    const QString playedLine = QStringLiteral("Hard — you 3 · computer 1 · draws 5");
    struct TCase {
        const char *Name;
        TModalResult Answer;
        bool FolderInTheWay;
        bool Cleared;
    };
    for (const TCase &c : {TCase{"keep", mrCancel, false, false}, TCase{"cannot write", mrOk, true, false},
                           TCase{"clear", mrOk, false, true}}) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        Form->Game().Record = played;
        std::string before;
        if (c.FolderInTheWay) {
            fs::create_directory(DataFolder() / "record.ini");
        } else {
            SaveRecordFile(DataFolder().string() + "/", played);
            before = FileText(DataFolder() / "record.ini");
        }
        QStringList lines;
        Modals = std::make_unique<TModalAnswerer>(
            [&](const QString &title) { return title == QStringLiteral("Clear record") ? c.Answer : mrOk; });
        Modals->BeforeAnswer = [&](QWidget &dialog) {
            if (auto *settings = qobject_cast<TSettingsForm *>(&dialog)) {
                lines << settings->RecordLine->Caption();
                settings->CButton4Click();
                lines << settings->RecordLine->Caption();
            }
        };
        Form->OpenSettings();

        QStringList titles{QStringLiteral("Settings"), QStringLiteral("Clear record")};
        if (c.FolderInTheWay) {
            titles << QStringLiteral("Record error");
            EXPECT_EQ(Modals->Texts.value(1), QStringLiteral("Could not clear the record in %1. A folder is in the way.")
                                                  .arg(QString::fromStdString(DataFolder().string())));
            EXPECT_TRUE(fs::is_directory(DataFolder() / "record.ini"));
        }
        EXPECT_EQ(Modals->Titles, titles);
        EXPECT_EQ(Form->Game().Record, c.Cleared ? TGameRecord{} : played);
        EXPECT_EQ(lines, (QStringList{playedLine, c.Cleared ? QStringLiteral("Hard — you 0 · computer 0 · draws 0")
                                                            : playedLine}));
        if (!c.FolderInTheWay) {
            EXPECT_EQ(FileText(DataFolder() / "record.ini"), c.Cleared ? FormatRecord(TGameRecord{}) : before);
        }
    }
}

} // namespace
