// A player for the soak: plays one whole game through the real screens with injected clicks and
// keys only, choosing at random where a player chooses (the kind of game, the difficulty, the
// scenario, purchases, the orders of the battle, whether to leave through the headquarters). It looks
// at the screen in front before every input, as a player does, and reports a screen it cannot answer
// instead of waiting. The game's invariants are checked after every order of the battle has been
// handled. A game is bounded by turns and inputs, never by a wall clock.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Headless.h"

namespace soak {

enum class Kind { DeathMatch = 1, Mission = 2, Campaign = 3 };

struct GameChoice {
    std::uint32_t seed = 1;
    Kind kind = Kind::DeathMatch;
    int turns = 3;  // the battle is left open (or through the headquarters) after this turn
    bool leaveThroughHq = false;
    int row = 0;        // the game's row in the side selection; 0: any row at random
    int orders = 500;   // orders of one stage's battle at most
    int inputs = 4000;  // inputs of the whole game at most, whatever the screen
};

struct GameRecord {
    GameChoice choice;
    int difficulty = 0;
    int scenarioRow = 0;            // the row of the side selection
    std::uint16_t scenarioKey = 0;  // the battle's scenario (the first stage's for a campaign)
    int turns = 0;                  // turns played in all stages
    int inputs = 0;
    int purchases = 0;
    int stages = 0;      // battles reached (a won campaign stage leads to the next)
    std::string ending;  // how the game ended, for the shard's summary
    std::vector<std::string> failures;
};

class SoakPlayer {
  public:
    explicit SoakPlayer(platform::HeadlessBackend& queue) : queue_(queue) {}
    // From the main menu (shown, in front) to the game's end; the shared state is as the program
    // starts it and the screens are created.
    GameRecord Play(const GameChoice& choice);

  private:
    void Tick();
    void Stop(const std::string& ending);
    void Fail(const std::string& what);
    int Pick(int n);
    void Click(const platform::Control& c);
    void ClickGridRow(platform::DrawGrid& g, int row);
    // Screen by screen.
    void OnMenu();
    void OnTexts();
    void OnSideSelection();
    void OnBriefing();
    void OnPurchase();
    void OnBattle();
    void OnHeadquarters();
    void OnEndOfMission();
    void OnHallOfFame();
    void OnTechnology();
    void ClickMiniMap();
    void Deploy();
    void RandomOrder();
    bool Shoot();

    platform::HeadlessBackend& queue_;
    std::mt19937 pick_;
    GameRecord record_;
    bool stopped_ = false;
    bool started_ = false;                                 // the game's button of the menu was clicked
    bool rowChosen_ = false;                               // on this visit of the side selection
    bool purchased_ = false;                               // this stage's production was visited
    int purchaseLooks_ = 0, hqLooks_ = 0, techLooks_ = 0;  // inputs on this visit of the screen
    bool leaving_ = false;                                 // on the way out through the headquarters
    bool stageEnded_ = false;                              // the end of a mission was shown
    int battleInputs_ = 0;
    int hqTries_ = 0;
    int unnumbered_ = 0;
    std::set<int> triedCells_;             // cells tried for a deployment (column * 256 + row)
    std::size_t boxesSeen_ = 0;            // message boxes of the game before this failure
    platform::Form* lastFront_ = nullptr;  // for SOAK_TRACE
    int stageTurns_ = 0;                   // the turn of the battle now
    int turnsBefore_ = 0;                  // turns of the stages before
    int idleAnswers_ = 0;                  // inputs in a row that a modal screen or fire mode took
};

}  // namespace soak
