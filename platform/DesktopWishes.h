#pragma once
// What the player asked of every program through the desktop: less motion
// and higher contrast. Each wish is answered "yes", "no" or not at all; a
// wish nobody answers changes nothing.
//
// Several places may answer, and they are asked in a fixed order, the first
// answer to each wish holding (CombineWishes):
//   1. the freedesktop settings portal (DesktopWishesMonitor.h, over D-Bus),
//      which speaks for whatever desktop runs it;
//   2. GNOME's keys through GIO's GSettings;
//   3. KDE's kdeglobals;
// and on Windows the system's own settings alone.
//
// GNOME's schemas are installed on most desktops, KDE's included, so a GNOME
// key that merely holds its schema's default would answer "no" for every KDE
// player: a GNOME key answers only when it was set, by the player (a value of
// their own, even the default's) or by the system's administrator (a value
// other than the schema's).
//
// This half is standard library only, GIO and the Windows calls aside, so
// that the Windows build checks it without Qt. Nothing here fails loudly: a
// missing schema, key, file or call is no answer.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

enum class TWish { NoAnswer, No, Yes };

// "no answer", "no" or "yes".
std::string_view WishName(TWish Wish);

struct TDesktopWishes {
    TWish ReducedMotion = TWish::NoAnswer;
    TWish HighContrast = TWish::NoAnswer;

    bool Complete() const { return ReducedMotion != TWish::NoAnswer && HighContrast != TWish::NoAnswer; }
    friend bool operator==(const TDesktopWishes &, const TDesktopWishes &) = default;
};

// One place that may answer, read when asked.
using TWishReader = std::function<TDesktopWishes()>;

// Each wish as the first to answer it says: Known (what is answered
// already), then the readers in order. A reader is asked only while a wish is
// unanswered, so a place that is slow to read costs nothing once earlier ones
// said everything.
TDesktopWishes CombineWishes(const std::vector<TWishReader> &Readers, TDesktopWishes Known = {});

// Fills what First left unanswered from Then.
TDesktopWishes CombineWishes(const TDesktopWishes &First, const TDesktopWishes &Then);

// The desktop's own settings, after the portal: GNOME's keys, then KDE's
// kdeglobals; on Windows, its system settings.
std::vector<TWishReader> DesktopSettingsReaders();

// GNOME's org.gnome.desktop.interface enable-animations (false: less motion)
// and org.gnome.desktop.a11y.interface high-contrast, from GSettings' default
// schema source and backend. Each schema and key is looked up first, so that
// one missing (or of another type, or without a fixed path) is no answer, not
// an abort. No answer at all in a build without GIO.
TDesktopWishes ReadGnomeWishes();

// KDE's [KDE] AnimationDurationFactor of kdeglobals (0: no animations; more:
// animations at that pace). KDE has no one switch for high contrast, so that
// wish is never answered here.
//
// The folders are those KDE reads, in KDE's order: a value in an earlier
// folder wins over a later one, unless the later marks it (or its group, or
// its file) immutable with [$i], as an administrator locks a setting.
TDesktopWishes ReadKdeWishes(const std::vector<std::filesystem::path> &Folders);
TDesktopWishes ReadKdeWishes();

// $XDG_CONFIG_HOME (by default ~/.config), then each folder of
// $XDG_CONFIG_DIRS (by default /etc/xdg). Relative entries are skipped, as
// the XDG rules say.
std::vector<std::filesystem::path> KdeConfigFolders();

// Windows' SPI_GETCLIENTAREAANIMATION (off: less motion) and
// SPI_GETHIGHCONTRAST (HCF_HIGHCONTRASTON). No answer on other systems.
TDesktopWishes ReadWindowsWishes();
