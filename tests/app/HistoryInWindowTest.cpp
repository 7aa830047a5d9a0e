// Taking back and putting back with the keys of the real window, the record
// of results in the end-of-game dialog and between runs, and a damaged
// record met at start-up.

#include "WindowFixture.h"

#include "dialogs/WinUI.h"
#include "game/GameRecord.h"

#include <QApplication>
#include <QKeyEvent>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class HistoryInWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
    }

    // A key with Ctrl (and Shift) to whatever has the focus in the window.
    static void Chord(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
    }
    std::string BoardText() const
    {
        std::string text;
        for (const TCell &cell : Form->Game().Board)
            text += cell.Content == TContent::X ? 'X' : cell.Content == TContent::O ? 'O' : '.';
        return text;
    }
    fs::path DataFolder() const
    {
        return fs::path(Scratch.filePath(QStringLiteral("data")).toStdString()) / "FerrowSoftware" / "Trisk";
    }
};

TEST_F(HistoryInWindowTest, CtrlZTakesBackTheMoveAndTheReplyAndCtrlYPutsThemBack)
{
    Form->setFocus();
    ClickCell(0); // the hard level answers a corner in the centre
    ASSERT_EQ(BoardText(), "X...O....");

    Chord(Qt::Key_Z);
    EXPECT_EQ(BoardText(), ".........");
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    Chord(Qt::Key_Y);
    EXPECT_EQ(BoardText(), "X...O....");
    Chord(Qt::Key_Z);
    Chord(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(BoardText(), "X...O....") << "Ctrl+Shift+Z puts back as Ctrl+Y does";

    // The board shows it: the centre's O has gone from the picture.
    Chord(Qt::Key_Z);
    ProcessPaints();
    const TRect centre = Form->DrawBox().CellBounds(4);
    const QImage shot = Form->DrawBox().grab().toImage();
    EXPECT_EQ(shot.pixel(centre.Left + centre.Width() / 2, centre.Top + centre.Height() / 2),
              Form->Textures()[TTextureName::HoloSphere].Image().pixel(8, 8));

    Chord(Qt::Key_Z);
    EXPECT_EQ(Form->DrawBox().Banner().Text(), QStringLiteral("Nothing to take back."));
}

TEST_F(HistoryInWindowTest, ALostGameShowsTheRecordAndWhereItTurnedAndCtrlZReopensIt)
{
    QString record;
    QString turning;
    Modals->BeforeAnswer = [&](QWidget &dialog) {
        auto *win = qobject_cast<TWinForm *>(&dialog);
        ASSERT_NE(win, nullptr);
        record = win->RecordLine->Caption();
        turning = win->TurningLine->Caption();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QApplication::sendEvent(win->CButton1, &press); // the focus is on a button
    };
    // X at 0 and 1, O blocks at 2; X goes to 3 and O wins on 2-4-6.
    for (const int cell : {0, 1, 3})
        ClickCell(cell);

    EXPECT_EQ(Modals->Titles, QStringList{QStringLiteral("O has won!")});
    EXPECT_EQ(record, QStringLiteral("Hard — you 0 · computer 1 · draws 0"));
    EXPECT_EQ(turning, QStringLiteral("Centre left let O win; bottom left would have held the draw."));
    // Back before the losing move, with X to move, and nothing counted.
    EXPECT_EQ(BoardText(), "XXO.O....");
    EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
    EXPECT_TRUE(Form->Game().GameActive);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Game().Record, TGameRecord{});
    EXPECT_FALSE(fs::exists(DataFolder() / "record.ini"));
}

TEST_F(HistoryInWindowTest, TheRecordOutlivesTheProgram)
{
    Form->Game().Options.PlayWithPC = false;
    for (const int cell : {0, 3, 1, 4, 2}) // X wins the top row; "Play again"
        ClickCell(cell);
    EXPECT_EQ(Form->Game().Record.People.XWins, 1u);

    Form.reset();
    StartWindow();
    EXPECT_EQ(Form->Game().Record.People.XWins, 1u);
    EXPECT_FALSE(Form->DrawBox().Banner().Shown());
}

TEST_F(HistoryInWindowTest, ADamagedRecordAtStartIsMovedAsideAndTheBannerSaysSo)
{
    Form.reset();
    fs::create_directories(DataFolder());
    std::ofstream(DataFolder() / "record.ini", std::ios::binary) << "\x01\x02 not a record";
    StartWindow();
    EXPECT_TRUE(fs::exists(DataFolder() / "record.ini.damaged"));
    EXPECT_FALSE(fs::exists(DataFolder() / "record.ini"));
    EXPECT_EQ(Form->DrawBox().Banner().Text(),
              QStringLiteral("The record could not be read and starts afresh. The old file was kept beside it."));
    EXPECT_TRUE(Form->DrawBox().Banner().Shown());
    EXPECT_TRUE(Modals->Titles.isEmpty()) << "no dialog: the game goes on";
}

} // namespace
