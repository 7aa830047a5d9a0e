#include "game/Random.h"

#include <chrono>
#include <stdexcept>

TRandom::TRandom()
    : FEngine(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

TRandom::TRandom(uint32_t seed) : FEngine(seed) {}

void TRandom::Seed(uint32_t seed)
{
    FEngine.seed(seed);
}

int32_t TRandom::Next(int32_t n)
{
    if (n <= 0)
        throw std::invalid_argument("TRandom::Next: n must be positive");
    // Reject the top partial block of the 32-bit range so every residue is
    // equally likely (a plain modulo would favour the low values).
    const uint32_t range = static_cast<uint32_t>(n);
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
    uint32_t draw = 0;
    do {
        draw = static_cast<uint32_t>(FEngine());
    } while (draw > limit);
    return static_cast<int32_t>(draw % range);
}
