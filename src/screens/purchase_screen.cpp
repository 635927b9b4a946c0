/*
 * Sells units against ProductionPoints and shows what has been bought so far. FormShow begins a
 * visit with an empty List; both buttons go through BuyOrReturn, which lets the rules change List
 * and the points and then has the grid drawn again from them. BTfinishClick turns List into units
 * and picks the next screen from Tag and the state of the battle. Grid rows and the rules share
 * one numbering: row 0 is the heading, and a row from 1 up goes as it is to PurchaseRowType and
 * into List.Icons.
 */
#include "screens/purchase_screen.h"

#include "platform/Dialogs.h"
#include "rules/game_road.h"
#include "screens/briefing.h"
#include "screens/briefing_texts.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"

namespace screens {

using platform::Colour;

// Sets up what stays the same from visit to visit. Whatever depends on the scenario, the points or
// the nation is filled in by FormShow and FormPaint.
PurchaseScreen::PurchaseScreen() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clSilver;
    SetClientSize(792, 521);
    Font.Name = "MS Sans Serif";
    Font.Height = 11;
    PlaceLabel(Label1, 80, 15, "Unit Production", PixelFont("Courier New", 19, true, platform::clBlack));
    IMzastava.SetBounds(7, 6, 52, 33);
    DG1.SetBounds(4, 42, 794, 335);
    DG1.Color = platform::clGray;
    DG1.Font.Name = "Arial";
    DG1.Font.Height = 12;
    DG1.Font.Color = platform::clYellow;
    DG1.GridLines = false;
    DG1.RowSelect = true;
    // With the grid's own drawing off, DG1DrawCell has to paint everything in a cell, its ground
    // and the mark of the selected row included.
    DG1.DefaultDrawing = false;
    // Columns 0 to 7 hold the picture, the name and the values of a type; the other twenty, 8 to
    // 27, hold one bought unit each.
    DG1.ColCount = 28;
    DG1.RowCount = rules::PurchaseRowCount + 1;
    DG1.FixedCols = 0;
    DG1.FixedRows = 1;
    DG1.Hint = "CLICK ANY ROW TO SELECT UNIT FOR PURCHASING";
    DG1.ShowHint = true;
    DG1.OnDrawCell = [this](int col, int row, const platform::Rect& r, platform::GridDrawState state) {
        DG1DrawCell(col, row, r, state.Selected);
    };
    PlaceLabel(Label2, 9, 387, "PRODUCTION POINTS:", PixelFont("Courier New", 15, true, platform::clBlack));
    PlaceLabel(LbLOVA, 176, 386, "", PixelFont("Courier New", 16, true, platform::clRed));
    Label2.Hint = LbLOVA.Hint = "CURRENT AMOUNT OF PRODUCTION POINTS";
    PlaceLabel(lbTXrest, 518, 388, "RESTRICTION:", PixelFont("Courier New", 13, true, platform::clBlack));
    PlaceLabel(lbREST1, 518, 407, "", PixelFont("Courier New", 13, true, platform::clRed));
    PlaceLabel(lbREST2, 518, 428, "", PixelFont("Courier New", 13, true, platform::clRed));
    lbTXrest.Hint = lbREST1.Hint = lbREST2.Hint = "Types of purchase restrictions in current mission";
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Label2, &LbLOVA, &lbTXrest, &lbREST1, &lbREST2})
        c->ShowHint = true;
    auto button = [](platform::Button& b, int x, int y, int w, int h, const char* caption, const char* hint) {
        b.SetBounds(x, y, w, h);
        b.Caption = caption;
        b.Hint = hint;
        b.ShowHint = true;
        b.Font.Name = "Courier New";
        b.Font.Bold = true;
        b.Font.Height = 13;
    };
    button(btKUPI, 260, 407, 95, 33, "BUY UNIT", "PURCHASE SELECTED UNIT");
    button(btVRATI, 357, 407, 95, 33, "REMOVE UNIT", "REMOVE SELECTED UNIT FROM THE LIST");
    button(BTfinish, 632, 563, 164, 25, "FINISH", "FINISH PURCHASING AND BACK TO BATTLE");
    // The helper has just given this button Courier New at 13, so its own font must be set after
    // that call; the bold stays.
    BTfinish.Font.Name = "Arial";
    BTfinish.Font.Height = 12;
    btKUPI.OnClick = [this] { btKUPIClick(); };
    btVRATI.OnClick = [this] { btVRATIClick(); };
    BTfinish.OnClick = [this] { BTfinishClick(); };
    // The list of a visit is started when the screen opens; a focus that comes back keeps it.
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    // The strip is held only while the screen is up: hiding drops it and the next FormShow loads
    // it again.
    ForgetOnHide(*this, [this] { strip_ = platform::Bitmap(); });
}

void PurchaseScreen::FormShow() {
    DG1.Row = 1;
    DG1.TopRow = 1;
    // Eight widths for the value columns, 487 pixels together, then 42 for each of the twenty icon
    // columns. The grid is 794 wide, so about seven icons fit before it has to be scrolled
    // sideways.
    DG1.ColWidths = {120, 120, 35, 52, 40, 40, 40, 40};
    DG1.ColWidths.resize(28, 42);
    // One height for each row, as many as RowCount in the constructor: 42 makes the icon cells
    // square, and the heading row is then lowered to 20.
    DG1.RowHeights.assign(rules::PurchaseRowCount + 1, 42);
    DG1.RowHeights[0] = 20;
    List.Clear();
    std::string r1, r2;
    RestrictionText(CurrentScenario.PurchaseRestriction, r1, r2);
    lbREST1.Caption = r1;
    lbREST2.Caption = r2;
    // The free hunt's line is longer than the room right of the label.
    FitCaption(lbREST1, 13, ClientWidth() - 4);
    FitCaption(lbREST2, 13, ClientWidth() - 4);
    LbLOVA.Caption = std::to_string(ProductionPoints);
    InitRadarMasks();
    strip_ = LoadScreenPicture("BMP/MENI/KRATKITIRP.jpg", 790, 232, platform::clSilver);
}

void PurchaseScreen::FormPaint() {
    BTfinish.Caption = "FINISH";
    platform::Canvas& c = GetCanvas();
    c.Draw(1, 368, strip_);
    // A new bitmap at every paint, of the same size as the image control, gives the flag an empty
    // ground, and a change of PlayerNation shows at the next paint.
    IMzastava.Picture = platform::Bitmap(52, 33, platform::clSilver);
    DrawNationFlag(IMzastava.GetCanvas(), 0, 0, PlayerNation);
    // The edge shadow comes after the strip, so it lies over it.
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// Writes the value as a number and under it one box a point, w + g pixels from one box to the
// next. A value of 5 with a bonus of 2, w = 2 and g = 2, reads "5+2": filled boxes start 2, 6, 10,
// 14 and 18 pixels from the cell's left edge, and yellow ones outlined in the bar's colour at 22
// and 26.
void PurchaseScreen::DrawStatBar(const platform::Rect& r, int value, int bonus, int w, int g, Colour colour) {
    platform::Canvas& c = DG1.GetCanvas();
    const platform::Rect clip = c.ClipRect();
    // The boxes of a large value stay inside their cell.
    c.SetClipRect(clip.Intersect(r));
    c.Font = DG1.Font;
    c.Font.Bold = true;
    c.Brush.Style = platform::BrushStyle::Clear;
    c.TextOut(r.Left + 2, r.Top + 4,
              bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value));
    c.Brush.Style = platform::BrushStyle::Solid;
    int x = r.Left + 2;
    // Without a base value no boxes are drawn, not even for a bonus; 0 with a bonus of 3 shows
    // just the text "0+3".
    if (value > 0) {
        for (int k = 0; k < value; ++k, x += w + g) {
            c.Brush.Color = colour;
            c.FillRect({x, r.Top + 21, x + w + 1, r.Top + 25 + w});
        }
        for (int k = 0; k < bonus; ++k, x += w + g) {
            c.Brush.Color = platform::clYellow;
            c.Pen.Color = colour;
            c.Pen.Width = 1;
            c.Rectangle(x, r.Top + 21, x + w + 1, r.Top + 25 + w);
        }
    }
    // The canvas is shared by the cells of the grid, so the old clip must come back or later
    // drawing would be cut to this cell.
    c.SetClipRect(clip);
}

// Paints one cell from UnitTypes, the technology levels and List; it keeps nothing between calls,
// so any change of those shows once the grid is invalidated.
void PurchaseScreen::DG1DrawCell(int col, int row, const platform::Rect& r, bool selected) {
    platform::Canvas& c = DG1.GetCanvas();
    c.Brush.Color = row == 0 || selected ? platform::clNavy : platform::clGray;
    c.FillRect(r);
    c.Pen.Color = platform::clNavy;
    c.Pen.Width = 1;
    c.MoveTo(r.Left, r.Top + 32);
    c.LineTo(r.Left + 120, r.Top + 32);
    c.Font = DG1.Font;
    // A clear brush lets the texts stand on the navy or grey ground without a box of their own.
    c.Brush.Style = platform::BrushStyle::Clear;
    if (row == 0) {
        static const char* const headers[8] = {"",      "Type",  "Fire",  "Armor",
                                               "Speed", "Range", "Sonar", "Price"};
        // Only the first eight columns have a heading; the test also keeps the index inside the
        // array.
        if (col < 8) c.TextOut(r.Left + 1, r.Top, headers[col]);
        return;
    }
    const std::uint8_t t = rules::PurchaseRowType(row);
    // A row without a type shows only its ground, and type 0 is not looked up in UnitTypes.
    if (t == 0) return;
    const UnitTypeRecord& type = UnitTypes[t];
    // The kinds of technology do not follow the columns: Fire asks for kind 2, Armor for 1, Speed
    // for 3 and Range for 4.
    auto bonus = [t](std::uint8_t kind) { return GetTechLevel(1, t, kind); };
    switch (col) {
        case 0: {
            const int s = rules::UnitSilhouetteIndex(t);
            // An index outside either image list leaves its picture out. The emblem is drawn
            // second, over the silhouette's upper left corner.
            if (s >= 0 && s < SilhouetteImages.Count()) SilhouetteImages.Draw(c, r.Left, r.Top, s);
            if (type.Emblem < EmblemImages.Count()) EmblemImages.Draw(c, r.Left + 2, r.Top + 2, type.Emblem);
            break;
        }
        case 1:
            c.TextOut(r.Left + 1, r.Top + 3, type.Name.Str());
            break;
        case 2:
            // Above 10 the boxes move closer, 3 pixels apart instead of 4: twelve of them advance
            // 36 pixels, not 48. The column is 35 wide, and the clip in DrawStatBar cuts what
            // still does not fit.
            DrawStatBar(r, type.Fire, bonus(2), 2, type.Fire > 10 ? 1 : 2, platform::clSilver);
            break;
        case 3:
            DrawStatBar(r, type.Armor, bonus(1), 2, 2, platform::clRed);
            break;
        case 4:
            DrawStatBar(r, type.Speed, bonus(3), 2, 2, platform::clBlue);
            break;
        case 5:
            DrawStatBar(r, type.RadarRange, bonus(4), 3, 2, platform::clAqua);
            break;
        case 6:
            if (SonarTypes.Contains(t)) c.TextOut(r.Left + 1, r.Top + 4, "YES");
            break;
        case 7:
            c.TextOut(r.Left + 10, r.Top + 4, std::to_string(type.Price));
            break;
        default: {
            // The first index of Icons starts at 1 here: column 8 reads Icons[1] and column 27
            // reads Icons[20]. The second is the grid row, unchanged. kNoIcon marks a place where
            // no unit has been bought.
            const std::uint16_t icon =
                List.Icons[static_cast<std::size_t>(col - 7)][static_cast<std::size_t>(row)];
            if (icon != rules::kNoIcon) DrawUnitPicture(c, UnitIcons, r.Left, r.Top, icon, PlayerNation);
            break;
        }
    }
}

// The rules do the whole deal on List for the type of the selected row; the result only decides
// which message the player sees. Results without a case of their own, in the default branch, pass
// silently.
void PurchaseScreen::BuyOrReturn(bool buy) {
    PlayScreenSound(254);
    const rules::PurchaseOutcome o = rules::BuyOrReturnUnit(List, rules::PurchaseRowType(DG1.Row), buy);
    switch (o.Result) {
        case rules::PurchaseResult::Message:
            // The message screen is given no argument, so the shared MessageCode has to be set
            // before it opens.
            MessageCode = o.MessageCode;
            MessageScreenForm->ShowModal();
            break;
        case rules::PurchaseResult::TypeLimit:
            platform::ShowMessage(rules::TypeLimitText);
            break;
        case rules::PurchaseResult::NoFreeSlot:
            platform::ShowMessage(rules::NoFreeSlotText);
            break;
        default:
            break;
    }
    // The label and the grid do not watch the points or List. Both are brought up to date after
    // every outcome, or a purchase would stay invisible until the next repaint.
    LbLOVA.Caption = std::to_string(ProductionPoints);
    DG1.Invalidate();
}

void PurchaseScreen::BTfinishClick() {
    PlayScreenSound(253);
    // Shown before the work, so the player sees it while the names are drawn.
    BTfinish.Caption = "GENERATING NAMES...";
    Repaint();
    // Must run before List is cleared, since it builds the units from it. The points label is
    // written afterwards because units that found no place have given their points back by then.
    const int refunded = rules::CreatePurchasedUnits(List);
    List.Clear();
    BTfinish.Caption = "FINISH";
    LbLOVA.Caption = std::to_string(ProductionPoints);
    if (refunded > 0)
        platform::ShowMessage(std::to_string(refunded) +
                              " UNIT(S) FOUND NO PLACE AT SEA; THEIR POINTS ARE BACK.");
    // By now the units are made and List is empty. When the rules refuse, the screen stays open
    // and the player goes on buying with a new list.
    if (!rules::MayFinishPurchase(List)) {
        platform::ShowMessage(rules::BuySomethingText);
        return;
    }
    ModalResult = platform::mrOk;
    Close();
    // Tested before the state of the battle: for a visit from the briefing no screen is opened
    // here, while the next test could show the briefing a second time.
    if (Tag == PurchaseFromBriefing) return;
    // Before the battle has opened the way leads to the briefing even if the headquarters' Tag is
    // set. With the battle open and any other Tag, closing is enough.
    if (rules::BattleNotYetOpened()) {
        BriefingForm->Show();
    } else if (Tag == PurchaseFromHeadquarters) {
        HeadquartersForm->Show();
    }
}

}  // namespace screens
