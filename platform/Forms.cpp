#include "platform/Forms.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Sleep.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

std::optional<bool> &ActiveOverride()
{
    static std::optional<bool> value;
    return value;
}

// The dialog key a key press stands for, or 0.
int DialogCharCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Escape:
        return vkEscape;
    default:
        return 0;
    }
}

} // namespace

TForm::TForm(QWidget *AOwner) : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint)
{
    // Read by screen readers as a dialog named by its heading.
    InstallAccessibleInterfaces();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    SetColor(FColor);
    // Key presses of the form's controls pass here first (dialog keys).
    qApp->installEventFilter(this);
}

TForm::~TForm()
{
    // A form destroyed while shown modally ends its loop; ShowModal sees
    // the form gone and returns mrCancel.
    if (FModalLoop)
        FModalLoop->exit(mrCancel);
}

void TForm::SetColor(TColor Value)
{
    FColor = Value;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(Value));
    setPalette(palette);
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, Value == TFormBorderStyle::bsNone);
    if (shown)
        show(); // changing the window flags hides a window
}

QWidget *TForm::MainForm() const
{
    QWidget *top = nullptr;
    for (QWidget *owner = parentWidget(); owner; owner = owner->parentWidget())
        top = owner->window();
    return top;
}

TModalResult TForm::ShowModal()
{
    if (isVisible() || FModalLoop)
        throw EInvalidOperation("Cannot make a visible window modal");
    QEventLoop loop;
    QPointer<TForm> alive(this);
    FModalResult = mrNone;
    FModalLoop = &loop;
    FLastRelease.reset();
    FKeysPressedHere.clear();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    SelectFirst();
    // A result written while the form was being shown was queued for a
    // check like any other; the loop below runs that check first.
    loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    FModalLoop = nullptr;
    FCheckQueued = false;
    hide();
    setWindowModality(Qt::NonModal);
    // The application quitting ends every loop without a result.
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    // A click ended the loop when its release came just before.
    if (FLastRelease && FLastRelease->Since.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval())
        SwallowSecondClick(FLastRelease->Global, FLastRelease->Timestamp);
    PostPointerMove();
    return FModalResult;
}

void TForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    if (Value != mrNone)
        QueueModalCheck();
}

void TForm::QueueModalCheck()
{
    if (!FModalLoop || FCheckQueued)
        return;
    FCheckQueued = true;
    QMetaObject::invokeMethod(this, [this] { CheckModalResult(); }, Qt::QueuedConnection);
}

void TForm::CheckModalResult()
{
    FCheckQueued = false;
    if (!FModalLoop || FModalResult == mrNone)
        return;
    if (!CloseQuery()) {
        FModalResult = mrNone;
        return;
    }
    FModalLoop->exit(FModalResult);
}

void TForm::Close()
{
    close();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(*this, canClose);
    return canClose;
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (FModalLoop) {
        // The modal loop hides the form once CloseQuery has agreed.
        event->ignore();
        SetModalResult(mrCancel);
        return;
    }
    if (CloseQuery())
        event->accept();
    else
        event->ignore();
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible())
        PlaceOnScreen();
    QWidget::setVisible(visible);
}

void TForm::PlaceOnScreen()
{
    QWidget *centre = nullptr;
    switch (FPosition) {
    case TPosition::poDesigned:
        return;
    case TPosition::poScreenCenter:
        break;
    case TPosition::poMainFormCenter:
        // A main form not shown yet (messages of its start-up) has no
        // place to centre over: the screen stands in for it.
        centre = MainForm();
        if (centre && !centre->isVisible())
            centre = nullptr;
        break;
    case TPosition::poOwnerFormCenter:
        centre = parentWidget() ? parentWidget()->window() : nullptr;
        break;
    }
    QScreen *screen = centre ? centre->screen() : this->screen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QRect around = centre ? centre->frameGeometry() : desktop;
    const QSize size = frameGeometry().size();
    int x = around.left() + (around.width() - size.width()) / 2;
    int y = around.top() + (around.height() - size.height()) / 2;
    // Never further up or left than the desktop: the top left stays reachable.
    if (!desktop.isEmpty()) {
        x = std::max(x, desktop.left());
        y = std::max(y, desktop.top());
    }
    move(x, y);
}

void TForm::SelectFirst()
{
    QWidget *focus = focusWidget();
    if (focus && focus != this && isAncestorOf(focus))
        return;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        FKeyReleases.insert(key.key(), key.timestamp());
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        if (target->window() == this) {
            if (FModalLoop && !KeyPressedHere(static_cast<const QKeyEvent &>(*event)))
                return true;
            if (OfferDialogKey(*target, *event))
                return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && FModalLoop && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto &release = static_cast<const QMouseEvent &>(*event);
        if (release.button() == Qt::LeftButton) {
            FLastRelease.emplace();
            FLastRelease->Global = release.globalPosition();
            FLastRelease->Timestamp = release.timestamp();
            FLastRelease->Since.start();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm::KeyPressedHere(const QKeyEvent &Key)
{
    const auto release = FKeyReleases.constFind(Key.key());
    const bool repeat = Key.isAutoRepeat() ||
                        (Key.timestamp() != 0 && release != FKeyReleases.cend() && *release == Key.timestamp());
    if (!repeat)
        FKeysPressedHere.insert(Key.key());
    return FKeysPressedHere.contains(Key.key());
}

bool TForm::OfferDialogKey(QWidget &Target, QEvent &Event)
{
    // A key the target ignored travels on to its parents: it was offered already.
    if (&Event == FOfferedKey && FOfferedTarget && FOfferedTarget != &Target && Target.isAncestorOf(FOfferedTarget))
        return false;
    FOfferedKey = &Event;
    FOfferedTarget = &Target;
    const auto &key = static_cast<const QKeyEvent &>(Event);
    const int code = DialogCharCode(key.key());
    return code != 0 && DialogKey(code, key.modifiers());
}

namespace {

// Depth-first in child order; stops at the first control that takes the key.
bool Broadcast(QObject &parent, TDialogKeyEvent &event)
{
    for (QObject *child : parent.children()) {
        if (!child->isWidgetType() || static_cast<QWidget *>(child)->isWindow())
            continue;
        QCoreApplication::sendEvent(child, &event);
        if (event.Result != 0 || Broadcast(*child, event))
            return true;
    }
    return false;
}

} // namespace

bool TForm::DialogKey(int CharCode, Qt::KeyboardModifiers Shift)
{
    TDialogKeyEvent event(CharCode, Shift);
    return Broadcast(*this, event);
}

namespace {

// Takes the second half of a double click whose first half closed a modal
// form: the next press, if it comes within the double-click time and
// distance of that release (by the events' own times, as the window system
// tells double clicks) while no other modal window is up, and the release
// that ends it. Any other press ends the watch and goes on as ever.
class TSecondClickFilter : public QObject {
public:
    // Owned by the application; it goes once it has seen the next press.
    TSecondClickFilter(QPointF Global, quint64 Timestamp) : QObject(qApp), FGlobal(Global), FTimestamp(Timestamp)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto &press = static_cast<const QMouseEvent &>(*Event);
            if (FPressTaken)
                return true; // another button of the same press
            // A dialog that opened meanwhile takes its clicks as ever.
            if (QApplication::activeModalWidget() != nullptr) {
                Done();
                return false;
            }
            const QStyleHints &hints = *QGuiApplication::styleHints();
            const QPointF distance = press.globalPosition() - FGlobal;
            const bool second = press.button() == Qt::LeftButton &&
                                press.timestamp() >= FTimestamp &&
                                press.timestamp() - FTimestamp <= quint64(hints.mouseDoubleClickInterval()) &&
                                std::max(std::abs(distance.x()), std::abs(distance.y())) <= hints.mouseDoubleClickDistance();
            if (!second) {
                Done();
                return false;
            }
            FPressTaken = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!FPressTaken)
                return false;
            if (static_cast<const QMouseEvent &>(*Event).button() == Qt::LeftButton)
                Done();
            return true;
        default: return false;
        }
    }

private:
    // Sees nothing more from now on, and goes once the current event is done.
    void Done()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointF FGlobal;
    quint64 FTimestamp;
    bool FPressTaken = false;
};

} // namespace

void SwallowSecondClick(QPointF Global, quint64 Timestamp)
{
    new TSecondClickFilter(Global, Timestamp);
}

void PostPointerMove()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            const QPoint global = QCursor::pos();
            QWidget *target = QApplication::widgetAt(global);
            if (target == nullptr)
                return;
            // A window still blocked by a modal one takes no pointer input.
            const QWidget *modal = QApplication::activeModalWidget();
            if (modal && target->window() != modal)
                return;
            QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(global)), QPointF(global),
                             Qt::NoButton, QApplication::mouseButtons(), QApplication::keyboardModifiers());
            QApplication::sendEvent(target, &move);
        },
        Qt::QueuedConnection);
}

namespace {

// The pauses running, and what waits for them to end.
struct TInputHold {
    int Pauses = 0;
    std::vector<std::function<void()>> Waiting;
};

TInputHold &InputHold()
{
    static TInputHold hold;
    return hold;
}

} // namespace

void ModalPause(int Milliseconds)
{
    if (Milliseconds <= 0)
        return;
    if (SleepHandlerInstalled()) {
        BlockingSleep(Milliseconds);
        return;
    }
    QEventLoop loop;
    TTimer end(Milliseconds, false);
    end.OnTimer = [&loop] { loop.quit(); };
    end.SetEnabled(true);
    ++InputHold().Pauses;
    // Input events stay queued meanwhile, as behind a blocking wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (--InputHold().Pauses == 0)
        for (std::function<void()> &action : std::exchange(InputHold().Waiting, {}))
            QTimer::singleShot(0, qApp, std::move(action));
}

bool InputHeld()
{
    return InputHold().Pauses > 0;
}

void WhenInputAllowed(std::function<void()> Action)
{
    QTimer::singleShot(0, qApp, [action = std::move(Action)]() mutable {
        if (InputHeld())
            InputHold().Waiting.push_back(std::move(action));
        else
            action();
    });
}

TForm *GetParentForm(const QWidget &Control)
{
    return qobject_cast<TForm *>(Control.window());
}

bool CanFocus(const QWidget &Control)
{
    const QWidget *window = Control.window();
    if (window == &Control)
        return false;
    for (const QWidget *w = &Control; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() || !w->isEnabled())
            return false;
    }
    return true;
}

bool ApplicationActive()
{
    if (const std::optional<bool> &fixed = ActiveOverride())
        return *fixed;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

std::optional<bool> SetApplicationActive(std::optional<bool> Value)
{
    return std::exchange(ActiveOverride(), Value);
}

bool TForm::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
