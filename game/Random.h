#pragma once
// The program's pseudo-random generator. Seeded from the clock once, so games
// differ from run to run; tests seed it to replay a sequence. The engine and
// the bounded draw are both fully specified (no library-defined distribution),
// so a seed gives the same draws with every compiler.

#include <cstdint>
#include <random>

class TRandom {
public:
    TRandom(); // seeded from the clock
    explicit TRandom(uint32_t seed);

    void Seed(uint32_t seed);

    // A uniformly distributed integer from 0 to n - 1; n must be positive.
    int32_t Next(int32_t n);

private:
    std::mt19937 FEngine;
};
