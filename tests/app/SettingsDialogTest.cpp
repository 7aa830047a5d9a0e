// The settings dialog over the real window: the options it shows and the
// effect each change has at once, the textures folder picked, rolled back
// and reset, and the options kept in the settings file after a normal close.

#include "WindowFixture.h"

#include "dialogs/SettingsUI.h"
#include "platform/FileDialog.h"
#include "tests/support/Colours.h"
#include "tests/support/Clicks.h"

#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>

#include <functional>
#include <optional>

namespace {

const QRgb FixtureColour = qRgb(10, 20, 30); // the fixture's ".\Assets"
const QRgb SecondColour = qRgb(200, 40, 90);
const QString TexturesError = QStringLiteral("Eroare texturi");
const QString PickedFolderNotLoaded =
    QStringLiteral("Texturile nu au putut fi încărcate. Este valid folderul de texturi?");
const QString DefaultFolderNotLoaded = QStringLiteral("Texturile nu au putut fi încărcate");

// Answers every folder picker with Choice while it lives (nullopt: cancel).
class TPickerAnswer {
public:
    explicit TPickerAnswer(std::optional<QString> Choice)
    {
        FPrevious = SetFileDialogAnswer([this, Choice](const TFileOpenDialog &dialog) {
            ++Asked;
            EXPECT_TRUE(dialog.PickFolders());
            return Choice;
        });
    }
    ~TPickerAnswer() { SetFileDialogAnswer(FPrevious); }
    int Asked = 0;

private:
    TFileDialogAnswer FPrevious;
};

class SettingsDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        StartWindow();
        ASSERT_FALSE(Form->Terminated());
    }

    // A textures folder beside ".\Assets" with pictures of another colour.
    QString MakeFolder(const QString &name, QRgb colour, const QStringList &leaveOut = {})
    {
        const QString dir = Scratch.filePath(name);
        WriteTexturesFolder(dir, colour, leaveOut);
        return dir;
    }

    // The dialog as OpenSettings makes it, not shown: the test works it by
    // hand while the answerer takes any error dialog it opens.
    std::unique_ptr<TSettingsForm> MakeDialog()
    {
        auto form = std::make_unique<TSettingsForm>(Form.get(), *Form);
        form->LoadSettings();
        return form;
    }

    // Opens the settings from the window and, inside the dialog, does what
    // Act says before it is closed with "Close".
    void OpenSettingsAnd(std::function<void(TSettingsForm &)> Act)
    {
        int opened = 0;
        Modals->BeforeAnswer = [&](QWidget &dialog) {
            // Dialogs Act opens over the settings are only answered.
            auto *settings = qobject_cast<TSettingsForm *>(&dialog);
            if (settings == nullptr)
                return;
            ASSERT_EQ(Form->findChild<TSettingsForm *>(), settings);
            ++opened;
            Act(*settings);
        };
        Form->OpenSettings();
        Modals->BeforeAnswer = nullptr;
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Form->findChild<TSettingsForm *>(), nullptr) << "the dialog is gone once it has closed";
    }

    // The colour the board picture and the board view show now.
    QRgb BoardTextureColour() const { return TextureColour(Form->Textures()[TTextureName::GameBoard]); }
    QRgb ShownAtCentreCell()
    {
        ProcessPaints();
        const TPoint c = CellCentre(4);
        return QColor(Form->DrawBox().grab().toImage().pixel(c.X, c.Y)).rgb();
    }
};

} // namespace

// The boxes show the flags as they are, also where they differ from how the
// boxes were designed (three checked, the calculations not), and showing
// them changes nothing: no change event runs.
TEST_F(SettingsDialogTest, LoadSettingsShowsTheFlagsWithoutChangeEvents)
{
    struct Case {
        const char *name;
        bool sound, anim, hints, calc;
    };
    const Case cases[] = {
        {"as designed", true, true, true, false},
        {"all opposite", false, false, false, true},
        {"all off", false, false, false, false},
        {"all on", true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form->SettingsVariables().EnableSoundEffects = c.sound;
        Form->SettingsVariables().EnableAnimations = c.anim;
        Form->Game().Options.EnableHints = c.hints;
        Form->Game().Options.ShowCalculations = c.calc;

        TSettingsForm form(Form.get(), *Form);
        int changes = 0;
        for (Ferrow::CCheckBox *box : {form.Option_Sound, form.Option_Anim, form.Option_hint, form.Option_Calc})
            box->OnChange = [&changes](Ferrow::CCheckBox &, TCheckBoxState) { ++changes; };
        form.LoadSettings();

        EXPECT_EQ(form.Option_Sound->Checked(), c.sound);
        EXPECT_EQ(form.Option_Anim->Checked(), c.anim);
        EXPECT_EQ(form.Option_hint->Checked(), c.hints);
        EXPECT_EQ(form.Option_Calc->Checked(), c.calc);
        EXPECT_EQ(changes, 0);
    }
}

// The Tab key goes down the dialog as it is laid out: the four options, then
// the buttons along the bottom from left to right. The check box the
// keyboard is on wears the window's focus mark, the one the pointer clicked
// does not. "Close" ends the dialog with result 1.
TEST_F(SettingsDialogTest, TabGoesDownTheDialogAndShowsTheFocusMark)
{
    auto form = MakeDialog();
    const std::vector<QWidget *> order = {form->Option_Sound, form->Option_Anim, form->Option_hint,
                                          form->Option_Calc,  form->CButton4,    form->CButton2,
                                          form->CButton3,     form->CButton1};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next != nullptr && next->focusPolicy() != Qt::StrongFocus && next != order[i + 1])
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
    }
    EXPECT_EQ(form->CButton1->ModalResult(), 1);
    EXPECT_EQ(form->CButton2->ModalResult(), 0);
    EXPECT_EQ(form->CButton3->ModalResult(), 0);

    form->show();
    QApplication::setActiveWindow(form.get());
    // Just outside the box's left edge, half-way down: where the ring runs.
    const auto ringAt = [&form](const QWidget &box) {
        return QColor(form->grab().toImage().pixel(box.x() - 2, box.y() + box.height() / 2)).rgb();
    };
    const QRgb plain = ringAt(*form->Option_hint);
    form->Option_hint->setFocus(Qt::TabFocusReason);
    EXPECT_NE(form->FocusMark(), nullptr);
    EXPECT_TRUE(Near(ringAt(*form->Option_hint), qRgb(127, 255, 212))) << std::hex << ringAt(*form->Option_hint);
    EXPECT_FALSE(Near(ringAt(*form->Option_Anim), qRgb(127, 255, 212))) << "round the focused box only";
    form->CButton2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->FocusMark(), nullptr) << "the buttons show their focus themselves";

    ClickControl(*form->Option_Calc);
    EXPECT_EQ(form->FocusMark(), nullptr);
    EXPECT_EQ(ringAt(*form->Option_hint), plain);
}

// The parts where the player finds them, with their texts and symbols.
TEST_F(SettingsDialogTest, PartsAreWhereTheDesignPutsThem)
{
    auto form = MakeDialog();
    EXPECT_EQ(form->Caption(), QStringLiteral("Settings"));
    EXPECT_EQ(form->size(), QSize(640, 525));
    using Text = std::function<QString(const TSettingsForm &)>;
    struct Case {
        const char *name;
        QRect bounds;
        Text text; // what it says; null: nothing to read
        QString expected;
    };
    const Case cases[] = {
        {"Background", QRect(6, 6, 628, 513), nullptr, {}},
        {"WinTitle", QRect(136, 40, 409, 80), [](const TSettingsForm &f) { return f.WinTitle->Caption(); },
         QStringLiteral("Settings")},
        {"Label1", QRect(40, 40, 80, 80), [](const TSettingsForm &f) { return f.Label1->Caption(); },
         QString(QChar(0xE713))},
        {"Option_Sound", QRect(40, 168, 393, 57), [](const TSettingsForm &f) { return f.Option_Sound->Text(); },
         QStringLiteral("Enable sound")},
        {"Option_Anim", QRect(40, 231, 393, 57), [](const TSettingsForm &f) { return f.Option_Anim->Text(); },
         QStringLiteral("Enable animations")},
        {"Option_hint", QRect(40, 294, 393, 57), [](const TSettingsForm &f) { return f.Option_hint->Text(); },
         QStringLiteral("Enable hints")},
        {"Option_Calc", QRect(40, 357, 393, 57), [](const TSettingsForm &f) { return f.Option_Calc->Text(); },
         QStringLiteral("Show computer calculations")},
        {"CButton1", QRect(439, 451, 177, 49), [](const TSettingsForm &f) { return f.CButton1->Text(); },
         QStringLiteral("Close")},
        {"CButton2", QRect(40, 451, 233, 49), [](const TSettingsForm &f) { return f.CButton2->Text(); },
         QStringLiteral("Load textures")},
        {"CButton3", QRect(279, 451, 58, 49), [](const TSettingsForm &f) { return f.CButton3->Text(); }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *part = form->findChild<QWidget *>(QString::fromLatin1(c.name));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->geometry(), c.bounds);
        if (c.text) {
            EXPECT_EQ(c.text(*form), c.expected);
        }
    }
    EXPECT_EQ(form->CButton1->ButtonIcon(), Ferrow::CButtonIcon::cicNo);
    EXPECT_EQ(form->CButton2->ButtonIcon(), Ferrow::CButtonIcon::cicSegoeFluent);
    EXPECT_EQ(form->CButton2->BSegoeIcon(), QString(QChar(0xE197)));
    EXPECT_EQ(form->CButton3->ButtonIcon(), Ferrow::CButtonIcon::cicSegoeFluent);
    EXPECT_EQ(form->CButton3->BSegoeIcon(), QString(QChar(0xE149)));
}

// Each option, switched in the open dialog by a click, acts at once on what
// follows.
TEST_F(SettingsDialogTest, EachOptionTakesEffectAtOnce)
{
    struct Case {
        const char *name;
        Ferrow::CCheckBox *TSettingsForm::*box;
        std::function<void(TVelkaForm &)> setUp;
        std::function<void(TVelkaForm &, TSoundLog &)> check;
    };
    const Case cases[] = {
        {"sound off silences the closing of this very dialog", &TSettingsForm::Option_Sound,
         [](TVelkaForm &) {},
         [](TVelkaForm &f, TSoundLog &s) {
             EXPECT_FALSE(f.EnableSoundEffects());
             EXPECT_FALSE(s.Started.contains(QStringLiteral("close_menu.wav"))) << s.Started.join(',').toStdString();
         }},
        {"animations off folds the menu in one step", &TSettingsForm::Option_Anim,
         [](TVelkaForm &) {},
         [](TVelkaForm &f, TSoundLog &) {
             EXPECT_FALSE(f.EnableAnimations());
             const int before = f.ButtonBox().MenuProgress();
             f.ButtonBox().ButtonAction(0);
             EXPECT_EQ(f.ButtonBox().MenuProgress(), before == 0 ? 100 : 0);
             EXPECT_FALSE(f.ButtonBox().MenuAnim().Enabled());
         }},
        {"hints off answers a hint with a refusal", &TSettingsForm::Option_hint,
         [](TVelkaForm &) {},
         [](TVelkaForm &f, TSoundLog &) {
             EXPECT_FALSE(f.Game().Options.EnableHints);
             f.GiveHint();
             EXPECT_EQ(f.DrawBox().Banner().Text(), QStringLiteral("Hints are disabled."));
             EXPECT_EQ(f.Game().HighlightedCell, -1);
         }},
        {"calculations on makes the computer explain its next move", &TSettingsForm::Option_Calc,
         [](TVelkaForm &f) { f.Game().Options.PlayWithPC = true; },
         [](TVelkaForm &f, TSoundLog &) {
             EXPECT_TRUE(f.Game().Options.ShowCalculations);
             f.DrawBox().PressCell(0);
             EXPECT_TRUE(f.DrawBox().Banner().Text().startsWith(QStringLiteral("Calculated best move at ")))
                 << f.DrawBox().Banner().Text().toStdString();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form.reset();
        Sounds->Started.clear();
        StartWindow();
        c.setUp(*Form);
        OpenSettingsAnd([&](TSettingsForm &dialog) {
            Ferrow::CCheckBox *box = dialog.*c.box;
            const bool before = box->Checked();
            ClickControl(*box);
            EXPECT_NE(box->Checked(), before);
        });
        c.check(*Form, *Sounds);
    }
}

// With the options as they were, the dialog closes with its sound.
TEST_F(SettingsDialogTest, ClosingPlaysTheCloseSoundWhenSoundStaysOn)
{
    Sounds->Started.clear();
    OpenSettingsAnd([](TSettingsForm &) {});
    EXPECT_EQ(Sounds->Started, QStringList{QStringLiteral("close_menu.wav")});
}

TEST_F(SettingsDialogTest, CancelledPickerChangesNothing)
{
    const int renders = Form->DrawBox().BoardRenders();
    auto dialog = MakeDialog();
    TPickerAnswer cancel(std::nullopt);
    dialog->CButton2Click();

    EXPECT_EQ(cancel.Asked, 1);
    EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets"));
    EXPECT_EQ(BoardTextureColour(), FixtureColour);
    EXPECT_EQ(Form->DrawBox().BoardRenders(), renders);
    EXPECT_TRUE(Modals->Titles.isEmpty());
}

// A folder with every picture is loaded and shown; the settings keep the
// picker's choice as a full native path, also where it answered with a
// path relative to the current folder.
TEST_F(SettingsDialogTest, PickedFolderIsLoadedAndDrawn)
{
    const QString second = MakeFolder(QStringLiteral("Second"), SecondColour);
    for (const QString &answer : {second, QStringLiteral("Second")}) {
        SCOPED_TRACE(answer.toStdString());
        Form->SettingsVariables().TexturesFolder = ".\\Assets";
        Form->LoadAssets(Form->TexturesFolder());
        const int renders = Form->DrawBox().BoardRenders();
        auto dialog = MakeDialog();
        TPickerAnswer pick(answer);
        dialog->CButton2Click();

        EXPECT_EQ(Form->TexturesFolder(), QDir::toNativeSeparators(second));
        EXPECT_EQ(BoardTextureColour(), SecondColour);
        EXPECT_EQ(TextureColour(Form->Textures()[TTextureName::ButtonAI3]), SecondColour);
        EXPECT_EQ(Form->DrawBox().BoardRenders(), renders + 1);
        EXPECT_EQ(ShownAtCentreCell(), SecondColour);
        EXPECT_TRUE(Modals->Titles.isEmpty());
    }
}

// A folder the textures cannot come from: the Romanian error, then the
// previous folder back and drawn. The bad folder's pictures up to the
// missing one had already replaced the old ones, so the reload matters. If
// the previous folder fails too, nothing more is said.
TEST_F(SettingsDialogTest, FolderWithoutTexturesIsReportedAndRolledBack)
{
    struct Case {
        const char *name;
        bool previousBroken;
    };
    for (const Case c : {Case{"previous folder reloads", false}, Case{"previous folder fails too", true}}) {
        SCOPED_TRACE(c.name);
        Modals->Titles.clear();
        Modals->Texts.clear();
        // Start from a picked folder of its own, so it can be broken.
        const QString previous = MakeFolder(QStringLiteral("Previous%1").arg(c.previousBroken), SecondColour);
        Form->SettingsVariables().TexturesFolder = QDir::toNativeSeparators(previous).toStdString();
        Form->LoadAssets(Form->TexturesFolder());
        Form->RedrawAll();
        const QString bad = MakeFolder(QStringLiteral("Bad%1").arg(c.previousBroken), qRgb(1, 2, 3),
                                       {QStringLiteral("button_ai3.png")});
        if (c.previousBroken) {
            ASSERT_TRUE(QFile::remove(previous + QStringLiteral("/block_X.png")));
        }

        const int renders = Form->DrawBox().BoardRenders();
        auto dialog = MakeDialog();
        TPickerAnswer pick(bad);
        dialog->CButton2Click();

        EXPECT_EQ(Modals->Titles, QStringList{TexturesError});
        EXPECT_EQ(Modals->Texts, QStringList{PickedFolderNotLoaded});
        EXPECT_EQ(Form->TexturesFolder(), QDir::toNativeSeparators(previous));
        // The board picture comes before the missing file in both folders.
        EXPECT_EQ(BoardTextureColour(), SecondColour);
        if (!c.previousBroken) {
            EXPECT_EQ(Form->DrawBox().BoardRenders(), renders + 1) << "drawn again once, after the reload";
            EXPECT_EQ(ShownAtCentreCell(), SecondColour);
            EXPECT_EQ(TextureColour(Form->Textures()[TTextureName::ButtonAuto]), SecondColour);
        }
    }
}

TEST_F(SettingsDialogTest, ResetLoadsTheDefaultFolderOrSaysItCannot)
{
    struct Case {
        const char *name;
        bool defaultBroken;
        QStringList texts;
    };
    const Case cases[] = {
        {"valid .\\Assets: reloaded without a word", false, {}},
        {"broken .\\Assets: its own error", true, {DefaultFolderNotLoaded}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Modals->Titles.clear();
        Modals->Texts.clear();
        const QString other = MakeFolder(QStringLiteral("Other"), SecondColour);
        Form->SettingsVariables().TexturesFolder = QDir::toNativeSeparators(other).toStdString();
        Form->LoadAssets(Form->TexturesFolder());
        if (c.defaultBroken) {
            ASSERT_TRUE(QFile::remove(Scratch.filePath(QStringLiteral("Assets/game_board.png"))));
        }

        auto dialog = MakeDialog();
        ClickControl(*dialog->CButton3);

        EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets"));
        EXPECT_EQ(Modals->Texts, c.texts);
        if (!c.defaultBroken) {
            EXPECT_TRUE(Modals->Titles.isEmpty());
            EXPECT_EQ(BoardTextureColour(), FixtureColour);
            EXPECT_EQ(ShownAtCentreCell(), FixtureColour);
        } else {
            EXPECT_EQ(Modals->Titles, QStringList{TexturesError});
        }
    }
}

// The real picker (Qt's own dialog here) answers with the folder it was
// left in, as a full path, and a cancel with nothing.
TEST_F(SettingsDialogTest, RealPickerReturnsTheChosenFolder)
{
    const QString second = MakeFolder(QStringLiteral("Second"), SecondColour);
    auto dialog = MakeDialog();
    Modals->BeforeAnswer = [&](QWidget &modal) {
        auto *picker = qobject_cast<QFileDialog *>(&modal);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(picker->fileMode(), QFileDialog::Directory);
        picker->setDirectory(second);
    };
    dialog->CButton2Click();
    Modals->BeforeAnswer = nullptr;
    EXPECT_EQ(Form->TexturesFolder(), QDir::toNativeSeparators(second));
    EXPECT_EQ(BoardTextureColour(), SecondColour);

    Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 0; });
    dialog->CButton2Click();
    EXPECT_EQ(Form->TexturesFolder(), QDir::toNativeSeparators(second));
}

// What was switched in the dialog is in the settings file after a normal
// close, and the next start begins with it.
TEST_F(SettingsDialogTest, ChoicesSurviveARestartAfterANormalClose)
{
    OpenSettingsAnd([](TSettingsForm &dialog) {
        ClickControl(*dialog.Option_Sound);
        ClickControl(*dialog.Option_Calc);
    });
    EXPECT_TRUE(Form->close());
    QFile ini(Scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk/settings.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Enable Sound Effects=0\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Show calculations=1\r\n")) << text.toStdString();

    Form.reset();
    StartWindow();
    EXPECT_FALSE(Form->EnableSoundEffects());
    EXPECT_TRUE(Form->Game().Options.ShowCalculations);
    auto dialog = MakeDialog();
    EXPECT_FALSE(dialog->Option_Sound->Checked());
    EXPECT_TRUE(dialog->Option_Calc->Checked());
}

// The whole way a player goes: the settings open from the window, a folder
// without textures is picked, the error opens over the settings and is
// answered, and both dialogs close with their sound, the textures as before.
TEST_F(SettingsDialogTest, ErrorOverTheOpenSettingsThenBothClose)
{
    const QString bad = MakeFolder(QStringLiteral("Bad"), qRgb(1, 2, 3), {QStringLiteral("background.png")});
    Modals->Titles.clear();
    Sounds->Started.clear();
    TPickerAnswer pick(bad);
    OpenSettingsAnd([](TSettingsForm &dialog) { ClickControl(*dialog.CButton2); });

    EXPECT_EQ(pick.Asked, 1);
    EXPECT_EQ(Modals->Titles, (QStringList{QStringLiteral("Settings"), TexturesError}));
    EXPECT_EQ(Modals->Texts, QStringList{PickedFolderNotLoaded});
    EXPECT_EQ(Form->TexturesFolder(), QStringLiteral(".\\Assets"));
    EXPECT_EQ(BoardTextureColour(), FixtureColour);
    EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("close_menu.wav"), QStringLiteral("close_menu.wav")}));
}
