/*
 * Keeps a form's geometry, its showing and closing, its focus and keys, and its painting in two
 * stages. First PaintPending brings the form's own surface up to date and lets the visible
 * controls do their pending work; then Compose puts that surface on the screen and paints the
 * controls over it, within one given area. A form's position is in screen coordinates and its
 * children's are relative to its client area; ClientOrigin links the two. The flag paintPending_
 * is the request for a new surface painting: invalidating, growing and hiding set it, and only
 * PaintPending clears it.
 */
#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/PixelCopy.h"
#include "platform/Screen.h"

namespace platform {

namespace {
constexpr int kFrame = 3;
constexpr int kCaption = 20;

bool Bordered(BorderStyle b) {
    return b != BorderStyle::None;
}

// Walks depth first in child order, so the order of Children() is the order Tab follows. A hidden
// or disabled control takes everything inside it out of the list.
void CollectFocusable(Control* c, std::vector<Control*>& out) {
    for (Control* child : c->Children()) {
        if (!child->Visible || !child->Enabled) continue;
        if (child->CanFocus()) out.push_back(child);
        CollectFocusable(child, out);
    }
}

// The first match in child order wins, so of two default buttons the earlier one is pressed.
Button* FindButton(Control* c, bool wantDefault) {
    for (Control* child : c->Children()) {
        if (!child->Showing() || !child->EffectivelyEnabled()) continue;
        if (auto* b = dynamic_cast<Button*>(child)) {
            if (wantDefault ? b->Default : b->Cancel) return b;
        }
        if (Button* found = FindButton(child, wantDefault)) return found;
    }
    return nullptr;
}
}  // namespace

Form::Form() : Control(nullptr) {
    // A form must start hidden: Show would only raise a visible one, and ShowModal refuses it.
    Color = clBtnFace;
    Visible = false;
    App().Register(this);
}

Form::~Form() {
    App().Unregister(this);
}

// With a border, a client area of 640 by 480 gives an outer size of 646 by 506 (two frames of 3,
// and the caption's 20 in height). The border style in force at the call counts, so set it first.
void Form::SetClientSize(int w, int h) {
    int extraW = Bordered(BorderStyle) ? 2 * kFrame : 0;
    int extraH = Bordered(BorderStyle) ? 2 * kFrame + kCaption : 0;
    Width = w + extraW;
    Height = h + extraH;
}

int Form::ClientWidth() const {
    // A form narrower than its frame has a client width of 0, not a negative one.
    return std::max(0, Width - (Bordered(BorderStyle) ? 2 * kFrame : 0));
}
int Form::ClientHeight() const {
    return std::max(0, Height - (Bordered(BorderStyle) ? 2 * kFrame + kCaption : 0));
}
Point Form::ClientOrigin() const {
    if (!Bordered(BorderStyle)) return {Left, Top};
    return {Left + kFrame, Top + kFrame + kCaption};
}

void Form::SyncSurface() {
    if (surface_.Width() != ClientWidth() || surface_.Height() != ClientHeight()) {
        // Compared before SetSize changes the old size. Growing uncovers pixels that OnPaint has
        // never drawn; shrinking alone asks for no repaint.
        bool grew = ClientWidth() > surface_.Width() || ClientHeight() > surface_.Height();
        surface_.SetSize(ClientWidth(), ClientHeight());
        if (grew) paintPending_ = true;
    }
}

Canvas& Form::GetCanvas() {
    SyncSurface();
    return surface_.GetCanvas();
}

namespace {
void InvalidateTree(Control* c) {
    for (Control* child : c->Children()) {
        // Invalidate is virtual: grids and paint boxes set flags of their own here, which their
        // PaintPending reads later.
        child->Invalidate();
        InvalidateTree(child);
    }
}
}  // namespace

// Repainting a form repaints everything on it, paint boxes and grids included.
void Form::Invalidate() {
    paintPending_ = true;
    InvalidateTree(this);
}

void Form::PrepareToShow() {
    if (WindowState == WindowState::Maximized) {
        Left = 0;
        Top = 0;
        Width = Screen::Width;
        Height = Screen::Height;
    } else if (Position == FormPosition::ScreenCenter) {
        Left = (Screen::Width - Width) / 2;
        Top = (Screen::Height - Height) / 2;
    }
    // Comes after the geometry is settled, so the surface is made at its final size.
    SyncSurface();
    Invalidate();
}

void Form::FocusFirst() {
    // A focus chosen earlier, for instance by OnShow, is kept as long as that control can still
    // take it.
    if (ActiveControl && ActiveControl->Showing() && ActiveControl->EffectivelyEnabled()) return;
    std::vector<Control*> f;
    CollectFocusable(this, f);
    SetFocus(f.empty() ? nullptr : f.front());
}

void Form::Show() {
    if (Visible) {
        App().BringFormToFront(this);
        App().Activate(this, false);
        return;
    }
    PrepareToShow();
    // Runs before Visible is set and before the focus is chosen, so the handler can still enable,
    // hide or focus controls and FocusFirst respects the result.
    if (OnShow) App().Guard(OnShow);
    Visible = true;
    FocusFirst();
    App().FormShown(this);
}

// A hidden form gives its surface back: showing it again paints it whole on a new one, so nothing drawn
// on the old one could have shown again, and the game's many full-screen forms cost only while shown.
void Form::Hide() {
    if (!Visible) return;
    // Cleared before OnHide, so a Hide called from the handler returns at once.
    Visible = false;
    if (OnHide) App().Guard(OnHide);
    App().FormHidden(this);
    // OnHide may have shown the form again; its new surface must then stay.
    if (!Visible) {
        surface_.SetSize(0, 0);
        paintPending_ = true;
    }
}

void Form::Close() {
    if (modal_) {
        // The modal loop runs the close events when it sees the result.
        if (ModalResult == mrNone) ModalResult = mrCancel;
        return;
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    // OnClose may change the action: None keeps the form open, anything else hides it. For the
    // main form, anything else also ends the application.
    CloseAction action = this == App().MainForm() ? CloseAction::Free : CloseAction::Hide;
    if (OnClose) OnClose(action);
    if (action == CloseAction::None) return;
    Hide();
    if (this == App().MainForm()) App().Terminate();
}

int Form::ShowModal() {
    if (Visible)
        throw PlatformError("cannot show the form \"" + Caption + "\" modally: it is already showing");
    return App().RunModal(this);
}

bool Form::Active() const {
    return App().ActiveForm() == this;
}

void Form::SetFocus(Control* c) {
    if (ActiveControl == c) return;
    Control* old = ActiveControl;
    // Set before either notification, so a control that reads ActiveControl in FocusChanged sees
    // the new focus.
    ActiveControl = c;
    if (old) old->FocusChanged(false);
    if (c) c->FocusChanged(true);
}

void Form::PaintPending() {
    SyncSurface();
    if (paintPending_) {
        // Cleared before OnPaint, so an Invalidate made by the handler holds for the next pass.
        paintPending_ = false;
        surface_.GetCanvas().ResetClipRect();
        surface_.Fill(EffectiveColor());
        if (OnPaint) App().Guard(OnPaint);
    }
    std::vector<Control*> stack(Children().begin(), Children().end());
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        // A hidden control is skipped with all it contains, and its pending work waits until it is
        // visible.
        if (!c->Visible) continue;
        c->PaintPending();
        stack.insert(stack.end(), c->Children().begin(), c->Children().end());
    }
}

namespace {

void WalkPainted(Control* parent, Point origin, const Rect& clip,
                 const std::function<void(Control&, const Rect&, const Rect&)>& visit) {
    // Windowless controls go first, so windowed siblings cover them whatever the child order.
    std::vector<Control*> order;
    for (Control* ch : parent->Children())
        if (!ch->IsWindowed()) order.push_back(ch);
    for (Control* ch : parent->Children())
        if (ch->IsWindowed()) order.push_back(ch);
    for (Control* child : order) {
        if (!child->Visible) continue;
        Rect r = Bounds(origin.X + child->Left, origin.Y + child->Top, child->Width, child->Height);
        // PaintBounds may reach beyond the control's box, as a long label caption does, so it and
        // not r decides whether there is anything to paint.
        Rect cl = child->PaintBounds().Offset(origin.X, origin.Y).Intersect(clip);
        if (cl.Empty()) continue;
        visit(*child, r, cl);
        Rect cr = child->ClientRect().Offset(r.Left, r.Top);
        // Children are cut to the box and client area of their parent, even where the parent
        // itself paints beyond its box.
        WalkPainted(child, {cr.Left, cr.Top}, cl.Intersect(r).Intersect(cr), visit);
    }
}

// The form's surface at (x, y), except where opaque controls will be painted over it anyway: a
// battle screen's map box alone covers most of the screen.
void DrawSurfaceAround(Canvas& screen, int x, int y, const Bitmap& surface, const std::vector<Rect>& holes) {
    Bitmap& target = screen.Target();
    const Rect dst = Bounds(x, y, surface.Width(), surface.Height()).Intersect(screen.ClipRect());
    if (dst.Empty()) return;
    std::vector<std::pair<int, int>> skip;
    // The holes a row crosses change only where a hole begins or ends: the list holds for a band of rows.
    int bandEnd = dst.Top;
    for (int ty = dst.Top; ty < dst.Bottom; ++ty) {
        // For rows 0 to 100 and one hole over rows 20 to 60, the list is built at row 0 (empty,
        // good until 20), at 20 (one span, until 60) and at 60 (empty, until 100).
        if (ty >= bandEnd) {
            skip.clear();
            bandEnd = dst.Bottom;
            for (const Rect& h : holes) {
                if (ty >= h.Top && ty < h.Bottom) {
                    skip.push_back({h.Left, h.Right});
                    bandEnd = std::min(bandEnd, h.Bottom);
                } else if (h.Top > ty) {
                    bandEnd = std::min(bandEnd, h.Top);
                }
            }
            // The copy below moves only rightwards, so the spans must come in order of their left
            // edges.
            std::sort(skip.begin(), skip.end());
        }
        const std::uint32_t* src = surface.ScanLine(ty - y);
        std::uint32_t* row = target.ScanLine(ty);
        int from = dst.Left;
        // With a row from 0 to 100 and spans 10-30 and 20-50, this copies 0-10, moves on to 30 and
        // then 50, and the tail copies 50-100. Overlapping spans thus need no merging.
        for (const auto& [a, b] : skip) {
            if (a > from) detail::CopyPixels(row + from, src + (from - x), std::min(a, dst.Right) - from);
            from = std::max(from, b);
            if (from >= dst.Right) break;
        }
        if (from < dst.Right) detail::CopyPixels(row + from, src + (from - x), dst.Right - from);
    }
    target.Touch();
}

}  // namespace

void Form::ForEachPainted(const Rect& area,
                          const std::function<void(Control&, const Rect&, const Rect&)>& visit) {
    Point o = ClientOrigin();
    Rect client = Bounds(o.X, o.Y, ClientWidth(), ClientHeight());
    WalkPainted(this, o, client.Intersect({0, 0, Screen::Width, Screen::Height}).Intersect(area), visit);
}

void Form::Look(LookRecord& record) const {
    record << Left << Top << Width << Height << BorderStyle;
    record.Surface(surface_, ClientOrigin());
    // Caption and activity show only in the frame, so without a border they do not count as a
    // change of look.
    if (Bordered(BorderStyle)) record << Caption << Active();
}

void Form::Compose(Canvas& screen, const Rect& area) {
    Rect outer = Bounds(Left, Top, Width, Height);
    screen.SetClipRect(area);
    if (Bordered(BorderStyle)) {
        screen.Restore({});
        screen.Brush.Color = clBtnFace;
        screen.FillRect(outer);
        screen.Pen.Color = clGray;
        screen.Brush.Style = BrushStyle::Clear;
        screen.Rectangle(outer);
        screen.Brush.Style = BrushStyle::Solid;
        screen.Brush.Color = Active() ? clNavy : clGray;
        const Rect caption{outer.Left + kFrame, outer.Top + kFrame, outer.Right - kFrame,
                           outer.Top + kFrame + kCaption};
        screen.FillRect(caption);
        // Keeps a long caption from running over the frame's right edge.
        screen.SetClipRect(caption.Intersect(area));
        screen.Font.Name = "Arial";
        screen.Font.Size = 9;
        screen.Font.Bold = true;
        screen.Font.Color = clWhite;
        screen.Brush.Style = BrushStyle::Clear;
        if (!caption.Intersect(area).Empty())
            screen.TextOut(outer.Left + kFrame + 4,
                           outer.Top + kFrame + (kCaption - screen.TextHeight("X")) / 2, Caption);
        screen.SetClipRect(area);
    }
    Point o = ClientOrigin();
    Rect client = Bounds(o.X, o.Y, ClientWidth(), ClientHeight());
    std::vector<Rect> covered;
    // Only direct children make holes, and only under an opaque surface; a transparent one goes
    // through Draw whole.
    if (!surface_.Transparent)
        for (Control* ch : Children())
            if (ch->Visible && ch->PaintsOpaque()) {
                const Rect r = ch->PaintBounds().Offset(o.X, o.Y).Intersect(client).Intersect(area);
                if (!r.Empty()) covered.push_back(r);
            }
    if (covered.empty())
        screen.Draw(o.X, o.Y, surface_);
    else
        DrawSurfaceAround(screen, o.X, o.Y, surface_, covered);
    static const Canvas::State defaults{};
    ForEachPainted(area, [&screen](Control& child, const Rect& r, const Rect& cl) {
        screen.SetClipRect(cl);
        // Each control starts from the same canvas state, so no pen, brush or font leaks from one
        // to the next.
        screen.Restore(defaults);
        child.Paint(screen, r);
    });
    screen.ResetClipRect();
}

// A key set to 0 has been consumed, and each later step tests for that. With KeyPreview the form's
// handler comes before the focused control, otherwise after it.
void Form::KeyDown(Key& key, ShiftState s) {
    if (KeyPreview && OnKeyDown) OnKeyDown(key, s);
    if (key && ActiveControl && ActiveControl->Showing()) ActiveControl->KeyDown(key, s);
    // A key the focused control leaves alone reaches the form's handler too.
    if (key && !KeyPreview && OnKeyDown) OnKeyDown(key, s);
    if (!key) return;
    // Alt+F4 (Alt alone) closes the form, unless its handler already did.
    if (key == keys::F4 && s.Alt && !s.Ctrl && !s.Shift) {
        key = 0;
        if (Visible) Close();
        return;
    }
    // Return on a focused button must not press the default one: with Cancel focused it would
    // click OK.
    bool onButton = dynamic_cast<Button*>(ActiveControl) != nullptr;
    if (key == keys::Return && !onButton) {
        if (Button* b = FindButton(this, true)) {
            key = 0;
            b->Click();
        }
    } else if (key == keys::Escape) {
        if (Button* b = FindButton(this, false)) {
            key = 0;
            b->Click();
        }
    } else if (key == keys::Tab) {
        std::vector<Control*> f;
        CollectFocusable(this, f);
        if (!f.empty()) {
            auto it = std::find(f.begin(), f.end(), ActiveControl);
            // Shift adds the size less one instead of subtracting, which keeps the unsigned index
            // from wrapping: among 4 controls, going back from 0 gives 3 % 4 = 3, and forward from
            // 3 gives 4 % 4 = 0. With no focus in the list, Tab goes to the first.
            std::size_t i =
                it == f.end() ? 0 : (std::size_t(it - f.begin()) + (s.Shift ? f.size() - 1 : 1)) % f.size();
            SetFocus(f[i]);
        }
    }
}

void Form::KeyPress(char& ch) {
    if (KeyPreview && OnKeyPress) OnKeyPress(ch);
    if (ch && ActiveControl && ActiveControl->Showing()) ActiveControl->KeyPress(ch);
    // Unlike KeyDown, a character the focused control leaves alone does not come here; without
    // KeyPreview the handler gets it only when no showing control has the focus.
    if (ch && !KeyPreview && (!ActiveControl || !ActiveControl->Showing()) && OnKeyPress) OnKeyPress(ch);
}

void Form::KeyUp(Key& key, ShiftState s) {
    // Key releases are not passed on to the focused control; without KeyPreview, having one keeps
    // them from the handler too.
    if (OnKeyUp && (KeyPreview || !ActiveControl)) OnKeyUp(key, s);
}

}  // namespace platform
