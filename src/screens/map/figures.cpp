/*
 * Draws the erasable figures of the map view and computes its scroll origins. An origin counts the
 * cells hidden before the view, and map cells count from 1, so the first visible cell is origin +
 * 1. Each figure saves the canvas's pen and brush and puts them back. It vanishes only if drawn
 * again with the same positions and origin, so it must be erased before either changes.
 */
#include "screens/map/figures.h"

#include <algorithm>
#include <cmath>

#include "screens/map/graphics_sheets.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {
namespace {

constexpr int Cell = 42;

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The outer max comes last because mapSide - viewCells is negative on a small map: side 15 with 18
// cells gives -3, then 0.
int KeepInside(int origin, int mapSide, int viewCells) {
    return std::max(0, std::min(std::max(origin, 0), mapSide - viewCells));
}

}  // namespace

int CellOfPixel(int origin, int pixel, int cellSize) {
    return origin + std::max(pixel, 0) / cellSize + 1;
}

bool HasRangeCircle(uint16_t id) {
    // The id range is tested first, as it guards the index into Units.
    return id > PlayerUnitBase && id < 60090 && UnitTypes[Units[id].TIP].RangeCircle != 0.0f;
}

void DrawRangeCircleAt(platform::Canvas& c, uint16_t id, int originX, int originY) {
    // Units[id] is read for the call's arguments, before HasRangeCircle could reject the id.
    if (id <= PlayerUnitBase || id >= 60090) return;
    DrawRangeCircleOf(c, id, Units[id].X, Units[id].Y, originX, originY);
}

void DrawRangeCircleOf(platform::Canvas& c, uint16_t id, int unitX, int unitY, int originX, int originY) {
    if (!HasRangeCircle(id)) return;
    const float radius = UnitTypes[Units[id].TIP].RangeCircle;
    const platform::Pen pen = c.Pen;
    const platform::Brush brush = c.Brush;
    const int x0 = (unitX - 1 - originX) * Cell;
    const int y0 = (unitY - 1 - originY) * Cell;
    // The circle reaches r pixels beyond the unit's cell, not its centre: at x0 = 84 with radius
    // 2, r is 84 and the box runs from 0 to 210.
    const int r = static_cast<int>(std::nearbyint(Cell * radius));
    c.Pen.Mode = platform::PenMode::NotXor;
    c.Pen.Color = platform::clBlack;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Ellipse(x0 - r, y0 - r, x0 + Cell + r, y0 + Cell + r);
    c.Pen = pen;
    c.Brush = brush;
}

void DrawGroupPlanOn(platform::Canvas& c, int tx, int ty) {
    const platform::Pen pen = c.Pen;
    const platform::Brush brush = c.Brush;
    c.Pen.Mode = platform::PenMode::NotXor;
    c.Pen.Color = platform::clRed;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Style = platform::BrushStyle::Clear;
    // With tx = 10 and ScrollX = 0 this spans pixels 252 to 546, cells 7 to 13.
    c.Rectangle((tx - 4 - ScrollX) * Cell, (ty - 4 - ScrollY) * Cell, (tx + 3 - ScrollX) * Cell,
                (ty + 3 - ScrollY) * Cell);
    // Entry 0 holds the count; members start at 1, and empty entries are skipped.
    for (int i = 1; i <= GroupSelection[0] && i <= 49; ++i) {
        const uint16_t id = GroupSelection[i];
        if (id == 0) continue;
        const UnitRecord& u = Units[id];
        c.MoveTo((u.X - ScrollX) * Cell - 21, (u.Y - ScrollY) * Cell - 21);
        c.LineTo((u.X2 - ScrollX) * Cell, (u.Y2 - ScrollY) * Cell);
    }
    c.Pen = pen;
    c.Brush = brush;
}

void DrawRubberBand(platform::Canvas& c, platform::Point a, platform::Point b) {
    const platform::Pen pen = c.Pen;
    const platform::Brush brush = c.Brush;
    c.Pen.Mode = platform::PenMode::NotXor;
    c.Pen.Color = platform::clBlack;
    c.Pen.Style = platform::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Style = platform::BrushStyle::Clear;
    c.Rectangle(a.X, a.Y, b.X, b.Y);
    c.Pen = pen;
    c.Brush = brush;
}

int NewStripIndex(int d) {
    const int a = std::abs(d);
    // 18 gives 18 - 35 / 18 = 17, and -1 gives 1 - 18 / 18 = 0.
    return a - (a + 17) / 18;
}

void ScrollViewStrip(MapRenderer& renderer, platform::Canvas& mapBox, int ox, int oy, int dx, int dy,
                     bool withCircle) {
    // The strip runs along the axis that does not scroll: a = 1 makes it a row, b = 1 a column.
    const int a = dy != 0 ? 1 : 0;
    const int b = dx != 0 ? 1 : 0;
    const int sx = Sign(dx), sy = Sign(dy);
    if (ViewBuffer.Width() != ViewBufferSize || ViewBuffer.Height() != ViewBufferSize) {
        ViewBuffer = platform::Bitmap(ViewBufferSize, ViewBufferSize);
    }
    platform::Canvas& buffer = ViewBuffer.GetCanvas();
    // The picture the map box holds (its own surface, never the window) moves one cell against the
    // scroll direction.
    const int w = (17 + a) * Cell, h = (17 + b) * Cell;
    const platform::Rect source = platform::Bounds(dx == 18 ? Cell : 0, dy == 18 ? Cell : 0, w, h);
    const platform::Rect dest = platform::Bounds(dx == -1 ? Cell : 0, dy == -1 ? Cell : 0, w, h);
    buffer.CopyRect(dest, mapBox.Target(), source);
    // Erases the circle that moved with the copied picture, hence the origin after the step. The
    // strip's cells then cover what this left there, and the second call draws the circle whole.
    if (withCircle) DrawRangeCircleAt(buffer, GMARKobj, ox + sx, oy + sy);
    for (int k = 0; k <= 17; ++k) {
        const int column = ox + dx + 1 + k * a;
        const int row = oy + dy + 1 + k * b;
        renderer.DrawCellIntoViewBuffer(column, row, (NewStripIndex(dx) + k * a) * Cell,
                                        (NewStripIndex(dy) + k * b) * Cell);
    }
    if (withCircle) DrawRangeCircleAt(buffer, GMARKobj, ox + sx, oy + sy);
    mapBox.Draw(0, 0, ViewBuffer);
    buffer.Restore({});
    buffer.Pen.Color = platform::clBlack;
    buffer.Brush.Color = platform::clWhite;
    buffer.Rectangle(0, 0, ViewBuffer.Width(), ViewBuffer.Height());
}

int MiniMapClickOrigin(int cell, int zoom, int mapSide) {
    return KeepInside(cell - 9 * zoom, mapSide, 18 * zoom);
}

int StrategicOrigin(int tacticalOrigin, int mapSide) {
    return KeepInside(tacticalOrigin - 9, mapSide, 36);
}

int TacticalOrigin(int strategicOrigin, int mapSide) {
    // Switching there and back can shift the view: on a side of 100, tactical 5 becomes strategic
    // 0, then tactical 9.
    return KeepInside(strategicOrigin + 9, mapSide, 18);
}

}  // namespace screens
