/*
 * Draws one of two pages, chosen by ForcesScreenMode: 1 the player's own units sorted into eight
 * boxes, 2 the losses of both sides. For the first page ForceSlotPositions goes through the unit
 * table at each paint and gives every unit that fits a slot, counting the rest by box. The blue
 * plates and the overflow counts read Boxes, so SetForceCategoryBoxes has to run before them, as
 * it does in FormPaint. In any other mode just the edge shadow is drawn and clicks on the form are
 * ignored, but the OK button still closes it.
 */
#include "screens/forces_screen.h"

#include "platform/Canvas.h"
#include "screens/loss_table.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/nation_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {

using namespace platform;

std::array<ForceBox, 9> ForceCategoryBoxes() {
    // Index 0 stays empty, because ForceBoxOf uses 0 for a type that has no box. Boxes 1 to 3 have
    // slots two cells high, 84 pixels. Box 8 has 0 rows, which means no fixed number: the screen's
    // height limits it.
    std::array<ForceBox, 9> b{};
    b[1] = {41, 70, 5, 3, 84, 0};
    b[2] = {294, 70, 5, 3, 84, 0};
    b[3] = {547, 70, 5, 3, 84, 0};
    b[4] = {41, 376, 5, 3, 42, 0};
    b[5] = {294, 376, 5, 3, 42, 0};
    b[6] = {547, 376, 5, 3, 42, 0};
    b[7] = {41, 547, 8, 1, 42, 0};
    b[8] = {420, 547, 8, 0, 42, 0};
    return b;
}

int ForceBoxOf(std::uint8_t t) {
    if (t >= 70 && t <= 79) return 1;
    if (t >= 60 && t <= 69) return 2;
    if (t >= 50 && t <= 59) return 3;
    if (t >= 40 && t <= 49) return 4;
    if (t >= 20 && t <= 30) return 5;
    if (t >= 10 && t <= 19) return 6;
    if (t >= 80 && t <= 89) return 7;
    if ((t >= 1 && t <= 9) || (t >= 90 && t <= 99)) return 8;
    return 0;
}

ForceLayout ForceSlotPositions(int bottom) {
    ForceLayout layout;
    // A fresh copy for each call, so the counts start from 0 and the Boxes member is not changed.
    auto boxes = ForceCategoryBoxes();
    for (int i = 1; i <= GNOBROD && PlayerUnitBase + i <= LastPlayerUnitId; ++i) {
        const std::uint16_t id = static_cast<std::uint16_t>(PlayerUnitBase + i);
        const UnitRecord& u = Units[id];
        // An inactive unit takes no slot; the ones after it close up.
        if (u.Active == 0) continue;
        const int box = ForceBoxOf(u.TIP);
        if (box == 0) continue;
        ForceBox& b = boxes[static_cast<std::size_t>(box)];
        // The units already placed give the next slot, counted from 0. The eighth unit of box 1
        // has n = 7, so x = 41 + 2 * 42 = 125 and y = 70 + 84 = 154.
        const int n = b.Count;
        const int x = b.Left + (n % b.PerRow) * 42;
        const int y = b.Top + (n / b.PerRow) * b.SlotHeight;
        // The transporters go on in further rows only as far as the screen reaches.
        const bool full = b.Rows > 0 ? n >= b.PerRow * b.Rows : y + b.SlotHeight > bottom;
        // Count is not raised for a unit that does not fit, so the later units of that box are
        // refused as well. In box 8 with a bottom of 600, the ninth transporter would start at 589
        // and end at 631, so it goes to More.
        if (full) {
            ++layout.More[static_cast<std::size_t>(box)];
            continue;
        }
        ++b.Count;
        layout.Slots.push_back({box, n, x, y, id});
    }
    return layout;
}

ForcesScreen::ForcesScreen() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Font = PixelFont("Arial", 16, true, clYellow);
    SetClientSize(790, 463);
    btOK.SetBounds(618, 3, 175, 33);
    btOK.Caption = "OK";
    btOK.Flat = true;
    btOK.Font = PixelFont("Courier New", 21, true, clRed);
    btOK.OnClick = [this] { btOKClick(); };
    // Forgetting the pictures on showing too makes the first paint ask for those of the current
    // mode and nation.
    OnShow = [this] {
        background_.Forget();
        emblem_.Forget();
    };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    ForgetOnHide(*this, [this] {
        background_.Forget();
        emblem_.Forget();
    });
}

void ForcesScreen::FormPaint() {
    Canvas& c = GetCanvas();
    if (ForcesScreenMode == 1) {
        c.Draw(0, 0,
               background_.Get(NationPicture(NationPictureScreen::Forces, PlayerNation), 800, 600, clGray));
        // Must come before the two calls below, which take their positions from Boxes.
        SetForceCategoryBoxes();
        DrawForceSlots();
        DrawOwnForces();
    } else if (ForcesScreenMode == 2) {
        c.Draw(0, 0, background_.Get(LossesPicture, 800, 600, clGray));
        DrawDestroyedUnits();
        Bitmap emblem = emblem_.Get("BMP/MENI/ZNAK.BMP", 62, 45, clSilver);
        emblem.Transparent = true;
        // The lower left pixel gives the colour left out in drawing, so that corner of the picture
        // has to be background.
        emblem.TransparentColor = emblem.Pixel(0, emblem.Height() - 1);
        c.StretchDraw({57, 70, 119, 115}, emblem);
    }
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

void ForcesScreen::SetForceCategoryBoxes() {
    Boxes = ForceCategoryBoxes();
}

void ForcesScreen::DrawForceCategoryFrames() {
    Canvas& c = GetCanvas();
    c.Font.Name = "Arial";
    c.Font.Height = 0;
    c.Font.Size = ScaledFontSize(9);
    c.Font.Bold = true;
    c.Font.Color = clYellow;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clNavy;
    c.Pen.Color = clNavy;
    c.Pen.Width = 1;
    auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // The lines and labels have fixed coordinates that match the boxes in ForceCategoryBoxes;
    // moving a box means moving these too.
    line(399, 25, 399, 530);
    line(146, 55, 652, 55);
    line(146, 55, 146, 69);
    line(652, 55, 652, 69);
    line(146, 361, 652, 361);
    line(146, 361, 146, 376);
    line(652, 361, 652, 376);
    line(146, 532, 652, 532);
    const struct {
        int x, y;
        const char* text;
    } labels[] = {{119, 40, "CARRIERS"},
                  {358, 40, "BATTLESHIPS"},
                  {627, 40, "CRUISERS"},
                  {109, 346, "DESTROYERS"},
                  {308, 346, "FRIGATES/CORVETTES/BOATS"},
                  {614, 346, "SUBMARINES"},
                  {174, 517, "AIR FORCE"},
                  {532, 517, "TRANSPORTERS"}};
    for (const auto& l : labels)
        c.TextOut(l.x, l.y, l.text);
}

void ForcesScreen::DrawForceSlots() {
    // Comes first because it sets its own pen and brush; the blue ones for the plates are set
    // after it.
    DrawForceCategoryFrames();
    Canvas& c = GetCanvas();
    c.Pen.Color = clBlue;
    c.Pen.Style = PenStyle::Solid;
    c.Brush.Color = clBlue;
    c.Brush.Style = BrushStyle::Solid;
    for (int box = 1; box <= 8; ++box) {
        const ForceBox& b = Boxes[static_cast<std::size_t>(box)];
        const int slots = box <= 6 ? 15 : 8;
        // For boxes 7 and 8 the value 15 is larger than their eight slots, so n / perRow stays 0
        // and the plates form a single row.
        const int perRow = box <= 6 ? b.PerRow : 15;
        for (int n = 0; n < slots; ++n) {
            const int x = b.Left + (n % perRow) * 42;
            const int y = b.Top + (n / perRow) * b.SlotHeight;
            c.Rectangle(x + 5, y + 3, x + 37, box <= 3 ? y + 81 : y + 39);
        }
    }
}

void ForcesScreen::DrawOwnForces() {
    Canvas& c = GetCanvas();
    DrawNationFlag(c, 372, 5, PlayerNation);
    // The client height is the lower limit for box 8, so a higher screen shows more rows of
    // transporters.
    const ForceLayout layout = ForceSlotPositions(ClientHeight());
    for (const ForceSlot& s : layout.Slots) {
        const UnitRecord& u = Units[s.Id];
        // Each group has eight pictures, and number 6 is used here: BMP = 4 gives 38, and the rear
        // half below comes from the next group, 46.
        const int pic = 8 * u.BMP + 6;
        DrawUnitPicture(c, UnitIcons, s.X, s.Y, pic, PlayerNation);
        const int emblem = UnitTypes[u.TIP].Emblem;
        if (emblem < ActedEmblemImages.Count()) ActedEmblemImages.Draw(c, s.X + 27, s.Y + 3, emblem);
        const int rear = 8 * (u.BMP + 1) + 6;
        // Boxes 1 to 3 have slots two cells high, and the second cell takes the rear half. The
        // test against Count guards the last group, which has no group after it.
        if (s.Box <= 3 && rear < UnitIcons.Count()) UnitIcons.Draw(c, s.X, s.Y + 42, rear);
    }
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clYellow;
    c.Font.Bold = true;
    for (int box = 1; box <= 8; ++box) {
        const int more = layout.More[static_cast<std::size_t>(box)];
        if (more == 0) continue;
        const ForceBox& b = Boxes[static_cast<std::size_t>(box)];
        const int y = box == 8 ? b.Top + 14 : b.Top;
        // The count stands just right of the box's first row: for box 1 at 41 + 5 * 42 + 2 = 253.
        c.TextOut(b.Left + b.PerRow * 42 + 2, y, PlusCount(more));
    }
}

void ForcesScreen::DrawDestroyedUnits() {
    Canvas& c = GetCanvas();
    DrawNationFlag(c, 102, 260, PlayerNation);
    DrawNationFlag(c, 500, 260, EnemyNation);
    // Saved so that the title's font and brush do not carry over into the loss table.
    const auto saved = c.Save();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Name = "ARIAL";
    c.Font.Height = 0;
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(12);
    c.Font.Color = clRed;
    // The red text goes first, one pixel lower and to the right, so that the navy text drawn over
    // it leaves a red shadow.
    c.TextOut(21, 11, "DESTROYED UNITS");
    c.Font.Color = clNavy;
    c.TextOut(20, 10, "DESTROYED UNITS");
    c.Restore(saved);
    LossTableLook look;
    look.PlayerX0 = 2;
    look.LineUnderRow11 = false;
    look.ZeroCounts = true;
    DrawLossTable(c, look);
}

void ForcesScreen::FormClick() {
    if (ForcesScreenMode != 1 && ForcesScreenMode != 2) return;
    PlayScreenSound(253);
    Close();
}

void ForcesScreen::btOKClick() {
    PlayScreenSound(253);
    Close();
}

}  // namespace screens
