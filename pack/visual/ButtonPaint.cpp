// The push button's look: the colour rules of its states, the layout of
// caption, icon and sub text, and the one paint that draws it all into the
// control's picture; the Qt events that ask for a paint.

#include "pack/visual/ButtonPaint.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "pack/ColorUtils.h"
#include "pack/GDI.h"
#include "pack/Graphics.h"
#include "pack/visual/CPSharedLib.h"
#include "platform/Arith.h"
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Picture.h"

namespace Ferrow {

namespace {

using enum CButtonState;
using enum CButtonIcon;
using enum CPosition;
using enum TAlignment;

// What a caption looks like when its icon could not be measured or drawn.
const QString NoEntrySign = QString::fromUcs4(U"\U0001F6AB");

// A real value that has no integer (infinite, not a number, out of range).
class EInvalidOp : public std::runtime_error {
public:
    EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

// Round for picture measures, which divide by a picture's height and width:
// a zero there must fail, not produce a wild number.
int RoundChecked(double value)
{
    // Rejects NaN, both infinities and any size beyond the int range before the cast. For example,
    // a picture of height 0 gives PWd / (0 / IH), which is infinite, and so throws here.
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
        throw EInvalidOp();
    return static_cast<int>(Round(value));
}

// Builds a one-character string from a single code point. The code point may lie outside the
// 16-bit range and so take two UTF-16 units.
QString Symbol(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Maps the icon choice to the text drawn in the icon box when there is no picture. It gives empty
// for cicNone, the button's own SegoeIcon string for cicSegoeFluent, and one fixed symbol
// otherwise; two of those symbols are followed by a space.
QString IconSymbol(CButtonIcon Icon, const QString &SegoeIcon)
{
    switch (Icon) {
    case cicNone: return QString();
    case cicSegoeFluent: return SegoeIcon;
    case cicYes: return Symbol(0x2714);
    case cicNo: return Symbol(0x274C);
    case cicTrueYes: return Symbol(0x2705);
    case cicNoAllow: return Symbol(0x1F6AB);
    case cicQuestion: return Symbol(0x2754) + u' ';
    case cicWarning: return Symbol(0x26A0);
    case cicStart: return Symbol(0x27A4);
    case cicNext: return Symbol(0x1405);
    case cicBack: return Symbol(0x140A);
    case cicUp: return Symbol(0x1403);
    case cicDown: return Symbol(0x1401);
    case cicArrow: return Symbol(0x279C);
    case cicEnter: return Symbol(0x27A5);
    case cicRetry: return Symbol(0x1F501);
    case cicDownload: return Symbol(0x25BC) + u' ';
    case cicUpload: return Symbol(0x25B2);
    case cicSearch: return Symbol(0x1F50E);
    case cicSearchL: return Symbol(0x1F50D);
    }
    // Reached only for a value outside the listed cases.
    return QString();
}

// How far a fade has come: Step x (255 div FASpeed), as one byte. A speed
// below 1 counts as 1 rather than dividing by zero.
uint8_t FadeAmount(int Step, int Speed)
{
    // The division comes first. With speed 10 each step adds 25, so step 4 gives 100, which
    // MixColors receives as the blend amount.
    return static_cast<uint8_t>(Step * (255 / std::max(1, Speed)));
}

} // namespace

// Working values of one paint, in pixels of the control.
struct CButton::TLayout {
    QString T;        // the caption drawn
    int S = 0;        // spacing between icon and caption
    // Caption width and height, as measured by the canvas.
    int TW = 0, TH = 0;
    // Sub text width and height; both stay 0 while sub text is off.
    int SW = 0, SH = 0;
    // Icon box width and height. IH starts as the caption height, and SizeIconBox reworks both.
    int IW = 0, IH = 0;
    // Top-left corners of caption (T), icon (I) and sub text (S), set by PlaceCaptionAndIcon.
    // DrawIcon then shifts the icon corner to centre its glyph.
    int TX = 0, TY = 0;
    int IX = 0, IY = 0;
    int SX = 0, SY = 0;
    QString IconText; // drawn in the icon box when there is no picture
    // Set by PlaceCaptionAndIcon, so that Paint's error handler knows whether the positions can be
    // used.
    bool Placed = false;
};

// The face fill and caption colour of one paint, worked out by FaceColors.
struct CButton::TFaceColors {
    TColor Brush;
    TColor Font;
};

// ---- colour rules ----

TColor CButton::GrayOf(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    // A plain mean of the three channels: RGB(255, 0, 0) becomes RGB(85, 85, 85).
    const int m = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
    return RGB(static_cast<uint8_t>(m), static_cast<uint8_t>(m), static_cast<uint8_t>(m));
}

TColor CButton::SourceBackColor(CButtonState State, bool Flat, bool Gradient) const
{
    // Gradient wins over Flat. A state outside the three listed falls through to white.
    if (Gradient) {
        switch (State) {
        case mbsLeave: return FGradientSet.Leave();
        case mbsEnter: return FGradientSet.Enter();
        case mbsDown: return FGradientSet.Down();
        }
    } else if (Flat) {
        int shift = 0;
        switch (State) {
        case mbsLeave: shift = -3; break;
        case mbsEnter: shift = -5; break;
        case mbsDown: shift = -15; break;
        default: return clWhite;
        }
        // A flat face is the surround colour shifted a little for Leave, more for Enter and most
        // for Down. With FFlatComplete the shift is 0, so the face matches the surround in every
        // state.
        return ShiftColorLight(FPen.Color(), FFlatComplete ? 0 : shift);
    } else {
        switch (State) {
        case mbsLeave: return FColors.Leave();
        case mbsEnter: return FColors.Enter();
        case mbsDown: return FColors.Down();
        }
    }
    return clWhite; // no such state
}

TColor CButton::SourceTextColor(CButtonState State) const
{
    switch (State) {
    case mbsLeave: return FTextColors.Leave();
    case mbsEnter: return FTextColors.Enter();
    case mbsDown: return FTextColors.Down();
    }
    return clWhite;
}

TColor CButton::StateBackColor(CButtonState From, CButtonState To, int Step, bool Flat, bool Gradient) const
{
    // Without fading, the target state's colour is used at once, whatever Step is.
    if (!FAnimations.FadeAnimation())
        return SourceBackColor(To, Flat, Gradient);
    return MixColors(SourceBackColor(From, Flat, Gradient), SourceBackColor(To, Flat, Gradient),
                     FadeAmount(Step, FAnimations.FASpeed()));
}

TColor CButton::StateTextColor(CButtonState From, CButtonState To, int Step) const
{
    if (!FAnimations.FadeAnimation())
        return SourceTextColor(To);
    return MixColors(SourceTextColor(From), SourceTextColor(To), FadeAmount(Step, FAnimations.FASpeed()));
}

// ---- painting ----

void CButton::SyncSurroundColor()
{
    // A form-synced surround takes the parent form's colour under a style named in
    // PlainStyleNames, and the style's button-face colour under any other. With no parent form it
    // keeps its colour.
    if (FPen.FormSyncedColor()) {
        const int last = static_cast<int>(PlainStyleNames.size()) - 1;
        if (StringInList(StyleServices().Name(), PlainStyleNames, last)) {
            if (TForm *form = GetParentForm(*this))
                FPen.SetColor(form->Color());
        } else {
            FPen.SetColor(StyleServices().GetSystemColor(clBtnFace));
        }
    } else if (FParentColor) {
        // Otherwise, when following the parent, it takes the style's system colour for the
        // control's own Color().
        FPen.SetColor(StyleServices().GetSystemColor(Color()));
    }
}

TColor CButton::SurroundColor() const
{
    // The alternative colours apply only when enabled, and only while hovered or pressed; every
    // other case uses Pen.Color.
    if (FPen.EnableAlternativeColors()) {
        if (FState == mbsDown)
            return FPen.AltPressColor();
        if (FState == mbsEnter)
            return FPen.AltHoverColor();
    }
    return FPen.Color();
}

CButton::TFaceColors CButton::FaceColors() const
{
    // One fade step, TimeProg, drives both face and caption, so they change together.
    const int step = FAnimations.TimeProg;
    TFaceColors colors{StateBackColor(FPreviousState, FState, step, false, false),
                       StateTextColor(FPreviousState, FState, step)};
    // A flat button shows its Colors as the caption on a face of the surround colour.
    if (FFlatBT) {
        // The non-flat face colour becomes the caption colour, and the face is recomputed by the
        // flat rule from the surround colour.
        colors.Font = colors.Brush;
        colors.Brush = StateBackColor(FPreviousState, FState, step, true, false);
    }
    // When disabled, a flat button shows its caption in the BLine colour; any other button greys
    // its face.
    if (!isEnabled()) {
        if (FFlatBT)
            colors.Font = FTextColors.BLine();
        else
            colors.Brush = GrayOf(colors.Brush);
    }
    return colors;
}

void CButton::AutoSizeCaptionFont(TCanvas &C) const
{
    if (!FFontAutoSize.Enabled() || FText.isEmpty())
        return;
    const int textWidth = C.TextWidth(FText);
    if (textWidth <= 0)
        return; // a caption of nothing visible has no size to fit
    // The size scales with how often the caption fits across the width less the pen. Width 200,
    // pen 2 and a caption 99 pixels wide give 198 / 99 * 7 = 14.
    const int size = static_cast<int>(Trunc(static_cast<double>(width() - C.Pen.Width()) / textWidth * 7));
    C.Font.SetSize(size);
    // A Max or Min of -1 means no limit. Min is checked last, so it wins when it exceeds Max.
    if (FFontAutoSize.Max() != -1 && FFontAutoSize.Max() < size)
        C.Font.SetSize(FFontAutoSize.Max());
    if (FFontAutoSize.Min() != -1 && C.Font.Size() < FFontAutoSize.Min())
        C.Font.SetSize(FFontAutoSize.Min());
}

// The size of the icon box; fails for a picture that cannot be scaled.
void CButton::SizeIconBox(TLayout &L) const
{
    const int W = width();
    const int PW = FPen.Width();
    const TGraphic *graphic = FBitmap->Graphic();
    if (graphic) {
        const double PWd = graphic->Width();
        const double PHt = graphic->Height();
        if (PWd <= 0)
            throw EInvalidOp(); // nothing to scale
        // The box keeps the picture's aspect at height IH: a 64 x 32 picture with IH 16 gives IW
        // 32. If that is wider than the room inside the pen, the width becomes W / 1.2 and the
        // height follows the aspect, so W 24 gives IW 20 and IH 10.
        L.IW = RoundChecked(PWd / (PHt / L.IH));
        if (W - 2 * PW < L.IW) {
            L.IW = RoundChecked(W / 1.2);
            L.IH = RoundChecked(PHt / (PWd / L.IW));
        }
    } else {
        L.IW = 0;
    }
    // Without a picture the box is square, IH by IH.
    if (L.IW == 0)
        L.IW = L.IH;
    const bool vertical = FImageLayout == cpTop || FImageLayout == cpBottom;
    // A symbol above or below a caption is half as large again, so 16 becomes 24.
    if (vertical && !graphic && !L.T.isEmpty()) {
        L.IW += L.IW / 2;
        L.IH += L.IH / 2;
    }
    // With no icon and no picture, the box and the spacing vanish and the caption is placed alone.
    if (FCIcon == cicNone && !graphic) {
        L.IW = 0;
        L.IH = 0;
        L.S = 0;
    }
}

// Where caption, icon and sub text stand.
void CButton::PlaceCaptionAndIcon(const TCanvas &C, TLayout &L) const
{
    const int W = width();
    const int H = height();
    // S (spacing), A (side margin) and P (canvas pen width) enter every horizontal position.
    const int S = L.S, TW = L.TW, TH = L.TH, IW = L.IW, IH = L.IH, SH = L.SH;
    const int A = FTxtWSpace;
    const int P = C.Pen.Width();
    switch (FImageLayout) {
    case cpLeft:
    case cpRight:
        // Beside the caption, the block is centred vertically: H 40, TH 16 and no sub text give TY
        // 12, and the icon starts on the same line.
        L.TY = H / 2 - TH / 2 - SH / 2;
        L.IY = L.TY;
        break;
    case cpTop:
        // Above: the caption moves down by half the icon height, and the icon sits S above it. H
        // 60, TH 16, IH 24 and S 5 give TY 34 and IY 5.
        L.TY = H / 2 - TH / 2 + IH / 2 - SH / 2;
        L.IY = L.TY - S - IH;
        break;
    case cpBottom:
        L.TY = H / 2 - TH / 2 - IH / 2 - SH / 2;
        // Below: the icon sits past the caption, the spacing and the sub text height.
        L.IY = L.TY + S + IH + SH;
        break;
    }
    L.SY = L.TY + SH;

    switch (FImageLayout) {
    case cpLeft:
        switch (FAlign) {
        case taLeftJustify:
            // P 1, A 4, S 5 and IW 16 put the icon at 10 and the caption at 31, one spacing past
            // the icon's right edge at 26.
            L.TX = P + A + 2 * S + IW;
            L.IX = P + A + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - S - TW;
            L.IX = L.TX - IW - S;
            break;
        case taCenter:
            // When centred, the caption shifts right by half the icon width, and the icon sits one
            // spacing before it.
            L.TX = W / 2 - TW / 2 + IW / 2;
            L.IX = L.TX - IW - S;
            break;
        }
        break;
    case cpRight:
        switch (FAlign) {
        case taLeftJustify:
            L.TX = P + A + S;
            L.IX = L.TX + TW + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - 2 * S - TW - IW;
            L.IX = W - P - A - S - IW;
            break;
        case taCenter:
            L.TX = W / 2 - TW / 2 - IW / 2;
            L.IX = L.TX + TW + S;
            break;
        }
        break;
    case cpTop:
    case cpBottom:
        switch (FAlign) {
        case taLeftJustify:
            L.TX = P + A + S;
            L.IX = P + A + S;
            break;
        case taRightJustify:
            L.TX = W - P - A - S - TW;
            L.IX = W - P - A - S - IW;
            break;
        case taCenter:
            L.TX = W / 2 - TW / 2;
            L.IX = W / 2 - IW / 2;
            break;
        }
        break;
    }

    // By FAlign, the sub text shares the caption's left edge, the caption's right edge, or the
    // control's centre.
    switch (FAlign) {
    case taLeftJustify: L.SX = L.TX; break;
    case taRightJustify: L.SX = L.TX + TW - L.SW; break;
    case taCenter: L.SX = W / 2 - L.SW / 2; break;
    }

    // With no caption, the icon box is centred in the control, replacing the positions set above.
    if (L.T.isEmpty()) {
        L.IX = W / 2 - IW / 2;
        L.IY = H / 2 - IH / 2;
    }
    L.Placed = true;
}

// The picture, or the icon symbol fitted into the icon box.
void CButton::DrawIcon(TCanvas &C, TLayout &L)
{
    const int W = width();
    if (TGraphic *graphic = FBitmap->Graphic()) {
        graphic->SetTransparent(true);
        // A picture is drawn scaled into the box: opaque when enabled, at alpha 100 of 255 when
        // disabled.
        DrawGraphicAlpha(C, TRect(L.IX, L.IY, L.IX + L.IW, L.IY + L.IH), graphic, isEnabled() ? 255 : 100, false);
        return;
    }
    // The symbol gets a fresh font, which is restored at the end. Only the canvas colour is kept,
    // and it already holds the state and greying.
    const TFont kept = C.Font;
    C.Font = TFont();
    if (FCIcon == cicSegoeFluent) {
        const QString fluent = QStringLiteral("Segoe Fluent Icons");
        // The first icon font is used unless FSegoeMetro is set or that font is missing; otherwise
        // the second is used.
        C.Font.SetName(!FSegoeMetro && IsFontInstalled(fluent) ? fluent : QStringLiteral("Segoe MDL2 Assets"));
    }
    C.Font.SetColor(kept.Color());
    const TIconCache &icon = IconGlyph(C.Font, L.IconText, L.IW, L.IH);
    C.Font.SetSize(icon.Size);
    // The glyph's own extent is centred: across the control when there is no caption, otherwise
    // within the box.
    if (L.T.isEmpty())
        L.IX = W / 2 - icon.Extent.cx / 2;
    else
        L.IX += (L.IW - icon.Extent.cx) / 2;
    L.IY += (L.IH - icon.Extent.cy) / 2;
    // The glyph bitmap has a margin on each side, so it is drawn that far up and to the left. An
    // empty symbol has no glyph and draws nothing.
    if (icon.Glyph)
        C.Draw(L.IX - icon.Margin, L.IY - icon.Margin, *icon.Glyph);
    C.Font = kept;
}

const CButton::TIconCache &CButton::IconGlyph(const TFont &Font, const QString &Text, int BoxW, int BoxH)
{
    // One entry, made on first use and owned by the button. A different symbol, font name or box
    // size replaces it.
    if (!FIconCache)
        FIconCache = std::make_unique<TIconCache>();
    TIconCache &cache = *FIconCache;
    TFont sized = Font;
    if (cache.Text != Text || cache.FontName != Font.Name() || cache.BoxW != BoxW || cache.BoxH != BoxH) {
        // Fitted in the plain font of the control's own canvas, not the icon font.
        TCanvas own;
        cache.Size = FitFontSize(own, Text, BoxW, BoxH);
        sized.SetSize(cache.Size);
        TCanvas measure;
        measure.Font = sized;
        cache.Extent = measure.TextExtent(Text);
        cache.Text = Text;
        cache.FontName = Font.Name();
        cache.BoxW = BoxW;
        cache.BoxH = BoxH;
        // A new size needs a new glyph.
        cache.Glyph.reset();
    }
    // An empty symbol gets a size and extent but no glyph.
    if (Text.isEmpty())
        return cache;
    // A colour change redraws the glyph without refitting its size.
    if (!cache.Glyph || cache.GlyphColor != Font.Color()) {
        sized.SetSize(cache.Size);
        // Half the glyph height on every side leaves room for ink that reaches past the text cell.
        cache.Margin = cache.Extent.cy / 2;
        auto glyph = std::make_unique<TBitmap>();
        PrepareAlphaBitmap(*glyph, cache.Extent.cx + 2 * cache.Margin, cache.Extent.cy + 2 * cache.Margin);
        TCanvas &canvas = glyph->Canvas();
        canvas.Font = sized;
        canvas.Brush.SetStyle(bsClear);
        canvas.TextOut(cache.Margin, cache.Margin, Text);
        cache.Glyph = std::move(glyph);
        cache.GlyphColor = Font.Color();
    }
    return cache;
}

void CButton::DrawUnderLine(TCanvas &C) const
{
    const int W = width();
    const int H = height();
    const int PW = FPen.Width();
    const int U = FUnderLine.UnderLineThicknes();
    C.Brush.SetColor(FColors.BLine());
    if (FUnderLine.UnderLineRound()) {
        // Only the bottom edge and the lower curves of this outline fall
        // inside the picture: a thick line with rounded ends.
        C.Pen.SetColor(isEnabled() ? FColors.BLine() : GrayOf(FColors.BLine()));
        C.Pen.SetWidth(U);
        C.Brush.SetStyle(bsClear);
        C.Pen.SetStyle(psSolid);
        C.RoundRect((-U) / 2, -U, W + U / 2, H - PW, FRoundAmount, 3 * FRoundAmount);
    } else {
        // The flat line grows with the control: H 40 and thickness 6 give 40 / 50 * 6 = 4.8,
        // truncated to 4. The line fills down to the bottom pen ring, between the side rings.
        const int u = static_cast<int>(Trunc(H / 50.0 * U));
        C.FillRect(TRect(PW, H - u, W - PW, H - PW));
    }
}

void CButton::DrawRoundCorners(TCanvas &C) const
{
    // Growing outlines cover the corners outside the radius with the
    // surround colour and leave a one-pixel frame of it along the edges.
    C.Brush.SetStyle(bsClear);
    // The surround colour, hover and press variants included, so the corners match the ring that
    // Paint filled.
    C.Pen.SetColor(SurroundColor());
    C.Pen.SetWidth(1);
    // One outline per radius from 0 up; with FRoundAmount 0 only the square frame is drawn.
    for (int i = 0; i <= FRoundAmount; ++i)
        C.RoundRect(0, 0, width(), height(), i, i);
}

void CButton::Compose(const TBitmap &Face)
{
    const int W = width();
    const int H = height();
    // The face is inset by half the shadow offsets on each side: ShX 4 leaves 2 pixels left and
    // right.
    const TRect D(ShX / 2, ShY / 2, W - static_cast<int>(Round(ShX / 2.0)), H - static_cast<int>(Round(ShY / 2.0)));
    TBitmap B2(W, H);
    B2.Canvas().Brush.SetColor(StyleServices().GetSystemColor(Color()));
    B2.Canvas().FillRect(TRect(0, 0, W, H));
    DrawBitmapAlpha(B2.Canvas(), D, Face, 255, false);
    // paintEvent only copies FScreen, so this image is what shows until the next Paint.
    FScreen = B2.Image();
    // Written to the screen once, now.
    if (isVisible())
        repaint();
}

void CButton::Paint()
{
    // No paint without a parent, during destruction, or while paints are held.
    if (!parentWidget() || FIsDestroy || FPaintHeld)
        return;
    // FPainting is true for the whole paint and goes back to its old value on any exit, exceptions
    // included.
    const QScopedValueRollback<bool> painting(FPainting, true);
    // The order matters. The global sync picks the preset kind and colour, and the preset then
    // sets pen, fonts and colours. The surround colour comes last because the preset decides
    // whether it follows form or parent.
    ApplyGlobalSync();
    ApplyAccentColors();
    ApplyPreset();
    SyncSurroundColor();

    const int W = width();
    const int H = height();
    TBitmap B(W, H);
    TCanvas &C = B.Canvas();
    // The whole picture first gets the surround colour; the face inside the pen width leaves a
    // ring of it.
    C.Brush.SetColor(SurroundColor());
    C.FillRect(TRect(0, 0, W, H));
    C.Font = FFont;
    const TFaceColors colors = FaceColors();
    C.Brush.SetColor(colors.Brush);
    C.Font.SetColor(colors.Font);
    const int PW = FPen.Width();
    const TRect F(PW, PW, W - PW, H - PW);
    // The gradient runs from the face colour to the gradient set's colour for the same state and
    // fade step.
    if (FGradientSet.Enabled())
        GradientFillHorizontal(C, F, C.Brush.Color(),
                               StateBackColor(FPreviousState, FState, FAnimations.TimeProg, false, true));
    else
        C.FillRect(F);
    // The font is fitted first, so the layout measures the fitted font.
    AutoSizeCaptionFont(C);

    TLayout L;
    L.T = FEnableCaption ? FText : QString();
    L.S = FEnableCaption ? 5 : 0;
    const TSize caption = C.TextExtent(L.T);
    L.TW = caption.cx;
    L.TH = caption.cy;
    // The icon box starts as tall as the caption.
    L.IH = L.TH;
    if (FEnableSubText) {
        FSubTextFont.SetColor(C.Font.Color()); // the sub text follows the caption's colour
        // The sub text is measured in the caption's font on the canvas.
        L.SH = C.TextHeight(FSubText);
        L.SW = C.TextWidth(FSubText);
    }
    C.Brush.SetStyle(bsClear);
    if (!isEnabled())
        C.Font.SetColor(GrayOf(C.Font.Color()));
    L.IconText = IconSymbol(FCIcon, FSegoeIcon);
    // With no caption height, the icon takes most of the height: H 36 gives 30.
    if (L.IH == 0)
        L.IH = static_cast<int>(Round(H / 1.2));

    // Any std::exception from sizing, placing or drawing the icon, EInvalidOp included, still
    // leaves a caption drawn.
    try {
        SizeIconBox(L);
        PlaceCaptionAndIcon(C, L);
        DrawIcon(C, L);
    } catch (const std::exception &) {
        // The caption gains a sign in front. If placement had already run, the earlier positions
        // stay.
        L.T = NoEntrySign + L.T;
        if (!L.Placed) {
            // The icon box failed before anything was placed: the caption
            // stands where a caption without an icon stands.
            const TSize extent = C.TextExtent(L.T);
            L.TW = extent.cx;
            L.TH = extent.cy;
            L.IW = L.IH = L.S = 0;
            PlaceCaptionAndIcon(C, L);
        }
    }
    C.TextOut(L.TX, L.TY, L.T);
    if (FEnableSubText) {
        C.Font = FSubTextFont;
        C.TextOut(L.SX, L.SY, FSubText);
    }
    // The underline comes before the corners, so the corner outlines also cover the underline's
    // ends.
    if (FUnderLine.Enable())
        DrawUnderLine(C);
    if (FTransparent)
        DrawRoundCorners(C);
    Compose(B);
}

// ---- Qt events that ask for a paint ----

void CButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Copies the picture Paint composed, clipped to the requested region; no drawing is worked out
    // here.
    painter.drawImage(0, 0, FScreen);
}

void CButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new size needs a new picture at that size.
    Paint();
}

void CButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Paint();
}

void CButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    // Enabling changes greying and picture alpha, so the picture is redrawn at once.
    case QEvent::EnabledChange:
        Paint();
        break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        // Palette and parent changes matter only when the colour follows the parent.
        if (FParentColor)
            Invalidate();
        break;
    default:
        break;
    }
}

} // namespace Ferrow
