// desktop_wishes_probe: prints what one place of the desktop answers to the
// wishes for less motion and high contrast, as the program reads it, and how
// long the reading took. The GNOME tests run it once per case, because GLib
// picks its settings backend and schema source once per process; by hand it
// shows what a desktop says (docs/desktop-wishes.md).
//
//   desktop_wishes_probe gnome|kde|windows|settings|portal|all

#include "platform/DesktopWishes.h"

#ifdef TRISK_PROBE_PORTAL
#include "platform/DesktopWishesMonitor.h"

#include <QCoreApplication>
#endif

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: desktop_wishes_probe gnome|kde|windows|settings"
#ifdef TRISK_PROBE_PORTAL
                         "|portal|all"
#endif
                         "\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return Usage();
    const std::string source = argv[1];
#ifdef TRISK_PROBE_PORTAL
    QCoreApplication application(argc, argv);
#endif
    std::function<TDesktopWishes()> read;
    if (source == "gnome")
        read = ReadGnomeWishes;
    else if (source == "kde")
        read = [] { return ReadKdeWishes(); };
    else if (source == "windows")
        read = ReadWindowsWishes;
    else if (source == "settings")
        read = [] { return CombineWishes(DesktopSettingsReaders()); };
#ifdef TRISK_PROBE_PORTAL
    else if (source == "portal")
        read = [] {
            TWishSources portalOnly;
            portalOnly.Settings.clear();
            return TDesktopWishesMonitor(portalOnly).Wishes();
        };
    else if (source == "all")
        read = [] { return TDesktopWishesMonitor().Wishes(); };
#endif
    else
        return Usage();

    const auto start = std::chrono::steady_clock::now();
    const TDesktopWishes wishes = read();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("reduced-motion: %s\nhigh-contrast: %s\nread in %.2f ms\n",
                std::string(WishName(wishes.ReducedMotion)).c_str(),
                std::string(WishName(wishes.HighContrast)).c_str(), took.count());
    return 0;
}
