#include "screens/battle_unit_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"

namespace screens {
namespace {

using platform::Canvas;
using platform::Colour;

constexpr int PanelWidth = 205;
constexpr int PanelHeight = 290;
constexpr int EnemyOrigin = 130;
// The captions of the rows stand left of the number boxes, which begin at x 44.
constexpr int CaptionRoom = 44;
// The unit's flag in the panel's top right corner.
constexpr int FlagLeft = 152;

// Makes the canvas's font a point smaller at a time (not below 6) until `text` and its yellow copy
// one pixel to the right fit in the `room` pixels from where it starts.
void ShrinkToFit(Canvas& c, const std::string& text, int room) {
    ShrinkFontToFit(c.Font, text, room - 1, 6);
}

bool IsEnemyPanel(uint16_t id) {
    return id > EnemyUnitBase;
}

// The title and the names are navy on the player's panels, red on every other.
Colour SideColour(uint16_t id) {
    return IsPlayerUnit(id) ? platform::clNavy : platform::clRed;
}

// Pen and brush get the same colour, so the box has no visible frame. Mode and styles are set each
// time because callers leave clear brushes and pens behind, and the canvas keeps this colour
// afterwards.
void Box(Canvas& c, int x1, int y1, int x2, int y2, Colour fill) {
    c.Pen.Mode = platform::PenMode::Copy;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Color = fill;
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Brush.Color = fill;
    c.Rectangle(x1, y1, x2, y2);
}

// Draws from a picture list when the index lies inside it: a list the sheets left short shows nothing.
void DrawFromList(platform::ImageList& list, Canvas& c, int x, int y, int index) {
    if (index >= 0 && index < list.Count()) list.Draw(c, x, y, index);
}

}  // namespace

// Matches the exact type number; several types may share a picture, as 71 and 72 share 27. The -1
// for the rest makes DrawFromList draw nothing.
int SilhouetteIndexOf(int type) {
    static constexpr int table[][2] = {
        {2, 23},   {3, 22},   {6, 21},   {10, 5},   {13, 4},   {16, 3},  {18, 34}, {20, 16}, {23, 17},
        {26, 17},  {30, 15},  {40, 11},  {43, 10},  {46, 9},   {48, 30}, {50, 8},  {51, 28}, {52, 28},
        {53, 7},   {54, 8},   {56, 6},   {58, 35},  {60, 20},  {63, 19}, {66, 18}, {68, 37}, {70, 2},
        {71, 27},  {72, 27},  {73, 1},   {74, 2},   {76, 0},   {78, 33}, {80, 12}, {81, 36}, {82, 13},
        {83, 13},  {84, 31},  {86, 14},  {87, 29},  {88, 32},  {90, 23}, {93, 22}, {96, 21}, {100, 26},
        {103, 25}, {106, 24}, {107, 39}, {108, 40}, {109, 41},
    };
    for (const auto& row : table)
        if (row[0] == type) return row[1];
    return -1;
}

UnitPanels::UnitPanels(platform::PaintBox& box, platform::Form& form) : box_(box), form_(form) {}

void UnitPanels::CreateBitmaps() {
    if (created_) return;
    panel_ = platform::Bitmap(PanelWidth, PanelHeight, platform::clGray);
    // Forgetting first makes both backgrounds come from disk again, even if an earlier showing had
    // loaded them.
    OwnPanelBackground.Forget();
    EnemyPanelBackground.Forget();
    OwnPanelBackground.Get();
    EnemyPanelBackground.Get();
    created_ = true;
}

void UnitPanels::FreeBitmaps() {
    // Only the work bitmap is dropped; the backgrounds stay loaded. A later DrawUnitInfo finds
    // created_ false and builds everything again.
    panel_ = platform::Bitmap();
    created_ = false;
}

// The yellow copy goes down first, one pixel right and below, and the text in the `shadow` colour
// lies on top of it. That parameter is therefore the colour the reader sees as the main one.
void UnitPanels::ShadowedText(Canvas& c, int x, int y, const std::string& text, Colour shadow) {
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Font.Color = platform::clYellow;
    c.TextOut(x + 1, y + 1, text);
    c.Font.Color = shadow;
    c.TextOut(x, y, text);
}

void UnitPanels::DrawUnitInfo(uint16_t id, bool full) {
    if (!created_) CreateBitmaps();
    box_.SetBounds(box_.Left, box_.Top, PanelWidth, PanelHeight);
    Canvas& out = box_.GetCanvas();
    // Before any unit is chosen there is nothing to show but the own panel's background.
    if (id == 0 || id > LastUnitId) {
        out.Draw(0, 0, OwnPanelBackground.Get());
        return;
    }
    const bool enemy = IsEnemyPanel(id);
    if (!full) {
        if (enemy) {
            out.Draw(0, EnemyOrigin, EnemyPanelBackground.Get());
        } else {
            out.Draw(0, 0, OwnPanelBackground.Get());
        }
        if (GroupMode > 0 && enemy && OrderMode != 2) DrawGroupList();
        return;
    }
    const UnitRecord& u = Units[id];
    const UnitTypeRecord& t = UnitTypes[u.TIP];
    Canvas& c = panel_.GetCanvas();
    c.Restore({});
    c.Draw(0, 0, enemy ? EnemyPanelBackground.Get() : OwnPanelBackground.Get());
    DrawTechIcons(c, enemy ? 2 : 1, u.TIP);
    Box(c, 3, 36, 126, 70, platform::clSilver);
    DrawFromList(SilhouetteImages, c, 3, 37, SilhouetteIndexOf(u.TIP));
    Box(c, 6, 37, 24, 49, platform::clBlue);
    DrawFromList(IsPlayerUnit(id) ? EmblemImages : EnemyEmblemImages, c, 7, 38, t.Emblem);
    DrawNationFlag(c, FlagLeft, 1, IsPlayerUnit(id) ? PlayerNation : EnemyNation);

    const Colour side = SideColour(id);
    c.Font.Name = "ARIAL";
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(9);
    ShadowedText(c, 2, 1, t.Code.Str(), side);
    // The longest class names and ship names would run into the flag at the right.
    ShrinkToFit(c, t.Name.Str(), FlagLeft - 30);
    ShadowedText(c, 30, 1, t.Name.Str(), side);
    c.Font.Size = ScaledFontSize(10);
    ShrinkToFit(c, u.IME.Str(), FlagLeft - 2);
    ShadowedText(c, 2, 17, u.IME.Str(), side);
    c.Font.Size = ScaledFontSize(9);
    // The number boxes start at x 44: a caption wider than the room before them would lose its last
    // letter under the box, so the captions shrink together until the widest one fits.
    const char* captions[] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
    for (const char* caption : captions)
        ShrinkToFit(c, caption, CaptionRoom - 1);
    for (int k = 0; k < 4; ++k)
        ShadowedText(c, 1, 70 + 15 * k, captions[k], side);
    for (int kind = 1; kind <= 4; ++kind)
        DrawInfoRow(c, id, kind, 0);
    if (id > PlayerUnitBase && id < 60090 && u.Active != 0) DrawHitMarks(c, id);
    DrawSightPattern(c, id);
    if (enemy) {
        out.CopyRect(platform::Bounds(0, EnemyOrigin, PanelWidth, PanelHeight - EnemyOrigin), panel_,
                     platform::Bounds(0, 0, PanelWidth, PanelHeight - EnemyOrigin));
    } else {
        out.Draw(0, 0, panel_);
    }
}

// Paints over a panel that is already on the box, without its background or caption, so
// DrawUnitInfo must have shown the same unit before. Here the offset for a computer unit has to be
// given, as there is no later copy.
void UnitPanels::RedrawUnitInfoBar(uint16_t id, int kind) {
    if (id == 0 || id > LastUnitId || kind < 1 || kind > 4) return;
    DrawInfoRow(box_.GetCanvas(), id, kind, IsEnemyPanel(id) ? EnemyOrigin : 0);
}

void UnitPanels::DrawInfoRow(Canvas& c, uint16_t id, int kind, int originY) {
    const UnitRecord& u = Units[id];
    // The row's base line is 5 pixels below its caption's top: FIRE has 75 against 70, SPEED 105
    // against 100.
    const int y = originY + 60 + 15 * kind;
    const Colour side = SideColour(id);
    c.Font.Name = "CURIER NEW";
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(9);
    c.Font.Color = side;
    if (kind == 4) {
        c.Brush.Style = platform::BrushStyle::Solid;
        c.Brush.Color = side;
        c.Pen.Color = platform::clRed;
        c.Font.Size = ScaledFontSize(8);
        c.Font.Color = platform::clYellow;
        // The solid brush fills behind the letters, which is how the answer gets its coloured box;
        // this row has no bar and no number.
        c.TextOut(45, y - 5, SonarTypes.Contains(u.TIP) ? " Yes " : " No ");
        return;
    }
    const int value = kind == 1 ? u.PALJBA : kind == 2 ? u.oklop : u.Speed;
    // Thirteen silver places from x 59 to 149 cover the squares of a larger earlier value: after a
    // fall from 8 to 5, places 6 to 8 are silver.
    for (int i = 1; i <= 13; ++i)
        Box(c, 52 + 7 * i, y - 3, 58 + 7 * i, y + 8, platform::clSilver);
    const Colour fill = kind == 1 ? platform::clRed : kind == 2 ? platform::clBlack : platform::clBlue;
    for (int j = 1; j <= value; ++j) {
        const int x = 52 + 7 * j;
        // The yellow box must come first: the coloured one then leaves a yellow edge one pixel
        // wide at its right and bottom.
        Box(c, x, y - 1, x + 7, y + 9, platform::clYellow);
        Box(c, x, y - 3, x + 6, y + 8, fill);
    }
    // The number box also when the value has fallen to 0, so a spent row never shows its old number.
    Box(c, 44, y - 4, 59, y + 8, platform::clSilver);
    if (value > 0) {
        c.Brush.Style = platform::BrushStyle::Clear;
        c.Font.Color = side;
        c.TextOut(45, y - 6, std::to_string(value));
    }
}

void UnitPanels::DrawHitMarks(Canvas& c, uint16_t id) {
    const UnitRecord& u = Units[id];
    int k = 0;
    // AttackMarks packs three marks into its decimal digits, and any digit but 0 shows one. 102
    // gives 1, 0, 2, so pictures 0 and 2 appear side by side at x 113 and 131.
    const int digits[] = {u.AttackMarks / 100 % 10, u.AttackMarks / 10 % 10, u.AttackMarks % 10};
    for (int mark = 0; mark < 3; ++mark) {
        if (digits[mark] == 0) continue;
        DrawFromList(DamageImages, c, 113 + 18 * k, 2, mark);
        ++k;
    }
    // The port mark takes the next place, but no further than the third, x 149. After three other
    // marks it covers the last one, since a fourth place at x 167 would lie on the flag drawn at x
    // 152.
    if (u.PortAttackMark != 0) DrawFromList(DamageImages, c, 113 + 18 * std::min(k, 2), 2, 3);
}

void UnitPanels::DrawSightPattern(Canvas& c, uint16_t id) {
    const UnitRecord& u = Units[id];
    // The grid is 7 x 7 squares of 8 pixels around (174, 96), starting at x 150 and y 72. All of
    // it is repainted blue first, so no pattern of another unit remains.
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy)
            Box(c, 174 + 8 * dx, 96 + 8 * dy, 182 + 8 * dx, 104 + 8 * dy, platform::clBlue);
    }
    const bool seesNothing = (u.TIP >= 1 && u.TIP <= 9) || (u.TIP >= 90 && u.TIP <= 99);
    // A range outside the six patterns shows no pattern rather than failing the whole panel.
    if (!seesNothing && u.RadarRange <= 5) {
        // The mask is read with offsets from -3 to 3, the unit's own cell being [0][0].
        const RadarMask& mask = RadarMasks[u.RadarRange];
        c.Pen.Style = platform::PenStyle::Clear;
        c.Brush.Style = platform::BrushStyle::Solid;
        c.Brush.Color = platform::clAqua;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                if (mask[dx][dy] == 0) continue;
                const int x = 174 + 8 * dx, y = 96 + 8 * dy;
                // Types with sonar get plain aqua squares, the others the small brush picture, so
                // the two kinds of sight can be told apart.
                if (SonarTypes.Contains(u.TIP)) {
                    c.Rectangle(x, y, x + 7, y + 7);
                } else {
                    c.Draw(x, y, BrushBitmap);
                }
            }
        }
        c.Pen.Style = platform::PenStyle::Solid;
    }
    // The unit's own cell is painted last, or the pattern would cover it.
    Box(c, 174, 96, 181, 103, platform::clNavy);
}

void UnitPanels::DrawTechIcons(Canvas& c, int side, int type) {
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 5; ++col)
            Box(c, 130 + 15 * col, 36 + 18 * r, 145 + 15 * col, 53 + 18 * r, platform::clGray);
    }
    // n counts the places used across all kinds, so the icons follow each other without gaps.
    // Levels 2, 0, 1 fill places 0 to 2 with icons 0, 0, 2; place 7 is the third in the second
    // row, at x 160 and y 54.
    int n = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        int level =
            GetTechLevel(static_cast<uint8_t>(side), static_cast<uint8_t>(type), static_cast<uint8_t>(kind));
        // Kind 5 is shown as present or absent: any level above 0 gives a single icon.
        if (kind == 5 && level > 0) level = 1;
        for (int l = 0; l < level && n < 10; ++l, ++n)
            DrawFromList(TechKindImages, c, 130 + 15 * (n % 5), 36 + 18 * (n / 5), kind - 1);
    }
}

void UnitPanels::DrawGroupList() {
    Canvas& c = box_.GetCanvas();
    c.Restore({});
    c.Draw(0, 0, OwnPanelBackground.Get());
    const int count = std::min<int>(GroupSelection[0], 10);
    c.Font.Name = "arial";
    c.Font.Bold = false;
    c.Font.Size = ScaledFontSize(9);
    for (int i = 1; i <= count; ++i) {
        const uint16_t id = GroupSelection[i];
        if (id == 0 || id > LastUnitId) continue;
        const UnitRecord& u = Units[id];
        const int y0 = 25 * (i - 1);
        c.Brush.Style = platform::BrushStyle::Clear;
        c.Font.Color = platform::clBlack;
        c.TextOut(2, y0 + 6, UnitTypes[u.TIP].Code.Str());
        // A long name would run under the unit's picture at x 120.
        c.Font.Size = ScaledFontSize(9);
        ShrinkToFit(c, u.IME.Str(), 120 - 22);
        ShadowedText(c, 22, y0 + 6, u.IME.Str(), platform::clNavy);
        c.Font.Size = ScaledFontSize(9);
        DrawUnitPicture(c, UnitIcons, 120, y0 - 9, u.BMP * 8 + 4, PlayerNation);
        // Only a two-cell ship has its stern in the next picture row; an aircraft's next row is
        // another aircraft.
        if (u.TIP >= 50 && u.TIP <= 79) DrawFromList(UnitIcons, c, 162, y0 - 9, (u.BMP + 1) * 8 + 4);
        const int values[] = {u.PALJBA, u.oklop, u.Speed};
        const int starts[] = {2, 35, 80};
        const Colour colours[] = {platform::clRed, platform::clBlack, platform::clBlue};
        for (int row = 0; row < 3; ++row) {
            for (int j = 1; j <= values[row]; ++j) {
                const int x = starts[row] + 5 * (j - 1);
                Box(c, x, y0 + 22, x + 3, y0 + 25, colours[row]);
            }
        }
    }
}

void UnitPanels::DrawUnitRoster() {
    Canvas& c = form_.GetCanvas();
    // The form's canvas is shared with other drawing, so its state is saved here and put back at
    // the end; the early end of the loop still reaches that line.
    const auto saved = c.Save();
    Box(c, 0, 760, 763, 766, platform::clGray);
    int n = 0;
    // Inactive units get no box and n does not count them, so the boxes close up when a unit is
    // lost. The 63rd box ends at 12 * 63 + 6 = 762 and is the last that fits.
    for (uint16_t id = FirstPlayerUnitId; id <= PlayerUnitBase + GNOBROD && id <= LastPlayerUnitId; ++id) {
        const UnitRecord& u = Units[id];
        if (u.Active == 0) continue;
        ++n;
        // Boxes past the map's width would run under the panel and off the screen.
        if (12 * n + 6 > 763) break;
        c.Pen.Mode = platform::PenMode::Copy;
        // A unit that has acted is silver with a navy frame; one still to act is navy with a
        // yellow frame.
        c.Pen.Color = u.Acted != 0 ? platform::clNavy : platform::clYellow;
        c.Brush.Style = platform::BrushStyle::Solid;
        c.Brush.Color = u.Acted != 0 ? platform::clSilver : platform::clNavy;
        c.Rectangle(12 * n - 3, 760, 12 * n + 6, 766);
    }
    c.Restore(saved);
}

}  // namespace screens
