#pragma once
// What screen readers are told about the window's parts, through Qt's
// accessibility interfaces.
//
// The paint boxes draw their buttons and cells themselves, so no widget
// stands behind them: the box's owner describes them as items
// (TPaintBox::AccessibleItems) and they appear as the box's children, with a
// name, a role, a place on the screen and, where they act, a press action.
// Plain controls that Qt knows only as widgets (the title strip's buttons, the
// window) get their role through SetAccessibleRole; their name is the
// widget's accessibleName().

#include "platform/SystemTypes.h"

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;
class TPaintBox;

// One painted part of a paint box, as it is at the moment it is asked for.
struct TAccessibleItem {
    QAccessible::Role Role = QAccessible::Button;
    QString Name;
    QString Description;
    // In the box's client coordinates.
    TRect Bounds;
    // False while the part is out of sight: screen readers pass it by.
    bool Visible = true;
    // A part that opens and closes others (a menu button), and whether it is open.
    bool Expandable = false;
    bool Expanded = false;
    // A part the keyboard can reach inside its box, and whether it is the
    // one the keyboard is on while the box has the focus.
    bool Focusable = false;
    bool Focused = false;
    // What the press action does; none when empty. A screen reader's press
    // is answered first and done after, so that a press that opens a modal
    // dialog does not keep the screen reader waiting until it closes.
    std::function<void()> Press;
};

// Gives a plain control a role of its own. A control in the Button role also
// takes the press action, which clicks it in its middle once the screen
// reader's call has been answered.
void SetAccessibleRole(QWidget &Control, QAccessible::Role Role);

// Tells screen readers that item Index of the box has changed (Event
// QAccessible::NameChanged), has the focus (QAccessible::Focus) or has come
// into sight (QAccessible::ObjectShow), or that it is out of sight
// (QAccessible::ObjectHide).
void NotifyAccessibleItem(TPaintBox &Box, int Index, QAccessible::Event Event);
// Tells screen readers which of the item's states have changed.
void NotifyAccessibleItemState(TPaintBox &Box, int Index, QAccessible::State Changed);

// Qt passes such notices on only while a screen reader is connected, which a
// test run on the offscreen platform never has; an observer set here sees
// every notice as it is handed to Qt. Empty to stop.
void SetAccessibleNoticeObserver(std::function<void(QAccessibleEvent &)> Observer);

// Registers the interfaces above with Qt; done by the first paint box or
// role, before any interface is asked for. Safe to call again.
void InstallAccessibleInterfaces();
