#include "dialogs/SettingsUI.h"

#include "dialogs/ConfirmUI.h"
#include "pack/Palette.h"

#include <exception>
#include <memory>

using Ferrow::CButtonIcon;
using Ferrow::CCheckBox;

namespace {

constexpr char16_t GearGlyph = 0xE713;
constexpr char16_t FolderGlyph = 0xE197;
constexpr char16_t ResetGlyph = 0xE149;

} // namespace

TSettingsForm::TSettingsForm(QWidget *AOwner, TSettingsHost &Host)
    : TDialogFrame(AOwner, 640, 525, tr("Settings")), FHost(Host)
{
    setObjectName(QStringLiteral("SettingsForm"));
    Font = DialogFont(-16);

    // Created in the order of the design; the Tab key goes down the dialog
    // as it is laid out (set at the end).
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(136, 40, 409, 80), tr("Settings"));
    SetHeading(WinTitle);
    Label1 = AddSymbol(QStringLiteral("Label1"), Bounds(40, 40, 80, 80), GearGlyph, Palette().DialogText, -80);
    Label1->setAccessibleName(tr("Gear"));
    Option_Sound = AddCheckBox(QStringLiteral("Option_Sound"), Bounds(40, 168, 393, 57),
                               tr("Enable sound"), true);
    Option_Anim = AddCheckBox(QStringLiteral("Option_Anim"), Bounds(40, 231, 393, 57),
                              tr("Enable animations"), true);
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(439, 451, 177, 49), tr("Close"),
                         CButtonIcon::cicNo, mrOk);
    // Escape closes the settings as the button does.
    CButton1->SetCancel(true);
    CButton2 = AddButton(QStringLiteral("CButton2"), Bounds(40, 451, 233, 49), tr("Load textures"),
                         CButtonIcon::cicSegoeFluent, mrNone);
    CButton2->SetBSegoeIcon(QString(QChar(FolderGlyph)));
    CButton3 = AddButton(QStringLiteral("CButton3"), Bounds(279, 451, 58, 49), QString(), CButtonIcon::cicSegoeFluent,
                         mrNone);
    CButton3->SetBSegoeIcon(QString(QChar(ResetGlyph)));
    // A button without a caption still says what it does: a name for screen
    // readers, a tooltip for the pointer.
    CButton3->setAccessibleName(tr("Default textures"));
    CButton3->setToolTip(tr("Go back to the default textures"));
    Option_hint = AddCheckBox(QStringLiteral("Option_hint"), Bounds(40, 294, 393, 57),
                              tr("Enable hints"), true);
    Option_Calc = AddCheckBox(QStringLiteral("Option_Calc"), Bounds(40, 357, 393, 57),
                              tr("Show computer calculations"), false);

    // The record, in the column right of the options, above "Close"; its
    // button comes last in the Tab order.
    RecordLine = AddLabel(QStringLiteral("RecordLine"), Bounds(439, 300, 177, 84), Font, QString());
    RecordLine->SetWordWrap(true);
    RecordLine->SetLayout(TTextLayout::tlBottom);
    // No symbol: the caption needs the whole button in some languages.
    CButton4 = AddButton(QStringLiteral("CButton4"), Bounds(439, 390, 177, 49), tr("Clear record"),
                         CButtonIcon::cicNone, mrNone);

    FileOpenDialog1 = new TFileOpenDialog(this);
    FileOpenDialog1->setObjectName(QStringLiteral("FileOpenDialog1"));
    FileOpenDialog1->SetPickFolders(true);

    Option_Sound->OnChange = [this](CCheckBox &Sender, TCheckBoxState State) { Option_SoundChange(Sender, State); };
    Option_Anim->OnChange = [this](CCheckBox &Sender, TCheckBoxState State) { Option_AnimChange(Sender, State); };
    Option_hint->OnChange = [this](CCheckBox &Sender, TCheckBoxState State) { Option_hintChange(Sender, State); };
    Option_Calc->OnChange = [this](CCheckBox &Sender, TCheckBoxState State) { Option_CalcChange(Sender, State); };
    CButton2->OnClick = [this](Ferrow::CButton &) { CButton2Click(); };
    CButton3->OnClick = [this](Ferrow::CButton &) { CButton3Click(); };
    CButton4->OnClick = [this](Ferrow::CButton &) { CButton4Click(); };

    // The four options, then the buttons along the bottom, left to right.
    OrderTabsByLayout();
}

void TSettingsForm::LoadSettings()
{
    // Checked shows the state without firing OnChange.
    const TSettingsVariables options = FHost.SettingsVariables();
    Option_Sound->SetChecked(options.EnableSoundEffects);
    Option_Anim->SetChecked(options.EnableAnimations);
    Option_hint->SetChecked(options.EnableHints);
    Option_Calc->SetChecked(options.ShowCalculations);
    RecordLine->SetCaption(FHost.RecordSummary());
    FollowAnimations(options.EnableAnimations);
}

void TSettingsForm::FollowAnimations(bool Enabled)
{
    for (CCheckBox *box : {Option_Sound, Option_Anim, Option_hint, Option_Calc})
        box->Animation().SetEnable(Enabled);
}

void TSettingsForm::Option_SoundChange(CCheckBox &, TCheckBoxState State)
{
    FHost.SettingsVariables().EnableSoundEffects = State == TCheckBoxState::cbChecked;
}

// Before the box starts its own animation: switched off, it shows its new
// mark at once.
void TSettingsForm::Option_AnimChange(CCheckBox &, TCheckBoxState State)
{
    const TSettingsVariables options = FHost.SettingsVariables();
    options.EnableAnimations = State == TCheckBoxState::cbChecked;
    options.AnimationsChosen = true;
    FollowAnimations(options.EnableAnimations);
}

void TSettingsForm::Option_hintChange(CCheckBox &, TCheckBoxState State)
{
    FHost.SettingsVariables().EnableHints = State == TCheckBoxState::cbChecked;
}

void TSettingsForm::Option_CalcChange(CCheckBox &, TCheckBoxState State)
{
    FHost.SettingsVariables().ShowCalculations = State == TCheckBoxState::cbChecked;
}

bool TSettingsForm::TryLoadTextures(const std::string &Dir)
{
    try {
        FHost.LoadAssets(QString::fromStdString(Dir));
        FHost.RedrawAll();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TSettingsForm::CButton2Click()
{
    if (!FileOpenDialog1->Execute())
        return;
    std::string &folder = FHost.SettingsVariables().TexturesFolder;
    const std::string previous = folder;
    folder = FileOpenDialog1->FileName().toStdString();
    if (TryLoadTextures(folder))
        return;
    FHost.MakeError(tr("Eroare texturi"), tr("Texturile nu au putut fi încărcate. Este valid folderul de texturi?"));
    folder = previous;
    // Should the previous folder fail too, the pictures stay as far as that
    // load got; there is nothing more to tell the player.
    TryLoadTextures(folder);
}

void TSettingsForm::CButton3Click()
{
    std::string &folder = FHost.SettingsVariables().TexturesFolder;
    folder = FHost.DefaultTexturesFolder();
    if (!TryLoadTextures(folder))
        FHost.MakeError(tr("Eroare texturi"), tr("Texturile nu au putut fi încărcate"));
}

void TSettingsForm::CButton4Click()
{
    const auto question = std::make_unique<TConfirmForm>(this);
    if (!question->Confirm(tr("Clear record"), tr("Clear the record of every level? This cannot be undone."),
                           tr("Clear"), tr("Keep")))
        return;
    if (FHost.ClearRecord())
        RecordLine->SetCaption(FHost.RecordSummary());
}
