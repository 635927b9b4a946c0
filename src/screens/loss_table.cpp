/*
 * Turns the log of destroyed units into two tables, one for each side. A fixed grid gives each
 * listed type its cell, and type ranges give it a picture row. CountLosses and LossPictures walk
 * the same log through ForEachLoss and leave out the same types, so counts and pictures agree.
 * DrawLossTable paints the headers, then for each side the pictures and the grid over them.
 * Nothing is kept between calls: the log is read afresh at each drawing.
 */
#include "screens/loss_table.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {

namespace {

struct CellDef {
    // Only a label, not a key: "BH" stands in two cells, for type 66 and for type 87, so a loss
    // finds its cell by type.
    const char* code;
    std::uint8_t types[2];
};

// The grid: each cell's code and the type codes counted in it (0 = none).
constexpr CellDef kGrid[LossRows][LossCellsPerRow] = {
    {{"AF", {78, 0}}, {"AH", {76, 0}}, {"AC", {73, 0}}, {"AV", {74, 0}}},
    {{"AL", {70, 0}}, {"AA", {72, 0}}, {"AE", {71, 0}}, {"", {0, 0}}},
    {{"BH", {66, 0}}, {"BB", {63, 0}}, {"BC", {60, 0}}, {"BF", {68, 0}}},
    {{"", {0, 0}}, {"", {0, 0}}, {"", {0, 0}}, {"", {0, 0}}},
    {{"CH", {56, 0}}, {"CR", {53, 0}}, {"CL", {50, 0}}, {"CF", {58, 0}}},
    {{"CA", {52, 0}}, {"CE", {51, 0}}, {"CS", {54, 0}}, {"", {0, 0}}},
    {{"DH", {46, 0}}, {"DE", {43, 0}}, {"DL", {40, 0}}, {"DF", {48, 0}}},
    {{"FR", {30, 0}}, {"CO", {20, 0}}, {"PB", {23, 0}}, {"TB", {26, 0}}},
    {{"SF", {18, 0}}, {"SH", {16, 0}}, {"SU", {13, 0}}, {"SL", {10, 0}}},
    {{"BS", {88, 0}}, {"BO", {86, 0}}, {"NV", {83, 0}}, {"NL", {84, 0}}},
    {{"NA", {82, 0}}, {"FT", {80, 0}}, {"FL", {81, 0}}, {"BH", {87, 0}}},
    {{"TH", {6, 96}}, {"TR", {3, 93}}, {"TL", {2, 90}}, {"", {0, 0}}},
};

// Row r starts at 310 + (r - 1) * 22 and its squares are 21 high, which leaves one free pixel
// between rows for the red lines: row 2 fills 332 to 352 and the line above row 3 lies at 353.
constexpr int kTop = 310;
constexpr int kRowPitch = 22;
constexpr int kSquare = 21;

// Must cover the same types that LossRow puts in rows 1, 3 and 5, since only below those rows is a
// picture row left free for the second half.
bool TwoCell(std::uint8_t type) {
    return type >= 50 && type <= 79;
}

}  // namespace

LossCellPlace LossCell(std::uint8_t type) {
    // 0 also fills the unused second slots of the grid, so without this test it would match the
    // very first cell.
    if (type == 0) return {};
    for (int r = 0; r < LossRows; ++r) {
        for (int c = 0; c < LossCellsPerRow; ++c) {
            for (std::uint8_t t : kGrid[r][c].types) {
                if (t == type) return {r + 1, c + 1};
            }
        }
    }
    return {};
}

const char* LossCellCode(int row, int cell) {
    if (row < 1 || row > LossRows || cell < 1 || cell > LossCellsPerRow) return "";
    return kGrid[row - 1][cell - 1].code;
}

// The ranges are wider than the grid: type 75 gets row 1 here but has no cell, so callers ask
// LossCell first. Rows 10 and 11 of the grid share picture row 10.
int LossRow(std::uint8_t type) {
    if (type >= 70 && type <= 79) return 1;
    if (type >= 60 && type <= 69) return 3;
    if (type >= 50 && type <= 59) return 5;
    if (type >= 40 && type <= 49) return 7;
    if (type >= 20 && type <= 30) return 8;
    if (type >= 10 && type <= 19) return 9;
    if (type >= 80 && type <= 89) return 10;
    if ((type >= 2 && type <= 9) || (type >= 90 && type <= 99)) return 12;
    return 0;
}

namespace {

// The log entries of one side, as far as the log's count and its capacity allow.
template <class F>
void ForEachLoss(std::uint8_t side, F&& f) {
    // Entry 0 holds no loss: its Type is the number of entries, which start at 1. The cap at kHigh
    // keeps the loop inside the table.
    const int n = std::min<int>(DestroyedUnitsLog[0].Type, static_cast<int>(DestroyedUnitsTable::kHigh));
    for (int i = 1; i <= n; ++i) {
        if (DestroyedUnitsLog[i].Side == side) f(DestroyedUnitsLog[i].Type);
    }
}

}  // namespace

LossGrid CountLosses(std::uint8_t side) {
    LossGrid g;
    ForEachLoss(side, [&](std::uint8_t type) {
        const LossCellPlace p = LossCell(type);
        if (p.Row == 0) return;
        ++g.Counts[static_cast<std::size_t>(p.Row)][static_cast<std::size_t>(p.Cell)];
        const int r = LossRow(type);
        // Counts units, not pictures: a two-cell ship adds one here although it is drawn with two.
        if (r > 0) ++g.Pictures[static_cast<std::size_t>(r)];
    });
    return g;
}

std::vector<LossPicture> LossPictures(std::uint8_t side, int x0) {
    // The totals are needed before the first picture is placed, because a row must know early
    // whether its last square goes to the mark.
    const LossGrid totals = CountLosses(side);
    std::array<int, LossRows + 1> placed{};
    std::vector<LossPicture> out;
    auto square = [&](int n, int row) {
        const int x = x0 + 100 + (n - 1) * kSquare;
        const int y = kTop + (row - 1) * kRowPitch;
        return platform::Rect{x, y, x + kSquare, y + kSquare};
    };
    ForEachLoss(side, [&](std::uint8_t type) {
        // The same tests as in CountLosses, so that placed ends at exactly the row's total.
        if (LossCell(type).Row == 0) return;
        const int r = LossRow(type);
        if (r == 0) return;
        const int n = ++placed[static_cast<std::size_t>(r)];
        const int total = totals.Pictures[static_cast<std::size_t>(r)];
        // With 14 losses all 14 are drawn. With 20, squares 1 to 13 hold pictures, the 14th holds
        // "+7" (20 - 13), and losses 15 to 20 add nothing.
        if (total > LossPicturesPerRow && n >= LossPicturesPerRow) {
            if (n == LossPicturesPerRow) {
                LossPicture more;
                more.Square = square(n, r);
                more.MoreCount = total - (LossPicturesPerRow - 1);
                out.push_back(more);
            }
            return;
        }
        const int group = UnitTypes[type].PictureGroup;
        // Each picture group takes eight consecutive icons, and the one at offset 6 is used: group
        // 5 gives icon 46, and a two-cell ship's other half, from the next group, icon 54.
        out.push_back({square(n, r), group * 8 + 6, 0});
        if (TwoCell(type)) out.push_back({square(n, r + 1), (group + 1) * 8 + 6, 0});
    });
    return out;
}

namespace {

void DrawHeaders(platform::Canvas& canvas, int playerX0) {
    // A clear brush lets the red text, drawn one pixel up and to the left, leave the navy copy
    // visible as its shadow.
    canvas.Brush.Style = platform::BrushStyle::Clear;
    canvas.Font.Name = "ARIAL";
    canvas.Font.Bold = true;
    canvas.Font.Size = ScaledFontSize(9);
    const int px = playerX0 + 101;
    canvas.Font.Color = platform::clNavy;
    canvas.TextOut(px, 576, "LOST UNITS");
    canvas.TextOut(501, 576, "DESTROYED ENEMY UNITS");
    canvas.Font.Color = platform::clRed;
    canvas.TextOut(px - 1, 575, "LOST UNITS");
    canvas.TextOut(500, 575, "DESTROYED ENEMY UNITS");
    canvas.Font.Bold = false;
}

// Sets no font name for the "+n" mark, so it relies on DrawHeaders having run on this canvas.
void DrawPictures(platform::Canvas& canvas, std::uint8_t side, int x0) {
    platform::Bitmap cell(42, 42, platform::clBlue);
    for (const LossPicture& p : LossPictures(side, x0)) {
        if (p.IconIndex < 0) {
            canvas.Brush.Style = platform::BrushStyle::Clear;
            canvas.Font.Size = ScaledFontSize(7);
            canvas.Font.Bold = true;
            canvas.Font.Color = platform::clYellow;
            canvas.TextOut(p.Square.Left, p.Square.Top + 4, "+" + std::to_string(p.MoreCount));
            canvas.Font.Bold = false;
            continue;
        }
        // One bitmap serves all pictures, so it is filled again each time to cover the previous
        // unit. StretchDraw then halves it from 42 to 21 pixels.
        cell.GetCanvas().Brush.Color = platform::clBlue;
        cell.GetCanvas().FillRect({0, 0, 42, 42});
        DrawUnitPicture(cell.GetCanvas(), UnitIcons, 0, 0, p.IconIndex,
                        side == 1 ? PlayerNation : EnemyNation);
        canvas.StretchDraw(p.Square, cell);
    }
}

void DrawGrid(platform::Canvas& canvas, std::uint8_t side, int x0, const LossTableLook& look) {
    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = platform::BrushStyle::Solid;
    canvas.Brush.Color = platform::clBlack;
    canvas.Rectangle(x0, kTop, x0 + 100, 571);
    canvas.Pen.Color = platform::clRed;
    for (int r = 1; r <= LossRows; ++r) {
        // No line may cross rows 1-2, 3-4 and 5-6, where a ship's two halves stand one above the
        // other.
        if (r == 2 || r == 4 || r == 6 || (r == 11 && !look.LineUnderRow11)) continue;
        const int y = 309 + (r - 1) * kRowPitch;
        // The lines run across both tables. The second side's black box covers their part in its
        // code column, and its own call draws them again.
        canvas.MoveTo(2, y);
        canvas.LineTo(797, y);
    }
    const LossGrid g = CountLosses(side);
    canvas.Brush.Style = platform::BrushStyle::Clear;
    canvas.Font.Name = "ARIAL";
    canvas.Font.Bold = false;
    canvas.Font.Size = ScaledFontSize(7);
    canvas.Font.Color = side == 1 ? platform::clAqua : platform::clRed;
    for (int r = 1; r <= LossRows; ++r) {
        for (int c = 1; c <= LossCellsPerRow; ++c) {
            const std::string code = LossCellCode(r, c);
            const int n = g.Counts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (code.empty() || (n == 0 && !look.ZeroCounts)) continue;
            canvas.TextOut(x0 + (c - 1) * 25, kTop + (r - 1) * kRowPitch, code + ":" + std::to_string(n));
        }
    }
    canvas.MoveTo(2, 573);
    canvas.LineTo(797, 573);
}

}  // namespace

void DrawLossTable(platform::Canvas& canvas, const LossTableLook& look) {
    const auto saved = canvas.Save();
    DrawHeaders(canvas, look.PlayerX0);
    for (std::uint8_t side = 1; side <= 2; ++side) {
        // The computer's table is fixed at 400: the player's 14 squares end at x0 + 394, so an
        // origin much above 2 would run into it.
        const int x0 = side == 1 ? look.PlayerX0 : 400;
        DrawPictures(canvas, side, x0);
        DrawGrid(canvas, side, x0, look);
    }
    canvas.Restore(saved);
}

}  // namespace screens
