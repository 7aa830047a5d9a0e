#include "dialogs/AttributionUI.h"

TAboutForm::TAboutForm(QWidget *AOwner) : TDialogFrame(AOwner, 640, 500, QStringLiteral("Credits"))
{
    setObjectName(QStringLiteral("AboutForm"));
    Font = DialogFont(-19);

    // Top to bottom: emblem and heading, who made it, "Sources", the sound
    // effects, the background picture; the button at the bottom right.
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(143, 47, 434, 89), QStringLiteral("About Trisk"));
    SetHeading(WinTitle);
    Label2 = AddAutoSizeLabel(QStringLiteral("Label2"), 56, 257, Font,
                              QStringLiteral("Sound effects: a free sound effects library"));
    Label4 = AddAutoSizeLabel(QStringLiteral("Label4"), 56, 168, DialogFont(-24),
                              QStringLiteral("Made by Ferrow Software"));
    TFont bold = DialogFont(-19);
    bold.SetStyle(TFontStyles{TFontStyle::fsBold});
    Label5 = AddAutoSizeLabel(QStringLiteral("Label5"), 56, 224, bold, QStringLiteral("Sources"));
    CImage1 = AddPicture(QStringLiteral("CImage1"), Bounds(48, 47, 89, 89), EmblemResource);
    Label1 = AddAutoSizeLabel(QStringLiteral("Label1"), 56, 288, Font, QStringLiteral("Background: Google Images"));
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(439, 422, 177, 49), QStringLiteral("Închide"),
                         Ferrow::CButtonIcon::cicNo, mrOk);
    // Escape closes the credits as the button does.
    CButton1->SetCancel(true);
}
