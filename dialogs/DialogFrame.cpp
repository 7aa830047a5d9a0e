/*
 * Builds the common frame of the program's dialogs: a borderless form in the palette's band
 * colour, with a background picture inset by BackgroundInset on every side, and helpers that make
 * labels, headings, symbols, pictures, buttons and check boxes already carrying the dialog look. A
 * subclass's constructor calls the Add methods in turn; Qt's tab order follows the order widgets
 * are made unless OrderTabsByLayout reorders them. The first check box added also makes one focus
 * ring, which eventFilter shows and hides from the focus and press events of check boxes in this
 * window. resizeEvent keeps the background's margin when the form's size changes.
 */
#include "dialogs/DialogFrame.h"

#include "pack/Graphics.h"
#include "pack/Palette.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"

#include <QFocusEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

using Ferrow::CButton;
using Ferrow::CImage;

namespace {

// A picture of the program's resources, read for each dialog: a dialog keeps
// only its drawing of it, made at its own size (reading the resource again
// costs less than keeping its bytes for the whole run).
void LoadEmbeddedPicture(CImage &Image, const char *Resource)
{
    // The resource name is turned into a path with Latin-1, one character per byte, so only such
    // names arrive intact.
    Image.Picture().LoadFromFile(QString::fromLatin1(Resource));
}

// No GIF animation: the pictures are still.
void StillPicture(CImage &Image)
{
    // The settings object has no owner and ends with this function, so SetGifSettings has to take
    // what it needs before it returns.
    Ferrow::CImageGif still(nullptr);
    still.SetEnable(false);
    still.SetAnimationSpeed(100);
    Image.SetGifSettings(still);
}

void Place(QWidget &Control, const TRect &Bounds)
{
    // Turns the rectangle's edges into Qt's x, y, width and height.
    Control.setGeometry(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
}

} // namespace

TFont DialogFont(int Height)
{
    // The palette is read at each call, so fonts made after a palette change take its text colour.
    return DialogFont(Height, Palette().DialogText);
}

// The focus mark round the check box the keyboard is on: a ring drawn over
// the dialog just outside the box, which lets the pointer through.
class TFocusMark final : public QWidget {
public:
    // Between the ring and the control it surrounds.
    static constexpr int Gap = 3;

    // A child of the dialog, so it is deleted with it and placed in its coordinates; it stays
    // hidden until a box gets keyboard focus.
    explicit TFocusMark(QWidget &Dialog) : QWidget(&Dialog)
    {
        setObjectName(QStringLiteral("FocusMark"));
        // Clicks go through the ring to the box under it, and NoFocus keeps the ring out of the
        // Tab chain.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Surround(const QWidget &Control)
    {
        // For a box that is a direct child of the dialog, its geometry is in the ring's
        // coordinates: a box at (20, 30) sized 393 x 57 gives a ring at (17, 27) sized 399 x 63.
        setGeometry(Control.geometry().adjusted(-Gap, -Gap, Gap, Gap));
        // Without raise, controls made after the ring would paint over it.
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TCanvas canvas;
        canvas.Attach(&painter);
        // The mark is drawn one pixel inside the ring's own edges.
        Ferrow::DrawFocusMark(canvas, TRect(1, 1, width() - 1, height() - 1));
        // Detached before the painter ends with this function, so the canvas is not left holding
        // it.
        canvas.Detach();
    }
};

TFont DialogFont(int Height, TColor Color)
{
    TFont font;
    font.SetName(QStringLiteral("Segoe UI"));
    font.SetHeight(Height);
    font.SetColor(Color);
    return font;
}

TFont HeadingFont()
{
    return DialogFont(-53);
}

void ApplyDialogButtonValues(CButton &Button)
{
    using namespace Ferrow;
    // One colour for both the caption and the sub-text font, so the two always match.
    constexpr TColor CaptionColor = 14123546;
    const TPalette &look = Palette();

    Button.setCursor(Qt::PointingHandCursor);
    Button.SetParentColor(false);
    Button.SetColor(clBtnFace);
    Button.SetUseAccentColor(CAccentColor::acNone);

    CButtonGradientSet gradient;
    gradient.SetEnabled(false);
    gradient.SetEnter(clFuchsia);
    gradient.SetLeave(clRed);
    gradient.SetDown(clMaroon);
    Button.SetGradientOptions(gradient);
    Button.SetControlStyle(0);

    TFont font;
    font.SetName(QStringLiteral("Segoe UI Semibold"));
    font.SetHeight(-21);
    font.SetColor(CaptionColor);
    Button.SetFont(font);
    Button.SetSubTextFont(DialogFont(-13, CaptionColor));
    CButtonFontAutoSize autoSize;
    autoSize.SetEnabled(false);
    autoSize.SetMax(-1);
    autoSize.SetMin(-1);
    Button.SetFontAutoSize(autoSize);
    // The sub-text is given but switched off, so it is never drawn.
    Button.SetSubText(QStringLiteral("Hello World!"));
    Button.SetSubTextEnabled(false);

    Button.SetAutoExtendImage(false);
    Button.SetRoundTransparent(false);
    Button.SetRoundAmount(0);
    Button.SetState(CButtonState::mbsLeave);
    // The hover, rest and press faces and their text colours all come from the palette, so a
    // palette change reaches every dialog button made after it.
    Button.SetColors(CButtonColors(nullptr, look.ButtonHoverFace, look.ButtonFace, look.ButtonDownFace, clWhite));
    Button.SetTextColors(CButtonColors(nullptr, look.ButtonHoverText, look.ButtonText, look.ButtonDownText, clBlack));

    CButtonPresets preset;
    preset.SetKind(CButtonPreset::cbprCustom);
    preset.SetColor(4227327);
    preset.SetPenColorAuto(true);
    preset.SetApplyOnce(false);
    preset.SetIgnoreGlobalSync(false);
    Button.SetPreset(preset);

    CButtonUnderLine underLine;
    underLine.SetEnable(false);
    underLine.SetUnderLineRound(true);
    underLine.SetUnderLineThicknes(6);
    Button.SetUnderLine(underLine);

    CButtonPen pen;
    pen.SetColor(look.ButtonBorder);
    pen.SetWidth(look.ButtonBorderWidth);
    pen.SetEnableAlternativeColors(false);
    pen.SetFormSyncedColor(false);
    pen.SetAltHoverColor(clBlack);
    pen.SetAltPressColor(clBlack);
    pen.SetGlobalPresetExcept(false);
    Button.SetPen(pen);

    CButtonAnimations animations;
    animations.SetPressAnimation(false);
    animations.SetPADelay(2);
    animations.SetPAShrinkAmount(6);
    animations.SetPAAnimateEngine(CButtonAnimateEngine::cbneAtDraw);
    // Fade is the one animation left on: a state change is drawn over several fade steps, not at
    // once.
    animations.SetFadeAnimation(true);
    animations.SetFASpeed(10);
    Button.SetAnimations(animations);
}

void ApplyDialogCheckBoxValues(Ferrow::CCheckBox &Box)
{
    using namespace Ferrow;
    const TPalette &look = Palette();
    Box.SetTabStop(true);
    Box.SetColor(look.CheckBoxGround); // no longer the parent's colour
    Box.SetAllignment(TAlignment::taLeftJustify);
    Box.Font.Assign(DialogFont(-19));

    Box.Presets().SetKind(CCheckBoxPresets::ccpNone);
    Box.Presets().SetColor(12940567);
    Box.Presets().SetPenColorAuto(true);
    // True transparency with the palette ground as colour set above.
    Box.SetTrueTransparency(true);
    Box.SetAccentColor(CAccentColor::acNone);
    Box.Animation().SetEnable(true);
    Box.Animation().SetInterval(1);
    Box.Animation().SetStep(4);
    Box.SetAllowGrayed(false);

    Box.Options().SetDrawStyle(CCheckBoxDrawMode::cdmDetalied);
    Box.Options().SetRoundness(0);
    Box.Options().SetWidth(3);
    Box.BoxSize().SetEnableProportional(true);
    Box.BoxSize().SetHorizontal(25);
    Box.BoxSize().SetVertical(25);

    CCheckBoxColor &fill = Box.Colors();
    fill.SetAutomaticFontColor(true);
    fill.SetLeave(16250866);
    fill.SetEnter(15658729);
    fill.SetDown(15066593);
    fill.SetChecked(look.CheckBoxChecked);
    fill.SetCheckIndicator(look.CheckBoxTick);
    fill.SetTransparentCenter(true);
    CCheckBoxBorderColor &frame = Box.ColorsBorder();
    frame.SetLeave(look.CheckBoxFrame);
    frame.SetEnter(look.CheckBoxHoverFrame);
    frame.SetDown(look.CheckBoxDownFrame);
    frame.SetChecked(look.CheckBoxChecked);
    // The sub-objects only store: show them all at once.
    Box.Invalidate();
}

// The client size is set before the background is placed, since the background's size is taken
// from it.
TDialogFrame::TDialogFrame(QWidget *AOwner, int ClientWidth, int ClientHeight, const QString &Caption)
    : TForm(AOwner)
{
    const TPalette &look = Palette();
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetColor(look.DialogBand);
    SetPosition(TPosition::poMainFormCenter);
    SetCaption(Caption);
    SetClientSize(ClientWidth, ClientHeight);

    Background = new CImage(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->SetDrawMode(Ferrow::TDrawMode::dmCenterFill);
    StillPicture(*Background);
    // Painted from a drawing at the dialog's size, made at the first paint
    // after the dialog is made or resized: the large picture is decoded
    // straight at that size and not kept.
    Background->SetDrawCache(true);
    // Without a dialog picture, a one-pixel bitmap of the ground colour becomes the picture, and
    // the Picture takes ownership of it through the unique_ptr.
    if (look.DialogPicture) {
        LoadEmbeddedPicture(*Background, DialogBackgroundResource);
    } else {
        auto ground = std::make_unique<TBitmap>(1, 1);
        ground->Canvas().Brush.SetColor(look.DialogGround);
        ground->Canvas().FillRect(TRect(0, 0, 1, 1));
        Background->Picture().SetGraphic(std::move(ground));
    }
    // With an inset of N, a 640 x 500 client area gives a background of 640 - 2N by 500 - 2N at
    // (N, N).
    Place(*Background, Bounds(BackgroundInset, BackgroundInset, ClientWidth - 2 * BackgroundInset,
                              ClientHeight - 2 * BackgroundInset));
}

TDialogFrame::~TDialogFrame() = default;

void TDialogFrame::resizeEvent(QResizeEvent *event)
{
    // The picture keeps its margin whatever size the form is given.
    const QSize size = event->size();
    // The new size is taken from the event, and the background is placed before TForm::resizeEvent
    // runs, so the base class sees it already in place.
    Place(*Background, Bounds(BackgroundInset, BackgroundInset, size.width() - 2 * BackgroundInset,
                              size.height() - 2 * BackgroundInset));
    TForm::resizeEvent(event);
}

TLabel *TDialogFrame::AddLabel(const QString &Name, const TRect &Bounds, const TFont &Font, const QString &Caption)
{
    auto *label = new TLabel(this);
    label->setObjectName(Name);
    // Auto-size is turned off so that the given bounds hold whatever the caption's length.
    label->SetAutoSize(false);
    label->Font = Font;
    label->SetCaption(Caption);
    Place(*label, Bounds);
    return label;
}

TLabel *TDialogFrame::AddAutoSizeLabel(const QString &Name, int Left, int Top, const TFont &Font,
                                       const QString &Caption)
{
    auto *label = new TLabel(this);
    label->setObjectName(Name);
    label->Font = Font;
    label->SetCaption(Caption);
    // Only the position is set here; the size is left to the label.
    label->move(Left, Top);
    return label;
}

TLabel *TDialogFrame::AddHeading(const QString &Name, const TRect &Bounds, const QString &Caption)
{
    // The heading is placed by AddLabel first, and its layout is set afterwards.
    TLabel *heading = AddLabel(Name, Bounds, HeadingFont(), Caption);
    heading->SetLayout(TTextLayout::tlCenter);
    return heading;
}

TLabel *TDialogFrame::AddSymbol(const QString &Name, const TRect &Bounds, char16_t Glyph, TColor Color,
                                int FontHeight)
{
    TFont font;
    font.SetName(QStringLiteral("Segoe Fluent Icons"));
    font.SetHeight(FontHeight);
    font.SetColor(Color);
    // The glyph is one UTF-16 unit, so only symbols that fit in a single char16_t can be shown.
    return AddLabel(Name, Bounds, font, QString(QChar(Glyph)));
}

CImage *TDialogFrame::AddPicture(const QString &Name, const TRect &Bounds, const char *Resource)
{
    auto *image = new CImage(this);
    image->setObjectName(Name);
    // Centre-fit, unlike the background's centre-fill.
    image->SetDrawMode(Ferrow::TDrawMode::dmCenterFit);
    StillPicture(*image);
    LoadEmbeddedPicture(*image, Resource);
    Place(*image, Bounds);
    return image;
}

CButton *TDialogFrame::AddButton(const QString &Name, const TRect &Bounds, const QString &Caption,
                                 Ferrow::CButtonIcon Icon, TModalResult Result)
{
    auto *button = new CButton(this);
    button->setObjectName(Name);
    // The common values go on first, so that the bounds, caption, icon and result set after them
    // win.
    ApplyDialogButtonValues(*button);
    Place(*button, Bounds);
    button->SetText(Caption);
    button->SetButtonIcon(Icon);
    button->SetModalResult(Result);
    return button;
}

Ferrow::CCheckBox *TDialogFrame::AddCheckBox(const QString &Name, const TRect &Bounds, const QString &Caption,
                                             bool Checked)
{
    // Only the first check box makes the dialog's single focus ring; in a dialog with no check
    // box, eventFilter only passes events on.
    auto *box = new Ferrow::CCheckBox(this);
    box->setObjectName(Name);
    ApplyDialogCheckBoxValues(*box);
    Place(*box, Bounds);
    box->SetText(Caption);
    box->SetChecked(Checked);
    // The form sees every event of its children (TForm::eventFilter).
    if (FFocusMark == nullptr)
        FFocusMark = new TFocusMark(*this);
    return box;
}

const QWidget *TDialogFrame::FocusMark() const
{
    // isVisibleTo(this) asks about the ring within the dialog, so the answer does not depend on
    // whether the dialog itself is shown.
    return FFocusMark != nullptr && FFocusMark->isVisibleTo(this) ? FFocusMark : nullptr;
}

bool TDialogFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // Acts only when a ring exists and the watched object is a check box in this very window;
    // boxes in other windows are left alone.
    if (FFocusMark != nullptr && qobject_cast<Ferrow::CCheckBox *>(Watched) != nullptr &&
        static_cast<QWidget *>(Watched)->window() == this) {
        const auto &box = static_cast<const QWidget &>(*Watched);
        switch (Event->type()) {
        case QEvent::FocusIn:
            // Not for the pointer's own click: a player using the pointer
            // sees the box change under it.
            if (static_cast<const QFocusEvent *>(Event)->reason() != Qt::MouseFocusReason)
                FFocusMark->Surround(box);
            break;
        case QEvent::FocusOut:
        // A press hides the ring; the focus that a click then gives carries MouseFocusReason and
        // does not bring the ring back.
        case QEvent::MouseButtonPress: FFocusMark->hide(); break;
        default: break;
        }
    }
    // Every event is passed on, so the ring never takes an event from a control.
    return TForm::eventFilter(Watched, Event);
}

void TDialogFrame::OrderTabsByLayout()
{
    // Only direct children that accept Tab focus are ordered; widgets nested deeper keep their own
    // order.
    std::vector<QWidget *> stops;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if ((child->focusPolicy() & Qt::TabFocus) != 0)
            stops.push_back(child);
    // Sorted by row, then by column. A widget at (439, 422) comes before one at (56, 434), since
    // 422 < 434. For equal positions, stable_sort keeps the order the widgets were made in.
    std::stable_sort(stops.begin(), stops.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Each stop is chained to the one after it; with none or one stop, nothing is set.
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}
