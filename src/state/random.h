// The one random generator of the game. Random(n) is uniform in 0..n-1; Randomize reseeds it from the
// clock; SetRandomSeed fixes the seed, so a test that fixes the seed and the clock replays a game.
#pragma once

#include <cstdint>

// Uniform in 0..n-1; 0 when n <= 0.
std::int32_t Random(std::int32_t n);
// Reseeds from the clock (ClockMs).
void Randomize();
void SetRandomSeed(std::uint32_t seed);
std::uint32_t RandomSeed();  // the seed last set
