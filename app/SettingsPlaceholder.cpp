/*
 * Runs a modal dialog whose only button closes it with result 1. Any other way of closing it, such
 * as Escape, gives the rejected result, 0.
 */
#include "app/SettingsPlaceholder.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

int ShowSettingsPlaceholder(QWidget *owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Settings"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *close = new QPushButton(QStringLiteral("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(1); });
    layout->addWidget(close);
    return dialog.exec();
}
