/*
 * Routes every positive wait through one process-wide handler slot, and sleeps the calling thread
 * itself whenever that slot holds an empty function.
 */
#include "platform/Sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

TSleepHandler &Handler()
{
    static TSleepHandler handler;
    return handler;
}

} // namespace

void BlockingSleep(int Milliseconds)
{
    if (Milliseconds <= 0)
        return;
    if (const TSleepHandler &handler = Handler())
        handler(Milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}

TSleepHandler SetSleepHandler(TSleepHandler Handler_)
{
    // Swaps in the new handler and hands back the old one.
    return std::exchange(Handler(), std::move(Handler_));
}

bool SleepHandlerInstalled()
{
    return static_cast<bool>(Handler());
}
