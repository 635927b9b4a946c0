// A battle built in code for the headless games: a 36-cell sea with an island, the computer entering
// from the west through two open zones towards the player's major port in the east.
#pragma once

namespace game_test {

void SetUpFixtureBattle();

}  // namespace game_test
