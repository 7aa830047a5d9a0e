/*
 * Builds the Qt accessibility interfaces for the program's controls through one factory that Qt
 * calls the first time it asks for an object's interface. Paint boxes get an interface whose
 * children are their child widgets followed by their painted items; each item interface holds only
 * the box and an index and rereads the box's AccessibleItems on every query. Controls given a role
 * through a stored property, labels and forms get interfaces of their own, and everything else is
 * left to Qt. Presses from a screen reader are deferred through WhenInputAllowed, and item notices
 * reach an optional observer before Qt.
 */
#include "platform/Accessibility.h"

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <vector>

namespace {

// The role a plain control was given, kept on the control itself so that the
// interface made for it whenever Qt first asks can find it.
constexpr const char *RoleProperty = "trisk_accessibleRole";

std::optional<QAccessible::Role> RoleOf(const QObject &control)
{
    // The role is stored as an int; a control that was never given one has no valid property.
    const QVariant role = control.property(RoleProperty);
    if (!role.isValid())
        return std::nullopt;
    return static_cast<QAccessible::Role>(role.toInt());
}

std::function<void(QAccessibleEvent &)> &NoticeObserver()
{
    // Empty until SetAccessibleNoticeObserver stores one; it lives for the whole run.
    static std::function<void(QAccessibleEvent &)> observer;
    return observer;
}

std::vector<TAccessibleItem> ItemsOf(const TPaintBox *box)
{
    // A box whose owner gave no AccessibleItems callback has no painted items; otherwise each call
    // builds the list afresh.
    if (box == nullptr || !box->AccessibleItems)
        return {};
    return box->AccessibleItems();
}

// A press and a release in the control's middle: the control clicks as it
// does under the pointer, through its own handlers.
void ClickInMiddle(QWidget &control)
{
    // The press handlers may destroy the control; then no release is sent.
    QPointer<QWidget> guard(&control);
    // The middle is in the control's own coordinates: an 80 by 24 control is pressed at (40, 12).
    const QPointF middle = QRectF(control.rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, middle, control.mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &press);
    if (guard.isNull())
        return;
    // The release carries no held buttons, as after a real release of the left button.
    QMouseEvent release(QEvent::MouseButtonRelease, middle, control.mapToGlobal(middle), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &release);
}

// One painted part of a paint box. It holds only the box and its index and
// asks the box's owner afresh on every question, so it always tells the
// state of the moment.
class TItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TItemInterface(TPaintBox *box, int index) : FBox(box), FIndex(index) {}

    // Valid only while the box still lists an item at this index; a list that shrank leaves the
    // interface invalid rather than removed.
    bool isValid() const override { return Item().has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FBox ? FBox->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        // The box's own interface, made by the factory if Qt has none yet.
        return FBox ? QAccessible::queryAccessibleInterface(FBox.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const std::optional<TAccessibleItem> item = Item();
        if (!item)
            return QString();
        switch (t) {
        case QAccessible::Name: return item->Name;
        case QAccessible::Description: return item->Description;
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const std::optional<TAccessibleItem> item = Item();
        if (!item)
            return QRect();
        const TRect &b = item->Bounds;
        // Bounds are in box client coordinates; the top-left is mapped to the screen and the size
        // kept, so bounds from (10, 5) to (50, 25) give a 40 by 20 rectangle at the box's mapped
        // (10, 5).
        return QRect(FBox->mapToGlobal(QPoint(b.Left, b.Top)), QSize(b.Width(), b.Height()));
    }

    QAccessible::Role role() const override
    {
        const std::optional<TAccessibleItem> item = Item();
        return item ? item->Role : QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const std::optional<TAccessibleItem> item = Item();
        if (!item) {
            s.invalid = true;
            return s;
        }
        // Hiding the box hides every item, whatever the item says.
        if (!item->Visible || !FBox->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        }
        if (item->Expandable) {
            s.expandable = true;
            s.expanded = item->Expanded;
            s.collapsed = !item->Expanded;
        }
        // An item out of sight is never reported focusable, and focused also needs the box itself
        // to hold the keyboard focus.
        if (item->Focusable && item->Visible) {
            s.focusable = true;
            s.focused = item->Focused && FBox->hasFocus();
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // A part out of sight offers nothing to do.
    QStringList actionNames() const override
    {
        const std::optional<TAccessibleItem> item = Item();
        if (!item || !item->Visible || !item->Press)
            return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        // Only the press action exists; any other name does nothing.
        if (name != pressAction())
            return;
        const std::optional<TAccessibleItem> item = Item();
        if (item && item->Visible && item->Press)
            WhenInputAllowed([box = FBox, press = item->Press] {
                if (box)
                    press();
            });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    std::optional<TAccessibleItem> Item() const
    {
        // The whole list is fetched for one item, so every query costs one call of the owner's
        // callback.
        std::vector<TAccessibleItem> items = ItemsOf(FBox);
        if (FIndex >= static_cast<int>(items.size()))
            return std::nullopt;
        return std::move(items[static_cast<std::size_t>(FIndex)]);
    }

    QPointer<TPaintBox> FBox;
    int FIndex;
};

// A paint box: a widget whose children are its child widgets, if any, and
// then its painted parts.
class TPaintBoxInterface final : public QAccessibleWidget {
public:
    // A role stored on the box with SetAccessibleRole wins; otherwise the box is a client area.
    explicit TPaintBoxInterface(TPaintBox *box) : QAccessibleWidget(box, RoleOf(*box).value_or(QAccessible::Client)) {}

    // The item interfaces live in Qt's cache under their ids; they go with
    // the box's.
    ~TPaintBoxInterface() override
    {
        for (QAccessible::Id id : FItemIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return WidgetCount() + ItemCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = WidgetCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int item = index - widgets;
        if (item >= ItemCount())
            return nullptr;
        return ItemInterface(item);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int items = ItemCount();
        // Only items whose interfaces have been created can match; the loop stops at the smaller
        // of the item count and the created ids.
        for (int i = 0; i < items && i < static_cast<int>(FItemIds.size()); ++i)
            if (QAccessible::accessibleInterface(FItemIds[static_cast<std::size_t>(i)]) == child)
                return WidgetCount() + i;
        return QAccessibleWidget::indexOfChild(child);
    }

    // The part the keyboard is on, while the box has the focus.
    QAccessibleInterface *focusChild() const override
    {
        // No focus child while the box itself lacks the focus, even if an item is marked Focused;
        // otherwise the first Focused item wins.
        if (!widget()->hasFocus())
            return nullptr;
        const std::vector<TAccessibleItem> items = ItemsOf(Box());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Focused)
                return ItemInterface(static_cast<int>(i));
        return nullptr;
    }

    // Child widgets lie above the painting; of the painted parts only those
    // in sight are found.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < WidgetCount(); ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (c != nullptr && c->isValid() && c->rect().contains(x, y))
                return c;
        }
        // Qt passes screen coordinates while item bounds are in the box's, so the point is mapped
        // first; items are tried in list order and the first hit is returned.
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<TAccessibleItem> items = ItemsOf(Box());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Visible && items[i].Bounds.Contains(TPoint(p.x(), p.y())))
                return ItemInterface(static_cast<int>(i));
        return nullptr;
    }

private:
    TPaintBox *Box() const { return qobject_cast<TPaintBox *>(object()); }
    int WidgetCount() const { return QAccessibleWidget::childCount(); }
    int ItemCount() const { return static_cast<int>(ItemsOf(Box()).size()); }

    QAccessibleInterface *ItemInterface(int index) const
    {
        // Interfaces are made for every index up to the one asked for, so position i in FItemIds
        // always belongs to item i; the ids stay registered until the box interface is destroyed,
        // even after the list shrinks.
        while (static_cast<int>(FItemIds.size()) <= index)
            FItemIds.push_back(QAccessible::registerAccessibleInterface(
                new TItemInterface(Box(), static_cast<int>(FItemIds.size()))));
        return QAccessible::accessibleInterface(FItemIds[static_cast<std::size_t>(index)]);
    }

    // Mutable because the const Qt queries create item interfaces on demand.
    mutable std::vector<QAccessible::Id> FItemIds;
};

// A plain control with the role it was given; a button presses by clicking.
class TControlInterface final : public QAccessibleWidget {
public:
    TControlInterface(QWidget *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Only an enabled button offers press, ahead of the widget's own actions.
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && role() == QAccessible::Button) {
            // A press on a disabled button is dropped without falling through to the base.
            if (widget()->isEnabled())
                WhenInputAllowed([control = QPointer<QWidget>(widget())] {
                    if (control)
                        ClickInMiddle(*control);
                });
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

// A label: static text named by its caption.
class TLabelInterface final : public QAccessibleWidget {
public:
    explicit TLabelInterface(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLabel *>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

// A form: a dialog, modal while it runs modally, named by its heading where
// it has one (the heading may change while the form is up).
class TFormInterface final : public QAccessibleWidget {
public:
    explicit TFormInterface(TForm *form) : QAccessibleWidget(form, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *form = static_cast<const TForm *>(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return form->Heading() != nullptr ? form->Heading()->Caption() : form->windowTitle();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = static_cast<const TForm *>(widget())->Modal();
        return s;
    }
};

QAccessibleInterface *MakeInterface(const QString &, QObject *object)
{
    // The order matters: a paint box or form gets its own interface even if a role was stored on
    // it; a form ignores that role, a paint box takes it as its role.
    if (auto *box = qobject_cast<TPaintBox *>(object))
        return new TPaintBoxInterface(box);
    if (auto *form = qobject_cast<TForm *>(object))
        return new TFormInterface(form);
    auto *control = qobject_cast<QWidget *>(object);
    if (control == nullptr)
        return nullptr;
    const std::optional<QAccessible::Role> role = RoleOf(*control);
    if (role)
        return new TControlInterface(control, *role);
    if (auto *label = dynamic_cast<TLabel *>(control))
        return new TLabelInterface(label);
    // A widget with no stored role that is not a label falls back to Qt's own interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The flag keeps the factory from being installed more than once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MakeInterface);
}

void SetAccessibleRole(QWidget &Control, QAccessible::Role Role)
{
    // The factory is installed before the role is stored, so the first interface Qt asks for is
    // made by it.
    InstallAccessibleInterfaces();
    Control.setProperty(RoleProperty, static_cast<int>(Role));
}

namespace {

// The item's place among the box's children: after the box's child widgets.
// None while nobody listens: then telling would only cost the asking.
std::optional<int> ChildIndex(TPaintBox &Box, int Index)
{
    // Without a connected screen reader or an observer nobody is told, and asking for the box's
    // interface would only create it.
    if (!QAccessible::isActive() && !NoticeObserver())
        return std::nullopt;
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&Box);
    if (box == nullptr)
        return std::nullopt;
    // The box counts child widgets, then items, so subtracting the item count leaves the widget
    // count: with 2 widgets and 3 items, item 1 is child 3.
    return box->childCount() - static_cast<int>(ItemsOf(&Box).size()) + Index;
}

void Notify(QAccessibleEvent &Event)
{
    // The observer sees the notice before Qt, and Qt gets it whether an observer is set or not.
    if (NoticeObserver())
        NoticeObserver()(Event);
    QAccessible::updateAccessibility(&Event);
}

} // namespace

void NotifyAccessibleItem(TPaintBox &Box, int Index, QAccessible::Event Event)
{
    const std::optional<int> child = ChildIndex(Box, Index);
    if (!child)
        return;
    // The event names the box and points to the item through its child index.
    QAccessibleEvent event(&Box, Event);
    event.setChild(*child);
    Notify(event);
}

void NotifyAccessibleItemState(TPaintBox &Box, int Index, QAccessible::State Changed)
{
    const std::optional<int> child = ChildIndex(Box, Index);
    if (!child)
        return;
    QAccessibleStateChangeEvent event(&Box, Changed);
    event.setChild(*child);
    Notify(event);
}

void SetAccessibleNoticeObserver(std::function<void(QAccessibleEvent &)> Observer)
{
    // Replaces any earlier observer; an empty function stops the notices to it.
    NoticeObserver() = std::move(Observer);
}
