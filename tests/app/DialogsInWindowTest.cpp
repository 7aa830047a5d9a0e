// The dialogs as the running window opens them: the error dialog and its
// closing sound, a dialog over another, the end-of-game headings, the
// credits, the keys card, the pointer after a dialog has gone, and the
// platform's report of what no handler caught.

#include "WindowFixture.h"

#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "dialogs/KeysUI.h"
#include "dialogs/WinUI.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DialogsInWindowTest : public WindowTest {
public:
    // For the cases' own steps.
    using WindowTest::ClickCell;

    void Press(const char *key)
    {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(Form.get(), &event);
    }


    // Puts the pointer over a cell the way the window system does, without
    // any move reaching the board now (a modal dialog blocks the window).
    void RestPointerOver(int cell)
    {
        const TPoint p = CellCentre(cell);
        QCursor::setPos(Form->DrawBox().mapToGlobal(QPoint(p.X, p.Y)));
        QCoreApplication::processEvents();
    }

    void OpenCredits() { Form->OpenCredits(); }

    int DialogsAlive() const
    {
        return static_cast<int>(Form->findChildren<TDialogFrame *>().size());
    }
};

} // namespace

// Each report is a dialog of its own, freed once closed, and each closing is
// followed by "close_menu.wav" (not before).
TEST_F(DialogsInWindowTest, TwoErrorsInSequenceEachCloseWithTheSound)
{
    StartWindow();
    std::vector<int> soundsWhenShown;
    Modals->BeforeAnswer = [&](QWidget &) { soundsWhenShown.push_back(static_cast<int>(Sounds->Started.size())); };

    Form->MakeError(QStringLiteral("First"), QStringLiteral("One thing went wrong."));
    EXPECT_EQ(DialogsAlive(), 0);
    Form->MakeError(QStringLiteral("Second"), QStringLiteral("Another thing went wrong."));

    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_EQ(Modals->Texts,
              (QStringList{QStringLiteral("One thing went wrong."), QStringLiteral("Another thing went wrong.")}));
    EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("close_menu.wav"), QStringLiteral("close_menu.wav")}));
    EXPECT_EQ(soundsWhenShown, (std::vector<int>{0, 1}));
    EXPECT_EQ(DialogsAlive(), 0);
}

// An error reported while another dialog is open shows above it; the first
// dialog goes on once the error is closed.
TEST_F(DialogsInWindowTest, AnErrorOpensOverAnotherDialog)
{
    StartWindow();
    bool creditsShownBelow = false;
    Modals->BeforeAnswer = [&](QWidget &dialog) {
        if (qobject_cast<TAboutForm *>(&dialog))
            Form->MakeError(QStringLiteral("Eroare texturi"), QStringLiteral("Texturile nu au putut fi încărcate"));
        else if (qobject_cast<TErrorForm *>(&dialog))
            if (const auto *credits = Form->findChild<TAboutForm *>())
                creditsShownBelow = credits->isVisible() && QApplication::activeModalWidget() == &dialog;
    };
    Form->OpenCredits();
    EXPECT_TRUE(creditsShownBelow);
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("Credits"), QStringLiteral("Eroare texturi")}));
    EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("close_menu.wav"), QStringLiteral("close_menu.wav")}));
    EXPECT_EQ(DialogsAlive(), 0);
}

TEST_F(DialogsInWindowTest, CreditsAreBuiltAfreshForEachOpening)
{
    StartWindow();
    Form->OpenCredits();
    EXPECT_EQ(DialogsAlive(), 0);
    Form->OpenCredits();
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("Credits"), QStringLiteral("Credits")}));
    EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("close_menu.wav"), QStringLiteral("close_menu.wav")}));
    EXPECT_EQ(DialogsAlive(), 0);
}

// F1 brings up the keys card wherever the keyboard is (the window, the
// board, the bar), Escape puts it away, and the closing sound follows.
TEST_F(DialogsInWindowTest, F1OpensTheKeysCardFromAnywhereAndEscapeClosesIt)
{
    StartWindow();
    Modals.reset(); // the card is answered here, with its key
    for (QWidget *part : {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(&Form->DrawBox()),
                          static_cast<QWidget *>(&Form->ButtonBox())}) {
        SCOPED_TRACE(part->objectName().toStdString());
        Sounds->Started.clear();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *card = qobject_cast<TKeysForm *>(QApplication::activeModalWidget());
            ASSERT_NE(card, nullptr) << "the keys card is the modal window";
            shown = card->isVisible();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(card->focusWidget(), &escape);
            if (card->ModalResult() != mrOk) {
                ADD_FAILURE() << "Escape left the card open";
                card->Close();
            }
        });
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(part, &f1);
        EXPECT_TRUE(shown);
        EXPECT_EQ(DialogsAlive(), 0);
        EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("close_menu.wav")});
    }
}

// The end-of-game dialog's heading names the winner; "Play again" gives an
// empty board with X to move.
TEST_F(DialogsInWindowTest, EndOfGameHeadingPerWinner)
{
    struct TCase {
        std::vector<int> Moves; // X first, then turn about
        QString Title;
    };
    const TCase cases[] = {
        {{0, 3, 1, 4, 2}, QStringLiteral("X has won!")},
        {{0, 3, 1, 4, 8, 5}, QStringLiteral("O has won!")},
        {{0, 1, 2, 4, 3, 5, 7, 6, 8}, QStringLiteral("It's a Draw!")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Title.toStdString());
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        bool crown = false;
        Modals->BeforeAnswer = [&](QWidget &dialog) {
            if (auto *win = qobject_cast<TWinForm *>(&dialog))
                crown = win->CImage1->Picture().Width() == 512;
        };
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        for (int cell : c.Moves)
            ClickCell(cell);
        EXPECT_EQ(Modals->Titles, QStringList{c.Title});
        EXPECT_TRUE(crown);
        EXPECT_TRUE(Form->Game().BoardEmpty());
        EXPECT_EQ(Form->Game().CurrentTurn, TContent::X);
        EXPECT_EQ(DialogsAlive(), 0);
        Form.reset();
    }
}

// The board learns where the pointer is only from its moves. With the
// pointer resting over a cell as a dialog closes, the next click there,
// without any move, places the mark in that cell.
TEST_F(DialogsInWindowTest, TheFirstClickAfterADialogActsOnTheCellUnderThePointer)
{
    struct TCase {
        const char *Name;
        std::function<void(DialogsInWindowTest &)> OpenDialog;
    };
    const TCase cases[] = {
        // The winning click was over cell 2; "Play again" is pressed with the pointer over cell 4.
        {"end of game", [](DialogsInWindowTest &t) { for (int cell : {0, 3, 1, 4, 2}) t.ClickCell(cell); }},
        // The credits opened from the bar, closed with the pointer over the board.
        {"credits", [](DialogsInWindowTest &t) { t.OpenCredits(); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        Modals->BeforeAnswer = [this](QWidget &) { RestPointerOver(4); };
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        c.OpenDialog(*this);
        ASSERT_EQ(Modals->Titles.size(), 1);
        ASSERT_TRUE(Form->Game().BoardEmpty());

        QCoreApplication::processEvents();
        EXPECT_EQ(Form->DrawBox().HoveredCell(), 4);
        const TPoint p = CellCentre(4);
        Release(Qt::LeftButton, p.X, p.Y);
        EXPECT_EQ(Form->Game().Board[4].Content, TContent::X);
        Form.reset();
    }
}

// What no handler catches is shown with its own text, and the window goes on.
TEST_F(DialogsInWindowTest, AnErrorNoHandlerCatchesIsReportedAndTheGameGoesOn)
{
    StartWindow();
    Form->Game().Options.PlayWithPC = false;
    Form->DrawBox().OnMouseDown = [](TMouseButton, Qt::KeyboardModifiers, int, int) {
        throw std::runtime_error("The board could not take the press.");
    };
    ClickCell(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(Modals->Reports, QStringList{QStringLiteral("The board could not take the press.")});
    EXPECT_EQ(Modals->Titles, QStringList{QStringLiteral("Trisk")});

    Form->DrawBox().OnMouseDown = [this](TMouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        Form->DrawBox().DrawBoxMouseDown(b, s, x, y);
    };
    // The mark goes in on the release, which the failed press did not stop:
    // X took the centre, so the next click places O.
    EXPECT_EQ(Form->Game().Board[4].Content, TContent::X);
    ClickCell(0);
    EXPECT_EQ(Form->Game().Board[0].Content, TContent::O);
    EXPECT_TRUE(Form->isVisible());
}

// A saved game the game cannot read is told in the program's own dialog,
// naming the data folder as the system spells its path.
TEST_F(DialogsInWindowTest, AnUnreadableSavedGameNamesItsFolderByItsNativePath)
{
    const fs::path folder = fs::path(Scratch.path().toStdString()) / "data" / "FerrowSoftware" / "Trisk";
    fs::create_directories(folder / "game.dat");
    StartWindow();
    Press("l");
    EXPECT_TRUE(Modals->Reports.isEmpty()) << "no system box";
    ASSERT_EQ(Modals->Texts.size(), 1);
    const QString native = QDir::toNativeSeparators(QString::fromStdString(folder.string()));
    EXPECT_EQ(Modals->Texts[0], QStringLiteral("Could not load the game from %1. A folder is in the way.").arg(native));
#ifndef _WIN32
    EXPECT_FALSE(Modals->Texts[0].contains(QLatin1Char('\\')));
#endif
}

// A double click on "Play again": the first click's release closes the
// dialog and starts a new game; the second click, landing on the board under
// the button (cell 8), places nothing. A click there once the double-click
// time has passed, or one away from the button, plays as ever.
TEST_F(DialogsInWindowTest, ADoubleClickOnPlayAgainLeavesTheNewBoardEmpty)
{
    struct TCase {
        const char *Name;
        quint64 After; // ms after the closing release
        QPoint Shift;  // from where it was
        bool Places;
    };
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const TCase cases[] = {
        {"the second half of a double click", quint64(interval), QPoint(2, -1), false},
        {"a click after the double-click time", quint64(interval) + 1, QPoint(0, 0), true},
        {"a click away from the button", 0, QPoint(0, 40), true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
        QPoint playAgain;
        Modals->BeforeAnswer = [&](QWidget &dialog) {
            if (auto *win = qobject_cast<TWinForm *>(&dialog))
                playAgain = win->CButton1->mapToGlobal(win->CButton1->rect().center());
        };
        StartWindow();
        Form->Game().Options.PlayWithPC = false;
        for (int cell : {0, 3, 1, 4, 2})
            ClickCell(cell);
        ASSERT_TRUE(Form->Game().BoardEmpty()) << "a new game";

        // The dialog's button was released at time 0 (the answerer's events).
        const QPoint at = Form->DrawBox().mapFromGlobal(playAgain + c.Shift);
        MoveTo(at.x(), at.y());
        ASSERT_NE(Form->DrawBox().HoveredCell(), -1);
        const QPointF global = Form->DrawBox().mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        press.setTimestamp(c.After);
        QApplication::sendEvent(&Form->DrawBox(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        release.setTimestamp(c.After + 80);
        QApplication::sendEvent(&Form->DrawBox(), &release);
        EXPECT_EQ(!Form->Game().BoardEmpty(), c.Places);

        // Whatever the first, the next click plays.
        const TPoint centre = CellCentre(7);
        Click(centre.X, centre.Y);
        EXPECT_NE(Form->Game().Board[7].Content, TContent::Empty);
        Form.reset();
    }
}

// A close whose settings cannot be written shows "Settings error", and the
// dialog stays until it is answered: a key the player still holds from
// before (the Return that answered the dialog before, repeating) answers
// nothing, however it comes, and the window closes only after the answer.
TEST_F(DialogsInWindowTest, TheSettingsErrorStaysUntilItIsAnswered)
{
    StartWindow();
    // A folder where settings.ini belongs: the write fails.
    const fs::path settings = fs::path(Scratch.filePath(QStringLiteral("data")).toStdString()) / "FerrowSoftware" /
                              "Trisk" / "settings.ini";
    fs::create_directories(settings);
    Modals.reset(); // answered here, by hand

    struct TStaleKey {
        const char *Name;
        int Key;
        QString Text;
        bool Flagged; // a repeat Qt saw as one; else a release and a press at one time
    };
    const TStaleKey keys[] = {
        {"a repeating Return", Qt::Key_Return, QStringLiteral("\r"), true},
        {"a Return repeating unflagged", Qt::Key_Return, QStringLiteral("\r"), false},
        {"a repeating Escape", Qt::Key_Escape, QStringLiteral("\x1b"), true},
    };
    quint64 time = 1000;
    for (const TStaleKey &stale : keys) {
        SCOPED_TRACE(stale.Name);
        Form->show();
        bool stayed = false;
        QString title;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TErrorForm *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->Caption();
            QWidget *focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
            for (int i = 0; i < 5; ++i, time += 40) {
                if (!stale.Flagged) {
                    QKeyEvent release(QEvent::KeyRelease, stale.Key, Qt::NoModifier, stale.Text);
                    release.setTimestamp(time);
                    QApplication::sendEvent(focus, &release);
                }
                QKeyEvent repeat(QEvent::KeyPress, stale.Key, Qt::NoModifier, stale.Text, stale.Flagged);
                repeat.setTimestamp(time);
                QApplication::sendEvent(focus, &repeat);
                QCoreApplication::processEvents();
            }
            stayed = dialog->ModalResult() == mrNone && QApplication::activeModalWidget() == dialog;
            // The player reads it, lets go of the key and presses Return.
            QKeyEvent release(QEvent::KeyRelease, stale.Key, Qt::NoModifier, stale.Text);
            release.setTimestamp(time++);
            QApplication::sendEvent(focus, &release);
            QKeyEvent answer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            answer.setTimestamp(time += 200);
            QApplication::sendEvent(focus, &answer);
            if (dialog->ModalResult() != mrOk) {
                ADD_FAILURE() << "a fresh Return did not answer it";
                dialog->Close();
            }
        });
        Form->close();
        EXPECT_EQ(title, QStringLiteral("Settings error"));
        EXPECT_TRUE(stayed) << "the dialog is still up after the held key";
        EXPECT_FALSE(Form->isVisible()) << "the window closes once the dialog is answered";
        EXPECT_TRUE(fs::is_directory(settings));
    }
}
