/*
 * Checks the pause, the random numbers and the clock source against a fake clock that returns its
 * start value and then moves on by a fixed step at each reading. Since time moves only that way or
 * by Advance, the number of readings tells exactly when WaitMs stopped. Hooks let a test spend
 * time or count calls inside the pause.
 */
#include "state/clock.h"
#include "state/hooks.h"
#include "state/random.h"
#include "test_support.h"

TEST_F(StateTest, WaitMsEndsFifteenMillisecondsEarly) {
    ScopedFakeClock clock(1000, 1);
    for (int ms : {10, 15, 0, -500})
        WaitMs(ms);
    EXPECT_EQ(clock->Reads(), 4u) << "a pause of 15 ms or less returns after one reading";

    ScopedFakeClock longer(5000, 1);
    WaitMs(1000);
    // Readings at elapsed 0, 1, ..., 985.
    EXPECT_EQ(longer->Reads(), 986u);
}

TEST_F(StateTest, WaitMsEndsAcrossAWrapOfTheCounter) {
    // The counter passes zero after 256 ms, so the 27th reading is smaller than the first; only an
    // unsigned difference from the start still gives 260 there.
    ScopedFakeClock clock(0xFFFFFF00u, 10);
    WaitMs(1000);
    EXPECT_EQ(clock->Reads(), 100u);  // elapsed 0, 10, ..., 990
}

TEST_F(StateTest, WaitMsPresentsWhatWasDrawnBeforePausingWithinThePause) {
    ScopedFakeClock clock(0, 1);
    int presents = 0;
    // Showing the frame takes 50 ms of the pause's 85, not 50 ms more.
    Hooks.Present = [&] {
        ++presents;
        clock->Advance(50);
    };
    WaitMs(100);
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(clock->Reads(), 36u);  // elapsed 0, then 51, 52, ..., 85
}

TEST_F(StateTest, WaitMsKeepsTheWindowGoingBetweenReadings) {
    ScopedFakeClock clock(0, 10);
    int ticks = 0;
    Hooks.WhilePaused = [&] { ++ticks; };
    WaitMs(500);
    EXPECT_EQ(ticks, 49);  // after every reading but the first: elapsed 10, 20, ..., 490
    ticks = 0;
    WaitMs(15);
    EXPECT_EQ(ticks, 0);
}

TEST(Random, StaysInRangeAndReplaysFromItsSeed) {
    SetRandomSeed(1234);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        const int v = Random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        first.push_back(v);
    }
    SetRandomSeed(1234);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(Random(7), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    // Every value of a small range comes up.
    std::vector<int> seen(7);
    // The asserts above end the test on a draw outside 0..6, so each one is a valid index here.
    for (int v : first)
        ++seen[static_cast<std::size_t>(v)];
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST(Random, RandomizeSeedsFromTheClock) {
    // Step 0 keeps the clock at 4242 however often Randomize reads it.
    ScopedFakeClock clock(4242, 0);
    Randomize();
    EXPECT_EQ(RandomSeed(), 4242u);
}

TEST(Clock, WrapsIntoAPlainFunction) {
    ScopedFakeClock clock(77, 3);
    std::function<std::uint32_t()> source = [] { return ClockMs(); };
    EXPECT_EQ(source(), 77u);
    EXPECT_EQ(source(), 80u);
}
