/*
 * Checks the containers that hold the game state, the id bands of the player's units and the
 * global names that stand for members of State. Indexes are checked against declared bounds that
 * need not start at 0, and a bad one throws.
 */
#include "state/game_state.h"

#include "state/ranged_array.h"
#include "test_support.h"

TEST(RangedArray, RejectsEveryIndexOutsideItsRange) {
    RangedArray<int, -10, 10> reach;
    reach[-10] = 1;
    reach[10] = 2;
    EXPECT_EQ(reach[-10], 1);
    EXPECT_EQ(reach[10], 2);
    EXPECT_THROW(reach[-11], RangeError);
    EXPECT_THROW(reach[11], RangeError);
    // RangeError is a std::out_of_range, so any handler for that catches it.
    EXPECT_THROW(Units[60000], std::out_of_range);
    EXPECT_THROW(Units[60401], RangeError);
    EXPECT_THROW(MapGrid[0][1], RangeError);
    EXPECT_THROW(MapGrid[1][101], RangeError);
}

TEST(IsPlayerUnit, FollowsTheIdBands) {
    // The cases sit on the edges of the two player bands, 60001 to 60089 and 60101 to 60199.
    const struct {
        std::uint16_t id;
        bool player;
    } cases[] = {{60001, true}, {60089, true},  {60090, false}, {60100, false}, {60101, true},
                 {60199, true}, {60200, false}, {60201, false}, {60301, false}, {0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPlayerUnit(c.id), c.player) << c.id;
}

TEST_F(StateTest, NamesReferToTheOneStateInstance) {
    GNOBROD = 7;
    Units[60005].X = 12;
    MapGrid[3][4] = 4100;
    EXPECT_EQ(State.GNOBROD, 7);
    EXPECT_EQ(State.Units[60005].X, 12);
    // Assigning a fresh GameState resets what the global names show as well, the map width to 96
    // and not to 0.
    State = GameState{};
    EXPECT_EQ(GNOBROD, 0);
    EXPECT_EQ(Units[60005].X, 0);
    EXPECT_EQ(MapGrid[3][4], 0);
    EXPECT_EQ(MapWidth, 96);
}

TEST(ShortString, CutsToItsCapacityAndKeepsTheFillerOfAFile) {
    ShortString<5> s = "Destroyer";
    EXPECT_EQ(s.Str(), "Destr");
    // The first byte is the length, so the text is "Hi", while x, y and z are filler that Store
    // must write back unchanged.
    std::uint8_t image[6] = {2, 'H', 'i', 'x', 'y', 'z'};
    s.Load(image);
    EXPECT_EQ(s.Str(), "Hi");
    std::uint8_t out[6] = {};
    s.Store(out);
    EXPECT_EQ(std::string(out, out + 6), std::string(image, image + 6));
    // Compared by its text, against text or another field.
    EXPECT_TRUE(s == "Hi");
    EXPECT_TRUE("Hi" == s);
    EXPECT_TRUE(s != std::string("Ho"));
    EXPECT_TRUE(s == ShortString<15>("Hi"));
}
