#pragma once
// A left click in the middle of a control, as the player makes it: a press
// and a release sent to the control itself.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void ClickControl(QWidget &Control)
{
    const QPointF centre = QRectF(Control.rect()).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, Control.mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Control, &event);
    }
}
