// The calls up from the game state to the layers above it (the rules and the screens), which install
// them at start-up; tests install their own. Each has a harmless default: reset with
// `Hooks = StateHooks{};`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct StateHooks {
    // Forms the computer's groups (new-game setup, LOAD GAME).
    std::function<void()> BuildEnemyGroups = [] {};
    // Loads the texture set of a region 1..17 (new-game setup, loading a saved game).
    std::function<void(std::uint8_t region)> LoadTextureSet = [](std::uint8_t) {};
    // Shows (true) or removes (false) the move range of a unit (placing a unit on the map).
    std::function<void(std::uint16_t id, bool show)> ShowMoveRange = [](std::uint16_t, bool) {};
    // The highest score the mission just played can yield (campaign bookkeeping).
    std::function<std::uint16_t()> MaxMissionScore = [] { return std::uint16_t{0}; };
    // Shows a message to the player ("FATAL ERROR LOADING FILE", ...). The default writes to stderr.
    std::function<void(const std::string& text)> ShowMessage;
    // Presents what was drawn so far (WaitMs runs it before a pause).
    std::function<void()> Present = [] {};
    // Runs between the clock readings of a pause: keeps the window shown and answering the desktop
    // while the game holds. It takes no input, so what the player does meanwhile waits in its order.
    std::function<void()> WhilePaused = [] {};

    StateHooks();
};

inline StateHooks Hooks;
