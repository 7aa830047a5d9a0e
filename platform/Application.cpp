#include "platform/Application.h"

#include "platform/Forms.h"

#include <QMessageBox>
#include <QMetaObject>

namespace {

TApplication *TheApplication = nullptr;

QString UnexpectedError()
{
    return QCoreApplication::translate("TApplication", "An unexpected error occurred.");
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    TheApplication = this;
}

TApplication::~TApplication()
{
    TheApplication = nullptr;
}

QString TApplication::Title() const
{
    return FTitle.isEmpty() ? applicationName() : FTitle;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // Every event of every handler passes here: nested event loops (the
    // dialogs') included, the innermost failing event is the one caught.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
    }
    return false;
}

void TApplication::HandleException(const QString &Message)
{
    if (FPending.contains(Message))
        return;
    FPending << Message;
    // One queued call shows them all, in the order they came.
    if (FPending.size() == 1)
        QMetaObject::invokeMethod(this, [this] { ShowPending(); }, Qt::QueuedConnection);
}

void TApplication::ShowPending()
{
    while (!FPending.isEmpty()) {
        ShowException(FPending.first());
        FPending.removeFirst();
    }
}

TApplication *Application()
{
    return TheApplication;
}

void HandleCurrentException()
{
    if (TheApplication == nullptr)
        throw;
    try {
        throw;
    } catch (const std::exception &error) {
        TheApplication->HandleException(QString::fromUtf8(error.what()));
    } catch (...) {
        TheApplication->HandleException(UnexpectedError());
    }
}

void ShowException(const QString &Message)
{
    const TApplication *application = Application();
    const QString title = application ? application->Title() : QCoreApplication::applicationName();
    QMessageBox box(QMessageBox::Critical, title, Message, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Like any modal window that goes away, it hands the pointer's place
    // back to whatever lies under it.
    PostPointerMove();
}

void ShowException(const std::exception &Error)
{
    ShowException(QString::fromUtf8(Error.what()));
}
