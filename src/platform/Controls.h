// The controls the screens are built from. Each takes its parent (a form, panel or page) in its
// constructor; the screen sets the geometry and properties and connects the events.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "platform/Jpeg.h"

namespace platform {

enum class TextLayout { Top, Center, Bottom };

// A caption drawn on its parent; transparent or on its own colour.
class Label : public Control {
  public:
    using Control::Control;
    std::string Caption;
    platform::Alignment Alignment = platform::Alignment::Left;
    TextLayout Layout = TextLayout::Top;
    bool Transparent = false;
    bool WordWrap = false;
    // When on, the label takes the size of its caption (keeping its left edge, its centre or its
    // right edge as it is aligned). When off, it keeps its size and a longer caption still shows
    // beyond it, as the designed labels' texts did with the desktop's wider fonts.
    bool AutoSize = false;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    Rect PaintBounds() const override;
};

// A push button with a raised face.
class Button : public Control {
  public:
    using Control::Control;
    std::string Caption;
    // Return presses the default button, Escape the cancel button.
    bool Default = false;
    bool Cancel = false;
    // When not mrNone a click sets the form's modal result.
    int ModalResult = 0;
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;
    void Click() override;
    void KeyDown(Key& key, ShiftState s) override;

  private:
    bool pressed_ = false;
};

// A speed button: flat or raised, with a caption and/or a glyph, and a "down" state.
class SpeedButton : public Control {
  public:
    using Control::Control;
    std::string Caption;
    Bitmap Glyph;  // drawn transparently through its bottom-left pixel, as glyphs are
    bool Flat = false;
    bool Down = false;
    // Buttons of one group (not 0) stay down one at a time.
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Transparent = true;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;
    void Click() override;

  private:
    bool pressed_ = false;
};

// A one-line text entry.
class Edit : public Control {
  public:
    explicit Edit(Control* parent);
    std::string Text;   // code page 1250
    int MaxLength = 0;  // 0: no limit
    bool ReadOnly = false;
    bool BorderStyleSingle = true;
    // Focus selects the whole text, so what the player types replaces it.
    bool AutoSelect = true;
    std::function<void(char&)> OnKeyPress;
    std::function<void(Key&, ShiftState)> OnKeyDown;
    std::function<void()> OnChange;
    void SelectAll() {
        caret_ = int(Text.size());
        selected_ = !Text.empty();
    }
    bool AllSelected() const { return selected_ && !Text.empty(); }
    int CaretPos() const { return std::min<int>(caret_, int(Text.size())); }
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void KeyDown(Key& key, ShiftState s) override;
    void KeyPress(char& ch) override;
    void FocusChanged(bool focused) override;

  private:
    void TakeSelection();
    int caret_ = 0;
    bool selected_ = false;
};

class CheckBox : public Control {
  public:
    using Control::Control;
    std::string Caption;
    bool Checked = false;
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void Click() override;
    void KeyDown(Key& key, ShiftState s) override;
};

// A list of lines with one selected.
class ListBox : public Control {
  public:
    explicit ListBox(Control* parent);
    Strings Items;
    int ItemIndex = -1;
    int TopIndex = 0;
    int ItemHeight = 0;  // 0: the font's line height
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    int RowHeight() const;
    int VisibleRows() const;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    // The list fills its whole box before its rows: the form's ground under it is never seen.
    bool PaintsOpaque() const override { return true; }
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(Key& key, ShiftState s) override;
    bool MouseWheel(int notches) override;
};

// Lines of text, read-only or typed into.
class Memo : public Control {
  public:
    explicit Memo(Control* parent);
    Strings Lines;
    platform::Alignment Alignment = platform::Alignment::Left;
    bool ReadOnly = false;
    bool WordWrap = true;
    bool BorderStyleSingle = true;
    int TopLine = 0;
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void KeyDown(Key& key, ShiftState s) override;
    void KeyPress(char& ch) override;
    bool MouseWheel(int notches) override;
};

struct GridDrawState {
    bool Selected = false;
    bool Focused = false;
    bool Fixed = false;
};

// A grid whose cells the screen draws itself, on the grid's own canvas.
class DrawGrid : public Control {
  public:
    explicit DrawGrid(Control* parent);
    int ColCount = 5;
    int RowCount = 5;
    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    std::vector<int> ColWidths;   // per column; missing entries take the default
    std::vector<int> RowHeights;  // per row
    // The selected cell and the first scrolling row and column shown (never inside the fixed ones).
    int Col = 0;
    int Row = 1;
    int TopRow = 1;
    int LeftCol = 0;
    bool RowSelect = false;
    bool GridLines = true;
    int GridLineWidth = 1;
    bool DefaultDrawing = true;
    bool ScrollBars = true;
    std::function<void(int col, int row, const Rect& rect, GridDrawState state)> OnDrawCell;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

    Canvas& GetCanvas() { return surface_.GetCanvas(); }
    int ColWidth(int c) const;
    int RowHeight(int r) const;
    Rect CellRect(int col, int row) const;
    // The cell under a point of the grid; false outside every cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Selects a cell as a click would (the select event may refuse it) and scrolls it into view.
    void SelectCell(int col, int row);
    // Moving the cursor as the screens do by assigning the row or column: the select event runs
    // when the cell changes; a row or column outside the grid raises a PlatformError.
    void SetRow(int row);
    void SetCol(int col);
    int VisibleRowCount() const;

    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Invalidate() override { dirty_ = true; }
    void PaintPending() override;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(Key& key, ShiftState s) override;
    bool MouseWheel(int notches) override;

  private:
    int FirstRow() const { return std::max(TopRow, FixedRows); }
    int FirstCol() const { return std::max(LeftCol, FixedCols); }
    std::vector<int> Signature() const;
    void Render();
    Bitmap surface_;
    bool dirty_ = true;
    std::vector<int> drawn_;
};

class TabSheet;

// Pages with tabs across the top; only the active page shows.
class PageControl : public Control {
  public:
    using Control::Control;
    int ActivePageIndex = 0;
    int TabHeight = 20;
    int TabWidth = 0;  // 0: fitted to the caption
    bool ShowTabs = true;
    std::function<void()> OnChange;
    std::vector<TabSheet*> Pages() const;
    int PageCount() const { return int(Pages().size()); }
    TabSheet* ActivePage() const;
    bool IsWindowed() const override { return true; }
    Rect ClientRect() const override;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    Control* ControlAt(int x, int y) override;
    // Shows the active page and hides the others.
    void SyncPages();
    Rect TabRect(int index) const;
};

class TabSheet : public Control {
  public:
    explicit TabSheet(PageControl* parent);
    std::string Caption;
    bool TabVisible = true;
    int PageIndex() const;
    bool IsWindowed() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
};

enum class Bevel { None, Raised, Lowered };

// A container with a colour, bevels and an optional centred caption.
class Panel : public Control {
  public:
    using Control::Control;
    std::string Caption;
    Bevel BevelOuter = Bevel::Raised;
    Bevel BevelInner = Bevel::None;
    int BevelWidth = 1;
    bool BorderStyleSingle = false;
    platform::Alignment Alignment = platform::Alignment::Center;
    bool IsWindowed() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    // A panel fills its whole box in its colour: the form's ground under it is never seen.
    bool PaintsOpaque() const override { return true; }
};

enum class ShapeKind { Rectangle, Square, RoundRect, Ellipse, Circle };

// A figure drawn with its own pen and brush.
class Shape : public Control {
  public:
    using Control::Control;
    ShapeKind Kind = ShapeKind::Rectangle;
    platform::Pen Pen;
    platform::Brush Brush;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
};

// A picture, at its size or stretched, opaque or transparent; it has a canvas of its own.
class Image : public Control {
  public:
    using Control::Control;
    Bitmap Picture;
    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;
    bool AutoSize = false;
    // Loads a BMP or a JPEG (by the file's content) into Picture.
    void LoadFromFile(const std::string& path);
    Canvas& GetCanvas();
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
};

// A surface the screen draws on; what is drawn stays until drawn over. Its paint event runs when
// its form is shown or repainted and when the paint box is invalidated.
class PaintBox : public Control {
  public:
    explicit PaintBox(Control* parent);
    std::function<void()> OnPaint;
    Canvas& GetCanvas();
    Bitmap& Surface() { return surface_; }
    void Invalidate() override { paintPending_ = true; }
    void PaintPending() override;
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
    bool PaintsOpaque() const override { return !surface_.Transparent; }

  private:
    void Sync();
    Bitmap surface_;
    bool paintPending_ = true;
    bool filled_ = false;
};

class ProgressBar : public Control {
  public:
    using Control::Control;
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int Step = 10;
    void StepIt();
    void StepBy(int n);
    bool IsWindowed() const override { return true; }
    void Paint(Canvas& c, const Rect& r) override;
    void Look(LookRecord& record) const override;
};

}  // namespace platform
