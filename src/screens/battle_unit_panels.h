// The unit information box of the battle screen (ISPIS): the selected own unit's panel above, the
// panel of a visible computer unit below it, the member list of a group instead of both; and the strip
// of own-unit boxes under the map (the roster). Redrawn from the unit records at every call.
#pragma once

#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "screens/battle_pictures.h"
#include "screens/screen_routines.h"

namespace screens {

// The picture of a type in the silhouette list, -1 for a type without one.
int SilhouetteIndexOf(int type);

class UnitPanels {
  public:
    UnitPanels(platform::PaintBox& box, platform::Form& form);

    // The work bitmap and the two backgrounds: made at the first activation of a showing, freed when
    // the screen closes.
    void CreateBitmaps();
    void FreeBitmaps();
    bool BitmapsCreated() const { return created_; }

    void DrawUnitInfo(uint16_t id, bool full);
    // Row 1 FIRE, 2 ARMOR, 3 SPEED, 4 SONAR of the unit's panel, straight on the box.
    void RedrawUnitInfoBar(uint16_t id, int kind);
    void DrawGroupList();
    void DrawUnitRoster();

    BattlePicture OwnPanelBackground{"maska.BMP", 205, 285, 0x602020};
    BattlePicture EnemyPanelBackground{"maska2.BMP", 205, 156, 0x202060};

  private:
    void DrawInfoRow(platform::Canvas& c, uint16_t id, int kind, int originY);
    void DrawHitMarks(platform::Canvas& c, uint16_t id);
    void DrawSightPattern(platform::Canvas& c, uint16_t id);
    void DrawTechIcons(platform::Canvas& c, int side, int type);
    void ShadowedText(platform::Canvas& c, int x, int y, const std::string& text, platform::Colour shadow);

    platform::PaintBox& box_;
    platform::Form& form_;
    platform::Bitmap panel_;
    bool created_ = false;
};

}  // namespace screens
