// The tactical and strategic views of the map box, and the rules' cell calls that show one cell in it.
#include "screens/graphics_sheets.h"
#include "screens/map_renderer.h"
#include "state/game_state.h"

namespace screens {

namespace {

// CellBitmap and ViewBuffer come from the battle's start (CreateViewBuffers); a view drawn before it,
// as in a test or a panel, gets them here.
void EnsureBuffers() {
    // The sizes are compared first because the cell calls run this for each cell they draw, and a
    // buffer that already fits is left alone.
    if (CellBitmap.Width() != CellSize || CellBitmap.Height() != CellSize)
        CellBitmap.SetSize(CellSize, CellSize);
    if (ViewBuffer.Width() != MapBoxSize || ViewBuffer.Height() != MapBoxSize)
        ViewBuffer.SetSize(MapBoxSize, MapBoxSize);
}

// CellBitmap halved into a 21-pixel square of `target` at (x, y): every second pixel of every second
// row, the picture a 2:1 stretch of the nearest pixel gives.
void PutHalfCell(platform::Bitmap& target, int x, int y) {
    const int n = StrategicCellSize;
    // The square is clipped to the target while the source index still counts from the unclipped
    // corner: at x = -5 the loop starts at tx = 0 and reads source column 10. CellBitmap must
    // already have its full size, so callers run EnsureBuffers first.
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + n, target.Width()), y2 = std::min(y + n, target.Height());
    for (int ty = y1; ty < y2; ++ty) {
        const std::uint32_t* src = CellBitmap.ScanLine(2 * (ty - y));
        std::uint32_t* dst = target.ScanLine(ty);
        for (int tx = x1; tx < x2; ++tx)
            dst[tx] = src[2 * (tx - x)];
    }
    target.Touch();
}

}  // namespace

MapRenderer::MapRenderer()
    : ownMapBox_(MapBoxSize, MapBoxSize, platform::clBlack),
      ownMiniMap_(MiniMapArea, MiniMapArea, platform::clBlack),
      ownScreen_(1024, 768, platform::clBlack) {}

// Only the pointer is kept, so the canvas must outlive its use here; null sends the drawing back
// to the renderer's own bitmap.
void MapRenderer::SetMapBox(platform::Canvas* canvas) {
    mapBox_ = canvas;
}
void MapRenderer::SetMiniMapBox(platform::Canvas* canvas) {
    miniMapBox_ = canvas;
}
void MapRenderer::SetScreen(platform::Canvas* canvas) {
    screen_ = canvas;
}
platform::Canvas& MapRenderer::MapBox() {
    return mapBox_ ? *mapBox_ : ownMapBox_.GetCanvas();
}
platform::Canvas& MapRenderer::MiniMapBox() {
    return miniMapBox_ ? *miniMapBox_ : ownMiniMap_.GetCanvas();
}
platform::Canvas& MapRenderer::ScreenCanvas() {
    return screen_ ? *screen_ : ownScreen_.GetCanvas();
}

// ScrollX and ScrollY count the cells hidden before the view: with ScrollX = 10 the first column
// shown is 11 and the last is 10 + n.
bool MapRenderer::InView(int column, int row) const {
    const int n = look_ == MapLook::Tactical ? TacticalCells : StrategicCells;
    return column > ScrollX && column <= ScrollX + n && row > ScrollY && row <= ScrollY + n;
}

// Copies whatever CellBitmap holds, so the cell must be rendered just before the call. With
// ScrollX = 10, column 13 lands at x = 2 * 21 = 42 in the strategic view.
void MapRenderer::ShowCell(int column, int row) {
    if (!InView(column, row)) return;
    platform::Canvas& box = MapBox();
    if (look_ == MapLook::Tactical) {
        box.Draw((column - ScrollX - 1) * CellSize, (row - ScrollY - 1) * CellSize, CellBitmap);
    } else {
        PutHalfCell(box.Target(), (column - ScrollX - 1) * StrategicCellSize,
                    (row - ScrollY - 1) * StrategicCellSize);
    }
}

void MapRenderer::DrawTerrainCell(uint16_t value, int column, int row) {
    EnsureBuffers();
    RenderTerrainCell(value, column, row);
    ShowCell(column, row);
}

void MapRenderer::DrawUnitCell(uint16_t id) {
    // The id indexes Units below, so one outside the unit range ends the call before anything is
    // drawn.
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    ShowCell(Units[id].X, Units[id].Y);
}

void MapRenderer::DrawUnitCellAt(uint16_t id, int column, int row) {
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    ShowCell(column, row);
}

void MapRenderer::DrawExplosionCell(uint16_t id, int frame) {
    if (id < FirstUnitId || id > LastUnitId) return;
    EnsureBuffers();
    RenderUnitCell(id);
    // A frame outside the image list adds no explosion, and the plain unit is still shown.
    if (frame >= 0 && frame < ExplosionImages.Count())
        ExplosionImages.Draw(CellBitmap.GetCanvas(), 0, 0, frame);
    ShowCell(Units[id].X, Units[id].Y);
}

bool MapRenderer::DrawCellIntoViewBuffer(int column, int row, int x, int y) {
    EnsureBuffers();
    // On false ViewBuffer stays untouched; x and y are pixels in it, not cells.
    if (!RenderMapCell(column, row)) return false;
    ViewBuffer.GetCanvas().Draw(x, y, CellBitmap);
    return true;
}

// A cell that RenderMapCell refuses keeps the pixels the box already had.
void MapRenderer::RedrawTacticalView() {
    EnsureBuffers();
    platform::Canvas& box = MapBox();
    for (int i = 1; i <= TacticalCells; ++i)
        for (int j = 1; j <= TacticalCells; ++j)
            if (RenderMapCell(ScrollX + i, ScrollY + j))
                box.Draw(CellSize * (i - 1), CellSize * (j - 1), CellBitmap);
}

// Composed in ViewBuffer, whose earlier content is lost, and put in the box with one draw; refused
// cells stay blue.
void MapRenderer::DrawStrategicView() {
    EnsureBuffers();
    ViewBuffer.Fill(platform::clBlue);
    for (int i = 1; i <= StrategicCells; ++i)
        for (int j = 1; j <= StrategicCells; ++j)
            if (RenderMapCell(ScrollX + i, ScrollY + j))
                PutHalfCell(ViewBuffer, StrategicCellSize * (i - 1), StrategicCellSize * (j - 1));
    MapBox().Draw(0, 0, ViewBuffer);
}

}  // namespace screens
