// The base of every control and of forms: geometry, visibility, colour, font, hint, cursor,
// mouse events, and the tree of children that a form lays out in its constructor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Input.h"
#include "platform/Look.h"
#include "platform/Types.h"

namespace platform {

class Form;

// A colour that means "the parent's": the default of every control's Color.
inline constexpr Colour clDefault = 0x20000000;

enum class Alignment { Left, Right, Center };

class Control {
  public:
    explicit Control(Control* parent);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Position relative to the parent's client area, and size.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    void SetBounds(int left, int top, int width, int height);
    Rect BoundsRect() const { return Bounds(Left, Top, Width, Height); }

    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    std::string Hint;  // the text before a '|' shows as the tooltip
    bool ShowHint = false;
    platform::Cursor Cursor = Cursor::Default;
    // clDefault: the parent's colour.
    Colour Color = clDefault;
    // A font left as constructed (equal to Font{}) is the parent's font; a changed one is the
    // control's own, as the form designer stored fonts that differ from the form's.
    platform::Font Font;

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
    std::function<void(ShiftState, int x, int y)> OnMouseMove;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Visible, and every parent up to a visible form.
    bool Showing() const;
    // Enabled, and every parent enabled.
    bool EffectivelyEnabled() const;
    void BringToFront();
    void SendToBack();
    // Asks for the control to be painted again before the next frame (paint boxes, grids and
    // forms run their paint events then).
    virtual void Invalidate();
    // Paints again now: the paint events run before this returns (when the control shows), so
    // what the handler draws next lies on top, as on the desktop.
    void Repaint();
    void Refresh() { Repaint(); }
    // Gives this control the keyboard focus on its form.
    void SetFocus();

    Control* Parent() const { return parent_; }
    Form* GetForm();
    const std::vector<Control*>& Children() const { return children_; }

    Colour EffectiveColor() const;
    platform::Font EffectiveFont() const;

    // From this control's client coordinates to the logical screen, and back.
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    // The client area's top-left corner on the screen.
    Point ScreenOrigin() const;

    // ---- for the platform: painting and input ----
    virtual bool IsWindowed() const { return false; }
    virtual bool CanFocus() const { return false; }
    virtual bool IsForm() const { return false; }
    // Where the control may paint, relative to its parent (a label's long caption goes beyond it).
    virtual Rect PaintBounds() const { return BoundsRect(); }
    // True when Paint covers the whole of PaintBounds with opaque pixels: what lies under the control
    // need not be drawn first.
    virtual bool PaintsOpaque() const { return false; }
    // Where children lie inside the control (a page control keeps its tabs above).
    virtual Rect ClientRect() const { return {0, 0, Width, Height}; }
    // Paints the control at its screen rectangle; the canvas is clipped to what may show.
    virtual void Paint(Canvas& canvas, const Rect& screenRect);
    // Writes into the record what the control's picture depends on besides its place, colour, font,
    // enabled and focus state (its text, its state, the pictures it shows), so that an unchanged control
    // is not composed again. A class that paints in its own way writes its own record, or marks it as
    // changing and is composed in every frame, as a control of this base that draws is.
    virtual void Look(LookRecord& record) const;
    // Runs paint events that are due (before the screen is composed).
    virtual void PaintPending() {}
    virtual void MouseDown(MouseButton b, ShiftState s, int x, int y);
    virtual void MouseMove(ShiftState s, int x, int y);
    virtual void MouseUp(MouseButton b, ShiftState s, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void KeyDown(Key& key, ShiftState s);
    virtual void KeyPress(char& ch);
    // The mouse wheel turned over the control (notches away from the player); false when the control
    // does not scroll, and its parent is asked.
    virtual bool MouseWheel(int /*notches*/) { return false; }
    virtual void FocusChanged(bool /*focused*/) {}
    // The deepest visible child under a point of this control's client area, or this control.
    virtual Control* ControlAt(int x, int y);
    bool Focused() const;

  protected:
    // Paint order: the drawn controls first, then the windowed ones, each in creation order.
    std::vector<Control*> PaintOrder() const;
    void DrawText(Canvas& c, const Rect& r, const std::string& text, Alignment a, bool vcenter,
                  bool wrap) const;

  private:
    Control* parent_;
    std::vector<Control*> children_;
    // Set when a paint reached this base's Paint, which draws nothing.
    bool drawsNothing_ = false;
};

// Lines of text, for list boxes and memos.
class Strings {
  public:
    int Count() const { return int(items_.size()); }
    const std::string& operator[](int i) const;
    void Add(const std::string& s) { items_.push_back(s); }
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear() { items_.clear(); }
    int IndexOf(const std::string& s) const;
    // Reads a text file (found whatever its case), one line per item; the bytes stay in code page 1250.
    // Only a plain file of at most `limit` bytes is read; anything else raises a PlatformError.
    void LoadFromFile(const std::string& path, std::size_t limit);
    std::string Text() const;
    void SetText(const std::string& text);
    const std::vector<std::string>& Items() const { return items_; }

  private:
    std::vector<std::string> items_;
};

}  // namespace platform
