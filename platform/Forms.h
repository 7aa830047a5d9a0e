#pragma once
// Forms: the top-level windows the dialogs are built from, and how a form is
// shown modally.
//
// A TForm is a borderless top-level window with an owner (the window it
// belongs to: it stays above it and is destroyed with it), a background
// colour, a font its controls may follow, and a modal result. ShowModal
// shows the form application-modal and runs a message loop of its own until
// the modal result becomes non-zero; the other windows keep their timers
// and painting going meanwhile but take no input. A control ends the loop
// by writing a result into its form (GetParentForm(...)->SetModalResult).
//
// The result is looked at after the event that wrote it has been handled,
// not at the moment of writing: a handler may set a result and the control
// that called it put 0 back, and the form stays open.
//
// Keys held from before. A form answers only keys pressed while it is up: a
// key the player still holds from before it appeared (the Return that
// answered the dialog before, repeating) reaches none of its controls, so a
// dialog never ends without having been read. Its repeats are known by
// Qt's flag, or, where Qt missed the pair, by a press that comes at the very
// time of the key's last release, as the system's key repeat sends them.
//
// Dialog keys. Return and Escape pressed anywhere in the form are first
// offered to the form's controls as a CM_DIALOGKEY event (TDialogKeyEvent),
// depth-first in child order, until one of them takes it (sets Result to a
// non-zero value); a control takes such keys by handling the event in its
// customEvent(). Shift, Ctrl and Alt travel with the key. A key no control
// takes reaches the focused control as an ordinary key press. Tab moves the
// focus along the tab order, as anywhere in Qt.
//
// Deriving: build the controls in the constructor (they get the focus in
// creation order unless QWidget::setTabOrder says otherwise), set Color,
// Position and the client size there, and override DialogKey or CloseQuery
// where a dialog needs more than the defaults.

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/WindowFrame.h"

#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QSet>
#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QEventLoop;
class TLabel;

// The modal results the program uses; any other integer is a valid result too.
using TModalResult = int;
constexpr TModalResult mrNone = 0;   // the form stays open
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2; // the form was closed without a result of its own
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;

// Where a form appears when it is shown.
enum class TPosition {
    poDesigned,        // where its geometry says
    poScreenCenter,    // centred on the screen
    poMainFormCenter,  // centred over the main form: the window at the root of its owner chain
                       // (on the screen while that is not shown yet)
    poOwnerFormCenter, // centred over its owner's window
};

// Virtual key codes of the dialog keys (named apart from the desktop
// headers' macros).
constexpr int vkReturn = 13;
constexpr int vkEscape = 27;

// The event type of a dialog key offered to a control (the message number
// of the desktop platform, inside Qt's range of user event types).
constexpr QEvent::Type CM_DIALOGKEY = static_cast<QEvent::Type>(0xB005);

// A dialog key offered to a control. Result 0: the control left it alone;
// any other value: the control took it and nobody else sees the key.
class TDialogKeyEvent : public QEvent {
public:
    TDialogKeyEvent(int CharCode, Qt::KeyboardModifiers Shift)
        : QEvent(CM_DIALOGKEY), FCharCode(CharCode), FShift(Shift)
    {
    }

    int CharCode() const { return FCharCode; }              // vkReturn or vkEscape
    Qt::KeyboardModifiers Shift() const { return FShift; }  // modifiers held with the key

    int Result = 0;

private:
    int FCharCode;
    Qt::KeyboardModifiers FShift;
};

// A release of a pointer button: where, when (the event's time) and how
// long ago.
struct TPointerRelease {
    QPointF Global;
    quint64 Timestamp = 0;
    QElapsedTimer Since;
};

class TForm : public QWidget {
    Q_OBJECT

public:
    // A hidden top-level form over AOwner (null: a window of its own).
    explicit TForm(QWidget *AOwner = nullptr);
    ~TForm() override;

    QWidget *Owner() const { return parentWidget(); }

    // Shows the form modally and returns its modal result once it is
    // non-zero: what a control or the code wrote, or mrCancel when the form
    // was closed another way (a close request, the application quitting).
    // The form is hidden again on return, not destroyed, and the widget
    // under the pointer is sent a pointer move (PostPointerMove). Raises
    // EInvalidOperation when the form is already shown.
    //
    // A form closed by a click (the release of the left button over it)
    // leaves that click's second half, should the player have double
    // clicked, to nobody: a press within the double-click time and distance
    // of the closing release, and its release, reach no window.
    TModalResult ShowModal();
    bool Modal() const { return FModalLoop != nullptr; }

    TModalResult ModalResult() const { return FModalResult; }
    // Stores the result; a non-zero result ends ShowModal once the current
    // event has been handled, if it is still non-zero then and CloseQuery
    // allows it.
    void SetModalResult(TModalResult Value);

    // A close request: a modal form ends with mrCancel (CloseQuery asked
    // first), a modeless one hides when CloseQuery allows it.
    void Close();

    // The background of the form; controls that follow their parent's
    // colour take it (it is also the palette's window colour).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &Value) { setWindowTitle(Value); }

    // The label whose text names the form for screen readers (its caption
    // when there is none).
    TLabel *Heading() const { return FHeading; }
    void SetHeading(TLabel *Value) { FHeading = Value; }

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }

    // bsNone (the default): no system frame or caption.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);

    // The size of the area inside the frame (the whole form when borderless).
    void SetClientSize(int Width, int Height) { resize(Width, Height); }

    // The form's own font, for the controls that follow their parent's font.
    TFont Font;

    // Asked before the form closes (a modal result included); set CanClose
    // to false to keep it open.
    std::function<void(TForm &Sender, bool &CanClose)> OnCloseQuery;

    // The window the form is centred over with poMainFormCenter: the top of
    // its owner chain, or null for a form without an owner.
    QWidget *MainForm() const;

    void setVisible(bool visible) override;

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    // Offers a dialog key to the controls; true when one took it.
    virtual bool DialogKey(int CharCode, Qt::KeyboardModifiers Shift);
    // Whether the form may close now; the default asks OnCloseQuery.
    virtual bool CloseQuery();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool OfferDialogKey(QWidget &Target, QEvent &Event);
    void QueueModalCheck();
    void CheckModalResult();
    void PlaceOnScreen();
    void SelectFirst();
    // False for a press of a key held from before the form showed.
    bool KeyPressedHere(const QKeyEvent &Key);

    TLabel *FHeading = nullptr;
    TModalResult FModalResult = mrNone;
    QEventLoop *FModalLoop = nullptr;
    bool FCheckQueued = false;
    TColor FColor = clBtnFace;
    TPosition FPosition = TPosition::poDesigned;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsNone;
    // The key event last offered, and to whom: the same event travelling on
    // to the target's parents is not offered twice.
    const QEvent *FOfferedKey = nullptr;
    QPointer<QWidget> FOfferedTarget;
    // The last release of the left button over the form while it runs
    // modally.
    std::optional<TPointerRelease> FLastRelease;
    // The keys first pressed while the form runs modally, and when each key
    // was last released anywhere in the program (the events' clock).
    QSet<int> FKeysPressedHere;
    QHash<int, quint64> FKeyReleases;
};

// Lets the next press go by unseen if it is the second half of a double
// click whose first half was a left release at Global at time Timestamp
// (the events' clock); ShowModal calls it for a form a click closed.
void SwallowSecondClick(QPointF Global, quint64 Timestamp);

// Posts a pointer move at the pointer's place to the widget under it, as the
// desktop the program was designed for does for a window that a closing
// window uncovers: controls that follow the pointer only through its moves
// (the board's hovered cell) learn where it rests, and the first click
// after a dialog acts on what lies under the pointer. Sent once the current
// event is done, to what lies under the pointer then, unless another modal
// window still blocks it. ShowModal does this as a form closes.
void PostPointerMove();

// Holds the program for Milliseconds as a blocking wait would, with the
// message loop running on: the windows repaint, timers tick and screen
// readers' questions are answered, while the player's input (keys, the
// pointer, a screen reader's presses) waits until the pause is over and then
// arrives as it would after a blocking wait. A sleep handler
// (SetSleepHandler) takes the wait instead, as it takes BlockingSleep's. The
// end comes from a TTimer, so a test clock (TTimerTestClock) steps it.
void ModalPause(int Milliseconds);
// True while a ModalPause runs.
bool InputHeld();
// Runs Action once the current event is done, or, while a pause holds the
// input, once the pause is over.
void WhenInputAllowed(std::function<void()> Action);

// The form that holds a control: its top-level window when that is a TForm,
// otherwise null.
TForm *GetParentForm(const QWidget &Control);

// Whether the control can take the keyboard focus: it lies on a window, and
// it and every parent below that window are shown (not hidden) and enabled.
bool CanFocus(const QWidget &Control);

// Whether the program is the active application (one of its windows has the
// input focus). Tests fix the answer with SetApplicationActive; nullopt
// returns to asking the window system. Returns the previous setting.
bool ApplicationActive();
std::optional<bool> SetApplicationActive(std::optional<bool> Value);
