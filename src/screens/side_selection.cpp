/*
 * Runs the screen on which the player picks a listed game of the current GameType.
 * OpenSideSelection fills the list, then shows the form, and FormShow resets it to a state with
 * nothing chosen. A pick in the grid reaches SelectGame, which hands the record to the rules and,
 * except for GameType 3, renders a map preview and a briefing into bitmaps. FormPaint only copies
 * those bitmaps, so a repaint does not compute them again. START GAME stays disabled until a pick,
 * and the modal result tells the caller which button closed the form.
 */
#include "screens/side_selection.h"

#include <algorithm>

#include "rules/game_road.h"
#include "screens/backdrop.h"
#include "screens/briefing_texts.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/scenario.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace screens {

using platform::Bounds;

namespace {

// The first type of each technology group and the group's name, as the briefing panel shows them.
struct ClassRow {
    std::uint8_t group;
    const char* name;
    std::uint8_t firstType;
};
constexpr ClassRow kClasses[] = {{0, "Transporter", 2}, {1, "Submarine", 10},    {2, "TB/CO/FR", 20},
                                 {4, "Destroyer", 40},  {5, "Cruiser", 50},      {6, "BattleShip", 60},
                                 {7, "Carrier", 70},    {8, "Fight./Bomb.", 80}, {9, "Auxiliary", 90},
                                 {10, "", 100},         {11, "Artillery", 0}};

// Group 3 has no row in the table, so the result can be null; DrawGameBriefing then writes an
// empty class name and draws no picture.
const ClassRow* ClassOf(std::uint8_t group) {
    for (const ClassRow& c : kClasses)
        if (c.group == group) return &c;
    return nullptr;
}

// The yellow copy one pixel lower shows as a rim under the blue text. The brush must be Clear, as
// DrawGameBriefing sets it, or the background of the second text would cover the first. The font
// colour is left blue.
void TwoTone(platform::Canvas& c, int x, int y, const std::string& text) {
    c.Font.Color = platform::clYellow;
    c.TextOut(x, y + 1, text);
    c.Font.Color = platform::clBlue;
    c.TextOut(x, y, text);
}

// The unit is drawn at 42 x 42 on blue and then stretched into `r`, which is 21 x 21 for the
// briefing's rows, half the size each way.
void ClassPicture(platform::Canvas& c, const platform::Rect& r, int index) {
    platform::Bitmap work(42, 42, platform::clBlue);
    DrawUnitPicture(work.GetCanvas(), UnitIcons, 0, 0, index, PlayerNation);
    c.StretchDraw(r, work);
}

}  // namespace

// Picks a cell size that keeps the longer side within 300 pixels: 60 cells at 5 and 100 cells at 3
// both fill it exactly, and 150 cells get 300 / 150 = 2. Above 300 cells the size stays 1 and the
// map no longer fits; DrawMapPreviewBitmap clamps to 100 before it asks.
int PreviewCellSize(int width, int height) {
    const int d = std::max(width, height);
    if (d <= 60) return 5;
    if (d <= 100) return 3;
    return std::max(1, 300 / d);
}

std::string BriefingTimeText(const Objective& first) {
    // Kinds 2, 4 and 6 take their number from Turns, the others from Victory: kind 2 with Turns 12
    // reads "12 TURNS", whatever Victory holds.
    const bool turnLimit = first.Kind == 2 || first.Kind == 4 || first.Kind == 6;
    return std::to_string(turnLimit ? first.Turns : first.Victory) + " TURNS";
}

std::string TechnologyText(std::uint8_t kind, std::uint8_t level) {
    static const char* const names[] = {"Extended Armor ", "Extended Fire ", "Extended Speed ",
                                        "Extended Radar ", "Extended Range "};
    // The names end in a space, so kind 2 at level 3 gives "Extended Fire 3". A kind outside 1..5
    // gives the level alone.
    return (kind >= 1 && kind <= 5 ? names[kind - 1] : "") + std::to_string(level);
}

platform::Bitmap DrawMapPreviewBitmap() {
    platform::Bitmap bmp(300, 300, platform::clBlack);
    platform::Canvas& c = bmp.GetCanvas();
    const int w = std::clamp(MapWidth, 0, 100);
    const int h = std::clamp(MapHeight, 0, 100);
    const int s = PreviewCellSize(w, h);
    // Centres the map in the 300 x 300 picture. An 80 x 50 map has cells of 3 pixels and covers
    // 240 x 150, so it starts at (30, 75).
    const int ox = (300 - w * s) / 2;
    const int oy = (300 - h * s) / 2;
    c.Brush.Color = platform::clBlue;
    c.FillRect({ox, oy, ox + w * s, oy + h * s});
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            // Grid value 0 keeps the blue already painted under the whole map. Cells count from 1,
            // hence the x - 1 and y - 1 in the rectangle below.
            if (MapGrid[x][y] == 0) continue;
            const CellInfo cell = DecodeMapCell(x, y);
            const platform::Rect r{(x - 1) * s + ox, (y - 1) * s + oy, x * s + ox, y * s + oy};
            // The port test comes before the land test, so a port on a land cell is drawn as a
            // port and not as plain green.
            if (cell.PortKind != 0) {
                const bool own = cell.PortKind == 1 || cell.PortKind == 3;
                c.Pen.Color = platform::clYellow;
                c.Pen.Width = 1;
                c.Brush.Style = platform::BrushStyle::Solid;
                c.Brush.Color = own ? platform::clNavy : platform::clRed;
                c.Rectangle(r);
            } else if (cell.Land) {
                c.Brush.Color = platform::clGreen;
                c.FillRect(r);
            }
        }
    }
    c.Font.Name = "MS Sans Serif";
    c.Font.Size = ScaledFontSize(11);
    c.Font.Color = platform::clYellow;
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Brush.Color = platform::clBlack;
    // Prints the map's real size, not the clamped one used for drawing. The solid black brush
    // keeps the text readable where the map reaches this corner.
    c.TextOut(240, 280, std::to_string(MapWidth) + "x" + std::to_string(MapHeight));
    return bmp;
}

SideSelection::SideSelection() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clSilver;
    Font.Name = "MS Sans Serif";
    Font.Height = 11;
    auto button = [](platform::SpeedButton& b, int x, int w, const char* caption) {
        b.SetBounds(x, 560, w, 33);
        b.Flat = true;
        b.Caption = caption;
        b.Font.Name = "MS Sans Serif";
        b.Font.Bold = true;
        b.Font.Height = 13;
        b.Font.Color = platform::clYellow;
    };
    button(SBtBACK, 411, 187, "BACK TO MENU");
    button(SBtNEXT, 608, 181, "START GAME");
    SBtNEXT.Enabled = false;
    SBtBACK.OnClick = [this] { SBtBACKClick(); };
    SBtNEXT.OnClick = [this] { SBtNEXTClick(); };
    PlaceLabel(LBselectgame, 30, 1, "SELECT GAME:", PixelFont("Arial", 13, true, platform::clYellow));
    LBselectgame.Hint = "GAME OBJECTIVE FOR SELECTED MISSION";
    LBselectgame.ShowHint = true;
    lbNONE.SetBounds(35, 60, 260, 20);
    lbNONE.Caption = "NO GAMES OF THIS KIND";
    lbNONE.Transparent = true;
    lbNONE.Font = LBselectgame.Font;
    lbNONE.Font.Height = 15;
    lbNONE.Visible = false;
    dg1.SetBounds(27, 18, 278, 153);
    dg1.Color = platform::clBlack;
    dg1.Font.Name = "Courier New";
    dg1.Font.Bold = true;
    dg1.Font.Height = 16;
    dg1.Font.Color = platform::clYellow;
    dg1.RowSelect = true;
    dg1.GridLines = false;
    dg1.ColCount = 5;
    dg1.FixedCols = 0;
    dg1.FixedRows = 1;
    dg1.DefaultRowHeight = 20;
    // With default drawing off, dg1DrawCell has to paint the background as well as the text of
    // each cell.
    dg1.DefaultDrawing = false;
    dg1.Hint = "SELECT GAME";
    dg1.ShowHint = true;
    dg1.OnDrawCell = [this](int col, int row, const platform::Rect& r, platform::GridDrawState state) {
        // The cursor rests on the first row before anything is chosen; only a chosen game is marked.
        dg1DrawCell(col, row, r, state.Selected && SBtNEXT.Enabled);
    };
    dg1.OnSelectCell = [this](int, int row, bool&) {
        SelectedGameRow = row;
        SelectGame(row);
    };
    // The work of opening the screen is done when it is shown: a focus that comes back keeps
    // the player's choice.
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    // The flags are cleared together with the bitmaps, so FormPaint does not draw a preview or
    // panel that has been let go. FormShow loads the background again.
    ForgetOnHide(*this, [this] {
        back_ = panel_ = preview_ = platform::Bitmap();
        previewDrawn_ = panelDrawn_ = false;
    });
}

void SideSelection::ReadScenarioList() {
    for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath()))
        if (r.Kind == GameType) ScenarioList.push_back(r);
    // The count includes the heading record at index 0, which takes the grid's fixed row.
    dg1.RowCount = static_cast<int>(ScenarioList.size());
}

void SideSelection::LoadGameList() {
    ScenarioList.clear();
    ScenarioRecord header;
    header.Name = "Name";
    // The heading record must go in first: it makes grid row n the same as ScenarioList[n], which
    // SelectGame, DrawGameBriefing and dg1DrawCell rely on.
    ScenarioList.push_back(header);
    ReadScenarioList();
}

void SideSelection::FormShow() {
    SBtNEXT.Enabled = false;
    rules::PresetSides();
    // The heading row shrinks to one pixel. Of the five columns only 0 (the number) and 3 (the
    // name) have a width, and these are the two that dg1DrawCell writes.
    dg1.RowHeights.assign(1, 1);
    dg1.ColWidths = {25, 0, 0, 250, 0};
    SelectedGameRow = 1;
    previewDrawn_ = panelDrawn_ = false;
    panel_ = platform::Bitmap(440, 400, platform::clSilver);
    back_ = LoadScreenPicture(GameType == 3 ? "BMP/MENI/GOTOVnos.jpg" : "BMP/MENI/tirp.jpg", 800, 600,
                              platform::clSilver);
    lbNONE.Visible = Rows() <= 0;
    dg1.Visible = Rows() > 0;
    if (Rows() > 0) {
        dg1.TopRow = 1;
        dg1.SetRow(1);
    }
}

void SideSelection::SelectGame(int row) {
    // Tag is 0 while OpenSideSelection fills the list, so a select event raised by the grid in
    // that time chooses nothing. The range test keeps out the heading row and an empty list.
    if (Tag == 0 || row < 1 || row > Rows()) return;
    // The choice has to come before the drawing: the preview and most of the briefing read the
    // global game state, not the list record.
    rules::ChooseListedGame(ScenarioList[static_cast<std::size_t>(row)]);
    if (GameType != 3) {
        DrawMapPreview();
        DrawGameBriefing(row);
    }
    SBtNEXT.Enabled = true;
    Invalidate();
}

void SideSelection::DrawMapPreview() {
    preview_ = DrawMapPreviewBitmap();
    previewDrawn_ = true;
}

void SideSelection::DrawGameBriefing(int row) {
    panel_ = platform::Bitmap(440, 400, platform::clSilver);
    platform::Canvas& c = panel_.GetCanvas();
    // FormPaint puts the panel at (1, 175), so the background is shifted by (-1, -175) here. Panel
    // pixel (0, 0) then shows background pixel (1, 175) and the panel blends in without a seam.
    // Changing one position means changing the other.
    c.Draw(-1, -175, back_);
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Font.Name = "MS Sans Serif";
    const auto& tech = CurrentScenario.StartTechnology[1];
    // The technology headings and lines are drawn only if at least one of the ten slots holds a
    // group.
    bool any = false;
    for (int i = 1; i <= 10; ++i)
        any = any || tech[i].Group > 0;
    if (any) {
        c.Font.Bold = true;
        c.Font.Size = ScaledFontSize(11);
        c.Font.Color = platform::clBlue;
        c.TextOut(24, 203, "Technology:");
        c.Font.Bold = false;
        c.Font.Size = ScaledFontSize(8);
        c.TextOut(24, 223, "Unit Class:");
        c.TextOut(172, 223, "Technology:");
        c.Pen.Color = platform::clNavy;
        c.Pen.Width = 1;
        for (int y : {238, 240}) {
            c.MoveTo(24, y);
            c.LineTo(300, y);
        }
        int k = 0;
        for (int i = 1; i <= 10; ++i) {
            const StartTechEntry& e = tech[i];
            if (e.Group == 0) continue;
            // k counts the filled slots only, so empty ones leave no gap between rows. The first
            // row is at y 251; the sixth ends at 366 + 21 = 387, and a seventh would end at 410,
            // so six rows fit.
            ++k;
            const int y = 228 + 23 * k;
            // Rows below the panel's edge would be drawn outside it.
            if (y + 21 > 400) break;
            const ClassRow* cls = ClassOf(e.Group);
            TwoTone(c, 24, y + 2, std::string(cls ? cls->name : "").substr(0, 20));
            TwoTone(c, 134, y + 2, TechnologyText(e.Kind, e.Level));
            const std::uint8_t t = cls ? cls->firstType : 0;
            if (t != 0) {
                const int group = UnitTypes[t].PictureGroup;
                // Each picture group has eight slots, so group * 8 is its first. A two-cell type
                // spans two groups: the first goes into the right box and the next into the left
                // box beside it. Other types use the left box alone, and a port defence adds its
                // own slot within the group.
                if (IsTwoCellType(t)) {
                    ClassPicture(c, {104, y, 125, y + 21}, group * 8);
                    ClassPicture(c, {83, y, 104, y + 21}, (group + 1) * 8);
                } else {
                    ClassPicture(c, {83, y, 104, y + 21},
                                 group * 8 + (IsPortDefenceType(t) ? PortDefenceSlot(t) : 0));
                }
            }
            // One icon per level, 16 pixels apart, as long as it ends within the panel: the 13th
            // ends at 234 + 192 + 13 = 439, so higher levels still show 13. Kind counts from 1 and
            // the image list from 0.
            for (int j = 1; j <= e.Level && 234 + 16 * (j - 1) + 13 <= 440; ++j)
                if (e.Kind >= 1 && e.Kind - 1 < TechKindImages.Count())
                    TechKindImages.Draw(c, 234 + 16 * (j - 1), y + 2, e.Kind - 1);
            c.Pen.Color = platform::clNavy;
            c.MoveTo(30, y + 21);
            c.LineTo(300, y + 21);
        }
    }
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(11);
    c.Font.Color = platform::clNavy;
    c.Brush.Style = platform::BrushStyle::Clear;
    const ScenarioRecord& rec = ScenarioList[static_cast<std::size_t>(row)];
    if (dg1.Row > 0) {
        DrawNationFlag(c, 57, 6, rec.PlayerNation);
        DrawNationFlag(c, 204, 6, rec.EnemyNation);
        c.TextOut(141, 8, "VS");
        c.TextOut(55, 44, "HUMAN");
        c.TextOut(220, 44, "PC");
        const std::string player = NationName(rec.PlayerNation);
        const std::string enemy = NationName(rec.EnemyNation);
        // Centres each name on a fixed x: a name 60 pixels wide starts at 83 - 30 = 53 for the
        // player.
        c.TextOut(83 - c.TextWidth(player) / 2, 59, player);
        c.TextOut(230 - c.TextWidth(enemy) / 2, 59, enemy);
    }
    c.TextOut(24, 95, "Objective:");
    c.TextOut(24, 113, ObjectiveText(1));
    c.TextOut(24, 152, "Time:");
    c.TextOut(116, 152, BriefingTimeText(Objectives[1]));
    c.TextOut(24, 178, "Resource:");
    c.TextOut(116, 178, std::to_string(ProductionPoints) + " PP");
    panelDrawn_ = true;
}

void SideSelection::FormPaint() {
    platform::Canvas& c = GetCanvas();
    c.Draw(0, 0, back_);
    // The caption follows GameType at each paint, so the text given in the constructor is only a
    // starting value.
    LBselectgame.Caption = GameType == 1   ? "SELECT DEATH MATCH:"
                           : GameType == 2 ? "SELECT MISSION:"
                                           : "SELECT CAMPAIGN:";
    if (GameType != 3 && previewDrawn_) c.Draw(446, 19, preview_);
    // The panel is drawn again with the form, so a repaint does not wipe the player's briefing.
    if (panelDrawn_) c.Draw(1, 175, panel_);
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

void SideSelection::dg1DrawCell(int col, int row, const platform::Rect& r, bool selected) {
    platform::Canvas& c = dg1.GetCanvas();
    c.Brush.Style = platform::BrushStyle::Solid;
    c.Brush.Color = selected ? platform::clNavy : platform::clBlack;
    // The fill comes before the range test, so the heading row and an empty grid still get a
    // background. The brush then turns Clear so that the text does not paint over the row's
    // colour.
    c.FillRect(r);
    c.Font = dg1.Font;
    c.Brush.Style = platform::BrushStyle::Clear;
    if (row < 1 || row > Rows()) return;
    if (col == 0) c.TextOut(r.Left + 5, r.Top + 2, std::to_string(row));
    if (col == 3)
        c.TextOut(r.Left + 5, r.Top + 2,
                  ScenarioList[static_cast<std::size_t>(row)].Name.Str().substr(0, 19));
}

void SideSelection::SBtNEXTClick() {
    PlayScreenSound(253);
    // OpenSideSelection returns the result of ShowModal, so mrOk here and mrCancel in SBtBACKClick
    // are how its caller learns of the choice. The result is set before Close in both.
    ModalResult = platform::mrOk;
    Close();
}

void SideSelection::SBtBACKClick() {
    PlayScreenSound(253);
    CloseCurtain();
    ModalResult = platform::mrCancel;
    Close();
}

int OpenSideSelection() {
    auto* side = dynamic_cast<SideSelection*>(SideSelectionForm);
    if (!side) return SideSelectionForm->ShowModal();  // a stand-in of a test
    // Tag goes back to 1 only when the list is complete, and before ShowModal; left at 0,
    // SelectGame would ignore the player's picks and START GAME would stay disabled.
    side->Tag = 0;
    side->LoadGameList();
    side->Tag = 1;
    return side->ShowModal();
}

}  // namespace screens
