/*
 * Keeps a shared cache of the system accent colour in the globals below. GetAccentColor checks the
 * cache through RefreshAccentIfStale, and that reloads it with ReloadAccentColors once the last
 * read, timed by the replaceable clock behind Now, is more than 30 seconds old. ReloadAccentColors
 * reads the registry value, falls back to the default when it is absent, and derives the adjusted
 * colour from ColorBrightness.
 */
#include "pack/visual/Components.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "pack/ColorUtils.h"
#include "platform/Arith.h"
#include "platform/Registry.h"

namespace Ferrow {

TColor AccentColor = 0;
TColor AccentColorAdjusted = 0;
TDateTime AccentReadTime = 0;
TColor CustomAccentColor = 12940567; // red 23, green 117, blue 197

namespace {

constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;
constexpr double UnixEpochDays = 25569; // 1 January 1970 as a date-time

TDateTime SystemNow()
{
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(since).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    const double ms = static_cast<double>(duration_cast<milliseconds>(since).count());
    // Milliseconds since 1970 plus the local UTC offset, turned into days and counted from the
    // 1970 date-time. At the epoch, in a zone with no offset, this gives 25569.0.
    return UnixEpochDays + (ms + static_cast<double>(local.tm_gmtoff) * 1000.0) / MSecsPerDay;
}

TAccentClock &Clock()
{
    // Built on first use, so the system clock stands until SetAccentClock replaces it.
    static TAccentClock clock = SystemNow;
    return clock;
}

// Whole seconds between two date-times. Counted through whole milliseconds, so
// that 31 seconds stored as a fraction of a day does not come out as 30.999.
int64_t SecondsBetween(TDateTime a, TDateTime b)
{
    return Round(std::fabs(a - b) * MSecsPerDay) / 1000;
}

// Keeps the accent colour's channel bytes and drops an FF top byte.
TColor AccentFromRegistry(int32_t stored)
{
    const uint32_t bits = static_cast<uint32_t>(stored);
    return static_cast<TColor>(bits % 0xFF000000u);
}

} // namespace

TAccentClock SetAccentClock(TAccentClock clock)
{
    if (!clock)
        clock = SystemNow;
    // Returns the clock that was in place. An empty argument has already been turned into
    // SystemNow by this point.
    return std::exchange(Clock(), std::move(clock));
}

TDateTime Now()
{
    return Clock()();
}

int ColorBrightness(TColor Color, int Scale)
{
    const uint32_t bits = static_cast<uint32_t>(Color);
    const double r = bits & 0xFF;
    const double g = (bits >> 8) & 0xFF;
    const double b = (bits >> 16) & 0xFF;
    // Each byte is scaled to 0..Scale before the mean is taken: white at Scale 255 gives
    // (255+255+255)/3 = 255.
    return static_cast<int>(Trunc((r / 255 * Scale + g / 255 * Scale + b / 255 * Scale) / 3));
}

void ReloadAccentColors()
{
    AccentReadTime = Now();
    AccentColor = DefaultAccentColor;
    AccentColorAdjusted = DefaultAccentColor;

    {
        TRegistry registry(TRegistryRoot::CurrentUser);
        if (registry.OpenKeyReadOnly("Software\\Microsoft\\Windows\\DWM\\") && registry.ValueExists("AccentColor")) {
            // The stored value already has red in its lowest byte, as TColor.
            AccentColor = AccentFromRegistry(registry.ReadInteger("AccentColor"));
            AccentColorAdjusted = AccentColor;
        }
    }

    const int brightness = ColorBrightness(AccentColor, 255);
    // A dark accent is lightened by its gap below 110, and a bright one is darkened by a negative
    // shift. A brightness of 80 gives a shift of 30.
    if (brightness < 110)
        AccentColorAdjusted = ShiftColorLight(AccentColor, 110 - brightness);
    if (brightness > 155)
        AccentColorAdjusted = ShiftColorLight(AccentColor, 155 - brightness);
}

void RefreshAccentIfStale()
{
    // AccentReadTime starts at the zero date, so the first call always reloads.
    if (SecondsBetween(Now(), AccentReadTime) > 30)
        ReloadAccentColors();
}

TColor GetAccentColor(CAccentColor Kind)
{
    RefreshAccentIfStale();
    switch (Kind) {
    case CAccentColor::acAccent:
        return AccentColor;
    case CAccentColor::acAccentAdjust:
        return AccentColorAdjusted;
    case CAccentColor::acAccentCustom:
        return CustomAccentColor;
    case CAccentColor::acNone:
        break;
    }
    return NoAccentColor;
}

} // namespace Ferrow
