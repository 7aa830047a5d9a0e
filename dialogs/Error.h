#pragma once
// TErrorForm: the error dialog. A yellow warning symbol, the title as a
// heading (as wide as it needs, cut off at the form's right edge), the
// message wrapped at word boundaries in a box of 329 x 180 pixels (lines
// below it are cut off) and an "OK" button. The main window shows it through
// its MakeError, which makes a fresh dialog for each report.

#include "dialogs/DialogFrame.h"

class TErrorForm : public TDialogFrame {
    Q_OBJECT

public:
    explicit TErrorForm(QWidget *AOwner);

    // Puts Title into the caption and the heading and Text into the message,
    // then shows the dialog modally; returns when it has closed.
    void OpenError(const QString &Title, const QString &Text);

    TLabel *Label1 = nullptr;           // the warning symbol
    TLabel *Label2 = nullptr;           // the title
    TLabel *Label3 = nullptr;           // the message
    Ferrow::CButton *CButton1 = nullptr; // "OK"
};
