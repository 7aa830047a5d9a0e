#pragma once
// Counts the paint events a widget receives, that is how often its picture
// reaches the screen, and runs OnPaint just before each.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int Count = 0;
    // Looks at the state each paint shows.
    std::function<void()> OnPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            if (OnPaint)
                OnPaint();
        }
        return false;
    }
};
