// Program entry: one main window and the message loop.

#include "app/TriskUI.h"
#include "pack/SysUtils.h"
#include "platform/Application.h"

int main(int argc, char *argv[])
{
    Ferrow::SetCommandLine(argc, argv);
    // Its error report shows what no handler caught, and the game goes on.
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Trisk"));
    // The launcher entry the desktop matches the window with.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRISK_APP_ID));

    // The one main window; being a top-level window it has its own button on
    // the task bar, which shows its caption.
    TVelkaForm form;
    // A start-up that could load no textures at all ends here, after its
    // messages, without ever showing the window.
    if (form.Terminated())
        return 0;
    form.show();
    return app.exec();
}
