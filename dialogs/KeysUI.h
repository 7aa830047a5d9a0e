#pragma once
// TKeysForm: the keys card, opened with F1. Every key of the main window and
// what it does, one row each, read by a screen reader as one sentence ("n,
// r: Starts a new game."), and a "Close" button that Return and Escape press
// from anywhere in the card. The rows come from the window, which keeps the
// one table of its keys.
//
// The rows are laid out from their texts: a text wraps within its column
// and its row grows to hold it, so that a language whose words run longer
// still fits; the card has room below the rows for that.

#include "dialogs/DialogFrame.h"

#include <QString>

#include <utility>
#include <vector>

class TKeysForm : public TDialogFrame {
    Q_OBJECT

public:
    // The card's client size, and where its rows may go: from below the
    // heading down to a gap above the button.
    static constexpr int ClientWidth = 880;
    static constexpr int ClientHeight = 700;
    static constexpr int RowsTop = 116;

    // Lines: each row's keys as written on the card, and what they do, top
    // to bottom.
    TKeysForm(QWidget *AOwner, const std::vector<std::pair<QString, QString>> &Lines);

    // One row of the card: the key, and what it does.
    struct TRow {
        TLabel *Key = nullptr;
        TLabel *Does = nullptr;
    };

    TLabel *Label1 = nullptr;            // the keyboard symbol
    TLabel *WinTitle = nullptr;          // "Keys"
    Ferrow::CButton *CButton1 = nullptr; // "Close", result 1

    // The rows, top to bottom.
    const std::vector<TRow> &Rows() const { return FRows; }

private:
    // Adds a row at Top; returns the top of the next one.
    int AddRow(int Top, const QString &Key, const QString &Does);

    std::vector<TRow> FRows;
};
