#pragma once
// The application object: Qt's, with the platform's last-resort error report.
//
// An exception that no handler catches, from any event (pointer, key, timer,
// paint, a queued call), ends the handling of that event and is shown to
// the player in a message box with its text; the program then carries on
// with the next event, never ending silently. The box appears once the
// event that failed has been left (never in the middle of a paint). A text
// that is already waiting or on screen is not queued a second time, so a
// handler that fails on every repaint does not pile up boxes.
//
// Code that catches an error it has no message of its own for shows it in
// the same box with ShowException.

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>

class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The title of the report box: the program's name (by default the
    // application name Qt knows, that of the executable).
    QString Title() const;
    void SetTitle(const QString &Value) { FTitle = Value; }

    // Hands the event on; an exception escaping its handler is reported.
    bool notify(QObject *receiver, QEvent *event) override;

    // Reports an error no handler caught, once the current event is done.
    void HandleException(const QString &Message);

private:
    void ShowPending();

    QString FTitle;
    // Reports waiting, the one on screen first.
    QStringList FPending;
};

// The application object when the program runs a TApplication, else null.
TApplication *Application();

// Shows an error's text in the report box now and returns once the player
// has closed it. The title is the application's Title (the application name
// under a plain QApplication).
void ShowException(const QString &Message);
void ShowException(const std::exception &Error);
