#pragma once
// The notification banner: short messages to the player (a refused move, a
// new difficulty, a saved game, the computer's reason) in a wheat box with a
// thick black frame and a close cross (in the colours of the look in use,
// pack/Palette.h), at the bottom left of the board view.
// It comes up at once, stays opaque long enough to be read (longer for a
// longer text) and for as long as the pointer rests on it, then fades out; a
// click on it during the opaque phase makes it fade at once and faster. One
// message at a time: a new one replaces the current one.
//
// The board view draws it and hands it the pointer's moves and clicks; the
// banner keeps its picture, its rectangles and its fade timer.

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/SystemTypes.h"

#include <QString>

class QWidget;
class TCanvas;

// How long a message stays fully opaque, in milliseconds, with the fade
// timer ticking every TickMs: the 74 ticks of the countdown at least, and
// the text's length at 15 characters a second, up to 12 s.
int BannerOpaqueMs(const QString &Text, int TickMs);

class TNotificationBanner {
public:
    // View is the board view the banner is drawn on and repaints.
    explicit TNotificationBanner(QWidget &View);

    // Posts a message: full life, normal fade, a fresh picture, the fade
    // timer on, and the view repainted at once, so the message is on screen
    // before the caller goes on (the computer's reason shows during its
    // thinking pause). The notification sound is the caller's.
    void ShowNotification(const QString &Text);
    // Redraws the banner's picture from the text and the pointer.
    void RenderNotification();
    // One tick of the fade.
    void AnimateNotificationTimer();

    // The sizes that follow the window's client height: the banner's height
    // before its text is measured (client height div 12), its width (that
    // height times 3.75) and the text's size in points.
    void ScaleInterface(int ClientHeight, int FontSize);

    // Draws the banner 20 pixels from the left and bottom edges of a view
    // ViewHeight pixels high, at the opacity of its life, and remembers where.
    void Draw(TCanvas &Canvas, int ViewHeight);
    // The pointer has moved over the view: follows it with the hover colour
    // and the close cross. True when the view must be repainted.
    bool PointerMoved(TPoint At);
    // A click on the view: over the opaque banner, a fast fade starts.
    void Click();

    bool Shown() const { return FLife > 0; }
    // Fully opaque: neither fading nor gone.
    bool FullyOpaque() const;
    // How many messages have been posted: tells one message from the next.
    int Posted() const { return FPosted; }
    const QString &Text() const { return FText; }
    // Counts down from 1000 while shown; the opacity is min(life, 255).
    int Life() const { return FLife; }
    int FadeStep() const { return FFadeStep; }
    bool Hovered() const { return FHovered; }
    // Where the banner was last drawn on the view; a freshly posted message
    // keeps the previous place until the next paint.
    const TRect &Rect() const { return FRect; }
    // The close cross's 20 x 20 box, in view coordinates.
    const TRect &CloseRect() const { return FCloseRect; }
    const TBitmap &Picture() const { return FBitmap; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TTimer &AnimateNotification() { return *FAnimateNotification; }

private:
    QWidget &FView;
    QString FText;
    int FPosted = 0;
    int FLife = 0;
    int FFadeStep = 0;
    // Ticks a long message holds its full life before the countdown starts.
    int FHoldTicks = 0;
    TBitmap FBitmap;
    TRect FRect;
    TRect FCloseRect;
    bool FHovered = false;
    TPoint FPointer;
    int FWidth = 300;
    int FHeight = 80;
    int FFontSize = 10;
    // Owned by the view, as every timer of the window is by its widget.
    TTimer *FAnimateNotification = nullptr;
};
