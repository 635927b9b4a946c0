/*
 * Lets the player browse technology by kind and buy a mark with production points. Activation
 * fills the technology table and lists kind 1; the four kind buttons rebuild the shared
 * TechnologyList, and RowsShown tells the grid, the detail panel and the purchase how many of its
 * rows are valid. Selecting a row draws its detail into the off-screen Detail bitmap, which is
 * then copied to the form. A purchase goes through the rules, and either its refusal is explained
 * or the points, the list and the detail are refreshed.
 */
#include "screens/technology_screen.h"

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "screens/technology.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {

using namespace platform;

namespace {

void SetButton(Button& b, int x, int y, int w, int h, const char* caption, Colour colour) {
    b.SetBounds(x, y, w, h);
    b.Caption = caption;
    b.Font = PixelFont("Arial", 12, true, colour);
}

// The legend boxes in FormPaint use these same three colours, so the two places have to change
// together.
Colour StateColour(TechState s) {
    switch (s) {
        case TechState::Achieved:
            return clTeal;
        case TechState::PreviousNeeded:
            return clGray;
        default:
            return clSilver;
    }
}

Colour GroupFrameColour(std::uint8_t group) {
    switch (group) {
        case 1:
            return clYellow;
        case 2:
            return clRed;
        case 3:
            return clGreen;
        case 4:
            return clBlue;
        case 6:
            return clBlack;
        default:
            return clNavy;
    }
}

// A type's east-facing picture shrunk to 21 x 21 (for a two-cell ship, its bow; `stern` then gets
// the next picture group's half).
void DrawTypePicture(Canvas& c, std::uint8_t type, int x, int y, int sternX) {
    Bitmap cell(42, 42, clBlue);
    auto one = [&](int index, int at) {
        // The one bitmap serves both halves of a ship, so it is wiped to blue before each picture;
        // otherwise the bow would still show behind the stern.
        cell.GetCanvas().Brush.Color = clBlue;
        cell.GetCanvas().FillRect({0, 0, 42, 42});
        DrawUnitPicture(cell.GetCanvas(), UnitIcons, 0, 0, index, PlayerNation);
        c.StretchDraw({at, y, at + 21, y + 21}, cell);
    };
    const int group = UnitTypes[type].PictureGroup;
    // Each picture group takes eight consecutive pictures, the first being the one used here:
    // group 5 starts at index 40, and the other half of a two-cell ship is at 48.
    one(group * 8, x);
    if (type >= 50 && type <= 79) one((group + 1) * 8, sternX);
}

}  // namespace

TechnologyScreen::TechnologyScreen() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Color = clSilver;
    Font = PixelFont("Arial", 13, false, clBlack);
    Label1.SetBounds(33, 3, 420, 18);
    Label1.Caption = "Technology Center";
    Label1.Transparent = true;
    Label1.Font = PixelFont("Arial", 16, true, clYellow);
    lbPare.SetBounds(505, 6, 280, 16);
    lbPare.Color = clBlue;
    lbPare.Font = PixelFont("Arial", 13, true, clYellow);
    lbPare.AutoSize = true;
    SetButton(btOKL, 227, 30, 65, 19, "ARMOR", clBlack);
    SetButton(btFIR, 291, 30, 65, 19, "FIRE", clBlack);
    SetButton(btV, 355, 30, 65, 19, "SPEED", clBlack);
    SetButton(btRANGE, 419, 30, 65, 19, "RADAR", clBlack);
    SetButton(btKUPI, 591, 123, 129, 35, "BUY TECHNOLOGY", clGreen);
    SetButton(btKraj, 717, 544, 73, 41, "Finish ", clBlack);
    DG1.SetBounds(32, 53, 450, 237);
    DG1.Color = clSilver;
    DG1.Font = PixelFont("Arial", 12, true, clYellow);
    DG1.ColCount = 8;
    // No column or row is fixed beyond the header, so grid row n is TechnologyList row n and no
    // offset is needed between them.
    DG1.FixedCols = 0;
    DG1.FixedRows = 1;
    DG1.ColWidths = {2, 50, 2, 120, 52, 110, 55, 40};
    // The cells draw a separating line 32 pixels below their top: rows are 33 high.
    DG1.DefaultRowHeight = 33;
    DG1.RowHeights = {20};
    DG1.RowSelect = true;
    DG1.DefaultDrawing = false;
    DG1.OnDrawCell = [this](int col, int row, const Rect& rect, GridDrawState) {
        DG1DrawCell(col, row, rect);
    };
    DG1.OnSelectCell = [this](int col, int row, bool&) { DG1SelectCell(col, row); };
    btOKL.OnClick = [this] { ShowKind(1); };
    btFIR.OnClick = [this] { ShowKind(2); };
    btV.OnClick = [this] { ShowKind(3); };
    btRANGE.OnClick = [this] { ShowKind(4); };
    btKUPI.OnClick = [this] { btKUPIClick(); };
    btKraj.OnClick = [this] { btKrajClick(); };
    OnShow = [this] { background_.Forget(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { background_.Forget(); });
}

void TechnologyScreen::ShowPoints() {
    lbPare.Caption = " Available Production Points: " + std::to_string(ProductionPoints) + " PP ";
}

void TechnologyScreen::FormActivate() {
    // Finish empties the panel bitmap, so it is made again on the next activation.
    if (Detail.Empty()) Detail = Bitmap(TechnologyDetailWidth, 590);
    TechnologyKindShown = 1;
    // The list is built from this table, so the table has to be filled before BuildTechnologyList
    // runs.
    FillTechnologyTable();
    RowsShown = BuildTechnologyList(1);
    // One more than the list, for the header in row 0; with no offers only the header remains.
    DG1.RowCount = RowsShown + 1;
    DG1.Row = 1;
    DG1.TopRow = 1;
    DG1.Invalidate();
    ShowPoints();
}

void TechnologyScreen::ShowKind(std::uint8_t kind) {
    TechnologyKindShown = kind;
    RowsShown = BuildTechnologyList(kind);
    DG1.RowCount = RowsShown + 1;
    // The selected row number is kept across kinds while it still exists; a list that is too short
    // for it sends the selection back to the first offer.
    if (DG1.Row > RowsShown) DG1.Row = 1;
    DG1.Invalidate();
    Invalidate();
}

void TechnologyScreen::DG1DrawCell(int col, int row, const Rect& rect) {
    Canvas& c = DG1.GetCanvas();
    const auto saved = c.Save();
    // Null for the header and for any row past the list, so the code below reads a record only
    // where there is one.
    const TechnologyListRow* r = (row >= 1 && row <= RowsShown) ? &TechnologyList[row] : nullptr;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = r ? StateColour(r->State) : clNavy;
    c.FillRect(rect);
    c.Font = DG1.Font;
    c.Brush.Style = BrushStyle::Clear;
    if (row == 0) {
        static const char* const heads[] = {"", "", "", "Class", "Mark", "Description", "", "Price"};
        if (col >= 0 && col < 8) c.TextOut(rect.Left + 1, rect.Top + 2, heads[col]);
    }
    c.Pen.Color = clNavy;
    c.Pen.Width = 1;
    c.MoveTo(rect.Left, rect.Top + 32);
    c.LineTo(rect.Left + 120, rect.Top + 32);
    if (!r) {
        // This early exit also has to restore the canvas, since the brush, pen and font were
        // already changed.
        c.Restore(saved);
        return;
    }
    c.Font.Color = clNavy;
    switch (col) {
        case 1: {
            std::array<std::uint8_t, 10> codes{};
            ClassTypeCodes(r->Group, codes);
            c.Brush.Style = BrushStyle::Solid;
            c.Brush.Color = clBlue;
            c.Pen.Color = clBlue;
            c.Rectangle(rect.Left, rect.Top + 1, rect.Left + 42, rect.Top + 22);
            if (codes[0] != 0) {
                // A two-cell ship fills the 42 pixel box with its stern at 0 and its bow at 21. A
                // single 21 pixel picture starts at 10, which roughly centres it.
                const bool twoCell = codes[0] >= 50 && codes[0] <= 79;
                DrawTypePicture(c, codes[0], rect.Left + (twoCell ? 21 : 10), rect.Top + 1, rect.Left);
            }
            break;
        }
        case 3:
            c.TextOut(rect.Left + 1, rect.Top + 3, r->ClassName);
            break;
        case 4:
            // One icon for each point of the mark, 17 pixels apart: marks 1, 2 and 3 put icons at
            // 2, 19 and 36 pixels from the cell's left edge, each inside a frame in the group's
            // colour.
            for (int e = 1; e <= r->Mark; ++e) {
                // Kinds count from 1 and the images from 0. A kind without an image still gets its
                // frame.
                if (r->Kind - 1 < TechKindImages.Count())
                    TechKindImages.Draw(c, rect.Left + 17 * e - 15, rect.Top + 3, r->Kind - 1);
                // With a solid brush the rectangle would paint over the icon just drawn.
                c.Brush.Style = BrushStyle::Clear;
                c.Pen.Color = GroupFrameColour(r->Group);
                c.Rectangle(rect.Left + 17 * e - 16, rect.Top + 2, rect.Left + 17 * e - 2, rect.Top + 18);
            }
            break;
        case 5:
            c.TextOut(rect.Left + 2, rect.Top + 2, r->Description);
            break;
        case 7:
            c.TextOut(rect.Left + 7, rect.Top + 2, std::to_string(r->Price));
            break;
        default:
            break;
    }
    c.Restore(saved);
}

void TechnologyScreen::DG1SelectCell(int, int row) {
    DrawTechnologyDetail(row);
}

// The room for the text is the panel width less a 2 pixel margin and the start: from x 30 that is
// 300 - 2 - 30 = 268 pixels.
Font TechnologyValueFont(const std::string& text, int left) {
    Font f;
    f.Name = "ARIAL";
    f.Bold = true;
    f.Size = ScaledFontSize(10);
    // The radar's effect line is longer than the panel at full size.
    ShrinkFontToFit(f, text, TechnologyDetailWidth - 2 - left, ScaledFontSize(7));
    return f;
}

void TechnologyScreen::DrawTechnologyDetail(int row) {
    if (Detail.Empty()) Detail = Bitmap(TechnologyDetailWidth, 590);
    Canvas& d = Detail.GetCanvas();
    // The panel lies at 470, 45 on the form, so the background is drawn shifted back by as much
    // and joins the form's own picture without a seam. It also wipes the previous row's text, and
    // for a row outside the list it is all that is shown.
    d.Draw(-470, -45, background_.Get("BMP/MENI/ssTECH.JPG", 800, 600, clNavy));
    if (row >= 1 && row <= RowsShown) {
        const TechnologyListRow& r = TechnologyList[row];
        d.Font.Name = "ARIAL";
        d.Font.Height = 0;
        d.Font.Size = ScaledFontSize(10);
        d.Brush.Style = BrushStyle::Clear;
        // Writes the text twice, black one pixel down and right as a shadow, then in colour on
        // top. Values are bold yellow and shrink to fit the panel from their x; captions are plain
        // aqua at the fixed size.
        auto text = [&](int x, int y, const std::string& s, bool value) {
            d.Font.Size = value ? TechnologyValueFont(s, x).Size : ScaledFontSize(10);
            d.Font.Bold = value;
            d.Font.Color = clBlack;
            d.TextOut(x + 1, y + 1, s);
            d.Font.Color = value ? clYellow : clAqua;
            d.TextOut(x, y, s);
        };
        text(30, 5, "Technology name:", false);
        text(30, 20, r.Description, true);
        text(30, 35, "Description:", false);
        text(30, 50, TechnologyEffectText(r.Kind, r.Mark), true);
        text(30, 65, "Price:", false);
        text(30, 80, std::to_string(r.Price) + " PP", true);
        text(30, 95, "Applies to:", false);
        std::array<std::uint8_t, 10> codes{};
        ClassTypeCodes(r.Group, codes);
        // Stops at the first zero code or after eight types. Rows are 42 pixels apart, so the
        // first picture is at 117 and the eighth at 411, ending at 453 within the panel's 590.
        for (int k = 1; k <= 8 && codes[static_cast<std::size_t>(k - 1)] != 0; ++k) {
            const std::uint8_t type = codes[static_cast<std::size_t>(k - 1)];
            Bitmap cell(42, 42, clBlue);
            const int group = UnitTypes[type].PictureGroup;
            DrawUnitPicture(cell.GetCanvas(), UnitIcons, 0, 0, group * 8, PlayerNation);
            d.Draw(72, 75 + 42 * k, cell);
            // Types 50 to 79 take two cells: the stern at 30 is 42 wide and so meets the bow at
            // 72.
            if (type >= 50 && type <= 79) {
                Bitmap stern(42, 42, clBlue);
                if ((group + 1) * 8 < UnitIcons.Count())
                    UnitIcons.Draw(stern.GetCanvas(), 0, 0, (group + 1) * 8);
                d.Draw(30, 75 + 42 * k, stern);
            }
            text(119, 87 + 42 * k, UnitTypes[type].Name.Str(), true);
        }
    }
    // Copied straight to the form's canvas, so a new selection shows its detail without a repaint
    // of the whole form.
    GetCanvas().Draw(470, 45, Detail);
}

void TechnologyScreen::FormPaint() {
    Canvas& c = GetCanvas();
    c.Draw(0, 0, background_.Get("BMP/MENI/ssTECH.JPG", 800, 600, clNavy));
    const auto saved = c.Save();
    c.Font.Name = "ARIAL";
    c.Font.Height = 0;
    c.Font.Size = ScaledFontSize(8);
    c.Font.Bold = false;
    const struct {
        Colour box, text;
        const char* caption;
    } legend[] = {{clTeal, clYellow, "Achieved technology"},
                  {clSilver, clBlack, "Available technology"},
                  {clGray, clYellow, "Previous technology needed"}};
    // The boxes are 13 pixels high at a step of 16, so their tops fall at 302, 318 and 334.
    for (int i = 0; i < 3; ++i) {
        c.Brush.Style = BrushStyle::Solid;
        c.Brush.Color = legend[i].box;
        c.FillRect({270, 302 + 16 * i, 430, 315 + 16 * i});
        c.Brush.Style = BrushStyle::Clear;
        c.Font.Color = legend[i].text;
        c.TextOut(274, 301 + 16 * i, legend[i].caption);
    }
    c.Restore(saved);
    // Has to follow the background, which covers the panel's area as well.
    DrawTechnologyDetail(DG1.Row);
    Label1.Caption = "Technology Center - " + NationName(PlayerNation);
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// Two outcomes say nothing and three use a message box. The last two only set MessageCode and
// leave the switch, so that the shared message screen opens with that code.
void TechnologyScreen::SayWhyRefused(rules::TechRefusal refusal, int row) {
    using rules::TechRefusal;
    switch (refusal) {
        case TechRefusal::None:
        case TechRefusal::RestrictedSilently:
            return;
        case TechRefusal::FireMode:
            MessageBox("Finish the attack first.", Caption);
            return;
        case TechRefusal::AlreadyHave:
            MessageBox("You already have this technology", Caption);
            return;
        case TechRefusal::PreviousNeeded:
            // Names the row above as the one needed, which relies on the marks of a group standing
            // in rising order in the list.
            MessageBox("You should have " + TechnologyList[row - 1].Description + " first.", Caption);
            return;
        case TechRefusal::NotEnoughPoints:
            MessageCode = 57;
            break;
        case TechRefusal::Restricted:
            // Each restriction has its own message, counted up from 240: restriction 2 shows
            // message 242.
            MessageCode = static_cast<std::uint8_t>(240 + CurrentScenario.PurchaseRestriction);
            break;
    }
    MessageScreenForm->ShowModal();
}

void TechnologyScreen::btKUPIClick() {
    const int r = DG1.Row;
    // Rejects the header row, which is the selected one when the list is empty.
    if (r < 1 || r > RowsShown) return;
    const TechnologyListRow row = TechnologyList[r];
    const rules::TechRefusal refusal = rules::BuyTechnology({row.Group, row.Kind, row.Mark, row.Price});
    if (refusal != rules::TechRefusal::None) {
        SayWhyRefused(refusal, r);
        return;
    }
    ShowPoints();
    lbPare.Repaint();
    // States are worked out only when the list is built, so it has to be rebuilt after the
    // purchase and before the grid and the detail are drawn again.
    RowsShown = BuildTechnologyList(TechnologyKindShown);
    DG1.Invalidate();
    DrawTechnologyDetail(r);
}

void TechnologyScreen::btKrajClick() {
    Detail = Bitmap();
    Close();
}

}  // namespace screens
