#include "dialogs/AttributionUI.h"

TAboutForm::TAboutForm(QWidget *AOwner) : TDialogFrame(AOwner, 640, 500, tr("Credits"))
{
    setObjectName(QStringLiteral("AboutForm"));
    Font = DialogFont(-19);

    // Top to bottom: emblem and heading, who made it, "Sources", the sounds,
    // the pictures, the high-contrast pictures; the version at the bottom
    // left, the button at the bottom
    // right. Every sound and picture of this build is made by the project's
    // own asset tool, and the credits say so.
    WinTitle = AddHeading(QStringLiteral("WinTitle"), Bounds(143, 47, 434, 89), tr("About Trisk"));
    SetHeading(WinTitle);
    Label2 = AddAutoSizeLabel(QStringLiteral("Label2"), 56, 257, Font, tr("Sound effects: made by Trisk's own asset tool"));
    Label4 = AddAutoSizeLabel(QStringLiteral("Label4"), 56, 168, DialogFont(-24), tr("Made by Ferrow Software"));
    TFont bold = DialogFont(-19);
    bold.SetStyle(TFontStyles{TFontStyle::fsBold});
    Label5 = AddAutoSizeLabel(QStringLiteral("Label5"), 56, 224, bold, tr("Sources"));
    CImage1 = AddPicture(QStringLiteral("CImage1"), Bounds(48, 47, 89, 89), EmblemResource);
    Label1 = AddAutoSizeLabel(QStringLiteral("Label1"), 56, 288, Font, tr("Pictures: drawn by Trisk's own asset tool"));
    Label3 = AddAutoSizeLabel(QStringLiteral("Label3"), 56, 319, Font,
                              tr("High contrast pictures: drawn by Trisk's own asset tool"));
    // At the bottom left, level with the button.
    Version = AddAutoSizeLabel(QStringLiteral("Version"), 56, 434, Font,
                               tr("Version %1").arg(QStringLiteral(TRISK_VERSION)));
    CButton1 = AddButton(QStringLiteral("CButton1"), Bounds(439, 422, 177, 49), tr("Închide"),
                         Ferrow::CButtonIcon::cicNo, mrOk);
    // Escape closes the credits as the button does.
    CButton1->SetCancel(true);
}
