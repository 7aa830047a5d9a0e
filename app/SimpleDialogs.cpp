/*
 * Builds modal dialogs on the stack, each with a heading, optional text and a row of buttons.
 * Every button ends its dialog through done() with its own result code, which exec() hands back to
 * the caller. The error dialog drops that result, the end-of-game dialog offers two, and the
 * settings and credits dialogs share ShowPlainStandIn. All widgets are children of the dialog, so
 * they go with it when the function returns.
 */
#include "app/SimpleDialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// exec() returns these as they are, so callers compare with 1 and 8; closing by Escape or the
// window's close box rejects the dialog, which returns 0.
constexpr int ResultOk = 1;
constexpr int ResultClose = 8;

QPushButton *AddResultButton(QDialog &dialog, QHBoxLayout &row, const QString &caption, int result)
{
    auto *button = new QPushButton(caption, &dialog);
    // Capturing the dialog by reference holds because the button is its child and cannot outlive
    // it.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
    row.addWidget(button);
    return button;
}

} // namespace

void ShowErrorStandIn(QWidget *owner, const QString &title, const QString &text)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *heading = new QLabel(title, &dialog);
    heading->setObjectName(QStringLiteral("Title"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("Text"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addStretch();
    // As the default button, OK is also pressed by Enter.
    AddResultButton(dialog, *row, QStringLiteral("OK"), ResultOk)->setDefault(true);
    layout->addLayout(row);
    dialog.exec();
}

int ShowEndGameStandIn(QWidget *owner, const QString &title)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *heading = new QLabel(title, &dialog);
    heading->setObjectName(QStringLiteral("Title"));
    QFont big = heading->font();
    big.setBold(true);
    // The heading's point size is doubled: for example, 9 points becomes 18.
    big.setPointSize(big.pointSize() * 2);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto *row = new QHBoxLayout;
    // With no stretch in this row, the two buttons share its width; Enter gives "Play again",
    // result 1.
    AddResultButton(dialog, *row, QStringLiteral("Play again"), ResultOk)->setDefault(true);
    AddResultButton(dialog, *row, QStringLiteral("Close"), ResultClose);
    layout->addLayout(row);
    return dialog.exec();
}

namespace {

// A caption, a bold heading, a few lines of text and one closing button.
int ShowPlainStandIn(QWidget *owner, const QString &caption, const QString &heading, const QStringList &lines,
                     const QString &closeCaption)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *title = new QLabel(heading, &dialog);
    title->setObjectName(QStringLiteral("Title"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() * 2);
    title->setFont(big);
    layout->addWidget(title);
    // Each line gets its own label, so an empty list shows only the heading and the button.
    for (const QString &line : lines)
        layout->addWidget(new QLabel(line, &dialog));
    auto *row = new QHBoxLayout;
    row->addStretch();
    AddResultButton(dialog, *row, closeCaption, ResultOk)->setDefault(true);
    layout->addLayout(row);
    return dialog.exec();
}

} // namespace

int ShowSettingsStandIn(QWidget *owner)
{
    // The empty list leaves only the heading and "Close"; pressing it returns 1.
    return ShowPlainStandIn(owner, QStringLiteral("Settings"), QStringLiteral("Settings"), {},
                            QStringLiteral("Close"));
}

int ShowCreditsStandIn(QWidget *owner)
{
    return ShowPlainStandIn(owner, QStringLiteral("Credits"), QStringLiteral("About Trisk"),
                            {QStringLiteral("Sources"), QStringLiteral("Background: Google Images")},
                            QStringLiteral("Închide"));
}
