#pragma once
// A dialog's picture as the player sees it, for the dialogs' tests and their
// contact sheet.

#include <QCoreApplication>
#include <QImage>

#include "platform/Forms.h"

// The form as the player sees it, shown (not modally).
inline QImage Shot(TForm &Form)
{
    Form.show();
    QCoreApplication::sendPostedEvents();
    QImage image = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Form.hide();
    return image;
}
