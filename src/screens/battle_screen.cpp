/*
 * Connects the player's mouse, keys and buttons to the rules, and carries out the drawing and
 * message calls that the rules make through the view installed in the constructor. Clicks become
 * cells by way of the scroll origin, and the rules decide whether they select, move, fire or place
 * a unit. The map is drawn by renderer_, the unit panels by panels_ and the waiting units by
 * deployList_. Range circles, the rubber band and the minimap frame are removed by drawing them a
 * second time, so their draw calls must stay paired; circles_ records which circles are on the
 * map.
 */
#include "screens/battle_screen.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "rules/commands.h"
#include "rules/deployment.h"
#include "rules/map_orders.h"
#include "rules/mission.h"
#include "rules/ports.h"
#include "rules/purchases.h"
#include "rules/rules_common.h"
#include "screens/form_registry.h"
#include "screens/map/figures.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/sounds.h"
#include "state/game_state.h"

namespace screens {
namespace {

using platform::MouseButton;
using platform::ShiftState;

constexpr int Cell = 42;
constexpr int ClickSound = 253;

// One such side, width or height, is enough for FormActivate to disable the switch to the
// strategic view.
bool NoStrategicView(int side) {
    return side == 18 || side == 24 || side == 30;
}

}  // namespace

BattleScreen::BattleScreen() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    SetBounds(0, 0, 1024, 768);
    Color = platform::clGray;
    Font.Name = "Courier New";
    Font.Height = 12;
    KeyPreview = true;
    ShowHint = true;

    EKR.Cursor = platform::Cursor::Cross;
    EKR.Color = platform::clBlack;
    ISPIS.SetBounds(758, 200, 205, 290);
    ISPIS.Color = platform::clNavy;
    PBAVION.SetBounds(758, 208, 195, 255);
    PBAVION.Color = platform::clNavy;
    PBAVION.Font.Name = "Courier New";
    PBAVION.Font.Height = 13;
    PBAVION.Font.Bold = true;
    PBAVION.Visible = false;
    PBAVION.Hint = "Left click: choose the unit to place. Right click: return it for its points";
    SMPBox.Color = platform::clBlack;
    SMPBox.Cursor = platform::Cursor::Cross;
    SMPBox.SetBounds(760, 3, 200, 200);
    Plevi.SetBounds(0, 0, 4, 764);
    Plevi.Cursor = platform::Cursor::SizeWE;
    Pgore.SetBounds(4, 0, 1016, 4);
    Pgore.Cursor = platform::Cursor::SizeNS;
    Pdole.SetBounds(4, 764, 1016, 4);
    Pdole.Cursor = platform::Cursor::SizeNS;
    Pdesni.SetBounds(1020, 0, 4, 764);
    Pdesni.Cursor = platform::Cursor::SizeWE;
    Panel1.SetBounds(758, 466, 205, 131);

    T1SKROL.Interval = 30;
    T1SKROL.Enabled = false;
    T1SKROL.OnTimer = [this] { T1SKROLTimer(); };
    Tblink.Interval = 300;
    Tblink.OnTimer = [this] { TblinkTimer(); };
    TMavion.Interval = 10;
    TMavion.Enabled = false;
    TMavion.OnTimer = [this] { TMavionTimer(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
    OnKeyDown = [this](platform::Key& k, ShiftState s) { FormKeyDown(k, s); };
    // The window's close button means leave now: the warning box is Alt+F4's, and a box here would keep
    // the program running until someone answered it.
    OnWindowClose = [this] { QuitWithoutSaving(false); };
    OnMouseMove = [this](ShiftState, int, int) { StopScrolling(); };

    EKR.OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { EKRMouseDown(b, s, x, y); };
    EKR.OnMouseMove = [this](ShiftState s, int x, int y) { EKRMouseMove(s, x, y); };
    EKR.OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { EKRMouseUp(b, s, x, y); };
    SMPBox.OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { SMPBoxMouseDown(b, s, x, y); };
    PBAVION.OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { PBAVIONMouseDown(b, s, x, y); };
    // Each strip passes whether there is map left on its side. The view is 18 cells wide, so on a
    // map 60 cells wide ScrollX runs from 0 to 42, and at 42 columns 43 to 60 are shown.
    Plevi.OnMouseMove = [this](ShiftState, int, int) { StartStrip(1, ScrollX > 0, true); };
    Pgore.OnMouseMove = [this](ShiftState, int, int) { StartStrip(3, ScrollY > 0, true); };
    Pdole.OnMouseMove = [this](ShiftState, int, int) { StartStrip(4, ScrollY < MapHeight - 18, true); };
    // Every strip stops a running scroll first, so one reaching the right edge never goes on the other way.
    Pdesni.OnMouseMove = [this](ShiftState, int, int) { StartStrip(2, ScrollX < MapWidth - 18, true); };
    const auto stop = [this](ShiftState, int, int) { StopScrolling(); };
    // The strips lie along the edges of the window, so a pointer that reaches one of these
    // controls has left them and the running scroll must end. The map box does the same at the end
    // of EKRMouseMove.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &SMPBox, &Panel1, &PBAVION, &Panel1.LBinfo, &Panel1.btHQ, &Panel1.sbtSTR, &Panel1.BTinfo,
             &Panel1.BtREPAIR, &Panel1.btSTAND}) {
        c->OnMouseMove = stop;
    }

    Panel1.btSTAND.OnClick = [this] { btSTANDClick(); };
    Panel1.BtREPAIR.OnClick = [this] { BtREPAIRClick(); };
    Panel1.BTinfo.OnClick = [this] { BTinfoClick(); };
    Panel1.BtPARE.OnClick = [this] { BtPAREClick(); };
    Panel1.sbtSTR.OnClick = [this] { sbtSTRClick(); };
    Panel1.btHQ.OnClick = [this] { btHQClick(); };
    Panel1.sbtKupi.OnClick = [this] { sbtKupiClick(); };
    Panel1.sbtTech.OnClick = [this] { sbtTechClick(); };

    FormCreate();
    renderer_.SetMapBox(&EKR.GetCanvas());
    renderer_.SetMiniMapBox(&SMPBox.GetCanvas());
    renderer_.SetScreen(&GetCanvas());
    // Installed last, so a drawing call from the rules finds the renderer's canvases already set.
    rules::InstallView(this);
}

BattleScreen::~BattleScreen() {
    // The view is taken out only while it is still this screen; one installed later by another
    // screen stays in place.
    if (&rules::View() == this) rules::InstallView(nullptr);
    if (screens::BattleScreenForm == this) screens::BattleScreenForm = nullptr;
}

void BattleScreen::FormCreate() {
    // Runs after the constructor's SetBounds calls and replaces part of what they set, so a change
    // of the layout has to be made here as well.
    EKR.SetBounds(1, 1, ViewColumns * Cell, ViewRows * Cell);
    Pgore.Width = 1024 - 8;
    Plevi.Height = 768 - 4;
    Pdole.Width = 1024 - 8;
    Pdole.Top = 764;
    Pdesni.Left = 1024 - 4;
    Pdesni.Height = 768 - 4;
    PBAVION.Left = ISPIS.Left = Panel1.Left = ViewRows * Cell + 2;
}

// ---- activation, paint, close, keys ----

void BattleScreen::FormActivate() {
    // Runs at every activation, not just at the start of a battle. The block under
    // BattleAwaitsStart sets up a new battle: the buffers, the minimap scale and the tactical look
    // are ready before StartBattle, whose drawing calls may need them.
    Panel1.lbENDTURNPORUKA.Visible = false;
    WindowState = platform::WindowState::Maximized;
    if (GFINALE) {
        Panel1.BtPARE.Visible = false;
        Panel1.LbSKOR.Visible = false;
        Panel1.BTinfo.Visible = false;
    }
    panels_.CreateBitmaps();
    if (rules::BattleAwaitsStart()) {
        // The same form can serve a further battle, so the mark left by an earlier exit is taken
        // back; otherwise AwaitPlayerShot would give up at once.
        closing_ = false;
        CreateViewBuffers();
        ResetTerrainList();
        const platform::Rect box = renderer_.SetMiniMapScale();
        SMPBox.SetBounds(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
        // The canvas is handed over again after the minimap box has taken the size that
        // SetMiniMapScale worked out for this map.
        renderer_.SetMiniMapBox(&SMPBox.GetCanvas());
        Panel1.sbtSTR.Caption = "STR";
        renderer_.SetLook(MapLook::Tactical);
        Panel1.sbtSTR.Enabled = !NoStrategicView(MapWidth) && !NoStrategicView(MapHeight);
        Panel1.btSTAND.Enabled = true;
        circles_.clear();
        HoverUnit = 0;
        RubberBandActive = 0;
        deployPromptShown_ = false;
        rules::StartBattle();
        Panel1.LBinfo.Items.Clear();
        Invalidate();
    }
    // Starts the wait for the deployment prompt. A later activation during the same deployment
    // does not announce it again, because deployPromptShown_ stays set until the deployment ends.
    if (DeploymentActive != 0 && !deployPromptShown_) TMavion.Enabled = true;
}

void BattleScreen::FormPaint() {
    platform::Canvas& c = GetCanvas();
    // Paints from back to front: the backdrop and label first, then the minimap and the panels,
    // and the map view near the end.
    c.Restore({});
    c.Draw(760, 0, backdrop_.Get());
    c.Draw(758, 597, label_.Get());
    c.Pen.Color = platform::clBlack;
    c.Pen.Width = 4;
    c.MoveTo(963, 4);
    c.LineTo(963, 597);
    c.Pen.Width = 1;
    renderer_.DrawMiniMap();
    panels_.DrawUnitRoster();
    if (DeploymentActive == 0) {
        ShowUnitBox();
        panels_.DrawUnitInfo(GMARKobj, true);
        // The redraw below wipes the rubber band off the map. Were it still marked as active, the
        // next mouse move would draw the old rectangle in order to remove it and leave it
        // standing.
        RubberBandActive = 0;
    } else {
        BuildDeployList();
    }
    Panel1.IMAGEpaneL.SetBounds(0, Panel1.Height - 39, 200, 39);
    if (Panel1.IMAGEpaneL.Picture.Empty()) Panel1.IMAGEpaneL.Picture = panelStrip_.Get();
    RedrawView();
    Panel1.LBpare.Caption = "PP: " + std::to_string(ProductionPoints);
}

void BattleScreen::FormClose(platform::CloseAction&) {
    // Gives back the bitmaps that FormActivate creates. The blink timer is left running, since its
    // handler returns while the form is not active.
    panels_.FreeBitmaps();
    T1SKROL.Enabled = false;
    TMavion.Enabled = false;
}

void BattleScreen::FormKeyDown(platform::Key& key, ShiftState shift) {
    const bool altOnly =
        shift.Alt && !shift.Ctrl && !shift.Shift && !shift.Left && !shift.Right && !shift.Middle;
    if (key != platform::keys::F4 || !altOnly) return;
    key = 0;
    QuitWithoutSaving();
}

void BattleScreen::QuitWithoutSaving(bool warn) {
    // Keeps a second close request from stopping the battle twice. Setting closing_ also releases
    // AwaitPlayerShot, which may be waiting further up the call stack for a shot that will not
    // come.
    if (closing_) return;
    if (warn) platform::ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
    rules::StopBattleForExit();
    closing_ = true;
    if (Visible) Close();
    // Closing the menu form ends the program when the battle was opened from it. When this screen
    // is itself registered as MainMenuForm, the application is terminated directly.
    if (MainMenuForm != this) {
        MainMenuForm->Close();
    } else {
        platform::App().Terminate();
    }
}

// ---- the map box ----

bool BattleScreen::OrdersBlocked() const {
    // Asked by the HQ, purchase and technology buttons, so that no modal screen opens in fire
    // mode, during the enemy's turn or after the battle has stopped.
    return rules::IsFireModeActive() || EnemyTurnActive != 0 || rules::BattleStopped();
}

// A left click places the chosen unit during deployment; otherwise it selects a unit or, failing
// that, starts a rubber band. A right click gives an order to the group or the selected unit. The
// strategic view takes no clicks here, because its cells have another size than the one used
// below.
void BattleScreen::EKRMouseDown(MouseButton button, ShiftState, int x, int y) {
    if (StrategicShown()) return;
    const int c = CellOfPixel(ScrollX, x, Cell);
    const int r = CellOfPixel(ScrollY, y, Cell);
    if (button == MouseButton::Left && (OrderMode == 1 || DeploymentActive != 0)) {
        if (DeploymentActive != 0) {
            if (DeployUnit == 0) return;
            // Kept before the call, so the row greyed out below is that of the unit just placed,
            // whatever PlaceDeployUnit leaves in DeployUnit.
            const uint16_t id = DeployUnit;
            const rules::PlacementResult placed = rules::PlaceDeployUnit(c, r);
            if (placed.result == rules::Placement::Placed) {
                deployList_.DrawDeployRow(id, placed.row, false);
                if (placed.finished) EndDeploymentOnScreen();
            } else if (placed.result == rules::Placement::Refused) {
                ReturnUnplaceable();
            }
            return;
        }
        if (rules::SelectClickedUnit(c, r)) return;
        if (rules::BeginRubberBand()) {
            RubberBandActive = 1;
            // The corner is held at pixel 1 or more, as the move and release handlers also do, so
            // all three turn pixels into cells alike.
            RubberBandStart = RubberBandEnd = {std::max(x, 1), std::max(y, 1)};
        }
        return;
    }
    if (button != MouseButton::Right || DeploymentActive != 0) return;
    if (!rules::OnMap(c, r)) return;
    // A group takes move orders only: the click ends here even if the cell holds an enemy.
    if (GroupMode == 1) {
        rules::OrderGroupMove(c, r);
        return;
    }
    if (GMARKobj == 0) return;
    if (rules::OrderMove(c, r)) return;
    // The move order refuses in fire mode; the cell is read again for the shot.
    rules::FireOrder(MapGrid[c][r]);
}

void BattleScreen::EKRMouseMove(ShiftState, int x, int y) {
    x = std::max(x, 1);
    y = std::max(y, 1);
    const int size = StrategicShown() ? StrategicCellSize : Cell;
    // The mask cuts the cell to one byte, so 256 would become 0. OnMap is asked before the grid is
    // read with these values.
    const int c = CellOfPixel(ScrollX, x, size) & 0xFF;
    const int r = CellOfPixel(ScrollY, y, size) & 0xFF;
    if (RubberBandActive != 0) {
        platform::Canvas& canvas = EKR.GetCanvas();
        // The first call removes the rectangle at its old corner and the second draws it at the
        // new one; RubberBandEnd must change between them.
        DrawRubberBand(canvas, RubberBandStart, RubberBandEnd);
        RubberBandEnd = {x, y};
        DrawRubberBand(canvas, RubberBandStart, RubberBandEnd);
    }
    if (DeploymentActive == 0 && rules::OnMap(c, r)) {
        const uint16_t v = MapGrid[c][r];
        if (v > EnemyUnitBase && v <= LastUnitId && Units[v].VID == 1) {
            const uint16_t h = rules::HeadId(v);
            // The info is drawn when the pointer enters another unit, not at every mouse move.
            // HeadId maps all cells of a unit to one id, so moving along a two-cell ship does not
            // redraw it.
            if (h != HoverUnit) {
                HoverUnit = h;
                panels_.DrawUnitInfo(HoverUnit, true);
            }
        } else if (v <= EnemyUnitBase && HoverUnit != 0) {
            panels_.DrawUnitInfo(HoverUnit, false);
            HoverUnit = 0;
        }
    }
    Panel1.lbX.Caption = std::to_string(c);
    Panel1.lbY.Caption = std::to_string(r);
    Panel1.lbT.Caption = std::to_string(GVREME) + ". turn";
    StopScrolling();
}

void BattleScreen::EKRMouseUp(MouseButton, ShiftState, int x, int y) {
    if (RubberBandActive == 0) return;
    x = std::max(x, 1);
    y = std::max(y, 1);
    // The band is taken off the map before the group is formed, because forming it may redraw
    // cells underneath. The release corner may lie left of or above the start, and both are handed
    // over as they are.
    RubberBandActive = 0;
    DrawRubberBand(EKR.GetCanvas(), RubberBandStart, RubberBandEnd);
    rules::FormGroupFromCells(CellOfPixel(ScrollX, RubberBandStart.X, Cell),
                              CellOfPixel(ScrollY, RubberBandStart.Y, Cell), CellOfPixel(ScrollX, x, Cell),
                              CellOfPixel(ScrollY, y, Cell));
}

void BattleScreen::btSTANDClick() {
    PlaySoundByCode(ClickSound);
    if (DeploymentActive == 0) rules::OrderStand();
}

// ---- scrolling and the minimap ----

void BattleScreen::StartStrip(int direction, bool canScroll, bool stopFirst) {
    // The direction is one of the codes T1SKROLTimer switches on: 1 left, 2 right, 3 up, 4 down.
    // Without map left on that side the timer is not started.
    if (stopFirst) StopScrolling();
    if (!canScroll) return;
    ScrollDirection = direction;
    T1SKROL.Enabled = true;
}

void BattleScreen::T1SKROLTimer() {
    if (StrategicShown()) return;
    // Takes the minimap frame off at the old origin; the call at the end puts it on at the new
    // one. Both run even when nothing scrolls, which keeps the pair complete.
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
    int dx = 0, dy = 0;
    switch (ScrollDirection) {
        case 1:
            if (ScrollX > 0) dx = -1;
            break;
        case 2:
            // dx is the place of the new column counted from the first one shown, not the distance
            // scrolled. With ScrollX 10 the view shows columns 11 to 28, so 18 stands for column
            // 29 and -1 for column 10. The origin itself moves by one cell per tick.
            if (ScrollX < MapWidth - 18) dx = 18;
            break;
        case 3:
            if (ScrollY > 0) dy = -1;
            break;
        case 4:
            if (ScrollY < MapHeight - 18) dy = 18;
            break;
        default:
            break;
    }
    if (dx != 0 || dy != 0) {
        platform::Canvas& box = EKR.GetCanvas();
        // The usual figure, the selected unit's circle, moves inside the strip step; any other is taken
        // off first and put back at the new origin.
        const bool usual =
            circles_.size() == 1 && circles_[0].id == GMARKobj && RangeCircleShown != 0 &&
            circles_[0] == Circle{GMARKobj, Units[GMARKobj].X, Units[GMARKobj].Y, ScrollX, ScrollY};
        std::vector<Circle> moved;
        if (!usual) {
            for (const Circle& k : circles_)
                DrawCircle(k);
            // moved was empty, so the swap also empties circles_; the loop after the scroll fills
            // it again with the new origins.
            moved.swap(circles_);
        }
        // Gets the old origin, so ScrollX and ScrollY may change only after this call.
        ScrollViewStrip(renderer_, box, ScrollX, ScrollY, dx, dy, usual);
        ScrollX += dx == 0 ? 0 : (dx < 0 ? -1 : 1);
        ScrollY += dy == 0 ? 0 : (dy < 0 ? -1 : 1);
        if (usual) {
            // The stored origin has to follow the view. Otherwise the next removal would draw the
            // circle at the wrong pixels, and the next tick would no longer recognise it as the
            // usual one.
            circles_[0].originX = ScrollX;
            circles_[0].originY = ScrollY;
        }
        for (Circle k : moved) {
            k.originX = ScrollX;
            k.originY = ScrollY;
            DrawCircle(k);
            circles_.push_back(k);
        }
    }
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
}

void BattleScreen::SMPBoxMouseDown(MouseButton, ShiftState, int x, int y) {
    // A scale of 0 would be a division by zero below. With a scale of 4, a click at pixel 101
    // gives cell 25, which MiniMapClickOrigin turns into a scroll origin for the current zoom.
    if (MiniMapScale == 0) return;
    const int zoom = StrategicShown() ? 2 : 1;
    const int mx = (x / MiniMapScale) & 0xFF;
    const int my = (y / MiniMapScale) & 0xFF;
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
    ScrollX = MiniMapClickOrigin(mx, zoom, MapWidth);
    ScrollY = MiniMapClickOrigin(my, zoom, MapHeight);
    RedrawView();
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
}

void BattleScreen::RedrawView() {
    if (StrategicShown()) {
        // The strategic picture replaces the whole map box, so no recorded circle is on it any
        // more.
        circles_.clear();
        renderer_.DrawStrategicView();
    } else {
        RedrawTacticalView();
    }
}

// ---- buttons ----

void BattleScreen::sbtSTRClick() {
    PlaySoundByCode(ClickSound);
    // The old frame must go before the origin or the look changes, since both decide which frame
    // is drawn.
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
    if (!StrategicShown()) {
        ScrollX = StrategicOrigin(ScrollX, MapWidth);
        ScrollY = StrategicOrigin(ScrollY, MapHeight);
        Panel1.btSTAND.Enabled = false;
        Panel1.sbtSTR.Caption = "TAC";
        renderer_.SetLook(MapLook::Strategic);
        circles_.clear();
        renderer_.DrawStrategicView();
    } else {
        Panel1.sbtSTR.Caption = "STR";
        Panel1.btSTAND.Enabled = true;
        // Kept inside the map: the rules may have centred the view on a unit meanwhile.
        ScrollX = TacticalOrigin(ScrollX, MapWidth);
        ScrollY = TacticalOrigin(ScrollY, MapHeight);
        // The look is set before the redraw, because RedrawTacticalView draws the strategic
        // picture while StrategicShown holds.
        renderer_.SetLook(MapLook::Tactical);
        RedrawTacticalView();
    }
    renderer_.DrawMiniMapFrame(ScrollX, ScrollY);
}

void BattleScreen::TblinkTimer() {
    if (BlinkEnabled == 0 || !IsPlayerUnit(GMARKobj) || GroupMode != 0 || !Active() || EnemyTurnActive != 0 ||
        StrategicShown()) {
        return;
    }
    UnitRecord& u = Units[GMARKobj];
    // A unit that is inactive or off the map, with X at 0, has no cell to blink in.
    if (u.Active == 0 || u.X == 0) return;
    // The phase flips every 300 ms, so a full cycle takes 600 ms.
    BlinkPhase = 1 - BlinkPhase;
    if (BlinkPhase == 1) {
        // The selection box goes for one half of the cycle; the unit stays selected.
        u.Selected = 0;
        DrawUnitCell(GMARKobj);
        u.Selected = 1;
    } else {
        DrawUnitCell(GMARKobj);
    }
}

void BattleScreen::ShowOtherScreen(platform::Form* form) {
    // Returns when the other screen has been closed, so the repaint asked for below shows the
    // state it left behind.
    form->ShowModal();
    // Points or units may have changed there.
    Invalidate();
}

void BattleScreen::btHQClick() {
    PlaySoundByCode(ClickSound);
    if (OrdersBlocked() || DeploymentActive != 0) return;
    ShowOtherScreen(HeadquartersForm);
}

void BattleScreen::sbtKupiClick() {
    PlaySoundByCode(ClickSound);
    if (OrdersBlocked()) return;
    PurchaseScreenForm->Tag = 0;
    ShowOtherScreen(PurchaseScreenForm);
}

void BattleScreen::sbtTechClick() {
    PlaySoundByCode(ClickSound);
    if (OrdersBlocked()) return;
    ShowOtherScreen(TechnologyScreenForm);
}

void BattleScreen::BtREPAIRClick() {
    if (GroupMode == 1) return;
    rules::OrderRepair();
}

void BattleScreen::BTinfoClick() {
    DeveloperWindowForm->Show();
}

void BattleScreen::BtPAREClick() {
    rules::AddDevelopmentPoints();
    Panel1.LBpare.Caption = "PP:" + std::to_string(ProductionPoints);
}

// ---- deployment ----

void BattleScreen::TMavionTimer() {
    // The timer keeps ticking every 10 ms until the screen is active and no shot is awaited; the
    // prompt then comes once.
    if (!Active() || DeploymentActive == 0 || rules::IsFireModeActive()) return;
    // Switched off before the announcement, so further ticks cannot repeat it while a message is
    // open.
    TMavion.Enabled = false;
    deployPromptShown_ = true;
    rules::AnnounceDeployment();
    ReturnUnplaceable();
}

void BattleScreen::BuildDeployList() {
    // ShowUnitBox undoes the exchange of the two boxes, but the HQ button comes back only in
    // EndDeploymentOnScreen.
    Panel1.btHQ.Enabled = false;
    PBAVION.Visible = true;
    ISPIS.Visible = false;
    PBAVION.BringToFront();
    deployList_.BuildDeployList();
}

void BattleScreen::ShowUnitBox() {
    PBAVION.Visible = false;
    ISPIS.Visible = true;
}

void BattleScreen::PBAVIONMouseDown(MouseButton button, ShiftState, int x, int y) {
    if (DeploymentActive == 0) return;
    // Below the rows: UP on the left half, DOWN on the right, a page at a time.
    if (y >= DeployList::RowsShown * DeployList::RowPitch && y < 230 &&
        deployList_.RowCount() > DeployList::RowsShown) {
        deployList_.Scroll(x < 98 ? -DeployList::RowsShown : DeployList::RowsShown);
        deployList_.BuildDeployList();
        return;
    }
    const int row = deployList_.RowAt(y);
    if (row == 0) return;
    if (button == MouseButton::Right) {
        const uint16_t id = rules::DeployListUnit(row);
        if (!rules::ReturnWaitingUnit(id)) return;
        deployList_.DrawDeployRow(id, row, false);
        Panel1.LBpare.Caption = "PP: " + std::to_string(ProductionPoints);
        // Returning the last waiting unit may end the deployment, so the state is read again after
        // the call.
        if (DeploymentActive == 0) EndDeploymentOnScreen();
        return;
    }
    if (rules::ChooseDeployUnit(row)) deployList_.ShowChosen(DeployUnit);
}

void BattleScreen::ReturnUnplaceable() {
    // Called when the deployment is announced and again after a refused placement, so the player
    // is not left with units that have no cell to go to.
    const int returned = rules::ReturnUnplaceableUnits();
    if (returned == 0) return;
    platform::ShowMessage("No free land near an own port: " + std::to_string(returned) +
                          " unit(s) went back to the reserve and their points were refunded.");
    Panel1.LBpare.Caption = "PP: " + std::to_string(ProductionPoints);
    if (DeploymentActive == 0) EndDeploymentOnScreen();
}

void BattleScreen::EndDeploymentOnScreen() {
    ShowUnitBox();
    Panel1.btHQ.Enabled = true;
    // Cleared so that the next deployment is announced again.
    deployPromptShown_ = false;
    TMavion.Enabled = false;
    rules::AnnounceEndOfDeployment();
    panels_.DrawUnitInfo(GMARKobj, true);
}

// ---- the rules' view ----

void BattleScreen::DrawCircle(const Circle& k) {
    // Draws with the position and origin stored in k, not the current ones: a circle can be
    // removed only by repeating exactly the draw that made it, even if the unit or the view has
    // moved since.
    DrawRangeCircleOf(EKR.GetCanvas(), k.id, k.unitX, k.unitY, k.originX, k.originY);
}

void BattleScreen::RestoreFiguresInCell(int column, int row) {
    if (circles_.empty() || StrategicShown()) return;
    platform::Canvas& box = EKR.GetCanvas();
    // A repainted cell has lost its part of each circle. The clip restricts the second draw to
    // this cell; without it the rest of the circle would be erased. With ScrollX 10, column 12
    // starts at (12 - 10 - 1) * 42 = 42 pixels.
    box.SetClipRect(platform::Bounds((column - ScrollX - 1) * Cell, (row - ScrollY - 1) * Cell, Cell, Cell));
    for (const Circle& k : circles_)
        DrawCircle(k);
    box.ResetClipRect();
}

void BattleScreen::DrawTerrainCell(uint16_t value, int x, int y) {
    renderer_.DrawTerrainCell(value, x, y);
    RestoreFiguresInCell(x, y);
}

void BattleScreen::DrawUnitCell(uint16_t id) {
    renderer_.DrawUnitCell(id);
    // The id is checked before it indexes Units, and the figures are restored only after the cell
    // has been painted.
    if (id >= FirstUnitId && id <= LastUnitId) RestoreFiguresInCell(Units[id].X, Units[id].Y);
}

void BattleScreen::DrawUnitCellAt(uint16_t id, int x, int y) {
    renderer_.DrawUnitCellAt(id, x, y);
    RestoreFiguresInCell(x, y);
}

void BattleScreen::DrawExplosionCell(uint16_t id, int frame) {
    renderer_.DrawExplosionCell(id, frame);
    if (id >= FirstUnitId && id <= LastUnitId) RestoreFiguresInCell(Units[id].X, Units[id].Y);
}

void BattleScreen::RedrawTacticalView() {
    if (StrategicShown()) {
        renderer_.DrawStrategicView();
        return;
    }
    renderer_.RedrawTacticalView();
    // The redraw has wiped the circles, so the list is emptied before DrawRangeCircle. With an old
    // entry left in it, that call would draw the circle but drop its record.
    circles_.clear();
    if (RangeCircleShown != 0 && GMARKobj != 0) DrawRangeCircle(GMARKobj);
}

void BattleScreen::UpdateMiniMapCells(int oldX, int oldY, int newX, int newY) {
    renderer_.UpdateMiniMapCells(oldX, oldY, newX, newY);
}

void BattleScreen::DrawMiniMap() {
    renderer_.DrawMiniMap();
}

void BattleScreen::DrawMiniMapFrame(int scrollX, int scrollY) {
    renderer_.DrawMiniMapFrame(scrollX, scrollY);
}

void BattleScreen::DrawRangeCircle(uint16_t id) {
    // The strategic view shows no circle; the next tactical redraw draws the one the state asks for.
    if (StrategicShown() || !HasRangeCircle(id)) return;
    // Works as a switch: the first call draws and records the circle, and a second with the same
    // unit, position and origin removes both. To take a circle off, the call must therefore come
    // before the unit moves.
    const Circle k{id, Units[id].X, Units[id].Y, ScrollX, ScrollY};
    DrawCircle(k);
    const auto it = std::find(circles_.begin(), circles_.end(), k);
    if (it != circles_.end()) {
        circles_.erase(it);
    } else {
        circles_.push_back(k);
    }
}

void BattleScreen::DrawUnitInfo(uint16_t id, bool full) {
    panels_.DrawUnitInfo(id, full);
}

void BattleScreen::RedrawUnitInfoBar(uint16_t id, int row) {
    panels_.RedrawUnitInfoBar(id, row);
}

void BattleScreen::DrawUnitRoster() {
    panels_.DrawUnitRoster();
}

void BattleScreen::DrawGroupList() {
    panels_.DrawGroupList();
}

void BattleScreen::DrawGroupPlan(int targetX, int targetY) {
    if (!StrategicShown()) DrawGroupPlanOn(EKR.GetCanvas(), targetX, targetY);
}

void BattleScreen::PlaySoundByCode(int code) {
    // The qualifier is needed: without it the member would call itself without end.
    screens::PlaySoundByCode(code);
}

void BattleScreen::ShowPhaseBanner(std::string_view text, uint32_t background, uint32_t textColour) {
    platform::Label& banner = Panel1.lbENDTURNPORUKA;
    banner.Caption = std::string(text);
    banner.Color = background;
    banner.Font.Color = textColour;
    banner.Visible = true;
}

void BattleScreen::HidePhaseBanner() {
    Panel1.lbENDTURNPORUKA.Visible = false;
}

void BattleScreen::InsertEventLine(int index, std::string_view line) {
    platform::Strings& items = Panel1.LBinfo.Items;
    // An index outside the list is moved to its nearest end, so the line is still added.
    items.Insert(std::clamp(index, 0, items.Count()), std::string(line));
}

void BattleScreen::ClearEventList() {
    Panel1.LBinfo.Items.Clear();
}

void BattleScreen::SetPointsAndScoreLabels(std::string_view points, std::string_view score) {
    Panel1.LBpare.Caption = std::string(points);
    Panel1.LbSKOR.Caption = std::string(score);
}

void BattleScreen::SetRepairEnabled(bool enabled) {
    Panel1.BtREPAIR.Enabled = enabled;
}

void BattleScreen::SetHqEnabled(bool enabled) {
    // During deployment the button stays off even when the rules enable it.
    Panel1.btHQ.Enabled = enabled && DeploymentActive == 0;
}

bool BattleScreen::IsBattleScreenActive() {
    return Visible && Active();
}

void BattleScreen::ShowMessageScreen(uint8_t code) {
    // The message screen shows the message of MessageCode, as every screen that opens it sets.
    MessageCode = code;
    // A message screen already open gets the new code but is not opened a second time.
    if (!MessageScreenForm->Visible) MessageScreenForm->ShowModal();
}

void BattleScreen::CloseMessageScreenIfOpen() {
    if (MessageScreenForm->Visible) MessageScreenForm->Close();
}

void BattleScreen::ShowMessageBox(std::string_view text) {
    platform::ShowMessage(std::string(text));
}

void BattleScreen::MissionEnded() {
    // The screens switch once the order that ended the mission has returned to the loop.
    platform::App().RunAfterHandler([this] {
        Panel1.LBinfo.Items.Clear();
        if (Visible) Close();
        ShowOtherScreen(EndOfMissionForm);
    });
}

// Runs the message loop inside the rules' call, so clicks, paints and timers go on while the rules
// wait. It returns Fired once fire mode is over, or at once if it was not active. Closing tells
// the caller that no shot will come: the screen is going, the game is over or the application has
// stopped dispatching.
rules::ShotWait BattleScreen::AwaitPlayerShot(uint16_t) {
    // Only a fire click ends fire mode; every other order refuses while it lasts (the rules check it).
    while (rules::IsFireModeActive()) {
        if (closing_ || !Visible || GameOver != 0) return rules::ShotWait::Closing;
        if (!platform::App().WaitAndDispatch()) return rules::ShotWait::Closing;
    }
    return rules::ShotWait::Fired;
}

}  // namespace screens
