// One language at a time: the catalogue the system's language list chooses,
// the program's own words where none applies, and every text of every dialog,
// of the banner and of the title strip inside its box in each language.

#include "WindowFixture.h"

#include "app/GameReview.h"
#include "app/GameTexts.h"
#include "app/Languages.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/Error.h"
#include "dialogs/KeysUI.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "pack/visual/CheckBox.h"
#include "platform/Fonts.h"
#include "tests/dialogs/FormShot.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A text of the start-up whose English catalogue mends it.
QString RestoredText()
{
    return QCoreApplication::translate("TTextureSet",
                                       "The textures could not be loaded. The defaults have been restores");
}

TEST(Languages, TheSystemsListChoosesOneCatalogue)
{
    EXPECT_EQ(CatalogueLanguages(), (QStringList{QStringLiteral("en"), QStringLiteral("ro")}));
    struct Case {
        QStringList Languages;
        const char *Expected;
    };
    const Case cases[] = {
        {{QStringLiteral("C")}, "The textures could not be loaded. The defaults have been restores"},
        {{QStringLiteral("en-US"), QStringLiteral("en")}, "The textures could not be loaded. The defaults have been restored."},
        {{QStringLiteral("ro-RO"), QStringLiteral("ro")},
         "Texturile nu au putut fi încărcate. Au fost restabilite cele implicite."},
        // The first language with a catalogue wins; one without is passed by.
        {{QStringLiteral("de-DE"), QStringLiteral("ro")},
         "Texturile nu au putut fi încărcate. Au fost restabilite cele implicite."},
        {{QStringLiteral("de-DE")}, "The textures could not be loaded. The defaults have been restores"},
        {{}, "The textures could not be loaded. The defaults have been restores"},
        // The C locale keeps the program's own words even before English.
        {{QStringLiteral("C"), QStringLiteral("en-US")}, "The textures could not be loaded. The defaults have been restores"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Languages.join(QLatin1Char(',')).toStdString());
        const std::unique_ptr<QTranslator> translator = InstallTranslations(*qApp, c.Languages);
        EXPECT_EQ(RestoredText(), QString::fromUtf8(c.Expected));
    }
    EXPECT_EQ(RestoredText(), QStringLiteral("The textures could not be loaded. The defaults have been restores"))
        << "a catalogue goes with its translator";
}

// Keeps the computer player's explanations as the core words them.
class TExplanations : public TGameServices {
public:
    std::vector<TGameText> Posted;

    void ShowNotification(const TGameText &Text) override { Posted.push_back(Text); }
    void PlaySoundEffect(const std::string &) override {}
    void RedrawAll() override {}
    void RenderBoard() override {}
    void InvalidateBoard() override {}
    void MakeError(const TGameText &, const TGameText &) override {}
    void BoardNews(const TBoardNews &) override {}
    int ShowEndGameDialog(const TGameEnd &) override { return CloseResult; }
    void CloseMainWindow() override {}
};

void SetBoard(TGame &Game, const char *Cells)
{
    int marks = 0;
    for (std::size_t i = 0; i < CellCount; ++i) {
        Game.Board[i].Content = Cells[i] == 'X' ? TContent::X : Cells[i] == 'O' ? TContent::O : TContent::Empty;
        marks += Cells[i] == '.' ? 0 : 1;
    }
    Game.CurrentTurn = marks % 2 == 0 ? TContent::X : TContent::O;
}

// The computer's explanations come out whole in the player's language. The
// program's own words keep the cell's number; the catalogues name the cell
// by its place and the sides by their marks, word a hint as a hint and a
// cell chosen at random as no better than the others, and count in the
// right plural.
TEST(Languages, TheComputersExplanationsSayWhereAndWhyInPlainWords)
{
    TExplanations services;
    TGame game(services, 1u);
    game.Options.ShowCalculations = true;
    struct Case {
        const char *Name;
        const char *Board; // the side to move follows from the marks
        TChoicePurpose Purpose;
        const char *C, *English, *Romanian;
    };
    const Case cases[] = {
        {"a block", "XX..O....", TChoicePurpose::cpMove,
         "Calculated best move at 3. The reason: \"Found 1 win possibilities for the opponent.\"",
         "Best move: top right — it blocks X's line", "Cea mai bună mutare: dreapta sus — blochează linia lui X"},
        {"a hint, with every remark of the build rule", "X...O...X", TChoicePurpose::cpHint,
         "Calculated best move at 2. The reason: \"Found 4 build-able win moves, Removed corner vulnerability, Bonus "
         "counter-adversary\"",
         "Hint: top centre — of 4 cells that give O two in a line away from the risky corners, the one that also "
         "spoils a line X was building",
         "Indiciu: mijloc sus — din cele 4 căsuțe care îi dau lui O două într-o linie departe de colțurile riscante, "
         "cea care strică și o linie pe care o construia X"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetBoard(game, c.Board);
        services.Posted.clear();
        game.CalculateBestMove(game.CurrentTurn, TGame::HardestLevel, c.Purpose);
        ASSERT_EQ(services.Posted.size(), 1u);
        const TGameText &text = services.Posted.front();
        EXPECT_EQ(text.Render(), c.C);
        EXPECT_EQ(Translated(text).toStdString(), c.C) << "no catalogue: the program's own words";
        const auto english = InstallTranslations(*qApp, {QStringLiteral("en")});
        EXPECT_EQ(Translated(text), QString::fromUtf8(c.English));
        const auto romanian = InstallTranslations(*qApp, {QStringLiteral("ro")});
        EXPECT_EQ(Translated(text), QString::fromUtf8(c.Romanian));
    }

    // Counts in each language's plural forms.
    const auto wins = [](int count) {
        return TrCountText("TGame", "Found %n win chances").Counting(count).With(PlainText("X")).With(PlainText("O"));
    };
    EXPECT_EQ(wins(1).Render(), "Found 1 win chances") << "the program's own words stand as they are";
    const auto english = InstallTranslations(*qApp, {QStringLiteral("en")});
    EXPECT_EQ(Translated(wins(1)), QStringLiteral("it completes a line for X and wins"));
    EXPECT_EQ(Translated(wins(2)), QStringLiteral("it completes a line for X and wins (2 ways to win)"));
    const auto romanian = InstallTranslations(*qApp, {QStringLiteral("ro")});
    EXPECT_EQ(Translated(wins(2)), QStringLiteral("completează o linie pentru X și câștigă (2 moduri de a câștiga)"));
    EXPECT_EQ(Translated(wins(20)),
              QStringLiteral("completează o linie pentru X și câștigă (20 de moduri de a câștiga)"));
}

// Every explanation the computer can give, in every position of a game, at
// every level, for a move and for a hint: in English it names the cell by
// its place at the start, keeps none of the rules' inner words, and leaves
// no argument unfilled in either catalogue.
TEST(Languages, NoExplanationKeepsACellNumberOrTheRulesWords)
{
    TExplanations services;
    TGame game(services, 7u);
    game.Options.ShowCalculations = true;
    struct TExplained {
        int32_t Cell;
        TChoicePurpose Purpose;
        TGameText Text;
    };
    // One of each, by the program's own words and the side that moved.
    std::map<std::string, TExplained> explained;
    std::set<TContents> positions;
    const std::function<void()> visit = [&] {
        if (game.CheckWinner() != TContent::Empty || game.BoardFull())
            return;
        if (!positions.insert(ContentsOf(game.Board)).second)
            return;
        for (const uint8_t level : {0, 1, 2, 3})
            for (const TChoicePurpose purpose : {TChoicePurpose::cpMove, TChoicePurpose::cpHint}) {
                services.Posted.clear();
                const int32_t cell = game.CalculateBestMove(game.CurrentTurn, level, purpose);
                ASSERT_EQ(services.Posted.size(), 1u);
                const std::string key = services.Posted.front().Render() +
                                        (purpose == TChoicePurpose::cpHint ? "h" : "m") +
                                        (game.CurrentTurn == TContent::X ? "X" : "O");
                explained.emplace(key, TExplained{cell, purpose, services.Posted.front()});
            }
        for (std::size_t i = 0; i < CellCount; ++i) {
            if (game.Board[i].Content != TContent::Empty)
                continue;
            const TContent turn = game.CurrentTurn;
            game.Board[i].Content = turn;
            game.CurrentTurn = Opponent(turn);
            visit();
            game.Board[i].Content = TContent::Empty;
            game.CurrentTurn = turn;
        }
    };
    visit();
    EXPECT_GT(explained.size(), 100u) << "the sweep saw the rules' many reasons";

    const QRegularExpression innerWords(QStringLiteral("margin|build-able|counter-adversary|adversary|Found|"
                                                       "Calculated|possibilit"));
    for (const char *language : {"en", "ro"}) {
        const auto catalogue = InstallTranslations(*qApp, {QString::fromLatin1(language)});
        for (const auto &[key, e] : explained) {
            const QString said = Translated(e.Text);
            EXPECT_FALSE(said.contains(QLatin1Char('%'))) << said.toStdString();
            if (std::string(language) != "en")
                continue;
            const QString place = CellPlaceName(e.Cell).toLower();
            const QString head = e.Purpose == TChoicePurpose::cpHint ? QStringLiteral("Hint: ") + place
                                                                     : QStringLiteral("move: ") + place;
            EXPECT_TRUE(said.startsWith(head) || said.startsWith(QStringLiteral("Best ") + head) ||
                        said.startsWith(QStringLiteral("No better ") + head))
                << said.toStdString();
            EXPECT_FALSE(innerWords.match(said).hasMatch()) << said.toStdString();
        }
    }
}

struct TLanguage {
    const char *Name;
    QStringList Languages;
};
const TLanguage Languages[] = {
    {"C", {QStringLiteral("C")}},
    {"English", {QStringLiteral("en-US")}},
    {"Romanian", {QStringLiteral("ro-RO")}},
};

bool Bright(QRgb pixel)
{
    return qGray(pixel) > 200;
}

// Whether any bright pixel (a white caption) lies in the columns from x on,
// between the rows top and bottom.
bool BrightColumns(const QImage &shot, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Bright(shot.pixel(x, y)))
                return true;
    return false;
}

class LanguagesTest : public WindowTest {
protected:
    // Every label's text, as its font measures it, inside the label, and the
    // label inside the dialog's picture; a caption in a button or check box
    // ends short of its edges.
    static void ExpectTextsFit(TForm &form, const char *what)
    {
        SCOPED_TRACE(what);
        const QRect inside(TDialogFrame::BackgroundInset, TDialogFrame::BackgroundInset,
                           form.width() - 2 * TDialogFrame::BackgroundInset,
                           form.height() - 2 * TDialogFrame::BackgroundInset);
        // TLabel has no meta-object of its own: findChildren<TLabel *> would
        // take every widget for one.
        for (QWidget *child : form.findChildren<QWidget *>()) {
            const auto *label = dynamic_cast<const TLabel *>(child);
            if (label == nullptr || label->Caption().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->Caption().toStdString());
            const TResolvedFont font = ResolveFont(label->Font, label->Caption());
            const QFontMetrics metrics(font.Font);
            const QRect text = label->WordWrap()
                                   ? metrics.boundingRect(QRect(0, 0, label->width(), 0),
                                                          Qt::TextWordWrap | Qt::AlignLeft, font.Text)
                                   : metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft, font.Text);
            EXPECT_LE(text.width(), label->width()) << "cut at the right";
            EXPECT_LE(text.height(), label->height()) << "cut at the bottom";
            EXPECT_TRUE(inside.contains(label->geometry())) << "outside the dialog";
        }
        const QImage shot = Shot(form);
        for (Ferrow::CButton *button : form.findChildren<Ferrow::CButton *>()) {
            SCOPED_TRACE(button->objectName().toStdString() + ": " + button->Text().toStdString());
            const QRect r = button->geometry();
            // Inside the 2-pixel border, a few columns at each end stay clear.
            EXPECT_FALSE(BrightColumns(shot, QRect(r.left() + 3, r.top() + 4, 4, r.height() - 8))) << "left edge";
            EXPECT_FALSE(BrightColumns(shot, QRect(r.right() - 6, r.top() + 4, 4, r.height() - 8))) << "right edge";
            EXPECT_TRUE(inside.contains(r));
        }
        for (Ferrow::CCheckBox *box : form.findChildren<Ferrow::CCheckBox *>()) {
            SCOPED_TRACE(box->Text().toStdString());
            const QRect r = box->geometry();
            EXPECT_FALSE(BrightColumns(shot, QRect(r.right() - 3, r.top(), 4, r.height()))) << "right edge";
        }
    }
};

TEST_F(LanguagesTest, EveryTextFitsItsBoxInEveryLanguage)
{
    const auto tr = [](const char *context, const char *text) { return QCoreApplication::translate(context, text); };
    const QString folder = QStringLiteral("/home/somebody/.local/share/FerrowSoftware/Trisk");
    for (const TLanguage &language : Languages) {
        SCOPED_TRACE(language.Name);
        const std::unique_ptr<QTranslator> translator = InstallTranslations(*qApp, language.Languages);
        StartWindow();

        // Every report the error dialog shows.
        const QString fileProblem = tr("GameFiles", "A file is in the way");
        const std::vector<std::pair<QString, QString>> reports{
            {tr("TVelkaForm", "Settings error"),
             tr("TVelkaForm", "The app settings could not be loaded from %1. %2.").arg(folder, fileProblem)},
            {tr("TVelkaForm", "Settings error"),
             tr("TVelkaForm", "The app settings could not be saved into %1. %2.").arg(folder, fileProblem)},
            {tr("TVelkaForm", "Texture error"),
             tr("TVelkaForm", "The textures could not be loaded. The defaults have been restores")},
            {tr("TVelkaForm", "Texture error"),
             tr("TVelkaForm", "Something went wrong. The textures could not be loaded.")},
            {tr("TSettingsForm", "Eroare texturi"),
             tr("TSettingsForm", "Texturile nu au putut fi încărcate. Este valid folderul de texturi?")},
            {tr("GameFiles", "Invalid game load"), tr("GameFiles", "The game save file is of invalid size.")},
            {tr("GameFiles", "Save error"),
             tr("GameFiles", "Could not save the game into %1. %2.").arg(folder, tr("GameFiles", "Permission denied"))},
            {tr("GameFiles", "Load error"),
             tr("GameFiles", "Could not load the game from %1. %2.").arg(folder, tr("GameFiles", "The disk is read-only"))},
            {tr("TApplication", "An unexpected error occurred."), tr("GameFiles", "The system refused it")},
            {tr("TGameSession", "Record error"),
             tr("TGameSession", "Could not clear the record in %1. %2.").arg(folder, fileProblem)},
        };
        for (const auto &[title, text] : reports) {
            TErrorForm error(Form.get());
            error.SetReport(title, text);
            ExpectTextsFit(error, "error dialog");
        }
        {
            TConfirmForm question(Form.get());
            question.SetQuestion(tr("TSettingsForm", "Clear record"),
                                 tr("TSettingsForm", "Clear the record of every level? This cannot be undone."),
                                 tr("TSettingsForm", "Clear"), tr("TSettingsForm", "Keep"));
            ExpectTextsFit(question, "clearing the record");
        }

        // The end of a game: each result, the longest record and review,
        // and a review's sum with every verdict for each side.
        TGameRecord record;
        record.Levels[0] = {9999, 9999, 9999};
        const TTurningMove turn{TTurnKind::tkLost, TContent::X, 5, 3, TGameValue::gvDraw};
        const QString reviewed = ReviewSummaryLine({{TContent::X, 2, 2, 1}, {TContent::O, 2, 1, 1}}, false);
        for (const TContent winner : {TContent::X, TContent::O, TContent::Empty}) {
            TWinForm win(Form.get());
            win.WinTitle->SetCaption(Translated(EndGameTitle(winner)));
            win.ReviewLine->SetCaption(reviewed);
            win.RecordLine->SetCaption(RecordLine(record, TGameResult{winner, true, TContent::O, 0}));
            win.TurningLine->SetCaption(TurningLine(turn));
            ExpectTextsFit(win, "end-of-game dialog");
        }
        {
            Form->Game().Record.Levels[3] = {9999, 9999, 9999};
            TSettingsForm settings(Form.get(), *Form);
            settings.LoadSettings();
            ExpectTextsFit(settings, "settings dialog");
        }
        {
            TAboutForm about(Form.get());
            ExpectTextsFit(about, "credits");
        }
        {
            TKeysForm keys(Form.get(), Form->Actions().KeysCard());
            ExpectTextsFit(keys, "keys card");
        }

        // No word of a banner is wider than the banner's text.
        const TFont bannerFont = [&] {
            TFont font;
            font.SetName(QStringLiteral("Segoe UI"));
            font.SetSize(Form->FontSize());
            return font;
        }();
        for (const QString &message :
             {tr("TGame", "Part of the record could not be read and starts afresh. The old file was kept beside it."),
              tr("TVelkaForm", "Set difficulty to %1").arg(DifficultyName(0)), tr("TGame", "You cannot place on that cell!"),
              Translated(TrText("TGame", "Calculated best move at %1. The reason: \"%2\"")
                             .With(PlainText("9"))
                             .With(TrText("TGame", "Found a double build win move for the adversary, stopping his "
                                                   "plans...")))}) {
            Form->ShowNotification(message);
            const TResolvedFont font = ResolveFont(bannerFont, message);
            const QFontMetrics metrics(font.Font);
            for (const QString &word : font.Text.split(QLatin1Char(' ')))
                EXPECT_LE(metrics.horizontalAdvance(word), Form->DrawBox().Banner().Width() - 16) << word.toStdString();
        }

        // Whose turn fits between the name and the strip's buttons.
        const TTitleStrip &strip = Form->MenuBar();
        EXPECT_LT(strip.TurnLabel->geometry().right(), strip.CPanel5->geometry().left());
        Form.reset();
    }
}

// The check of the buttons sees a caption that runs out of its button.
TEST_F(LanguagesTest, ACaptionTooLongForItsButtonIsSeen)
{
    StartWindow();
    TWinForm win(Form.get());
    win.CButton2->SetText(QStringLiteral("A caption far too long for this button"));
    const QImage shot = Shot(win);
    const QRect r = win.CButton2->geometry();
    EXPECT_TRUE(BrightColumns(shot, QRect(r.right() - 6, r.top() + 4, 4, r.height() - 8)));
}

} // namespace
