#pragma once
// TKeysForm: the keys card, opened with F1. Every key of the main window and
// what it does, one row each, and a "Close" button that Return and Escape
// press from anywhere in the card.
//
// The rows are laid out from their texts: a text wraps within its column
// and its row grows to hold it, so that a language whose words run longer
// still fits; the card has room below the rows for that.

#include "dialogs/DialogFrame.h"

#include <vector>

class TKeysForm : public TDialogFrame {
    Q_OBJECT

public:
    // The card's client size, and where its rows may go: from below the
    // heading down to a gap above the button.
    static constexpr int ClientWidth = 880;
    static constexpr int ClientHeight = 660;
    static constexpr int RowsTop = 116;

    explicit TKeysForm(QWidget *AOwner);

    // One row of the card: the key, and what it does.
    struct TRow {
        TLabel *Key = nullptr;
        TLabel *Does = nullptr;
    };

    TLabel *Label1 = nullptr;            // the keyboard symbol
    TLabel *WinTitle = nullptr;          // "Keys"
    std::vector<TRow> Rows;              // top to bottom
    Ferrow::CButton *CButton1 = nullptr; // "Close", result 1

private:
    // Adds a row at Top; returns the top of the next one.
    int AddRow(int Top, const QString &Key, const QString &Does);
};
