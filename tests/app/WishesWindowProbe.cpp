// wishes_window_probe: the main window as the running desktop's settings make
// it, read the way the program reads them (the portal, GNOME's keys through
// GIO, KDE's kdeglobals). The tests run it once per case, because GLib picks
// its settings backend and schema source once per process. It starts the
// window in the current folder, never shows it, and prints one fact a line:
//
//   animations 0|1   "Enable Animations" in force
//   dialog 0|1       what the settings dialog shows for it
//   menu N           the menu's progress right after the menu button: 0 when
//                    it opened at once, 100 when its animation has started
//   contrast 0|1     the high-contrast look
//   board RRGGBB     the colour at the middle of the board picture
//
// With "tick" it then ticks "Enable animations" in the settings dialog, as
// the player would, and closes the window, which writes the settings.
//
//   wishes_window_probe [tick]

#include "app/TriskUI.h"
#include "dialogs/SettingsUI.h"
#include "pack/Palette.h"
#include "pack/visual/CheckBox.h"
#include "tests/support/Clicks.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool tick = argc == 2 && std::strcmp(argv[1], "tick") == 0;
    QApplication application(argc, argv);
    TVelkaForm form;
    if (form.Terminated())
        return 1;

    TSettingsForm dialog(&form, form);
    dialog.LoadSettings();
    std::printf("animations %d\n", form.EnableAnimations() ? 1 : 0);
    std::printf("dialog %d\n", dialog.Option_Anim->Checked() ? 1 : 0);
    form.ButtonBox().ToggleMenu();
    std::printf("menu %d\n", form.ButtonBox().MenuProgress());
    std::printf("contrast %d\n", Palette().HighContrast ? 1 : 0);
    const QImage &board = form.Textures()[TTextureName::GameBoard].Image();
    const QRgb middle = board.isNull() ? 0 : board.pixel(board.width() / 2, board.height() / 2);
    std::printf("board %06x\n", middle & 0xFFFFFFu);

    if (tick) {
        ClickControl(*dialog.Option_Anim);
        form.FormCloseQuery();
    }
    return 0;
}
