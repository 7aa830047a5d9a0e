// Program entry: one main window and the message loop.

#include "app/TriskUI.h"
#include "pack/SysUtils.h"
#include "platform/Application.h"
#include "platform/FontFiles.h"
#include "platform/ProcessMemory.h"


#include <thread>

int main(int argc, char *argv[])
{
    ShareOneHeapBetweenThreads();
    Ferrow::SetCommandLine(argc, argv);
    // The font list is built while the application object connects to the
    // display; nothing draws text before the window is made.
    std::thread fontFiles(PreferPlainFontFiles);
    // Its error report shows what no handler caught, and the game goes on.
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Trisk"));
    // The launcher entry the desktop matches the window with.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRISK_APP_ID));
    fontFiles.join();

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
