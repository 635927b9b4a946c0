// Production points and the mission score: every change goes through AddPointsAndScore.
#pragma once

#include <cstdint>

namespace rules {

// Event codes.
inline constexpr int PointsMajorPortTaken = 10;
inline constexpr int PointsPortTaken = 20;
inline constexpr int PointsEnemyDestroyed = 30;
inline constexpr int PointsOwnLoss = 40;
inline constexpr int PointsConvoyArrived = 50;
inline constexpr int PointsEndOfMission = 100;

void AddPointsAndScore(int code, int unitType);
uint16_t MaxMissionScore();

// Rounds numerator / denominator (both non-negative) to the nearest integer, a half to the even one.
int64_t RoundHalfEven(int64_t numerator, int64_t denominator);

}  // namespace rules
