#pragma once
// What every custom-drawn control of the pack shares: the accent-colour modes
// with the system accent colour lookup, and the base of the controls'
// property sub-objects.

#include <cstdint>
#include <functional>

#include "platform/Graphics.h"

class QObject;

namespace Ferrow {

enum class CAccentColor : uint8_t {
    acNone,         // the control's own colours
    acAccent,       // the system accent colour as read
    acAccentAdjust, // the system accent colour brought into a medium brightness band
    acAccentCustom, // CustomAccentColor
};

// Days since 30 December 1899, fractions for the time of day.
using TDateTime = double;

// The system accent colour when the system names none: red 0, green 120, blue 215.
inline constexpr TColor DefaultAccentColor = 14120960;
// What GetAccentColor gives for acNone: blue 212, one step off the default accent.
inline constexpr TColor NoAccentColor = 13924352;

// Filled on the first GetAccentColor call and re-read at most once per 31 seconds.
extern TColor AccentColor;
extern TColor AccentColorAdjusted; // AccentColor brought into brightness 110..155
extern TDateTime AccentReadTime;   // 0, the zero date, until the first read
extern TColor CustomAccentColor;   // the pack-wide colour for acAccentCustom

// The colour for a mode; refreshes the cached accent colours when stale (for
// every mode, acNone included).
TColor GetAccentColor(CAccentColor Kind);
// Re-reads the accent colours when the last read is more than 30 whole seconds away.
void RefreshAccentIfStale();
// Reads the system accent colour and sets AccentColor, AccentColorAdjusted and
// AccentReadTime. A mistyped registry value raises ERegistryException after
// AccentReadTime is set, so the defaults then stand for the next 30 seconds.
void ReloadAccentColors();
// Mean of the red, green and blue bytes on a 0..Scale scale, truncated.
// The colour is taken as it stands: system colours are not resolved.
int ColorBrightness(TColor Color, int Scale);

// The clock the accent cache reads. Tests replace it to step across the
// 30-second edge without waiting; an empty function restores the system clock.
// Returns the previous clock.
using TAccentClock = std::function<TDateTime()>;
TAccentClock SetAccentClock(TAccentClock Clock);
// The current local time as a date-time.
TDateTime Now();

// Base of the controls' property sub-objects (colour sets, pens, animation
// settings): it remembers the control it belongs to, so that a changed
// property can repaint its owner.
class TMPersistent {
public:
    explicit TMPersistent(QObject *AOwner) : FOwner(AOwner) {}
    virtual ~TMPersistent() = default;

    QObject *Owner() const { return FOwner; }

private:
    QObject *const FOwner; // set once, never changed
};

} // namespace Ferrow
