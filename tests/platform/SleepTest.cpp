// The one seam of the program's deliberate blocking waits: an installed
// handler takes them instead of the clock, and restoring brings back the
// handler that was in place. No test here waits in real time.

#include "platform/Sleep.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Installs a handler noting the waits for its lifetime.
class TSleepRecorder {
public:
    TSleepRecorder() : FPrevious(SetSleepHandler([this](int ms) { Waits.push_back(ms); })) {}
    ~TSleepRecorder() { SetSleepHandler(FPrevious); }
    TSleepRecorder(const TSleepRecorder &) = delete;
    TSleepRecorder &operator=(const TSleepRecorder &) = delete;

    std::vector<int> Waits;
    const TSleepHandler &Previous() const { return FPrevious; }

private:
    TSleepHandler FPrevious;
};

} // namespace

TEST(BlockingSleep, AHandlerTakesEachWaitWithItsMilliseconds)
{
    TSleepRecorder recorder;
    EXPECT_FALSE(recorder.Previous()) << "the real wait was in place";
    for (int ms : {200, 1, 2, INT_MAX})
        BlockingSleep(ms);
    EXPECT_EQ(recorder.Waits, (std::vector<int>{200, 1, 2, INT_MAX}));
}

TEST(BlockingSleep, ZeroAndNegativeAreNoWaitAndReachNoHandler)
{
    TSleepRecorder recorder;
    for (int ms : {0, -1, -200, INT_MIN})
        BlockingSleep(ms);
    EXPECT_TRUE(recorder.Waits.empty());
}

TEST(BlockingSleep, RestoringBringsBackTheHandlerThatWasInPlace)
{
    TSleepRecorder outer;
    {
        TSleepRecorder inner;
        BlockingSleep(7);
        EXPECT_EQ(inner.Waits, std::vector<int>{7});
    }
    BlockingSleep(9);
    EXPECT_EQ(outer.Waits, std::vector<int>{9});
}
