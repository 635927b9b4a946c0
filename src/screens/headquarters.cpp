/*
 * Draws the list of the player's active units with fire, armour and speed bars, and sends the
 * player from its buttons to other screens, back to the battle or out of the mission. Each paint
 * works from the live unit and objective records: DrawHQSummary takes the rows from HQRowLayout
 * and the headline from HQSummaryText, then DrawUnitRow fills each row, using HQNameFont for the
 * name and HQBarLayout for the bars. The layout functions only compute and draw nothing. Unit
 * production and technology stay shut while fire mode is active.
 */
#include "screens/headquarters.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "rules/commands.h"
#include "rules/mission.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/unit_types.h"

namespace screens {

using namespace platform;

// Inactive slots take no row, so a unit's place depends on how many active ones precede it, while
// the row keeps the slot number for DrawUnitRow. With 21 rows to a column, the 22nd active unit
// finds drawn = 21, which gives column 1 and row 0, at x 310, y 72; from the 43rd on, units only
// add to More.
HQLayout HQRowLayout() {
    HQLayout layout;
    int drawn = 0;
    for (int i = 1; i <= GNOBROD && PlayerUnitBase + i <= LastPlayerUnitId; ++i) {
        if (Units[PlayerUnitBase + i].Active == 0) continue;
        // The second column starts after 21 rows, whichever slot comes next, and the list stops
        // after two full columns with the number of units it leaves out.
        if (drawn == 2 * HQRowsPerColumn) {
            ++layout.More;
            continue;
        }
        const int column = drawn / HQRowsPerColumn;
        const int r = drawn % HQRowsPerColumn;
        layout.Rows.push_back({i, column == 0 ? 10 : 310, 72 + 25 * r});
        ++drawn;
    }
    layout.SecondColumn = drawn > HQRowsPerColumn;
    return layout;
}

// Only the objective at index 1 decides the line. Kinds other than 4 and 5 give an empty string,
// at which DrawHQSummary writes no headline.
std::string HQSummaryText() {
    switch (Objectives[1].Kind) {
        case 4:
            return "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(Objectives[1].Arrived);
        case 5: {
            int active = 0;
            for (int i = 1; i <= EnemyUnitCount && EnemyUnitBase + i <= LastEnemyUnitId; ++i)
                if (Units[EnemyUnitBase + i].Active != 0) ++active;
            return "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(active);
        }
        default:
            return {};
    }
}

// A value that fits gives one square per point; a larger one gives up three squares to make room
// for the marker. In bar 0, with room for 6, a value of 6 gives 6 squares, but 7 gives 3 squares
// and a remainder of 4. Squares and remainder together equal the value, with negative values taken
// as 0.
HQBar HQBarLayout(int value, int bar) {
    // Squares each bar can hold, at 5 pixels apiece, before it runs into the next: bar 0 starts at
    // offset 2 and takes 30, ending before bar 1 at 35, which takes 50 and ends before bar 2 at
    // 88. A change here must fit the offsets in DrawUnitRow.
    static const int room[] = {6, 10, 7};
    constexpr int kMarkerSquares = 3;
    const int fits = room[std::clamp(bar, 0, 2)];
    value = std::max(value, 0);
    if (value <= fits) return {value, 0};
    return {fits - kMarkerSquares, value - (fits - kMarkerSquares)};
}

namespace {

void SetButton(SpeedButton& b, int x, int y, int w, const char* caption, Colour colour,
               const char* hint = "") {
    b.SetBounds(x, y, w, 33);
    b.Caption = caption;
    b.Flat = true;
    b.Font = PixelFont("Courier New", 16, true, colour);
    b.Hint = hint;
    b.ShowHint = *hint != 0;
}

}  // namespace

Headquarters::Headquarters() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Font = PixelFont("Arial", 13, false, clBlack);
    SetClientSize(792, 532);
    IMzastava.SetBounds(13, 13, 52, 33);
    Label1.SetBounds(75, 8, 48, 46);
    lbHQ.SetBounds(72, 6, 48, 46);
    for (Label* l : {&Label1, &lbHQ}) {
        l->Caption = "HQ";
        l->Transparent = true;
    }
    Label1.Font = PixelFont("Courier New", 40, true, clYellow);
    lbHQ.Font = PixelFont("Courier New", 40, true, clBlack);
    Shape1.SetBounds(1, 49, 568, 1);
    Shape2.SetBounds(13, 50, 553, 1);
    SetButton(btBUY, 573, 22, 187, " UNIT PRODUCTION", clNavy, "Purchase new units");
    SetButton(sbtTECH, 574, 66, 185, "TECHNOLOGY", clNavy);
    SetButton(BTobj, 573, 109, 187, "OBJECTIVE", clBlack,
              "Mission objective, victory conditions, quick help");
    SetButton(btORDER, 574, 152, 187, "ORDER OF BATTLE", clBlack);
    SetButton(btLOSSES, 574, 200, 187, "DESTROYED UNITS", clBlack, "List of friendly/enemy destroyed units");
    SetButton(sbtTUTOR, 575, 247, 187, "TUTORIAL", clBlack);
    SetButton(btHELP, 575, 293, 187, "HELP", clBlack);
    SetButton(btEND, 575, 341, 187, "EXIT TO MENU", clBlack, "QUIT THE GAME AND BACK TO MENU");
    SetButton(btWIN, 574, 388, 187, "EXIT TO DESKTOP", clRed);
    SetButton(btRETURN, 573, 436, 187, "RETURN TO GAME", clNavy);
    btBUY.OnClick = [this] { btBUYClick(); };
    sbtTECH.OnClick = [this] { sbtTECHClick(); };
    BTobj.OnClick = [this] { BTobjClick(); };
    btORDER.OnClick = [this] { btORDERClick(); };
    btLOSSES.OnClick = [this] { btLOSSESClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    btHELP.OnClick = [this] { btHELPClick(); };
    btEND.OnClick = [this] { btENDClick(); };
    btWIN.OnClick = [this] { btWINClick(); };
    btRETURN.OnClick = [this] { btRETURNClick(); };
    // Loaded at each show, because hiding the form drops the picture. GameType is read at this
    // moment, so it must be set before the screen opens.
    OnShow = [this] {
        background_ = GameType >= 1 && GameType <= 3 ? LoadScreenPicture("BMP/MENI/HQ.BMP", 800, 600, clGray)
                                                     : Bitmap(800, 600, clWhite);
    };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { background_ = platform::Bitmap(); });
}

void Headquarters::FormPaint() {
    Canvas& c = GetCanvas();
    c.Draw(0, 0, background_);
    IMzastava.Picture = Bitmap(52, 33, clBtnFace);
    DrawNationFlag(IMzastava.GetCanvas(), 0, 0, PlayerNation);
    DrawHQSummary();
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

void Headquarters::DrawHQSummary() {
    Canvas& c = GetCanvas();
    const auto saved = c.Save();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Name = "Arial";
    c.Font.Height = 0;
    const std::string summary = HQSummaryText();
    if (!summary.empty()) {
        c.Font.Bold = Objectives[1].Kind == 5;
        c.Font.Size = ScaledFontSize(Objectives[1].Kind == 5 ? 11 : 10);
        c.Font.Color = clYellow;
        c.TextOut(180, 26, summary);
        c.Font.Color = clBlack;
        c.TextOut(179, 25, summary);
    }
    const HQLayout layout = HQRowLayout();
    c.Font.Bold = false;
    c.Font.Size = ScaledFontSize(9);
    // 300 is the distance between the columns' left edges, 10 and 310. The headings stand over the
    // bars that DrawUnitRow begins at 182, 215 and 268 in the first column, and use the same
    // colours.
    for (int dx : {0, 300}) {
        if (dx != 0 && !layout.SecondColumn) break;
        c.Font.Color = clRed;
        c.TextOut(179 + dx, 56, "Fire");
        c.Font.Color = clBlack;
        c.TextOut(214 + dx, 56, "Armor");
        c.Font.Color = clNavy;
        c.TextOut(265 + dx, 56, "Speed");
    }
    if (layout.SecondColumn) {
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        c.MoveTo(305, 49);
        c.LineTo(305, std::min(595, ClientHeight() - 3));
    }
    for (const HQRow& row : layout.Rows)
        DrawUnitRow(c, row);
    if (layout.More > 0) {
        // DrawUnitRow can leave the brush solid, which would put a filled box behind this text.
        c.Brush.Style = BrushStyle::Clear;
        c.Font.Bold = true;
        c.Font.Color = clYellow;
        c.TextOut(310, 72 + 25 * HQRowsPerColumn, PlusCount(layout.More) + " more");
    }
    c.Restore(saved);
}

// Types 50 to 79 get a second picture at x0 + 120, left of the usual one at x0 + 141, so their
// names must end sooner. The range has to match the one in DrawUnitRow.
int HQNameRoomEnd(std::uint8_t type) {
    return type >= 50 && type <= 79 ? 120 : 141;
}

Font HQNameFont(const std::string& name, std::uint8_t type) {
    Font f;
    f.Name = "Arial";
    f.Size = ScaledFontSize(9);
    // The name's shadow stands a pixel right of it.
    ShrinkFontToFit(f, name, HQNameRoomEnd(type) - 21, ScaledFontSize(7));
    return f;
}

// Relies on DrawHQSummary to choose the Arial font and to save and restore the canvas, since it
// leaves its own font, pen and brush settings behind.
void Headquarters::DrawUnitRow(Canvas& c, const HQRow& row) {
    const UnitRecord& u = Units[PlayerUnitBase + row.Slot];
    const UnitTypeRecord& type = UnitTypes[u.TIP];
    const int x0 = row.X0;
    const int y = row.Y;
    c.Font.Size = ScaledFontSize(9);
    c.Font.Bold = false;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clYellow;
    c.Font.Color = clBlack;
    c.TextOut(x0, y, type.Code.Str());
    c.Brush.Style = BrushStyle::Clear;
    const std::string name = u.IME.Str();
    c.Font.Size = HQNameFont(name, u.TIP).Size;
    c.Font.Color = clNavy;
    c.TextOut(x0 + 21, y + 1, name);
    c.Font.Color = clYellow;
    c.TextOut(x0 + 20, y, name);
    c.Font.Size = ScaledFontSize(9);

    Bitmap cell(42, 42, clBlue);
    auto picture = [&](int index, int x) {
        cell.GetCanvas().Brush.Color = clBlue;
        cell.GetCanvas().FillRect({0, 0, 42, 42});
        DrawUnitPicture(cell.GetCanvas(), UnitIcons, 0, 0, index, PlayerNation);
        c.StretchDraw({x, y, x + 21, y + 21}, cell);
    };
    // Types 107 to 109 use cells 5 to 7 of their picture group, the others cell 0. Groups lie
    // eight cells apart: type 108 in group 3 gives 8 * 3 + 6 = 30.
    const int f = (u.TIP >= 107 && u.TIP <= 109) ? u.TIP - 102 : 0;
    picture(8 * type.PictureGroup + f, x0 + 141);
    if (u.TIP >= 50 && u.TIP <= 79) picture(8 * (type.PictureGroup + 1), x0 + 120);

    struct Bar {
        int value, offset;
        Colour colour;
    } bars[] = {{u.PALJBA, 2, clRed}, {u.oklop, 35, clBlack}, {u.Speed, 88, clNavy}};
    for (int b = 0; b < 3; ++b) {
        const HQBar bar = HQBarLayout(bars[b].value, b);
        c.Brush.Style = BrushStyle::Solid;
        for (int j = 1; j <= bar.Squares; ++j) {
            const int x = x0 + 170 + bars[b].offset + 5 * (j - 1);
            // The yellow square goes first, one pixel right and down, so that the coloured one
            // covers all but an edge at its right and bottom; in the other order the yellow would
            // hide most of the colour.
            c.Pen.Color = clYellow;
            c.Brush.Color = clYellow;
            c.Rectangle(x + 1, y + 6, x + 4, y + 9);
            c.Pen.Color = bars[b].colour;
            c.Brush.Color = bars[b].colour;
            c.Rectangle(x, y + 5, x + 3, y + 8);
        }
        if (bar.More == 0) continue;
        // The marker stands where the squares end: yellow, as the names are, over a shadow in the bar's
        // colour, so that it reads on the dark board whatever the bar.
        const int x = x0 + 170 + bars[b].offset + 5 * bar.Squares;
        const std::string more = PlusCount(bar.More);
        c.Brush.Style = BrushStyle::Clear;
        c.Font.Size = ScaledFontSize(7);
        c.Font.Bold = true;
        c.Font.Color = bars[b].colour;
        c.TextOut(x + 1, y + 1, more);
        c.Font.Color = clYellow;
        c.TextOut(x, y, more);
    }
}

namespace {

bool Refused() {
    // The battle is waiting for the player's shot: nothing may change its forces now.
    return rules::IsFireModeActive();
}

}  // namespace

void Headquarters::btBUYClick() {
    PlayScreenSound(253);
    if (Refused()) return;
    PurchaseScreenForm->Tag = 100;
    PurchaseScreenForm->ShowModal();
}

void Headquarters::sbtTECHClick() {
    PlayScreenSound(253);
    if (Refused()) return;
    TechnologyScreenForm->ShowModal();
}

void Headquarters::BTobjClick() {
    PlayScreenSound(253);
    BriefingForm->Show();
}

void Headquarters::btORDERClick() {
    PlayScreenSound(253);
    // One form serves both this button and the losses; the mode must be set before Show, as it
    // picks the page.
    ForcesScreenMode = 1;
    ForcesScreenForm->Show();
}

void Headquarters::btLOSSESClick() {
    PlayScreenSound(253);
    ForcesScreenMode = 2;
    ForcesScreenForm->Show();
}

void Headquarters::sbtTUTORClick() {
    PlayScreenSound(253);
    // The tutorial opens at its first page with its buttons as they start (its activation).
    TutorialForm->ShowModal();
}

void Headquarters::btHELPClick() {
    PlayScreenSound(253);
    const ServiceResult r = OpenDocument("file://" + DataPath("help/help.htm").string());
    if (!r.Ok) MessageBox(r.Message, "Help", MessageButtons::Ok, MessageIcon::Warning);
}

void Headquarters::btENDClick() {
    PlayScreenSound(253);
    if (MessageDlg("Are you sure you want to quit the mission?", MessageIcon::Question,
                   MessageButtons::YesNo) != mrYes)
        return;
    Close();
    // Reached only after the player has said yes. The flag is cleared together with closing the
    // backdrop, so that it does not outlive it, and the mission is abandoned once the windows have
    // been told to close.
    if (CurtainShown != 0) {
        CurtainShown = 0;
        BackdropForm->Close();
    }
    BattleScreenForm->Close();
    rules::AbandonMission();
}

void Headquarters::btWINClick() {
    PlayScreenSound(253);
    if (MessageDlg("Are you sure you want to quit the game?", MessageIcon::Question, MessageButtons::YesNo) !=
        mrYes)
        return;
    // The battle is stopped before its windows go, and the main menu, the application's main form,
    // closes last; closing it is what sets this apart from btENDClick, which leaves the menu open.
    rules::StopBattleForExit();
    BattleScreenForm->Hide();
    Close();
    BattleScreenForm->Close();
    // The game never changes the display's mode (the window scales), so there is none to restore.
    MainMenuForm->Close();
}

void Headquarters::btRETURNClick() {
    PlayScreenSound(253);
    PlayScreenSound(252);
    Close();
    BattleScreenForm->Show();
}

}  // namespace screens
