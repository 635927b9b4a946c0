/*
 * Keeps controls in a tree of plain pointers and answers questions about them by walking it.
 * Visibility, enabled state, colour, font and screen position are resolved upwards through the
 * parents; painting order and the search for the control under the mouse go down through the
 * children. The order of the child list is the stacking order, so raising or lowering a control
 * just moves it in that list. The default event methods pass on to the handlers a form has set.
 * Strings, the line list, shares its line splitting with DrawText.
 */
#include "platform/Control.h"

#include <algorithm>
#include <fstream>

#include "common/whole_file.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Form.h"

namespace platform {

Control::Control(Control* parent) : parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

// Children are cut loose, not deleted: the tree owns nothing. Without clearing their parent
// pointer, a child destroyed later would erase itself from a list that is gone.
Control::~Control() {
    Application::Instance().ControlGone(this);
    for (Control* c : children_)
        c->parent_ = nullptr;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Control::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

// A chain that ends without reaching a form counts as not showing, even if every control in it is
// visible.
bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->Visible) return false;
        if (c->IsForm()) return true;
    }
    return false;
}

bool Control::EffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Enabled) return false;
    return true;
}

void Control::BringToFront() {
    if (IsForm()) {
        Application::Instance().BringFormToFront(static_cast<Form*>(this));
        return;
    }
    // The last in the list is painted last and hit first, but only within its group: PaintOrder
    // still puts every windowed sibling above the others.
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
}

void Control::SendToBack() {
    if (!parent_ || IsForm()) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.insert(v.begin(), this);
}

void Control::Invalidate() {}

void Control::Repaint() {
    // Invalidate comes first so that an override can mark its paint event as due before
    // PaintPending is called below.
    Invalidate();
    if (!Showing()) return;
    std::vector<Control*> stack{this};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        if (!c->Visible) continue;
        c->PaintPending();
        // Repainting a form runs only its own paint event; for other controls the whole visible
        // subtree follows. A hidden control takes its children out with it.
        if (c != this || !IsForm()) stack.insert(stack.end(), c->children_.begin(), c->children_.end());
    }
}

void Control::SetFocus() {
    if (Form* f = GetForm()) f->SetFocus(this);
}

Form* Control::GetForm() {
    for (Control* c = this; c; c = c->parent_)
        if (c->IsForm()) return static_cast<Form*>(c);
    return nullptr;
}

Colour Control::EffectiveColor() const {
    for (const Control* c = this; c; c = c->parent_)
        if (c->Color != clDefault) return c->Color;
    return clBtnFace;
}

// Inheritance is decided by value: a font set explicitly to the same values as Font{} still counts
// as untouched, and the parent's is used.
Font Control::EffectiveFont() const {
    static const platform::Font untouched{};
    for (const Control* c = this; c; c = c->parent_)
        if (!(c->Font == untouched)) return c->Font;
    return untouched;
}

Point Control::ScreenOrigin() const {
    if (IsForm()) return static_cast<const Form*>(this)->ClientOrigin();
    if (!parent_) return {Left, Top};
    // Left and Top count from the parent's client area, which may itself be inset. With the parent
    // at (100, 50), its client area starting at (0, 20) and this control at (5, 7), the result is
    // (105, 77).
    Point p = parent_->ScreenOrigin();
    Rect cr = parent_->ClientRect();
    return {p.X + cr.Left + Left, p.Y + cr.Top + Top};
}

Point Control::ClientToScreen(Point p) const {
    Point o = ScreenOrigin();
    return {o.X + p.X, o.Y + p.Y};
}

Point Control::ScreenToClient(Point p) const {
    Point o = ScreenOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

std::vector<Control*> Control::PaintOrder() const {
    std::vector<Control*> order;
    for (Control* c : children_)
        if (!c->IsWindowed()) order.push_back(c);
    for (Control* c : children_)
        if (c->IsWindowed()) order.push_back(c);
    return order;
}

Control* Control::ControlAt(int x, int y) {
    Rect cr = ClientRect();
    std::vector<Control*> order = PaintOrder();
    // Walks the paint order backwards, so the topmost child wins. The search then stays in that
    // child, with the point moved into its coordinates. Disabled controls are found too; only
    // hidden ones are passed over.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible) continue;
        int lx = x - cr.Left, ly = y - cr.Top;
        if (c->BoundsRect().Contains(lx, ly)) return c->ControlAt(lx - c->Left, ly - c->Top);
    }
    return this;
}

bool Control::Focused() const {
    // The cast is needed only because GetForm is not const; nothing is changed through it.
    const Form* f = const_cast<Control*>(this)->GetForm();
    return f && f->ActiveControl == this && f->Active();
}

// An override that does not call this leaves the flag false, and the base Look then keeps marking
// the control as changing.
void Control::Paint(Canvas&, const Rect&) {
    drawsNothing_ = true;
}

// Until it has been painted once, a control is not known to draw nothing.
void Control::Look(LookRecord& record) const {
    if (!drawsNothing_) record.Changing();
}

void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    // Calling an empty std::function throws, so each handler is tested first.
    if (OnMouseDown) OnMouseDown(b, s, x, y);
}
void Control::MouseMove(ShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(s, x, y);
}
void Control::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(b, s, x, y);
}
void Control::Click() {
    if (OnClick) OnClick();
}
void Control::DblClick() {
    if (OnDblClick) OnDblClick();
}
void Control::KeyDown(Key&, ShiftState) {}
void Control::KeyPress(char&) {}

namespace {

// CR, LF and CR LF each end one line. What follows the last break is always added, so "a\r\nb\n"
// gives "a", "b" and an empty line, and empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(cur);
            cur.clear();
        } else if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

void Control::DrawText(Canvas& c, const Rect& r, const std::string& text, Alignment a, bool vcenter,
                       bool wrap) const {
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(text)) {
        if (!wrap || c.TextWidth(line) <= r.Width()) {
            lines.push_back(line);
            continue;
        }
        std::string cur;
        std::size_t i = 0;
        while (i < line.size()) {
            std::size_t j = line.find(' ', i);
            std::string word = line.substr(i, j == std::string::npos ? std::string::npos : j - i);
            std::string trial = cur.empty() ? word : cur + " " + word;
            // A word is moved to a new line only if the current one has something in it, so a word
            // wider than r stands alone and runs over the edge instead of being split.
            if (!cur.empty() && c.TextWidth(trial) > r.Width()) {
                lines.push_back(cur);
                cur = word;
            } else {
                cur = trial;
            }
            if (j == std::string::npos) break;
            i = j + 1;
        }
        lines.push_back(cur);
    }
    int lh = c.TextHeight("Xg");
    int total = lh * int(lines.size());
    // Text taller than r starts above it: 30 pixels of lines in a height of 20 begin 5 above
    // r.Top. The cutting is left to the canvas's clip.
    int y = vcenter ? r.Top + (r.Height() - total) / 2 : r.Top;
    for (const std::string& line : lines) {
        int w = c.TextWidth(line);
        int x = r.Left;
        if (a == Alignment::Center) x = r.Left + (r.Width() - w) / 2;
        if (a == Alignment::Right) x = r.Right - w;
        c.TextOut(x, y, line);
        y += lh;
    }
}

// ---- Strings ----

const std::string& Strings::operator[](int i) const {
    if (i < 0 || i >= Count())
        throw PlatformError("list index " + std::to_string(i) + " out of range 0.." +
                            std::to_string(Count() - 1));
    return items_[std::size_t(i)];
}

void Strings::Insert(int index, const std::string& s) {
    // An index equal to Count() is allowed here and appends; Delete refuses it.
    if (index < 0 || index > Count())
        throw PlatformError("list index " + std::to_string(index) + " out of range");
    items_.insert(items_.begin() + index, s);
}

void Strings::Delete(int index) {
    if (index < 0 || index >= Count())
        throw PlatformError("list index " + std::to_string(index) + " out of range");
    items_.erase(items_.begin() + index);
}

int Strings::IndexOf(const std::string& s) const {
    auto it = std::find(items_.begin(), items_.end(), s);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void Strings::LoadFromFile(const std::string& path, std::size_t limit) {
    auto found = FindFile(path);
    if (!found) throw PlatformError("cannot open text " + path + ": no such file");
    try {
        // The file is read completely before the items are replaced, so a failed read leaves the
        // old lines in place.
        SetText(files::ReadWholeFile(*found, limit));
    } catch (const files::WholeFileError& e) {
        throw PlatformError("cannot open text " + *found + ": " + e.Problem());
    }
}

std::string Strings::Text() const {
    std::string out;
    for (const std::string& s : items_)
        out += s + "\r\n";
    return out;
}

void Strings::SetText(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    // Drops the empty piece after a final line break. Text() ends every line with a break, so its
    // output comes back as the same items, provided none of them holds a break itself.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    items_ = std::move(lines);
}

}  // namespace platform
