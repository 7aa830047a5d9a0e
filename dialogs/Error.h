#pragma once
// TErrorForm: the error dialog. A yellow warning symbol, the title as a
// heading, the message wrapped at word boundaries in a box of 329 x 180
// pixels and an "OK" button. The main window shows it through its MakeError,
// which makes a fresh dialog for each report.
//
// Nothing of a report is cut off: a title too wide for the dialog wraps and
// pushes the message down, a message longer than its box makes the dialog
// taller, and a long path may break at its separators.

#include "dialogs/DialogFrame.h"

class TErrorForm : public TDialogFrame {
    Q_OBJECT

public:
    explicit TErrorForm(QWidget *AOwner);

    // Puts Title into the caption and the heading and Text into the message,
    // then shows the dialog modally; returns when it has closed.
    void OpenError(const QString &Title, const QString &Text);
    // The same without showing it: the texts in place, the dialog sized to them.
    void SetReport(const QString &Title, const QString &Text);

    TLabel *Label1 = nullptr;           // the warning symbol
    TLabel *Label2 = nullptr;           // the title
    TLabel *Label3 = nullptr;           // the message
    Ferrow::CButton *CButton1 = nullptr; // "OK"
};
