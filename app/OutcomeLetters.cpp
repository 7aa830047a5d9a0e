#include "app/OutcomeLetters.h"

#include "pack/Graphics.h"
#include "platform/Canvas.h"
#include "platform/QtColor.h"

#include <QPainter>

#include <algorithm>

namespace {

// The badge's diameter as a share of the cell, and the letter's height as a
// share of the badge.
constexpr double BadgeShare = 0.46;
constexpr double LetterShare = 0.62;

} // namespace

TOutcomeLetters::TOutcomeLetters(const TPlayerOptions &Options) : FOptions(Options) {}

bool TOutcomeLetters::Showing() const
{
    return FOn && FOptions.EnableHints;
}

TCellOutcomes TOutcomeLetters::Outcomes(const TContents &Cells, TContent ToMove)
{
    if (!Showing())
        return {};
    return CellOutcomes(FEvaluator, Cells, ToMove);
}

TOutcomeLook OutcomeLook(TGameValue Value)
{
    // Blue and orange are the pair every kind of colour blindness keeps
    // apart; the draw is a light grey between them. White on the blue is
    // about 5.2:1, black on the orange about 5.4:1, black on the grey 16:1.
    switch (Value) {
    case TGameValue::gvWin: return {TOutcomeLetters::tr("W", "a cell that wins"), RGB(0, 114, 178), RGB(255, 255, 255)};
    case TGameValue::gvDraw: return {TOutcomeLetters::tr("D", "a cell that draws"), RGB(225, 225, 225), RGB(0, 0, 0)};
    case TGameValue::gvLoss: break;
    }
    return {TOutcomeLetters::tr("L", "a cell that loses"), RGB(213, 94, 0), RGB(0, 0, 0)};
}

QString OutcomeWord(TGameValue Value)
{
    switch (Value) {
    case TGameValue::gvWin: return TOutcomeLetters::tr("wins");
    case TGameValue::gvDraw: return TOutcomeLetters::tr("draws");
    case TGameValue::gvLoss: break;
    }
    return TOutcomeLetters::tr("loses");
}

void DrawOutcomeLetter(TCanvas &Canvas, const TRect &Cell, TGameValue Value)
{
    const int side = static_cast<int>(Cell.Width() * BadgeShare);
    if (side <= 0)
        return;
    const TOutcomeLook look = OutcomeLook(Value);
    const QRectF badge(Cell.Left + (Cell.Width() - side) / 2.0, Cell.Top + (Cell.Height() - side) / 2.0, side, side);

    {
        TCanvasPainter painter(Canvas);
        painter->setRenderHint(QPainter::Antialiasing, true);
        // A thin dark rim keeps the light badge apart from a light sphere.
        painter->setPen(QPen(QColor(0, 0, 0, 160), std::max(1.0, side / 24.0)));
        painter->setBrush(ToQColor(look.Badge));
        painter->drawEllipse(badge);
    }
    Canvas.Brush.SetStyle(bsClear);
    Canvas.Font.SetName(QStringLiteral("Segoe UI Semibold"));
    Canvas.Font.SetHeight(-static_cast<int>(side * LetterShare));
    Canvas.Font.SetColor(look.Ink);
    const TRect box(static_cast<int32_t>(badge.left()), static_cast<int32_t>(badge.top()),
                    static_cast<int32_t>(badge.right()), static_cast<int32_t>(badge.bottom()));
    Ferrow::DrawTextInRect(Canvas, box, look.Letter, Ferrow::TTextFlag::txCenter | Ferrow::TTextFlag::txVCenter, 0);
}
