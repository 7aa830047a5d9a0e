// trisk-button-sheet: draws the push button in every preset and state, with
// every icon and in the configurations the dialogs use, into one PNG, so
// that a person can judge the look at a glance:
//
//     QT_QPA_PLATFORM=offscreen build/tools/trisk-button-sheet FILE.png

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "pack/visual/Button.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/Picture.h"

using namespace Ferrow;

namespace {

// One cell has the size of the dialogs' button; Gap separates both columns and rows.
constexpr int CellW = 177;
constexpr int CellH = 49;
constexpr int Gap = 8;
// The left margin kept free for the row labels.
constexpr int LabelW = 130;

// Indexed by the integer that main casts to CButtonPreset, so the order must follow that
// enumeration; 15 names match the loop bound of 15.
const char *const PresetNames[] = {
    "Custom", "Fluent", "FluentFlat", "FluentRound", "Metro", "MetroLink", "MetroSimple", "MetroFade",
    "FluentGray", "Classic", "NewClassic", "GlobalApplyColor", "Win32", "AeroLink", "Link",
};
// The first three are cast to CButtonState; "Disabled" is drawn as a disabled button in mbsLeave.
const char *const StateNames[] = {"Leave", "Enter", "Down", "Disabled"};
// 20 names, read in pairs by the icon loop and cast to CButtonIcon, so the order must follow that
// enumeration.
const char *const IconNames[] = {
    "None", "SegoeFluent", "Yes", "No", "TrueYes", "NoAllow", "Question", "Warning", "Start", "Next",
    "Back", "Up", "Down", "Arrow", "Enter", "Retry", "Download", "Upload", "Search", "SearchL",
};

// Shows a state as it looks once its fade has ended.
void ShowState(CButton &button, CButtonState state)
{
    button.SetState(state);
    // Runs FadeTick FASpeed() + 1 times (six ticks for a speed of 5), driving the fade by hand so
    // the grab shows the end colour without waiting.
    for (int i = 0; i <= button.Animations().FASpeed(); ++i)
        button.FadeTick();
}

// The dialogs' button: square corners, a 2-pixel white frame, a purple face.
void DialogLook(CButton &button)
{
    // The same settings as the fixture's DialogButton, apart from geometry and caption, which Add
    // sets.
    button.SetUseAccentColor(CAccentColor::acNone);
    button.SetColor(clBtnFace);
    TFont font;
    font.SetName("Segoe UI Semibold");
    font.SetHeight(-21);
    font.SetColor(14123546);
    button.SetFont(font);
    button.Colors().SetEnter(16724889);
    button.Colors().SetLeave(16711808);
    button.Colors().SetDown(16751615);
    button.Colors().SetBLine(clWhite);
    button.TextColors().SetDown(clBlack);
    button.UnderLine().SetEnable(false);
    button.Pen().SetColor(clWhite);
    button.Pen().SetWidth(2);
    button.SetRoundTransparent(false);
    button.SetRoundAmount(0);
}

// A 64 x 48 green picture with a yellow ellipse, handed over to BPicture().SetGraphic.
std::unique_ptr<TBitmap> SamplePicture()
{
    auto picture = std::make_unique<TBitmap>(64, 48);
    TCanvas &canvas = picture->Canvas();
    canvas.Brush.SetColor(RGB(40, 160, 90));
    canvas.FillRect(TRect(0, 0, 64, 48));
    canvas.Brush.SetColor(RGB(250, 210, 60));
    canvas.Pen.SetColor(RGB(120, 60, 0));
    canvas.Ellipse(12, 4, 52, 44);
    return picture;
}

// Buttons go onto one form as its children; labels and headings are stored only as a row top and a
// text, and Paint draws them over the grab of the form afterwards.
class TSheet {
public:
    TSheet()
    {
        FForm.SetColor(RGB(236, 236, 236));
    }

    CButton &Add(int column, int row, const QString &caption)
    {
        auto *button = new CButton(&FForm);
        // The column's left edge is LabelW + column × 185: column 3 starts at 130 + 555 = 685.
        button->setGeometry(LabelW + column * (CellW + Gap), Top(row), CellW, CellH);
        button->SetText(caption);
        return *button;
    }

    void Label(int row, const QString &text) { FLabels.push_back({Top(row), text}); }
    void Heading(int row, const QString &text) { FHeadings.push_back({Top(row), text}); }

    // Sizes the form to the given columns and rows before grabbing it; four columns give 130 + 4 ×
    // 185 = 870 pixels.
    QImage Paint(int columns, int rows)
    {
        FForm.resize(LabelW + columns * (CellW + Gap), Top(rows));
        QImage sheet = FForm.grab().toImage();
        QPainter painter(&sheet);
        painter.setPen(Qt::black);
        // Labels are clipped to the margin, LabelW - 8 wide; headings, drawn bold afterwards, may
        // run across the full sheet width.
        for (const auto &[y, text] : FLabels)
            painter.drawText(QRect(4, y, LabelW - 8, CellH), Qt::AlignVCenter | Qt::AlignLeft, text);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        for (const auto &[y, text] : FHeadings)
            painter.drawText(QRect(4, y, sheet.width(), CellH), Qt::AlignVCenter | Qt::AlignLeft, text);
        return sheet;
    }

    TForm &Form() { return FForm; }

private:
    // Row r starts at 8 + r × 57, so row 2 starts at 122; Top(rows) also leaves a Gap below the
    // last row.
    static int Top(int row) { return Gap + row * (CellH + Gap); }

    TForm FForm;
    std::vector<std::pair<int, QString>> FLabels;
    std::vector<std::pair<int, QString>> FHeadings;
};

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so the offscreen default has to be
    // set first; a value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Bad usage exits with 2; a failed save exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: trisk-button-sheet FILE.png\n");
        return 2;
    }

    TSheet sheet;
    int row = 0;
    // Each heading takes a row of its own, with no buttons in it.
    sheet.Heading(row++, "Presets (no accent, preset colour blue) in each state");
    for (int kind = 0; kind < 15; ++kind, ++row) {
        sheet.Label(row, PresetNames[kind]);
        for (int state = 0; state < 4; ++state) {
            CButton &button = sheet.Add(state, row, StateNames[state]);
            button.SetUseAccentColor(CAccentColor::acNone);
            button.SetSubText("Sub text");
            CButtonPresets preset;
            preset.SetKind(static_cast<CButtonPreset>(kind));
            button.SetPreset(preset);
            // Columns 0 to 2 show the enabled states; column 3 is disabled in mbsLeave.
            button.setEnabled(state < 3);
            ShowState(button, state < 3 ? static_cast<CButtonState>(state) : CButtonState::mbsLeave);
        }
    }

    sheet.Heading(row++, "Accent colours (default button) and the dialogs' button");
    sheet.Label(row, "accent");
    // No preset and the accent left on: the default button.
    for (int state = 0; state < 4; ++state) {
        CButton &button = sheet.Add(state, row, StateNames[state]);
        button.setEnabled(state < 3);
        ShowState(button, state < 3 ? static_cast<CButtonState>(state) : CButtonState::mbsLeave);
    }
    ++row;
    sheet.Label(row, "dialog");
    for (int state = 0; state < 4; ++state) {
        CButton &button = sheet.Add(state, row, "OK");
        DialogLook(button);
        // The first column has no icon, so the plain caption can be compared with the retry icon
        // in the other states.
        button.SetButtonIcon(state == 0 ? CButtonIcon::cicNone : CButtonIcon::cicRetry);
        button.setEnabled(state < 3);
        ShowState(button, state < 3 ? static_cast<CButtonState>(state) : CButtonState::mbsLeave);
    }
    ++row;

    sheet.Heading(row++, "Icons with a caption (dialog look) and alone (Leave)");
    // Ten rows with two icons each: columns 0 and 2 carry a caption, 1 and 3 show the icon alone.
    for (int icon = 0; icon < 20; icon += 2, ++row) {
        sheet.Label(row, QString("%1, %2").arg(IconNames[icon], IconNames[icon + 1]));
        for (int i = 0; i < 2; ++i) {
            CButton &withCaption = sheet.Add(i * 2, row, IconNames[icon + i]);
            DialogLook(withCaption);
            withCaption.SetButtonIcon(static_cast<CButtonIcon>(icon + i));
            CButton &alone = sheet.Add(i * 2 + 1, row, "");
            DialogLook(alone);
            alone.SetShowCaption(false);
            alone.SetButtonIcon(static_cast<CButtonIcon>(icon + i));
        }
    }

    sheet.Heading(row++, "Layouts: icon left, right, top, bottom; picture; sub text");
    sheet.Label(row, "cicYes");
    for (int layout = 0; layout < 4; ++layout) {
        CButton &button = sheet.Add(layout, row, "Layout");
        button.SetButtonIcon(CButtonIcon::cicYes);
        // Values 0 to 3 of CPosition, in the order named in the heading.
        button.SetBImageLayout(static_cast<CPosition>(layout));
    }
    ++row;
    sheet.Label(row, "picture");
    for (int layout = 0; layout < 4; ++layout) {
        CButton &button = sheet.Add(layout, row, layout == 3 ? "Disabled" : "Picture");
        button.BPicture().SetGraphic(SamplePicture());
        button.SetBImageLayout(static_cast<CPosition>(layout));
        // The fourth column shows the picture on a disabled button.
        button.setEnabled(layout < 3);
    }
    ++row;
    sheet.Label(row, "sub text, align");
    for (int align = 0; align < 3; ++align) {
        CButton &button = sheet.Add(align, row, "Caption");
        button.SetSubTextEnabled(true);
        // Values 0 to 2 of TAlignment.
        button.SetAllignment(static_cast<TAlignment>(align));
    }
    {
        CButton &button = sheet.Add(3, row, "");
        // A 10 × 0 picture, which the paint tests expect to show as a no-entry sign before the
        // caption.
        TBitmap flat(10, 0);
        button.BPicture().SetGraphic(&flat);
        button.SetText("Zero-height picture");
    }
    ++row;

    sheet.Heading(row++, "Face options");
    sheet.Label(row, "gradient, flat");
    {
        CButton &gradient = sheet.Add(0, row, "Gradient");
        gradient.GradientOptions().SetEnabled(true);
        gradient.Invalidate();
        CButton &flat = sheet.Add(1, row, "Flat");
        flat.SetFlatButton(true);
        CButton &complete = sheet.Add(2, row, "FlatComplete");
        complete.SetFlatButton(true);
        // FlatComplete also turns the underline off, as the paint tests check.
        complete.SetFlatComplete(true);
        CButton &flatOff = sheet.Add(3, row, "Flat disabled");
        flatOff.SetFlatButton(true);
        flatOff.setEnabled(false);
    }
    ++row;
    sheet.Label(row, "underline, round");
    {
        CButton &bar = sheet.Add(0, row, "Square underline");
        bar.UnderLine().SetUnderLineRound(false);
        CButton &none = sheet.Add(1, row, "No underline");
        none.UnderLine().SetEnable(false);
        CButton &round = sheet.Add(2, row, "RoundAmount 25");
        round.SetRoundAmount(25);
        CButton &autoSize = sheet.Add(3, row, "Auto size");
        // Auto size is capped at 20 before the repaint.
        autoSize.FontAutoSize().SetEnabled(true);
        autoSize.FontAutoSize().SetMax(20);
        autoSize.Invalidate();
    }
    ++row;

    // row now points one past the last filled row, so the sheet ends with a Gap below it.
    const QImage image = sheet.Paint(4, row);
    // The path is taken from the local 8-bit encoding of the argument.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "trisk-button-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
