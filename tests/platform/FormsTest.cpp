/*
 * Tests the modal form layer built on Qt widgets. ShowModal runs a nested event loop until a modal
 * result is set, so WhenModal queues the test's actions into that loop with a zero-delay timer
 * before ShowModal is called. KeyTaker and EventWatch record which dialog keys and events a widget
 * is handed. The tests cover results and their reset, close queries, blocking the owner's input,
 * placing a form, first focus, the order dialog keys are offered in, CanFocus and the
 * application-active override.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "QtTestApp.h"
#include "platform/Forms.h"
#include "platform/Picture.h"

namespace {

// Runs Answer from the modal loop of the form shown next.
void WhenModal(std::function<void(TForm &)> Answer)
{
    // A zero-delay single shot fires on the next pass of whatever event loop runs, here the one
    // ShowModal starts, so WhenModal must be called before ShowModal.
    QTimer::singleShot(0, [Answer] {
        // If no modal form is found, ASSERT_NE returns from this lambda only, so Answer is never
        // run and the form gets no result from it.
        auto *form = qobject_cast<TForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        Answer(*form);
    });
}

// A control that takes one dialog key and notes what it was offered.
class KeyTaker : public QWidget {
public:
    // FTakes is the one CharCode this control claims; the tests pass 0 for a control that claims
    // nothing.
    KeyTaker(QWidget *parent, int takes) : QWidget(parent), FTakes(takes) {}

    // One entry per CM_DIALOGKEY event: the key's CharCode and its Shift modifiers, compared
    // against the pressed modifiers in the routing test.
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Offered;
    int KeyPresses = 0;

protected:
    // Dialog keys arrive as a custom event of type CM_DIALOGKEY, not as a key press, so other
    // custom events are ignored.
    void customEvent(QEvent *event) override
    {
        if (event->type() != CM_DIALOGKEY)
            return;
        auto *key = static_cast<TDialogKeyEvent *>(event);
        Offered.emplace_back(key->CharCode(), key->Shift());
        // Setting Result to 1 marks the key as taken, and the routing test checks that this ends
        // the offer to later controls.
        if (key->CharCode() == FTakes)
            key->Result = 1;
    }
    // Counts ordinary key presses that reach this widget, which shows whether a dialog key still
    // got through to the focused control.
    void keyPressEvent(QKeyEvent *) override { ++KeyPresses; }

private:
    int FTakes;
};

// Hands every event a widget receives to a function.
class EventWatch : public QObject {
public:
    // Installs itself as an event filter on widget, so FSee sees each event before the widget
    // does.
    EventWatch(QWidget &widget, std::function<void(QEvent &)> See) : FSee(std::move(See))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        FSee(*event);
        // Returning false passes every event on unchanged, so watching never alters what the
        // widget does.
        return false;
    }

private:
    std::function<void(QEvent &)> FSee;
};

class FormsTest : public ::testing::Test {
protected:
};

} // namespace

TEST_F(FormsTest, ShowModalReturnsTheResultWrittenAndHidesTheForm)
{
    TForm form;
    form.resize(200, 100);
    WhenModal([](TForm &shown) {
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(shown.Modal());
        EXPECT_EQ(shown.windowModality(), Qt::ApplicationModal);
        // Setting a result is what ends the modal loop; ShowModal then returns it and hides the
        // form.
        shown.SetModalResult(mrClose);
    });
    EXPECT_EQ(form.ShowModal(), mrClose);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Modal());
    // A second showing starts without the old result.
    WhenModal([](TForm &shown) {
        EXPECT_EQ(shown.ModalResult(), mrNone);
        shown.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(FormsTest, AResultPutBackToZeroInTheSameEventKeepsTheFormOpen)
{
    TForm form;
    bool stillOpen = false;
    WhenModal([&](TForm &shown) {
        shown.SetModalResult(mrOk);
        // Setting mrNone within the same event cancels the mrOk, and the nested single shot checks
        // on a later pass that the form is still open.
        shown.SetModalResult(mrNone); // what a button with ModalResult 0 does after its handler
        QTimer::singleShot(0, [&] {
            stillOpen = shown.isVisible() && shown.Modal();
            shown.SetModalResult(mrClose);
        });
    });
    EXPECT_EQ(form.ShowModal(), mrClose);
    EXPECT_TRUE(stillOpen);
}

TEST_F(FormsTest, ClosingAModalFormGivesCancelAndCloseQueryCanRefuse)
{
    TForm form;
    int asked = 0;
    // First call: asked becomes 1, and 1 > 1 is false, so closing is refused; the second call
    // allows it.
    form.OnCloseQuery = [&](TForm &, bool &CanClose) { CanClose = ++asked > 1; };
    WhenModal([](TForm &shown) {
        shown.Close(); // refused: the form stays
        QTimer::singleShot(0, [&shown] {
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(shown.ModalResult(), mrNone);
            shown.Close();
        });
    });
    // A close that is allowed on a modal form yields mrCancel, and CloseQuery was asked once per
    // Close call.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(FormsTest, ShowingAVisibleFormModallyFails)
{
    TForm form;
    form.show();
    // ShowModal refuses a form that is already shown and throws EInvalidOperation.
    EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST_F(FormsTest, TheOwnerKeepsItsTimersAndPaintingButTakesNoInput)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    TForm form(&owner);
    form.resize(100, 50);

    int presses = 0;
    int paintsWhileModal = 0;
    EventWatch watch(owner, [&](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress)
            ++presses;
        if (event.type() == QEvent::Paint && form.Modal())
            ++paintsWhileModal;
    });
    int ticksWhileModal = 0;
    QTimer ownerTimer(&owner); // a zero timer ticks on every pass of the loop: no real waiting
    QObject::connect(&ownerTimer, &QTimer::timeout, [&] {
        if (form.Modal())
            ++ticksWhileModal;
    });
    ownerTimer.start(0);

    WhenModal([&](TForm &shown) {
        // Queues a paint of the owner while the form is modal, to show that painting still reaches
        // it.
        owner.update();
        // Pointer input as the window system delivers it.
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        // Two nested single shots leave two more loop passes for the click and the paint to be
        // handled before the form closes.
        QTimer::singleShot(0, [&shown] { QTimer::singleShot(0, [&shown] { shown.SetModalResult(mrOk); }); });
    });
    form.ShowModal();
    EXPECT_GT(ticksWhileModal, 0);
    EXPECT_GT(paintsWhileModal, 0);
    // The click never reached the owner while the application-modal form was up.
    EXPECT_EQ(presses, 0);
    // Once the form is gone the owner takes input again.
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(presses, 1);
}

// Worked numbers: main is 800x600 at (100,80) and error is 200x100, so its centre spot is
// 100+(800-200)/2 = 400 and 80+(600-100)/2 = 330; over settings (400x300 at 700,500) it is 800 and
// 600.
TEST_F(FormsTest, PositionCentresOverTheMainFormOrTheOwner)
{
    QWidget main;
    main.setGeometry(100, 80, 800, 600);
    TForm settings(&main);
    settings.setGeometry(0, 0, 400, 300);
    TForm error(&settings);
    error.resize(200, 100);
    settings.move(700, 500);

    error.SetPosition(TPosition::poMainFormCenter);
    // MainForm resolves to main, the top of the chain error, settings, main, not the direct owner
    // settings.
    EXPECT_EQ(error.MainForm(), &main);
    // A main form still being made (not shown yet): the screen's centre.
    const QRect screen = error.screen()->availableGeometry();
    // main is not shown yet, so poMainFormCenter falls back to the centre of the screen's
    // available area.
    error.show();
    EXPECT_EQ(error.pos(), QPoint(screen.left() + (screen.width() - 200) / 2, screen.top() + (screen.height() - 100) / 2));
    error.hide();
    main.show();
    error.show();
    EXPECT_EQ(error.pos(), QPoint(100 + 300, 80 + 250));
    error.hide();

    error.SetPosition(TPosition::poOwnerFormCenter);
    error.show();
    EXPECT_EQ(error.pos(), QPoint(700 + 100, 500 + 100));
    error.hide();

    // poDesigned keeps the position set by move and does not recentre.
    error.SetPosition(TPosition::poDesigned);
    error.move(5, 6);
    error.show();
    EXPECT_EQ(error.pos(), QPoint(5, 6));
}

TEST_F(FormsTest, ShowModalFocusesTheFirstControlInTabOrder)
{
    TForm form;
    // label has no focus policy and hidden is not shown, so neither can be first; the first
    // control that qualifies is first.
    QWidget label(&form); // takes no focus
    QWidget hidden(&form);
    hidden.setFocusPolicy(Qt::StrongFocus);
    hidden.hide();
    QWidget first(&form);
    first.setFocusPolicy(Qt::StrongFocus);
    QWidget second(&form);
    second.setFocusPolicy(Qt::StrongFocus);
    QWidget *focused = nullptr;
    WhenModal([&](TForm &shown) {
        focused = shown.focusWidget();
        shown.SetModalResult(mrOk);
    });
    form.ShowModal();
    EXPECT_EQ(focused, &first);
}

TEST_F(FormsTest, DialogKeysAreOfferedToTheControlsBeforeTheFocusedOne)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        // Return and keypad Enter both give vkReturn, whatever modifiers are held.
        int Code;           // what the controls are offered (0: nothing)
        bool ReachesFocused; // the focused control sees the press
    };
    // Escape is claimed by nobody, so both takers are offered it and it still reaches the focused
    // control; A is no dialog key and is offered to nobody.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, vkReturn, false},
        {Qt::Key_Enter, Qt::KeypadModifier, vkReturn, false},
        {Qt::Key_Return, Qt::ShiftModifier, vkReturn, false},
        {Qt::Key_Escape, Qt::ControlModifier | Qt::AltModifier, vkEscape, true}, // nobody takes Escape
        {Qt::Key_A, Qt::NoModifier, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Key);
        TForm form;
        QWidget panel(&form);
        // nested sits inside panel and is made before later, so the depth-first offer reaches it
        // first; it takes Return, so later never sees that key.
        KeyTaker nested(&panel, vkReturn); // depth first: before the later sibling
        KeyTaker later(&form, vkReturn);
        KeyTaker focused(&form, 0);
        focused.setFocusPolicy(Qt::StrongFocus);
        focused.setFocus();

        // The press goes straight to the focused control, which shows that the form offers the
        // dialog key before the focused control gets the press.
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Modifiers, c.Key == Qt::Key_A ? "a" : "\r");
        QApplication::sendEvent(&focused, &press);

        if (c.Code == 0) {
            EXPECT_TRUE(nested.Offered.empty());
        } else {
            ASSERT_EQ(nested.Offered.size(), 1u);
            EXPECT_EQ(nested.Offered[0].first, c.Code);
            EXPECT_EQ(nested.Offered[0].second, c.Modifiers);
        }
        // The first taker ends the offer.
        EXPECT_EQ(later.Offered.size(), c.Code == vkEscape ? 1u : 0u);
        EXPECT_EQ(focused.KeyPresses, c.ReachesFocused ? 1 : 0);
    }
}

TEST_F(FormsTest, AKeyTravellingUpToTheParentsIsOfferedOnce)
{
    TForm form;
    KeyTaker taker(&form, 0);
    QWidget panel(&form);
    // inner has no keyPressEvent of its own, so the press moves up to panel and then to form; the
    // check shows it is offered only once along the way.
    QWidget inner(&panel); // ignores key presses: they travel to panel and form
    inner.setFocusPolicy(Qt::StrongFocus);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&inner, &press);
    EXPECT_EQ(taker.Offered.size(), 1u);
}

TEST_F(FormsTest, CanFocusNeedsAWindowAndAShownEnabledChain)
{
    TForm form;
    QWidget panel(&form);
    QWidget control(&panel);
    // CanFocus needs every parent up to the form to be shown and enabled, but not the form window
    // itself.
    EXPECT_TRUE(CanFocus(control)); // the form itself need not be shown
    panel.setEnabled(false);
    EXPECT_FALSE(CanFocus(control));
    panel.setEnabled(true);
    control.hide();
    EXPECT_FALSE(CanFocus(control));
    QWidget alone;
    // A widget with no form above it can never take focus, and GetParentForm gives nullptr for it.
    EXPECT_FALSE(CanFocus(alone));
    EXPECT_EQ(GetParentForm(panel), &form);
    EXPECT_EQ(GetParentForm(alone), nullptr);
}

TEST_F(FormsTest, ApplicationActiveCanBeFixedByTests)
{
    // SetApplicationActive returns the override it replaces, so the last call hands back true and
    // puts back the original value held in before.
    const std::optional<bool> before = SetApplicationActive(false);
    EXPECT_FALSE(ApplicationActive());
    SetApplicationActive(true);
    EXPECT_TRUE(ApplicationActive());
    EXPECT_EQ(SetApplicationActive(before), std::optional<bool>(true));
}
