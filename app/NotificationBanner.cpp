#include "app/NotificationBanner.h"

#include "pack/Graphics.h"
#include "pack/Palette.h"
#include "platform/Arith.h"
#include "platform/Canvas.h"

#include <QWidget>

#include <algorithm>

namespace {

// A message's life counts down from 1000 by one step a tick; above 255 the
// banner is fully opaque, below it fades with its life as opacity.
constexpr int StartLife = 1000;
constexpr int NormalFade = 10;
constexpr int FastFade = 40;
constexpr int Opaque = 255;
// The fade timer asks for a tick every 5 ms, but the timer layer delivers
// none faster than TTimer::ClassicResolutionMs (16 ms), the resolution the
// fade was tuned on: a tick is 16 ms of real time.
constexpr int FadeTimerRequestMs = 5;
// The opaque phase the countdown alone gives: 74 ticks, about 1.2 s.
constexpr int CountdownOpaqueTicks = (StartLife - Opaque) / NormalFade;
// A longer text stays opaque long enough to be read at this pace, up to a
// limit, so that a long explanation of the computer's move can be read.
constexpr int ReadingCharsPerSecond = 15;
constexpr int LongestOpaqueMs = 12000;
// From the view's left and bottom edges.
constexpr int Margin = 20;
// The cross glyph of the desktop's symbol fonts; the font layer maps it.
constexpr char16_t CloseGlyph = 0xE10A;

} // namespace

int BannerOpaqueMs(const QString &Text, int TickMs)
{
    const int countdownMs = CountdownOpaqueTicks * TickMs;
    const int readingMs = static_cast<int>(Text.size()) * 1000 / ReadingCharsPerSecond;
    return std::max(countdownMs, std::min(readingMs, LongestOpaqueMs));
}

TNotificationBanner::TNotificationBanner(QWidget &View)
    : FView(View), FAnimateNotification(new TTimer(FadeTimerRequestMs, false, &View))
{
    FAnimateNotification->OnTimer = [this] { AnimateNotificationTimer(); };
}

void TNotificationBanner::ScaleInterface(int ClientHeight, int FontSize)
{
    FHeight = ClientHeight / 12;
    FWidth = static_cast<int>(Round(FHeight * 3.75));
    FFontSize = FontSize;
}

void TNotificationBanner::ShowNotification(const QString &Text)
{
    ++FPosted;
    FLife = StartLife;
    FText = Text;
    FFadeStep = NormalFade;
    // Ticks held at full life before the countdown, for a long text.
    const int tickMs = FAnimateNotification->Period();
    FHoldTicks = BannerOpaqueMs(Text, tickMs) / tickMs - CountdownOpaqueTicks;
    RenderNotification();
    FAnimateNotification->SetEnabled(true);
    FView.repaint();
}

bool TNotificationBanner::FullyOpaque() const
{
    return FLife >= Opaque;
}

void TNotificationBanner::RenderNotification()
{
    using Ferrow::TTextFlag;
    const int32_t w = FWidth;
    FBitmap.SetSize(w, FHeight);
    TCanvas &canvas = FBitmap.Canvas();

    const TPalette &look = Palette();
    canvas.Pen.SetColor(FHovered ? look.BannerHoverFrame : look.BannerFrame);
    canvas.Brush.SetColor(FHovered ? look.BannerHoverFace : look.BannerFace);
    canvas.Pen.SetWidth(3);
    canvas.Font.SetColor(look.BannerText);
    canvas.Font.SetSize(FFontSize);
    canvas.Font.SetName(QStringLiteral("Segoe UI"));

    // The banner is exactly as tall as the wrapped text plus 40 pixels.
    const Ferrow::TTextFlags textFlags = TTextFlag::txWordWrap | TTextFlag::txCenter;
    const TRect measured = Ferrow::MeasureTextInRect(canvas, TRect(8, 18, w - 8, FHeight - 8), FText, textFlags, 0);
    const int32_t height = measured.Height() + 40;
    FBitmap.SetHeight(height);

    canvas.Rectangle(0, 0, w, height);
    Ferrow::DrawTextInRect(canvas, TRect(8, 18, w - 8, height - 8), FText, textFlags, 0);

    // The cross changes colour (red as designed) while the pointer rests in
    // the box it had last time.
    canvas.Font.SetColor(FCloseRect.Contains(FPointer) ? look.BannerCrossHover : look.BannerCross);
    FCloseRect = TRect(w - 20, 0, w, 20);
    canvas.Font.SetSize(12);
    canvas.Font.SetName(QStringLiteral("Segoe UI"));
    canvas.Brush.SetStyle(bsClear);
    Ferrow::DrawTextInRect(canvas, FCloseRect, QString(QChar(CloseGlyph)), TTextFlag::txVCenter | TTextFlag::txCenter,
                           0);

    FCloseRect.Offset(FRect.Left, FRect.Top);
}

void TNotificationBanner::AnimateNotificationTimer()
{
    // Under the pointer the banner stays fully opaque, and one fading comes
    // back, unless a click has sent it away.
    if (FHovered && FFadeStep == NormalFade) {
        if (FLife <= Opaque) {
            FLife = Opaque + NormalFade;
            FView.update();
        }
        return;
    }
    if (FHoldTicks > 0) {
        --FHoldTicks;
        return;
    }
    FLife -= FFadeStep;
    if (FLife <= 0) {
        FLife = 0;
        FAnimateNotification->SetEnabled(false);
    }
    // While fully opaque there is nothing new to show.
    if (FLife < Opaque)
        FView.update();
}

void TNotificationBanner::Draw(TCanvas &Canvas, int ViewHeight)
{
    if (FLife <= 0 || FBitmap.Empty())
        return;
    FRect = Bounds(Margin, ViewHeight - FBitmap.Height() - Margin, FBitmap.Width(), FBitmap.Height());
    Canvas.Draw(FRect.Left, FRect.Top, FBitmap, static_cast<uint8_t>(std::min(FLife, Opaque)));
}

bool TNotificationBanner::PointerMoved(TPoint At)
{
    FPointer = At;
    const bool wasHovered = FHovered;
    FHovered = FLife > 0 && FRect.Contains(At);
    // The last rectangle is looked at whether or not the banner still shows.
    if (FHovered == wasHovered && !FRect.Contains(At))
        return false;
    RenderNotification();
    return true;
}

void TNotificationBanner::Click()
{
    if (FHovered && FLife > Opaque) {
        FLife = Opaque;
        FFadeStep = FastFade;
        FHoldTicks = 0;
    }
}
