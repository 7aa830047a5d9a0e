#include "pack/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pack/Palette.h"
#include "pack/StringUtils.h"
#include "platform/Arith.h"

namespace Ferrow {

// ---------------------------------------------------------------- text layout

namespace {

// The height of a text as the layout counts it: 0 for an empty text, whose
// line then takes the height of "|" (LineHeightOf). The canvas itself
// reports the font's cell height for any text.
int32_t TextHeightOf(TCanvas &Canvas, const QString &Text)
{
    return Text.isEmpty() ? 0 : Canvas.TextHeight(Text);
}

// Shrinks the rectangle by the margin and switches wrapping on when automatic
// wrapping is asked for and the text is wider than the room it has.
void PrepareTextRect(TCanvas &Canvas, TRect &Rect, const QString &Text, TTextFlags &Flags, int32_t Margin)
{
    if (Margin != 0)
        Rect.Inflate(-Margin, -Margin);
    if (Flags.testFlag(TTextFlag::txAutoWrap) && Canvas.TextWidth(Text) > Rect.Width())
        Flags |= TTextFlag::txWordWrap;
}

// Where the first wrapped line starts: at the top, centred or at the bottom.
int32_t FirstLineTop(TCanvas &Canvas, const TRect &Rect, const QStringList &Lines, TTextFlags Flags)
{
    const bool vCenter = Flags.testFlag(TTextFlag::txVCenter);
    const bool bottom = Flags.testFlag(TTextFlag::txBottom);
    int32_t y = 0;
    if (vCenter || bottom) {
        int32_t sum = 0;
        for (const QString &line : Lines)
            sum += TextHeightOf(Canvas, line);
        if (vCenter)
            y = static_cast<int32_t>(Round(Rect.Height() / 2.0 - sum / 2.0));
        if (bottom)
            y = Rect.Height() - (y + sum);
    }
    return y + Rect.Top;
}

} // namespace

void DrawTextInRect(TCanvas &Canvas, TRect Rect, const QString &Text, TTextFlags Flags, int32_t Margin)
{
    if (Text.isEmpty())
        return;
    PrepareTextRect(Canvas, Rect, Text, Flags, Margin);

    if (!Flags.testFlag(TTextFlag::txWordWrap)) {
        TTextFormat format{tfSingleLine};
        if (Flags.testFlag(TTextFlag::txCenter))
            format.Include(tfCenter);
        if (Flags.testFlag(TTextFlag::txRight))
            format.Include(tfRight);
        if (Flags.testFlag(TTextFlag::txVCenter))
            format.Include(tfVerticalCenter);
        if (Flags.testFlag(TTextFlag::txBottom))
            format.Include(tfBottom);
        if (Flags.testFlag(TTextFlag::txNoClip))
            format.Include(tfNoClip);
        Canvas.TextRect(Rect, Text, format);
        return;
    }

    const QStringList lines = WrapTextToWidth(Canvas, Text, Rect);
    TTextFormat format;
    if (Flags.testFlag(TTextFlag::txLeft))
        format.Include(tfLeft);
    if (Flags.testFlag(TTextFlag::txCenter))
        format.Include(tfCenter);
    if (Flags.testFlag(TTextFlag::txRight))
        format.Include(tfRight);
    if (Flags.testFlag(TTextFlag::txNoClip))
        format.Include(tfNoClip);
    int32_t y = FirstLineTop(Canvas, Rect, lines, Flags);
    for (const QString &line : lines) {
        const int32_t h = LineHeightOf(Canvas, line);
        TRect lineRect(Rect.Left, y, Rect.Right, y + h);
        // A line that follows a carriage return starts with the line feed of
        // CR LF. The canvas would break there again and push the whole line
        // below its one-line rectangle, out of sight.
        const QString shown = line.startsWith(QLatin1Char('\n')) ? line.mid(1) : line;
        Canvas.TextRect(lineRect, shown, format);
        y += h;
    }
}

TRect MeasureTextInRect(TCanvas &Canvas, TRect Rect, const QString &Text, TTextFlags Flags, int32_t Margin)
{
    PrepareTextRect(Canvas, Rect, Text, Flags, Margin);
    if (!Flags.testFlag(TTextFlag::txWordWrap))
        return Rect;
    const QStringList lines = WrapTextToWidth(Canvas, Text, Rect);
    const int32_t top = FirstLineTop(Canvas, Rect, lines, Flags);
    int32_t height = 0;
    for (const QString &line : lines)
        height += LineHeightOf(Canvas, line);
    return TRect(Rect.Left, top, Rect.Right, top + height);
}

QStringList WrapTextToWidth(TCanvas &Canvas, const QString &Text, const TRect &Rect)
{
    // Every piece but the last keeps its space, so a line's text is the plain
    // concatenation of its pieces and a double space survives as a piece.
    QStringList pieces = SplitString(Text, QStringLiteral(" "));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        pieces[i] += QLatin1Char(' ');
    SeparateCarriageReturns(pieces);

    QStringList lines{QString()};
    int32_t used = 0;
    const auto newLine = [&] {
        lines.append(QString());
        used = 0;
    };
    for (const QString &piece : std::as_const(pieces)) {
        if (piece == QStringLiteral("\r")) {
            newLine();
            continue;
        }
        const int32_t w = Canvas.TextWidth(piece);
        if (Rect.Width() < used + w)
            newLine();
        lines.last() += piece;
        used += w;
    }
    return lines;
}

int32_t LineHeightOf(TCanvas &Canvas, const QString &Text)
{
    const int32_t h = TextHeightOf(Canvas, Text);
    return h != 0 ? h : Canvas.TextHeight(QStringLiteral("|"));
}

int32_t FitFontSize(TCanvas &Canvas, const QString &Text, int32_t Width, int32_t Height)
{
    if (Text.isEmpty())
        return 0;
    int32_t size = 10;
    TSize extent;
    const auto measureAt = [&](int32_t s) {
        Canvas.Font.SetSize(s);
        extent = Canvas.TextExtent(Text);
    };
    do
        measureAt(++size);
    while (extent.cx < Width && extent.cy < Height);
    do
        measureAt(--size);
    while (!((extent.cx <= Width && extent.cy <= Height) || size <= 1));
    return Canvas.Font.Size();
}

// ------------------------------------------------------------ picture placement

namespace {

// D keeps its width and takes the picture's height at that scale.
void FitWidth(TRect &D, int32_t RW, int32_t GW, int32_t GH)
{
    D.Bottom = D.Top + static_cast<int32_t>(Trunc(GH * (double(RW) / GW)));
}

// D keeps its height and takes the picture's width at that scale.
void FitHeight(TRect &D, int32_t RH, int32_t GW, int32_t GH)
{
    D.Right = D.Left + static_cast<int32_t>(Trunc(GW * (double(RH) / GH)));
}

std::vector<TRect> TileRects(const TRect &R, int32_t GW, int32_t GH)
{
    std::vector<TRect> tiles;
    int32_t y = R.Top;
    do {
        int32_t x = R.Left;
        do {
            tiles.emplace_back(x, y, x + GW, y + GH);
            x += GW;
        } while (x < R.Right);
        y += GH;
    } while (y < R.Bottom);
    return tiles;
}

} // namespace

std::vector<TRect> DrawModeRects(TRect Rect, const TGraphic *Graphic, TDrawMode Mode, int32_t Inflation)
{
    if (Graphic == nullptr || Graphic->Empty())
        return {};
    TRect R = Rect;
    R.Inflate(-Inflation, -Inflation);
    const int32_t RW = R.Width();
    const int32_t RH = R.Height();
    const int32_t GW = Graphic->Width();
    const int32_t GH = Graphic->Height();
    if (Mode == TDrawMode::dmTile)
        return TileRects(R, GW, GH);

    const double h = GH * (double(RW) / GW);
    TRect D = R;
    const auto fill = [&] {
        if (RH > h)
            FitHeight(D, RH, GW, GH);
        else
            FitWidth(D, RW, GW, GH);
    };
    const auto fit = [&] {
        if (h > RH)
            FitHeight(D, RH, GW, GH);
        else
            FitWidth(D, RW, GW, GH);
    };
    switch (Mode) {
    case TDrawMode::dmFill:
        fill();
        break;
    case TDrawMode::dmFit:
        fit();
        break;
    case TDrawMode::dmStretch:
        break;
    case TDrawMode::dmCenter: {
        const int32_t cx = R.Left + (R.Right - R.Left) / 2;
        const int32_t cy = R.Top + (R.Bottom - R.Top) / 2;
        D = TRect(cx - GW / 2, cy - GH / 2, cx + GW / 2, cy + GH / 2);
        break;
    }
    case TDrawMode::dmCenterFill:
        fill();
        D.Offset(-(D.Width() - RW) / 2, -(D.Height() - RH) / 2);
        break;
    case TDrawMode::dmCenter3Fill:
        fill();
        D.Offset(-(D.Width() - RW) / 3, -(D.Height() - RH) / 3);
        break;
    case TDrawMode::dmCenterFit:
        fit();
        D.Offset((RW - D.Width()) / 2, (RH - D.Height()) / 2);
        break;
    case TDrawMode::dmNormal:
        D = TRect(R.Left, R.Top, R.Left + GW, R.Top + GH);
        break;
    case TDrawMode::dmTile:
        break; // handled above
    }
    return {D};
}

// ------------------------------------------------------- shapes and gradients

namespace {

// Maps a rectangle of the shape's rectangle S proportionally into DestRect.
TRect MapToDest(const TRect &s, const TRect &S, const TRect &DestRect)
{
    const auto mapX = [&](int32_t x) {
        return DestRect.Left + static_cast<int32_t>(Round(double(x - S.Left) / S.Width() * DestRect.Width()));
    };
    const auto mapY = [&](int32_t y) {
        return DestRect.Top + static_cast<int32_t>(Round(double(y - S.Top) / S.Height() * DestRect.Height()));
    };
    return TRect(mapX(s.Left), mapY(s.Top), mapX(s.Right), mapY(s.Bottom));
}

} // namespace

void CopyRoundedRect(TCanvas &Source, TRoundedRect Shape, TCanvas &Dest, TRect DestRect, int32_t Inset)
{
    if (Inset != 0) {
        Shape.Rect.Inflate(-Inset, -Inset);
        DestRect.Inflate(-Inset, -Inset);
    }
    if (Shape.Height() < Shape.CornerAverage())
        Shape.SetCorners(Shape.Height());

    const int32_t f = std::max({std::max(Shape.Height(), 0), Shape.Width(), DestRect.Width()});
    if (f == 0 || Shape.Width() == 0 || Shape.Height() == 0)
        return;
    // Enough angle steps that neighbouring strips of a large shape touch.
    const int32_t g = f <= 90 ? 1 : static_cast<int32_t>(Round(f / 90.0)) + 1;

    const TRect S = Shape.Rect;
    const int32_t rx = Shape.RoundX();
    const int32_t ry = Shape.RoundY();
    // Neighbouring angle steps often round to the same strip; copying it
    // again between two canvases would change nothing, so it is skipped.
    const bool sameCanvas = &Source == &Dest;
    TRect lastStrip(0, 0, -1, -1);
    const auto copy = [&](const TRect &s) {
        const TRect d = MapToDest(s, S, DestRect);
        if (sameCanvas || !(s == lastStrip))
            Dest.CopyRect(d, Source, s);
        lastStrip = s;
        return d;
    };
    const auto arc = [&](int32_t k, int32_t &o, int32_t &t) {
        const double a = (double(k) / g) * std::numbers::pi / 180.0;
        o = static_cast<int32_t>(Round(rx / 2.0 * std::cos(a)));
        t = static_cast<int32_t>(Round(ry / 2.0 * std::sin(a)));
    };

    // Each strip reaches one pixel beyond the arc on every side, so that
    // neighbouring strips overlap and leave no seams.
    TPoint bandSourceTopLeft, bandDestTopLeft;
    for (int32_t k = 90 * g; k <= 180 * g; ++k) {
        int32_t o, t;
        arc(k, o, t);
        const TRect s(S.Left + rx / 2 + o - 1, S.Top + ry / 2 - t - 1, S.Right - rx / 2 - o + 1, S.Top + ry / 2 - t + 1);
        const TRect d = copy(s);
        if (k == 180 * g) {
            bandSourceTopLeft = TPoint(s.Left, s.Top);
            bandDestTopLeft = TPoint(d.Left, d.Top);
        }
    }
    TPoint bandSourceBottomRight, bandDestBottomRight;
    for (int32_t k = 180 * g; k <= 270 * g; ++k) {
        int32_t o, t;
        arc(k, o, t);
        TRect s(S.Left + rx / 2 + o - 1, S.Bottom - ry / 2 - t - 1, S.Right - rx / 2 - o + 1, S.Bottom - ry / 2 - t + 1);
        s.Bottom = std::min(s.Bottom, S.Bottom + 1);
        const TRect d = copy(s);
        if (k == 180 * g) {
            bandSourceBottomRight = TPoint(s.Right, s.Bottom);
            bandDestBottomRight = TPoint(d.Right, d.Bottom);
        }
    }
    Dest.CopyRect(TRect(bandDestTopLeft.X, bandDestTopLeft.Y, bandDestBottomRight.X, bandDestBottomRight.Y), Source,
                  TRect(bandSourceTopLeft.X, bandSourceTopLeft.Y, bandSourceBottomRight.X, bandSourceBottomRight.Y));
}

void GradientFillHorizontal(TCanvas &Canvas, const TRect &Rect, TColor ColorFrom, TColor ColorTo)
{
    const int32_t n = Rect.Width();
    if (n <= 0)
        return;
    const uint32_t from = static_cast<uint32_t>(ColorToRGB(ColorFrom));
    const uint32_t to = static_cast<uint32_t>(ColorToRGB(ColorTo));
    // Step per column in floating point, as a fraction of the whole width.
    const auto channel = [n](uint32_t f, uint32_t t, int shift, int32_t i) {
        const int32_t a = int32_t((f >> shift) & 0xFF);
        const int32_t b = int32_t((t >> shift) & 0xFF);
        return uint32_t(a + static_cast<int32_t>(std::ceil(double(b - a) / n * i))) << shift;
    };
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t c = channel(from, to, 0, i) | channel(from, to, 8, i) | channel(from, to, 16, i);
        Canvas.Pen.SetColor(static_cast<TColor>(c));
        const int32_t x = Rect.Left + i;
        Canvas.MoveTo(x, Rect.Top);
        Canvas.LineTo(x, Rect.Bottom);
    }
}

void DrawFocusMark(TCanvas &Canvas, const TRect &Rect)
{
    constexpr int MarkCorner = 10;
    Canvas.Pen.SetColor(Palette().FocusMark);
    Canvas.Pen.SetStyle(psSolid);
    Canvas.Pen.SetWidth(Palette().FocusMarkWidth);
    Canvas.Brush.SetStyle(bsClear);
    Canvas.RoundRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, MarkCorner, MarkCorner);
}

} // namespace Ferrow
