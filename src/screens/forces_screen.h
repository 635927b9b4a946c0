// The forces, from the headquarters: page 1 the player's order of battle, every unit in one of
// eight category boxes; page 2 the destroyed units of both sides as the loss tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "screens/screen_routines.h"

namespace screens {

struct ForceBox {
    int Left = 0;
    int Top = 0;
    int PerRow = 5;
    int Rows = 3;  // 0: as many as the screen holds
    int SlotHeight = 42;
    std::uint8_t Count = 0;
};
// The eight boxes: carriers, battleships, cruisers, destroyers, frigates/corvettes/boats,
// submarines, air force, transporters and auxiliaries (index 1..8; 0 unused).
std::array<ForceBox, 9> ForceCategoryBoxes();
// The box of a unit type, 0 for none (port artillery and radars have none).
int ForceBoxOf(std::uint8_t type);

struct ForceSlot {
    int Box = 0;
    int Slot = 0;  // from 0
    int X = 0;
    int Y = 0;
    std::uint16_t Id = 0;
};
struct ForceLayout {
    std::vector<ForceSlot> Slots;
    std::array<int, 9> More{};  // units a full box leaves out, by box
};
// The active player units in their boxes, in slot order. A box that is full (15 units, the air
// force 8, the transporters as many rows as fit above `bottom`) counts the rest in More.
ForceLayout ForceSlotPositions(int bottom);

class ForcesScreen : public platform::Form {
  public:
    ForcesScreen();

    void FormPaint();
    void FormClick();
    void btOKClick();
    void SetForceCategoryBoxes();
    void DrawForceCategoryFrames();
    void DrawForceSlots();
    void DrawOwnForces();
    void DrawDestroyedUnits();

    platform::SpeedButton btOK{this};
    std::array<ForceBox, 9> Boxes{};

  private:
    PictureForVisit background_;
    PictureForVisit emblem_;
};

}  // namespace screens
