/*
 * Puts program widgets and timers on Qt. TPaintBox hands its paint event to OnPaint through a
 * QPainter, and its mouse and drag events to the shared mouse helpers and OnDragOver. TTimer adds
 * itself to a process-wide list and runs either on a QTimer or, while a TTimerTestClock exists, on
 * that clock, whose Advance fires due timers in time order. TLabel re-measures itself whenever its
 * caption, font or wrapping changes while AutoSize is on. TImage paints its picture through a
 * TCanvas attached to the widget's painter. Each widget routes every event through DeliverGuarded.
 */
#include "platform/Application.h"
#include "platform/Controls.h"

#include "platform/Fonts.h"
#include "platform/QtColor.h"

#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

// Only the right and middle buttons map to their own values; every other button, including
// Qt::NoButton, counts as the left one.
TMouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}

namespace {

// Only crDrag and crHandPoint have their own shapes; any other cursor shows the arrow.
Qt::CursorShape ToShape(TCursor cursor)
{
    switch (cursor) {
    case TCursor::crDrag: return Qt::DragMoveCursor;
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    // Moves arrive with no button held too; the box paints no background of
    // its own, so whatever lies under it shows where it draws nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    setAcceptDrops(true);
    InstallAccessibleInterfaces();
}

void TPaintBox::SetCursor(TCursor cursor)
{
    if (cursor == FCursor)
        return;
    FCursor = cursor;
    setCursor(ToShape(cursor));
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    // With no OnPaint no painter is opened and nothing is drawn, so what lies under the box shows
    // through.
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove(*this, *event);
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    MousePress(*this, *event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    MouseRelease(*this, *event);
}

// Entering and moving over the box both ask OnDragOver whether it accepts.
void TPaintBox::AnswerDragOver(QDropEvent *event)
{
    // The answer starts as false, so with no OnDragOver handler every drag is refused.
    bool accept = false;
    if (OnDragOver) {
        // The fractional drag position is rounded to whole pixels before it reaches the handler.
        const QPoint p = event->position().toPoint();
        OnDragOver(p.x(), p.y(), accept);
    }
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TPaintBox::dragEnterEvent(QDragEnterEvent *event)
{
    AnswerDragOver(event);
}

void TPaintBox::dragMoveEvent(QDragMoveEvent *event)
{
    AnswerDragOver(event);
}

void TPaintBox::leaveEvent(QEvent *)
{
    if (OnMouseLeave)
        OnMouseLeave();
}

namespace {

// Every timer that exists, so a test clock can find the ones due; the user
// interface has one thread, so no lock is needed.
std::vector<TTimer *> &AllTimers()
{
    static std::vector<TTimer *> timers;
    return timers;
}

TTimerTestClock *ActiveTestClock = nullptr;

} // namespace

TTimer::TTimer(int intervalMs, bool enabled, QObject *parent) : QObject(parent), FInterval(intervalMs)
{
    // The timer is registered before SetEnabled runs, so a test clock can already find it.
    AllTimers().push_back(this);
    FTimer.setParent(this);
    // The period, not the raw interval, is used, so any interval below ClassicResolutionMs,
    // including 0 or a negative one, ticks at ClassicResolutionMs.
    FTimer.setInterval(Period());
    FTimer.setTimerType(Qt::PreciseTimer);
    // Real ticks go through Fire, the same path the test clock uses.
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Fire(); });
    SetEnabled(enabled);
}

TTimer::~TTimer()
{
    // Once unregistered, the timer is no longer seen by a test clock's Advance or destructor.
    std::erase(AllTimers(), this);
}

int TTimer::Period() const
{
    return std::max(FInterval, ClassicResolutionMs);
}

void TTimer::Fire()
{
    if (OnTimer)
        DeliverGuarded([this] {
            OnTimer();
            return true;
        });
}

void TTimer::SetEnabled(bool enabled)
{
    // A repeated call does nothing, so enabling a timer that is already enabled does not restart
    // its period.
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    if (!enabled) {
        FTimer.stop();
        // Clearing the flag takes the timer off the test clock, and Advance then skips it.
        FOnTestClock = false;
    } else if (ActiveTestClock != nullptr) {
        // While a test clock is active the QTimer is never started. Example: if the clock reads
        // 100 and the period is 50, the first tick is due at 150.
        FOnTestClock = true;
        FDueMs = ActiveTestClock->NowMs() + Period();
    } else {
        FTimer.start();
    }
}

TTimerTestClock::TTimerTestClock()
{
    // Only one test clock may exist at a time.
    Q_ASSERT(ActiveTestClock == nullptr);
    ActiveTestClock = this;
}

TTimerTestClock::~TTimerTestClock()
{
    // Timers still running on this clock stop with it.
    for (TTimer *timer : AllTimers())
        if (timer->FOnTestClock) {
            timer->FOnTestClock = false;
            timer->FEnabled = false;
        }
    ActiveTestClock = nullptr;
}

void TTimerTestClock::Advance(int ms)
{
    const qint64 end = FNowMs + ms;
    for (;;) {
        // The earliest tick due; the first made of equals goes first. A
        // handler may enable, disable or destroy timers, so look again after
        // every tick.
        TTimer *next = nullptr;
        for (TTimer *timer : AllTimers())
            if (timer->FOnTestClock && timer->FDueMs <= end && (next == nullptr || timer->FDueMs < next->FDueMs))
                next = timer;
        if (next == nullptr)
            break;
        // The due time moves on before Fire, so the handler may disable or destroy the timer.
        // Example: due at 150, period 50, Advance(120) from 100 gives an end of 220; ticks fire at
        // 150 and 200, and the next due time, 250, is past the end.
        FNowMs = next->FDueMs;
        next->FDueMs += next->Period();
        next->Fire();
    }
    // The clock always ends at the requested time, even when no timer fired.
    FNowMs = end;
}

TLabel::TLabel(QWidget *parent) : QWidget(parent)
{
    // Read by screen readers as text named by its caption.
    InstallAccessibleInterfaces();
    // A font change re-measures the label, when AutoSize allows, and repaints it.
    Font.OnChange = [this] {
        FitSize();
        update();
    };
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TLabel::SetCaption(const QString &Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    FitSize();
    update();
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    FitSize();
}

void TLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    FitSize();
    update();
}

void TLabel::SetAlignment(TAlignment Value)
{
    // Alignment does not enter FitSize, which always measures left- and top-aligned, so only a
    // repaint is needed.
    FAlignment = Value;
    update();
}

void TLabel::SetLayout(TTextLayout Value)
{
    FLayout = Value;
    update();
}

int TLabel::TextFlags() const
{
    int flags = FWordWrap ? Qt::TextWordWrap : 0;
    switch (FAlignment) {
    case TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
    case TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
    case TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
    }
    switch (FLayout) {
    case TTextLayout::tlTop: flags |= Qt::AlignTop; break;
    case TTextLayout::tlCenter: flags |= Qt::AlignVCenter; break;
    case TTextLayout::tlBottom: flags |= Qt::AlignBottom; break;
    }
    return flags;
}

void TLabel::FitSize()
{
    if (!FAutoSize)
        return;
    // The same resolved font and text that paintEvent draws are measured here, so the size matches
    // what is drawn.
    const TResolvedFont resolved = ResolveFont(Font, FCaption);
    const QFontMetrics metrics(resolved.Font);
    // An empty caption is measured as a space: the label keeps a line's height.
    const QString text = resolved.Text.isEmpty() ? QStringLiteral(" ") : resolved.Text;
    const int measure = Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : 0);
    // With wrapping the width is kept and only the height follows the text, wrapped to at least 1
    // pixel; without it, both sides take the text's extent.
    if (FWordWrap)
        resize(width(), metrics.boundingRect(QRect(0, 0, std::max(width(), 1), 0), measure, text).height());
    else
        resize(metrics.boundingRect(QRect(0, 0, 0, 0), measure, text).size());
}

void TLabel::paintEvent(QPaintEvent *)
{
    // An empty caption paints nothing, and the label has no background of its own.
    if (FCaption.isEmpty())
        return;
    QPainter painter(this);
    const TResolvedFont resolved = ResolveFont(Font, FCaption);
    painter.setFont(resolved.Font);
    painter.setPen(ToQColor(Font.Color()));
    painter.drawText(rect(), TextFlags(), resolved.Text);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    TMouseEvents<>::NotifyButton(OnMouseDown, *this, *event);
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

TImage::~TImage() = default;

void TImage::SetPicture(std::unique_ptr<TGraphic> Value)
{
    FPicture = std::move(Value);
    update();
}

void TImage::SetStretch(bool Value)
{
    if (FStretch == Value)
        return;
    FStretch = Value;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    // With no picture, or an empty one, nothing is painted.
    if (!FPicture || FPicture->Empty())
        return;
    QPainter painter(this);
    // A temporary canvas on the widget's painter draws the picture; at natural size, anything
    // beyond the widget is clipped.
    TCanvas canvas;
    canvas.Attach(&painter);
    if (FStretch)
        canvas.StretchDraw(TRect(0, 0, width(), height()), *FPicture);
    else
        canvas.Draw(0, 0, *FPicture);
    // Detaching happens before the painter is destroyed at the end of scope.
    canvas.Detach();
}

bool TPaintBox::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}

bool TLabel::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}

bool TImage::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
