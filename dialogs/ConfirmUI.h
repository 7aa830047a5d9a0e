#pragma once
// TConfirmForm: a question before something that cannot be undone, in the
// error dialog's look (the warning symbol, the question's title as the
// heading, the sentence under it), with two buttons: the one that keeps
// things as they are, which has the focus first and answers Escape, and
// left of it the one that acts.

#include "dialogs/Error.h"

class TConfirmForm : public TErrorForm {
    Q_OBJECT

public:
    explicit TConfirmForm(QWidget *AOwner);

    // Shows the question modally; true when the player chose Act.
    bool Confirm(const QString &Title, const QString &Text, const QString &Act, const QString &Keep);
    // The same without showing it: the texts in place, the dialog sized to them.
    void SetQuestion(const QString &Title, const QString &Text, const QString &Act, const QString &Keep);

    // CButton1 keeps (result mrCancel); this one acts (result mrOk).
    Ferrow::CButton *CButton2 = nullptr;
};
