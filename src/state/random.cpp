#include "state/random.h"

#include "state/clock.h"

namespace {
// xorshift32 stepped after a seed-mixing constant: small, fast and the same on every machine.
constexpr std::uint32_t Mix(std::uint32_t seed) {
    std::uint32_t z = seed + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    return z ? z : 0x9E3779B9u;  // xorshift never leaves 0
}

// The generator at program load is the one seeded with 1.
std::uint32_t seedValue = 1;
std::uint32_t stateValue = Mix(1);

std::uint32_t Next() {
    std::uint32_t x = stateValue;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    stateValue = x;
    return x;
}
}  // namespace

void SetRandomSeed(std::uint32_t seed) {
    seedValue = seed;
    stateValue = Mix(seed);
}

std::uint32_t RandomSeed() {
    return seedValue;
}

void Randomize() {
    SetRandomSeed(ClockMs());
}

std::int32_t Random(std::int32_t n) {
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint32_t>(n)) >>
                                     32);
}
