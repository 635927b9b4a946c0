// The computer's phase on a small battle map: the rules tests' map, view and clock, plus zones and the
// computer's groups made by hand, and a record of the order in which computer units act.
#pragma once

#include <initializer_list>
#include <vector>

#include "rules/opponent_observer.h"
#include "rules_fixture.h"
#include "support/battle_setup.h"

class EnemyPhaseTest : public rules_test::RulesTest {
  protected:
    EnemyPhaseTest() {
        for (int g = 1; g <= 20; ++g)
            EnemyGroups[g].Number = static_cast<std::uint8_t>(g);
        rules::SetEnemyActionObserver([this](std::uint16_t id) {
            acted.push_back(id);
            if (afterAction) afterAction(id);
        });
    }
    ~EnemyPhaseTest() override { rules::SetEnemyActionObserver({}); }

    static void Zone(int z, int size, int x, int y, std::initializer_list<int> links = {}, int port = 0) {
        battle_setup::SetZone(z, size, x, y, links, port);
        if (z >= 5 && z - 4 > ZoneCount) ZoneCount = static_cast<std::uint8_t>(z - 4);
    }
    // Puts a computer unit into group g (its next free slot) in state `stanje`.
    static void Join(std::uint16_t id, int g, int stanje) {
        battle_setup::JoinGroup(id, g);
        Units[id].GRUPA = static_cast<std::uint8_t>(g);
        Units[id].STANJE = static_cast<std::uint8_t>(stanje);
    }
    int TimesActed(std::uint16_t id) const {
        int n = 0;
        for (auto a : acted)
            n += a == id ? 1 : 0;
        return n;
    }

    std::vector<std::uint16_t> acted;
    std::function<void(std::uint16_t)> afterAction;
};
