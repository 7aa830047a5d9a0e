/*
 * Tests how accent colours are read from an in-memory registry store and cached, checked against a
 * clock the fixture controls. Each accent test installs a store, or none, and then calls
 * GetAccentColor or ReloadAccentColors. It then inspects the shared globals AccentColor,
 * AccentColorAdjusted and AccentReadTime. The fixture resets these globals before each test and
 * restores the previous clock and store afterwards, so no cached read leaks between tests. The
 * last two tests check ColorBrightness and StringInList.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "pack/visual/CPSharedLib.h"
#include "pack/visual/Components.h"
#include "platform/Registry.h"
#include "tests/support/Colours.h"

using namespace Ferrow;

namespace {

constexpr const char *DwmKey = "Software\\Microsoft\\Windows\\DWM\\";
// One second as a fraction of a day, the unit the clock's TDateTime values are moved by; 31 *
// Second is the staleness step.
constexpr double Second = 1.0 / (24 * 60 * 60);

// A registry holding (or not) the accent value, and a clock the test moves.
class AccentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetAccentClock hands back the clock it replaces, which TearDown puts back.
        FPreviousClock = SetAccentClock([this] { return FNow; });
        AccentColor = 0;
        AccentColorAdjusted = 0;
        // A zero read time lies far behind FNow, so the first GetAccentColor in each test reads
        // the store.
        AccentReadTime = 0;
    }

    void TearDown() override
    {
        // Clearing the store returns later code to the platform's own registry.
        SetRegistryStore(nullptr);
        SetAccentClock(FPreviousClock);
        AccentReadTime = 0;
    }

    std::shared_ptr<TRegistryMemoryStore> InstallAccent(std::optional<TRegistryValue> value)
    {
        auto store = std::make_shared<TRegistryMemoryStore>();
        // Writing a sibling value makes the DWM key exist, so a missing AccentColor tests an
        // absent value rather than an absent key.
        store->Set(TRegistryRoot::CurrentUser, DwmKey, "ColorizationColor", int32_t(0)); // key exists
        if (value)
            store->Set(TRegistryRoot::CurrentUser, DwmKey, "AccentColor", *value);
        SetRegistryStore(store);
        return store;
    }

    TDateTime FNow = 46000.5; // some afternoon in 2025
    TAccentClock FPreviousClock;
};

struct AccentCase {
    const char *name;
    std::optional<uint32_t> stored;
    TColor accent;
    TColor adjusted;
};

} // namespace

TEST_F(AccentTest, RegistryValueBecomesAccentAndBrightnessBand)
{
    // The accent keeps the low 24 bits of the stored value. The adjusted colour is shifted into
    // the brightness band 110..155. For example, 0x6D6D6D has brightness 109 and is lifted by 1 to
    // 0x6E6E6E.
    const AccentCase cases[] = {
        {"top byte FF dropped", 0xFFD77800u, 0xD77800, 0xD77800},
        {"top byte 00 kept", 0x00D77800u, 0xD77800, 0xD77800},
        {"exactly FF000000 is black, lifted to 110", 0xFF000000u, 0, Rgb(110, 110, 110)},
        {"white darkened to 155", 0x00FFFFFFu, 0xFFFFFF, Rgb(155, 155, 155)},
        {"FFFFFFFF is white", 0xFFFFFFFFu, 0xFFFFFF, Rgb(155, 155, 155)},
        {"brightness 110 kept", 0x006E6E6Eu, 0x6E6E6E, 0x6E6E6E},
        {"brightness 155 kept", 0x009B9B9Bu, 0x9B9B9B, 0x9B9B9B},
        {"brightness 109 lifted by 1", 0x006D6D6Du, 0x6D6D6D, 0x6E6E6E},
        {"brightness 156 lowered by 1", 0x009C9C9Cu, 0x9C9C9C, 0x9B9B9B},
        {"missing value gives the default", std::nullopt, DefaultAccentColor, DefaultAccentColor},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TRegistryValue> value;
        if (c.stored)
            value = static_cast<int32_t>(*c.stored);
        InstallAccent(value);
        // Reloading directly skips the 31-second check, so every case reads its new store.
        ReloadAccentColors();
        EXPECT_EQ(AccentColor, c.accent);
        EXPECT_EQ(AccentColorAdjusted, c.adjusted);
        EXPECT_EQ(GetAccentColor(CAccentColor::acAccent), c.accent);
        EXPECT_EQ(GetAccentColor(CAccentColor::acAccentAdjust), c.adjusted);
    }
}

// With no store installed, acAccentCustom, acNone and any unknown mode value return fixed colours,
// and the read still stamps AccentReadTime.
TEST_F(AccentTest, NoRegistryGivesTheDefaultForEveryMode)
{
    // The system store of this platform: no key at all.
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccent), 14120960);
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccentAdjust), 14120960);
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccentCustom), 12940567);
    EXPECT_EQ(GetAccentColor(CAccentColor::acNone), 13924352);
    EXPECT_EQ(GetAccentColor(static_cast<CAccentColor>(7)), 13924352);
    EXPECT_EQ(AccentReadTime, FNow);
}

TEST_F(AccentTest, ReadsAtMostOncePer31Seconds)
{
    auto store = InstallAccent(int32_t(0x00D77800));
    const TDateTime start = FNow;
    GetAccentColor(CAccentColor::acAccent); // first call: the zero date is long ago
    const int afterFirst = store->Reads();
    EXPECT_GT(afterFirst, 0);

    // 30 seconds after the read is inside the window, so neither the read count nor the read time
    // changes.
    FNow = start + 30 * Second;
    GetAccentColor(CAccentColor::acAccent);
    EXPECT_EQ(store->Reads(), afterFirst) << "30 seconds is not stale";
    EXPECT_EQ(AccentReadTime, start);

    // The clock may stand behind the last read too: the distance counts.
    FNow = start - 30 * Second;
    GetAccentColor(CAccentColor::acAccent);
    EXPECT_EQ(store->Reads(), afterFirst);

    FNow = start + 31 * Second;
    // The value changes before the 31-second call, so the returned white proves that a fresh read
    // happened.
    store->Set(TRegistryRoot::CurrentUser, DwmKey, "AccentColor", int32_t(0x00FFFFFF));
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccent), 0xFFFFFF) << "31 seconds reloads";
    EXPECT_GT(store->Reads(), afterFirst);
    EXPECT_EQ(AccentReadTime, FNow);
}

TEST_F(AccentTest, NoAccentStillRefreshesWhenStale)
{
    auto store = InstallAccent(int32_t(0x00FFFFFF));
    // acNone returns a fixed colour, yet the call still loads AccentColor from the store.
    EXPECT_EQ(GetAccentColor(CAccentColor::acNone), 13924352);
    EXPECT_EQ(AccentColor, 0xFFFFFF);
    const int reads = store->Reads();
    FNow += 31 * Second;
    EXPECT_EQ(GetAccentColor(CAccentColor::acNone), 13924352);
    EXPECT_GT(store->Reads(), reads);
}

TEST_F(AccentTest, MistypedValueFailsOnceThenDefaultsStandUntilStale)
{
    auto store = InstallAccent(TRegistryValue(std::string("blue")));
    // The read time is stamped before the throw, so calls within 31 seconds return defaults
    // without reading again.
    EXPECT_THROW(GetAccentColor(CAccentColor::acAccent), ERegistryException);
    EXPECT_EQ(AccentReadTime, FNow);
    const int reads = store->Reads();

    FNow += 10 * Second;
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccent), DefaultAccentColor);
    EXPECT_EQ(GetAccentColor(CAccentColor::acAccentAdjust), DefaultAccentColor);
    EXPECT_EQ(store->Reads(), reads);

    FNow += 31 * Second;
    // Once stale, the mistyped value is read again and throws again, even for acNone.
    EXPECT_THROW(GetAccentColor(CAccentColor::acNone), ERegistryException);
}

TEST(ColorBrightnessTest, MeanOfTheChannelBytesTruncated)
{
    struct Case {
        TColor color;
        int scale;
        int expected;
    } const cases[] = {
        {DefaultAccentColor, 255, 111}, // (0 + 120 + 215) / 3 = 111.67
        {0, 255, 0},
        {0xFFFFFF, 255, 255},
        {0xFFFFFF, 100, 100},
        {Rgb(110, 110, 110), 255, 110},
        {Rgb(155, 155, 155), 255, 155},
        {Rgb(255, 0, 0), 255, 85},
        {static_cast<TColor>(0x7F000000 | 0x102030), 255, 0x20}, // the top byte is ignored
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorBrightness(c.color, c.scale), c.expected) << std::hex << c.color << " scale " << std::dec << c.scale;
}

TEST(StringInListTest, ExactMatchWithinTheLastIndex)
{
    struct Case {
        const char *s;
        int lastIndex;
        bool expected;
    } const cases[] = {
        {"windows", 1, false}, // case matters
        {"Windows", 1, true},
        {"Mountain_Mist", 1, true},
        {"Mountain_Mist", 0, false}, // beyond the last index
        {"Windows", -1, false},
        {"Windows ", 1, false},
        {"", 1, false},
        {"Mountain_Mist", 9, true}, // an index past the end stops at the end
    };
    // The cases depend on exactly these two names in this order.
    ASSERT_EQ(PlainStyleNames, (std::vector<std::string>{"Windows", "Mountain_Mist"}));
    for (const auto &c : cases)
        EXPECT_EQ(StringInList(c.s, PlainStyleNames, c.lastIndex), c.expected) << c.s << " " << c.lastIndex;
}
