/*
 * Draws the standard controls in a bevelled grey desktop style and turns mouse, wheel and key
 * input into changes of their state. Paint methods receive a canvas and the rectangle the control
 * occupies on it, and build on a few shared helpers for edges, fills and centred text. Look
 * methods write the fields that decide a control's appearance into a LookRecord. Key handlers set
 * the key to zero once they have used it, and several input methods update their own state before
 * handing on to Control. DrawGrid and PaintBox keep a surface of their own, which PaintPending
 * brings up to date and Paint copies out.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <fstream>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Form.h"

namespace platform {

namespace {

constexpr Colour kHighlight = clWhite;
constexpr Colour kShadow = clGray;
constexpr Colour kDarkShadow = 0x404040;
constexpr Colour kDisabledText = clGray;
constexpr Colour kSelection = clNavy;

// Draws a one-pixel frame just inside r as four filled strips. Right and Bottom are exclusive,
// hence the - 1. The second colour is laid last and so owns the top-right and bottom-left corner
// pixels. The brush is left solid, so a caller that writes text next has to set it to Clear.
void Edge(Canvas& c, const Rect& r, Colour topLeft, Colour bottomRight) {
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = topLeft;
    c.FillRect({r.Left, r.Top, r.Right, r.Top + 1});
    c.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
    c.Brush.Color = bottomRight;
    c.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    c.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
}

// Two nested frames, light at the top left and dark at the bottom right, make a bevel two pixels
// thick; content has to be inset by 2 to stay clear of it.
void Raised(Canvas& c, const Rect& r) {
    Edge(c, r, kHighlight, kDarkShadow);
    Edge(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clBtnFace, kShadow);
}

// The same two-pixel bevel with the dark colours at the top left, so that the area reads as
// pressed in.
void Sunken(Canvas& c, const Rect& r) {
    Edge(c, r, kShadow, kHighlight);
    Edge(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, kDarkShadow, clBtnFace);
}

void Fill(Canvas& c, const Rect& r, Colour colour) {
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = colour;
    c.FillRect(r);
}

// Text centred in r, grey with a light shadow when disabled.
void CentredText(Canvas& c, const Rect& r, const std::string& text, bool enabled, int dx = 0, int dy = 0) {
    // A clear brush keeps the text from painting a background over the face already drawn.
    c.Brush.Style = BrushStyle::Clear;
    // Half the spare width goes on each side: 40 pixels of text in a rectangle 100 wide starts 30
    // in from r.Left. dx and dy then move it, which the buttons use to shift a pressed caption.
    int x = r.Left + (r.Width() - c.TextWidth(text)) / 2 + dx;
    int y = r.Top + (r.Height() - c.TextHeight(text)) / 2 + dy;
    if (!enabled) {
        // The white copy goes first, one pixel down and right, so that the grey text covers it and
        // leaves just a light rim. The font colour is put back for whatever the caller draws next.
        Colour saved = c.Font.Color;
        c.Font.Color = clWhite;
        c.TextOut(x + 1, y + 1, text);
        c.Font.Color = kDisabledText;
        c.TextOut(x, y, text);
        c.Font.Color = saved;
        return;
    }
    c.TextOut(x, y, text);
}

}  // namespace

// ---- Label ----

Rect Label::PaintBounds() const {
    // Gives the area the caption really needs, which can be larger than the control. Wrapped text
    // is laid out within the control's width, so its own bounds are returned. Otherwise the widest
    // line is measured and the rectangle grows on the side the text runs out of.
    if (WordWrap || Caption.empty()) return BoundsRect();
    platform::Font f = EffectiveFont();
    int w = 0;
    std::size_t start = 0;
    // The test is <= so that the empty piece after a final newline is visited too: for "a\n" start
    // reaches 2, the length, where find and substr are still valid and the loop ends on npos.
    while (start <= Caption.size()) {
        std::size_t end = Caption.find('\n', start);
        w = std::max(
            w, MeasureTextWidth(f, Caption.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int h = MeasureTextHeight(f);
    Rect b = BoundsRect();
    if (w <= b.Width() && h <= b.Height()) return b;
    int extra = std::max(0, w - b.Width());
    // Left-aligned text overflows to the right and right-aligned text to the left, so the anchored
    // edge stays put.
    if (Alignment == Alignment::Left) b.Right += extra;
    if (Alignment == Alignment::Right) b.Left -= extra;
    if (Alignment == Alignment::Center) {
        // The + 1 makes up for the halving of an odd number: an extra of 5 adds 3 on each side,
        // which covers it.
        b.Left -= extra / 2 + 1;
        b.Right += extra / 2 + 1;
    }
    b.Bottom = std::max(b.Bottom, b.Top + h);
    return b;
}

void Label::Paint(Canvas& c, const Rect& r0) {
    Rect r = r0;
    // An auto-sized label takes its size from the text while it is painted, and writes it back to
    // Left, Width and Height. The aligned edge stays in place: with Left 10, Width 100 and text 60
    // wide, the new left is 10, 50 for right alignment and 40 less 10, that is 30, for centred.
    if (AutoSize && !WordWrap) {
        platform::Font f = EffectiveFont();
        int w = MeasureTextWidth(f, Caption), h = MeasureTextHeight(f);
        int left = Alignment == Alignment::Left    ? Left
                   : Alignment == Alignment::Right ? Left + Width - w
                                                   : Left + (Width - w) / 2;
        // r0 is in canvas coordinates and Left is not, so only the difference between the new and
        // old left is applied. This has to come before Left is overwritten.
        r = Bounds(r0.Left + (left - Left), r0.Top, w, h);
        Left = left;
        Width = w;
        Height = h;
    }
    c.Font = EffectiveFont();
    // As on the desktop, only a label's own state greys it: the labels of a disabled page or panel
    // still read in their colours.
    if (!Enabled) c.Font.Color = kDisabledText;
    if (!Transparent) Fill(c, r, EffectiveColor());
    c.Brush.Style = BrushStyle::Clear;
    Rect box = r;
    // Just the top of the text box moves; the background above has already been filled over the
    // whole of r. In a label 40 high, centred text 16 high starts 12 down.
    if (Layout != TextLayout::Top) {
        int h = c.TextHeight(Caption);
        int top = Layout == TextLayout::Center ? r.Top + (r.Height() - h) / 2 : r.Bottom - h;
        box = {r.Left, top, r.Right, r.Bottom};
    }
    DrawText(c, box, Caption, Alignment, false, WordWrap);
}

void Label::Look(LookRecord& record) const {
    record << Caption << Alignment << Layout << Transparent << WordWrap << AutoSize;
}

// ---- Button ----

void Button::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, clBtnFace);
    // The button looks pressed only while the pointer is over it. Dragging off with the mouse
    // button held raises it again without clearing pressed_, and dragging back lowers it.
    bool down = pressed_ && App().Hovered() == this;
    if (down) {
        Edge(c, r, kDarkShadow, kDarkShadow);
        Edge(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, kShadow, kShadow);
    } else if (Default || Focused()) {
        // The default or focused button gets an extra dark frame, and its bevel moves one pixel
        // inwards to make room.
        Edge(c, r, kDarkShadow, kDarkShadow);
        Raised(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    } else {
        Raised(c, r);
    }
    c.Font = EffectiveFont();
    CentredText(c, r, Caption, EffectivelyEnabled(), down ? 1 : 0, down ? 1 : 0);
}

void Button::Look(LookRecord& record) const {
    // Whether the pointer is over this button is recorded as well, since together with pressed_ it
    // decides if the face is drawn down.
    record << Caption << Default << pressed_ << (App().Hovered() == this);
}

void Button::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    // Set before the base call, so that whatever runs from there already finds the button pressed.
    if (b == MouseButton::Left) pressed_ = true;
    Control::MouseDown(b, s, x, y);
}

void Button::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    pressed_ = false;
    Control::MouseUp(b, s, x, y);
}

void Button::Click() {
    Form* f = GetForm();
    // The form receives the result before Control::Click() runs, so code run from the click finds
    // it set and can still change it. With mrNone, or when there is no form, nothing is stored.
    if (ModalResult != mrNone && f) f->ModalResult = ModalResult;
    Control::Click();
}

void Button::KeyDown(Key& key, ShiftState) {
    // Both keys act as a click as soon as they go down. Other keys are left as they are, so they
    // do not count as used.
    if (key == keys::Return || key == keys::Space) {
        key = 0;
        Click();
    }
}

// ---- SpeedButton ----

void SpeedButton::Paint(Canvas& c, const Rect& r) {
    // Down is the latched state of a grouped button and shows wherever the pointer is; pressed_
    // shows only while the pointer is over the button.
    bool down = Down || (pressed_ && App().Hovered() == this);
    bool hot = App().Hovered() == this && EffectivelyEnabled();
    // A button that is both flat and transparent skips the fill, so what lies behind it shows
    // through.
    if (!Flat || !Transparent) Fill(c, r, Flat ? EffectiveColor() : clBtnFace);
    if (down)
        Sunken(c, r);
    else if (!Flat)
        Raised(c, r);
    else if (hot)
        Edge(c, r, kHighlight, kShadow);
    int shift = down ? 1 : 0;
    int textLeft = r.Left;
    if (!Glyph.Empty()) {
        // The transparency settings go on a copy, leaving those of Glyph as the owner set them.
        // The bottom-left pixel names the colour that is left out.
        Bitmap g = Glyph;
        g.Transparent = true;
        g.TransparentColor = Glyph.Pixel(0, Glyph.Height() - 1);
        // Without a caption the glyph is centred. With one it sits 4 pixels from the left, and
        // textLeft moves past it so that the caption is centred in the remaining width.
        int gx = Caption.empty() ? r.Left + (r.Width() - g.Width()) / 2 : r.Left + 4;
        int gy = r.Top + (r.Height() - g.Height()) / 2;
        c.Draw(gx + shift, gy + shift, g);
        if (!Caption.empty()) textLeft = gx + g.Width();
    }
    c.Font = EffectiveFont();
    CentredText(c, {textLeft, r.Top, r.Right, r.Bottom}, Caption, EffectivelyEnabled(), shift, shift);
}

void SpeedButton::Look(LookRecord& record) const {
    record << Caption << Glyph << Flat << Down << Transparent << pressed_ << (App().Hovered() == this);
}

void SpeedButton::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left) pressed_ = true;
    Control::MouseDown(b, s, x, y);
}

void SpeedButton::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    pressed_ = false;
    Control::MouseUp(b, s, x, y);
}

void SpeedButton::Click() {
    // Buttons under one parent that share a non-zero GroupIndex act as a radio group: clicking B
    // lowers B and raises its siblings A and C. Clicking the one that is down raises it if
    // AllowAllUp is set, and otherwise leaves it down. Index 0 means a plain button that does not
    // latch. The states are settled before Control::Click(), so code run from there sees the new
    // ones.
    if (GroupIndex != 0) {
        if (Down && AllowAllUp) {
            Down = false;
        } else {
            Down = true;
            if (Parent())
                for (Control* c : Parent()->Children())
                    if (auto* sb = dynamic_cast<SpeedButton*>(c);
                        sb && sb != this && sb->GroupIndex == GroupIndex)
                        sb->Down = false;
        }
    }
    Control::Click();
}

// ---- Edit ----

Edit::Edit(Control* parent) : Control(parent) {
    Color = clWhite;
    Cursor = Cursor::IBeam;
}

void Edit::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
    if (BorderStyleSingle) Sunken(c, r);
    c.Font = EffectiveFont();
    if (!EffectivelyEnabled()) c.Font.Color = kDisabledText;
    c.Brush.Style = BrushStyle::Clear;
    int h = c.TextHeight(Text);
    int y = r.Top + (r.Height() - h) / 2;
    int x = r.Left + (BorderStyleSingle ? 4 : 1);
    // A selection covers the whole text or nothing, so it is drawn as one bar with white text and
    // no caret.
    if (AllSelected() && Focused()) {
        Fill(c, Bounds(x, y, c.TextWidth(Text), h), kSelection);
        // Fill has left the brush solid; it must be clear again or the text would paint its own
        // background.
        c.Brush.Style = BrushStyle::Clear;
        c.Font.Color = clWhite;
        c.TextOut(x, y, Text);
        return;
    }
    c.TextOut(x, y, Text);
    if (Focused() && !ReadOnly) {
        // The caret is placed by measuring the text before it: in "abcd" with the caret at 2 it
        // stands after the width of "ab". A read-only field shows none.
        int cx = x + c.TextWidth(Text.substr(0, std::size_t(CaretPos())));
        Fill(c, {cx, y + 1, cx + 1, y + h - 1}, c.Font.Color);
    }
}

void Edit::Look(LookRecord& record) const {
    record << Text << ReadOnly << BorderStyleSingle << caret_ << selected_;
}

void Edit::FocusChanged(bool focused) {
    // Both gaining and losing the focus put the caret at the end. The whole text becomes selected
    // only on gaining it, with AutoSelect set and some text to select.
    caret_ = int(Text.size());
    selected_ = focused && AutoSelect && !Text.empty();
}

// Typing over a selected text replaces it.
void Edit::TakeSelection() {
    // Empties the text if it is selected and drops the selection in either case. OnChange is not
    // raised here; the callers do that once, after their own edit is complete.
    if (AllSelected()) {
        Text.clear();
        caret_ = 0;
    }
    selected_ = false;
}

void Edit::KeyDown(Key& key, ShiftState s) {
    // The handler goes first and receives the key by reference, so it can replace the key before
    // the field acts on it.
    if (OnKeyDown) OnKeyDown(key, s);
    // A selected text is deleted as a whole with a single OnChange. When the field is read-only
    // the key falls through to the switch, which erases nothing.
    if (key == keys::Delete && AllSelected() && !ReadOnly) {
        TakeSelection();
        if (OnChange) OnChange();
        key = 0;
        return;
    }
    if (key == keys::Left || key == keys::Right || key == keys::Home || key == keys::End) selected_ = false;
    // The length and the caret are read after the handler above has run, because it may have
    // changed the text they refer to.
    int n = int(Text.size());
    caret_ = CaretPos();
    switch (key) {
        case keys::Left:
            caret_ = std::max(0, caret_ - 1);
            break;
        case keys::Right:
            caret_ = std::min(n, caret_ + 1);
            break;
        case keys::Home:
            caret_ = 0;
            break;
        case keys::End:
            caret_ = n;
            break;
        case keys::Delete:
            if (!ReadOnly && caret_ < n) {
                Text.erase(std::size_t(caret_), 1);
                if (OnChange) OnChange();
            }
            break;
        default:
            // A key the field has no use for keeps its value, unlike those handled above, which
            // are zeroed below.
            return;
    }
    key = 0;
}

void Edit::KeyPress(char& ch) {
    if (OnKeyPress) OnKeyPress(ch);
    // The handler can swallow a character by setting it to zero.
    if (!ch || ReadOnly) return;
    caret_ = CaretPos();
    // Through unsigned char the bytes from 128 up compare as large values and are accepted as
    // text; as a signed char they would be negative and fail the test for control characters
    // below.
    auto byte = static_cast<unsigned char>(ch);
    if (byte == 8 && AllSelected()) {
        TakeSelection();
        if (OnChange) OnChange();
        return;
    }
    // Backspace removes the byte before the caret; at position 0 there is nothing to remove and
    // OnChange stays silent.
    if (byte == 8) {
        if (caret_ > 0) {
            Text.erase(std::size_t(caret_ - 1), 1);
            --caret_;
            if (OnChange) OnChange();
        }
        return;
    }
    if (byte < 32 || byte == 127) return;
    // The selection is removed before the length is checked, so that typing over a full field
    // works: with MaxLength 5 and "hello" selected the text is empty by then and the new character
    // fits. A MaxLength of 0 or less sets no limit.
    TakeSelection();
    if (MaxLength > 0 && int(Text.size()) >= MaxLength) return;
    Text.insert(std::size_t(caret_), 1, ch);
    ++caret_;
    if (OnChange) OnChange();
}

// ---- CheckBox ----

void CheckBox::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
    int box = 13;
    // The box is 13 pixels square and centred in the height: in a control 17 high it starts 2
    // down.
    Rect b = Bounds(r.Left, r.Top + (r.Height() - box) / 2, box, box);
    Fill(c, b, clWhite);
    Sunken(c, b);
    if (Checked) {
        c.Pen.Color = clBlack;
        c.Pen.Width = 2;
        c.Polyline({{b.Left + 3, b.Top + 6}, {b.Left + 5, b.Top + 9}, {b.Left + 10, b.Top + 3}});
        // The pen goes back to one pixel for whatever is drawn on this canvas next.
        c.Pen.Width = 1;
    }
    c.Font = EffectiveFont();
    if (!EffectivelyEnabled()) c.Font.Color = kDisabledText;
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(b.Right + 4, r.Top + (r.Height() - c.TextHeight(Caption)) / 2, Caption);
}

void CheckBox::Look(LookRecord& record) const {
    record << Caption << Checked;
}

void CheckBox::Click() {
    // The state flips before the base call, so code run from the click reads the new value.
    Checked = !Checked;
    Control::Click();
}

void CheckBox::KeyDown(Key& key, ShiftState) {
    if (key == keys::Space) {
        key = 0;
        Click();
    }
}

// A notch of the mouse wheel scrolls three lines, as on the desktop.
constexpr int kWheelLines = 3;

// ---- ListBox ----

ListBox::ListBox(Control* parent) : Control(parent) {
    Color = clWhite;
}

int ListBox::RowHeight() const {
    // A positive ItemHeight wins over the font's height. The result is at least 1, which matters
    // because VisibleRows and MouseDown divide by it.
    if (ItemHeight > 0) return ItemHeight;
    return std::max(1, MeasureTextHeight(EffectiveFont()));
}

int ListBox::VisibleRows() const {
    // Counts whole rows between the two-pixel bevels at top and bottom: a height of 100 with rows
    // of 16 gives 96 / 16 = 6. At least 1 is returned so that paging still moves in a very low
    // list.
    return std::max(1, (Height - 4) / RowHeight());
}

void ListBox::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
    Sunken(c, r);
    Rect inner{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    // The clip is narrowed, not replaced, so the limits already set on the canvas still hold. It
    // also cuts off a last row that fits only in part.
    c.SetClipRect(c.ClipRect().Intersect(inner));
    c.Font = EffectiveFont();
    Colour text = c.Font.Color;
    int rh = RowHeight();
    // Items may have been removed since the list was scrolled, so the index is brought back into
    // range here. The inner max keeps the upper limit at 0 for an empty list, as std::clamp needs
    // low <= high.
    TopIndex = std::clamp(TopIndex, 0, std::max(0, Items.Count() - 1));
    for (int i = TopIndex, y = inner.Top; i < Items.Count() && y < inner.Bottom; ++i, y += rh) {
        bool sel = i == ItemIndex;
        if (sel) Fill(c, {inner.Left, y, inner.Right, y + rh}, kSelection);
        c.Font.Color = sel ? clWhite : text;
        c.Brush.Style = BrushStyle::Clear;
        c.TextOut(inner.Left + 2, y, Items[i]);
    }
}

void ListBox::Look(LookRecord& record) const {
    record << ItemIndex << TopIndex << ItemHeight << Items.Count();
    for (const std::string& item : Items.Items())
        record << item;
}

void ListBox::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left) {
        // The reverse of the layout in Paint: with TopIndex 5 and rows of 16, a click at y = 40
        // gives 5 + 38 / 16 = 7. The test y >= 2 is needed because integer division rounds towards
        // zero, and a click on the upper bevel would otherwise count as the first row. A click
        // below the last item keeps the selection.
        int i = TopIndex + (y - 2) / RowHeight();
        if (y >= 2 && i >= 0 && i < Items.Count()) ItemIndex = i;
    }
    Control::MouseDown(b, s, x, y);
}

void ListBox::KeyDown(Key& key, ShiftState) {
    int n = Items.Count();
    if (n == 0) return;
    // ItemIndex may be -1 with nothing selected; Up and Down then both arrive at item 0 through
    // the limits below.
    int i = ItemIndex;
    if (key == keys::Up)
        i = std::max(0, i - 1);
    else if (key == keys::Down)
        i = std::min(n - 1, i + 1);
    else if (key == keys::Home)
        i = 0;
    else if (key == keys::End)
        i = n - 1;
    else if (key == keys::Prior)
        i = std::max(0, i - VisibleRows());
    else if (key == keys::Next)
        i = std::min(n - 1, i + VisibleRows());
    else
        return;
    // A navigation key counts as used even at the end of the list, but the click below follows
    // only a real change of selection.
    key = 0;
    if (i == ItemIndex) return;
    ItemIndex = i;
    // Scrolls just far enough to show the selected row: with 6 visible rows and TopIndex 0, moving
    // to item 6 makes TopIndex 1.
    if (ItemIndex < TopIndex) TopIndex = ItemIndex;
    if (ItemIndex >= TopIndex + VisibleRows()) TopIndex = ItemIndex - VisibleRows() + 1;
    Control::Click();
}

// The wheel moves the view and leaves the selection where it is.
bool ListBox::MouseWheel(int notches) {
    // Positive notches scroll towards the start: one notch takes TopIndex from 10 to 7. The upper
    // limit keeps the last page full, so 20 items with 6 visible stop at 14.
    const int top =
        std::clamp(TopIndex - notches * kWheelLines, 0, std::max(0, Items.Count() - VisibleRows()));
    if (top != TopIndex) TopIndex = top;
    return true;
}

// ---- Memo ----

Memo::Memo(Control* parent) : Control(parent) {
    Color = clWhite;
}

void Memo::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
    if (BorderStyleSingle) Sunken(c, r);
    Rect inner{r.Left + 3, r.Top + 2, r.Right - 3, r.Bottom - 2};
    c.SetClipRect(c.ClipRect().Intersect(inner));
    c.Font = EffectiveFont();
    c.Brush.Style = BrushStyle::Clear;
    // The height comes from a fixed sample with a capital and a descender, so line spacing does
    // not depend on what a line holds.
    int lh = c.TextHeight("Xg");
    int y = inner.Top;
    // TopLine counts entries of Lines, not the wrapped rows on screen. The last entry may be
    // scrolled right up to the top.
    TopLine = std::clamp(TopLine, 0, std::max(0, Lines.Count() - 1));
    for (int i = TopLine; i < Lines.Count() && y < inner.Bottom; ++i) {
        // Each line wrapped on its own; an empty line still takes its height.
        std::string line = Lines[i];
        std::vector<std::string> parts;
        // Words are gathered greedily while the trial still fits: with room for five equal
        // characters, "aa bb cc" becomes "aa bb" and "cc". A word too wide by itself is not
        // broken, because a new row is begun only when cur already holds something; the clip cuts
        // it off.
        if (WordWrap && c.TextWidth(line) > inner.Width()) {
            std::string cur;
            std::size_t p = 0;
            while (p <= line.size()) {
                std::size_t q = line.find(' ', p);
                std::string word = line.substr(p, q == std::string::npos ? std::string::npos : q - p);
                std::string trial = cur.empty() ? word : cur + " " + word;
                if (!cur.empty() && c.TextWidth(trial) > inner.Width()) {
                    parts.push_back(cur);
                    cur = word;
                } else {
                    cur = trial;
                }
                if (q == std::string::npos) break;
                p = q + 1;
            }
            parts.push_back(cur);
        } else {
            parts.push_back(line);
        }
        for (const std::string& part : parts) {
            int w = c.TextWidth(part);
            int x = inner.Left;
            if (Alignment == Alignment::Center) x = inner.Left + (inner.Width() - w) / 2;
            if (Alignment == Alignment::Right) x = inner.Right - w;
            c.TextOut(x, y, part);
            y += lh;
        }
    }
}

void Memo::Look(LookRecord& record) const {
    record << Alignment << WordWrap << BorderStyleSingle << TopLine << Lines.Count();
    for (const std::string& line : Lines.Items())
        record << line;
}

void Memo::KeyDown(Key& key, ShiftState) {
    // The keys scroll the view, as this control draws no caret. A page is a fixed ten lines
    // whatever the height.
    if (key == keys::Up)
        TopLine = std::max(0, TopLine - 1);
    else if (key == keys::Down)
        TopLine = std::min(std::max(0, Lines.Count() - 1), TopLine + 1);
    else if (key == keys::Prior)
        TopLine = std::max(0, TopLine - 10);
    else if (key == keys::Next)
        TopLine = std::min(std::max(0, Lines.Count() - 1), TopLine + 10);
    else
        return;
    key = 0;
}

void Memo::KeyPress(char& ch) {
    if (ReadOnly || !ch) return;
    auto byte = static_cast<unsigned char>(ch);
    // Typing acts on the end of the text: the last line is taken out, changed and added again. An
    // empty memo is first given one empty line so that there is a last line to take.
    if (Lines.Count() == 0) Lines.Add("");
    std::string last = Lines[Lines.Count() - 1];
    Lines.Delete(Lines.Count() - 1);
    if (byte == '\r') {
        // Return puts the line back unchanged and opens an empty one after it, where the next
        // characters go.
        Lines.Add(last);
        Lines.Add("");
        return;
    }
    if (byte == 8) {
        if (!last.empty()) last.pop_back();
    } else if (byte >= 32 && byte != 127) {
        last += ch;
    }
    Lines.Add(last);
}

bool Memo::MouseWheel(int notches) {
    // Unlike the list box, the memo can scroll until its last line is at the top.
    TopLine = std::clamp(TopLine - notches * kWheelLines, 0, std::max(0, Lines.Count() - 1));
    return true;
}

// ---- DrawGrid ----

DrawGrid::DrawGrid(Control* parent) : Control(parent) {
    Color = clWhite;
}

int DrawGrid::ColWidth(int c) const {
    // ColWidths may be shorter than the number of columns: with two entries, column 2 and those
    // after it take the default width.
    if (c >= 0 && c < int(ColWidths.size())) return ColWidths[std::size_t(c)];
    return DefaultColWidth;
}

int DrawGrid::RowHeight(int r) const {
    if (r >= 0 && r < int(RowHeights.size())) return RowHeights[std::size_t(r)];
    return DefaultRowHeight;
}

namespace {
// Width of the scroll strip in pixels. Render and MouseDown both use it, so the strip that is
// drawn is the one that takes clicks.
constexpr int kScrollBar = 16;
}

int DrawGrid::VisibleRowCount() const {
    // Counts the scrolling rows that fit completely below the fixed ones. With Height 100, rows of
    // 20, lines of 1 and one fixed row, the rows end at 41, 62, 83 and 104, so three fit. The line
    // under a row need not fit. The result can be 0, which is why callers that scroll or page
    // raise it to 1.
    int lw = GridLines ? GridLineWidth : 0;
    int y = 0;
    for (int r = 0; r < FixedRows && r < RowCount; ++r)
        y += RowHeight(r) + lw;
    int n = 0;
    for (int r = FirstRow(); r < RowCount; ++r) {
        y += RowHeight(r);
        if (y > Height) break;
        y += lw;
        ++n;
    }
    return n;
}

Rect DrawGrid::CellRect(int col, int row) const {
    int lw = GridLines ? GridLineWidth : 0;
    // Offset of a column or row, used for both axes. A fixed one lies at its plain sum; a
    // scrolling one follows the fixed ones, counted from first. With one fixed row, first 5 and 21
    // pixels per row including the line, row 6 lies at 21 + 21 = 42. One that is scrolled out of
    // view gives -1.
    auto position = [&](int index, int fixed, int first, auto size) -> int {
        int p = 0;
        if (index < fixed) {
            for (int i = 0; i < index; ++i)
                p += size(i) + lw;
            return p;
        }
        if (index < first) return -1;
        for (int i = 0; i < fixed; ++i)
            p += size(i) + lw;
        for (int i = first; i < index; ++i)
            p += size(i) + lw;
        return p;
    };
    int x = position(col, FixedCols, FirstCol(), [&](int i) { return ColWidth(i); });
    int y = position(row, FixedRows, FirstRow(), [&](int i) { return RowHeight(i); });
    if (x < 0 || y < 0 || col >= ColCount || row >= RowCount) return {};
    return Bounds(x, y, ColWidth(col), RowHeight(row));
}

bool DrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    // Tries the cells through CellRect, so a click lands on the same geometry that Render draws.
    // Rows and columns scrolled out of view are skipped, and the search ends at the first row
    // below the control. When nothing is hit, col and row keep the values they came with.
    for (int r = 0; r < RowCount; ++r) {
        if (r >= FixedRows && r < FirstRow()) continue;
        for (int c = 0; c < ColCount; ++c) {
            if (c >= FixedCols && c < FirstCol()) continue;
            Rect cell = CellRect(c, r);
            if (cell.Top > Height) return false;
            if (cell.Contains(x, y)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

void DrawGrid::SelectCell(int col, int row) {
    // Fixed cells and positions outside the grid are ignored without an error, and OnSelectCell is
    // not asked.
    if (col < FixedCols || row < FixedRows || col >= ColCount || row >= RowCount) return;
    bool can = true;
    // The handler can refuse the move by clearing can. It runs before Col and Row change, so it
    // still sees the old selection.
    if (OnSelectCell) OnSelectCell(col, row, can);
    if (!can) return;
    Col = col;
    Row = row;
    int visible = std::max(1, VisibleRowCount());
    // Scrolls as little as needed: with five visible rows and TopRow 1, selecting row 6 makes
    // TopRow 2.
    TopRow = FirstRow();
    if (Row < TopRow) TopRow = Row;
    if (Row >= TopRow + visible) TopRow = Row - visible + 1;
    dirty_ = true;
}

void DrawGrid::SetRow(int row) {
    // An index outside the grid throws here, while SelectCell merely ignores it. Setting the
    // current row again does nothing, so OnSelectCell is not called. The column is raised past the
    // fixed ones because SelectCell would refuse it otherwise.
    if (row < 0 || row >= RowCount)
        throw PlatformError("grid row " + std::to_string(row) + " out of range 0.." +
                            std::to_string(RowCount - 1));
    if (row != Row) SelectCell(std::max(Col, FixedCols), row);
}

void DrawGrid::SetCol(int col) {
    if (col < 0 || col >= ColCount)
        throw PlatformError("grid column " + std::to_string(col) + " out of range 0.." +
                            std::to_string(ColCount - 1));
    if (col != Col) SelectCell(col, std::max(Row, FixedRows));
}

std::vector<int> DrawGrid::Signature() const {
    // Collects the values that decide how the grid is laid out and coloured, for comparison with
    // those of the last drawing. What OnDrawCell paints is not part of it; a change there alone
    // needs dirty_ to get the cells redrawn.
    std::vector<int> s{ColCount,
                       RowCount,
                       FixedCols,
                       FixedRows,
                       DefaultColWidth,
                       DefaultRowHeight,
                       Col,
                       Row,
                       TopRow,
                       LeftCol,
                       Width,
                       Height,
                       RowSelect,
                       GridLines,
                       GridLineWidth,
                       Focused(),
                       EffectiveColor() == Color};
    s.push_back(int(EffectiveColor()));
    s.insert(s.end(), ColWidths.begin(), ColWidths.end());
    // The -1 separates widths from heights. Without it, widths 10 and 20 with no heights would
    // look the same as one width 10 and one height 20.
    s.push_back(-1);
    s.insert(s.end(), RowHeights.begin(), RowHeights.end());
    return s;
}

void DrawGrid::Render() {
    surface_.SetSize(std::max(0, Width), std::max(0, Height));
    Canvas& c = surface_.GetCanvas();
    c.ResetClipRect();
    c.Restore({});
    surface_.Fill(EffectiveColor());
    int lw = GridLines ? GridLineWidth : 0;
    // The strip appears only when there are more scrolling rows than fit, and the cells then end
    // where it begins.
    bool scroll = ScrollBars && RowCount - FixedRows > VisibleRowCount();
    int cellsRight = scroll ? Width - kScrollBar : Width;
    // The selection is moved out of the fixed area here directly, without asking OnSelectCell.
    Col = std::max(Col, FixedCols);
    Row = std::max(Row, FixedRows);
    for (int r = 0; r < RowCount; ++r) {
        if (r >= FixedRows && r < FirstRow()) continue;
        Rect probe = CellRect(0, r);
        if (probe.Top >= Height) break;
        for (int col = 0; col < ColCount; ++col) {
            if (col >= FixedCols && col < FirstCol()) continue;
            Rect cell = CellRect(col, r);
            if (cell.Empty() || cell.Left >= cellsRight) continue;
            GridDrawState st;
            st.Fixed = r < FixedRows || col < FixedCols;
            // Fixed cells do not show as selected. RowSelect marks all the other cells of the
            // current row, not just the one in Col.
            st.Selected = !st.Fixed && r == Row && (RowSelect || col == Col);
            st.Focused = st.Selected && Focused();
            // The drawing state is reset for each cell, so what a handler set for one does not
            // carry over to the next.
            c.Restore({});
            c.Font = EffectiveFont();
            c.SetClipRect({0, 0, cellsRight, Height});
            if (DefaultDrawing) {
                c.Brush.Color = st.Fixed ? clBtnFace : st.Selected ? kSelection : EffectiveColor();
                c.FillRect(cell);
                if (st.Selected) c.Font.Color = clWhite;
                c.Brush.Color = st.Fixed ? clBtnFace : st.Selected ? kSelection : EffectiveColor();
            }
            // The handler draws over the prepared background, and the grid lines follow it so that
            // they stay on top.
            if (OnDrawCell) App().Guard([&] { OnDrawCell(col, r, cell, st); });
            if (lw > 0) {
                // The handler may have changed the brush and the clip, so both are set afresh
                // before the lines are drawn.
                c.Restore({});
                c.SetClipRect({0, 0, cellsRight, Height});
                c.Brush.Color = st.Fixed ? clBlack : clSilver;
                // The lines run along the right and bottom, outside the cell itself, in the gap of
                // lw pixels that CellRect leaves between neighbours.
                c.FillRect({cell.Right, cell.Top, cell.Right + lw, cell.Bottom + lw});
                c.FillRect({cell.Left, cell.Bottom, cell.Right + lw, cell.Bottom + lw});
            }
        }
    }
    c.ResetClipRect();
    if (scroll) {
        Rect bar{Width - kScrollBar, 0, Width, Height};
        c.Brush.Color = 0xE0E0E0;
        c.FillRect(bar);
        int rows = std::max(1, RowCount - FixedRows);
        int visible = VisibleRowCount();
        // The thumb's share of the height is the share of rows in view: Height 200 with 10 of 40
        // rows gives 50, and 8 is the least. Scrolled down by 15 of the 30 possible rows, its top
        // is 150 * 15 / 30 = 75.
        int thumbH = std::max(8, Height * visible / rows);
        int top = (Height - thumbH) * (TopRow - FixedRows) / std::max(1, rows - visible);
        Rect thumb = Bounds(bar.Left + 1, top, kScrollBar - 2, thumbH);
        c.Brush.Color = clBtnFace;
        c.FillRect(thumb);
        Raised(c, thumb);
    }
    c.Restore({});
}

void DrawGrid::PaintPending() {
    std::vector<int> sig = Signature();
    if (dirty_ || sig != drawn_ || surface_.Width() != Width || surface_.Height() != Height) {
        // The mark is cleared before drawing, so if a cell handler sets it again, for instance by
        // selecting a cell, the next call redraws.
        dirty_ = false;
        drawn_ = sig;
        Render();
    }
}

void DrawGrid::Paint(Canvas& c, const Rect& r) {
    PaintPending();
    c.Draw(r.Left, r.Top, surface_);
}

// The grid's cells are drawn on its own surface before the frame is composed; the surface counts the
// changes to its pixels.
void DrawGrid::Look(LookRecord& record) const {
    record << surface_;
    for (int v : Signature())
        record << v;
}

void DrawGrid::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    bool scroll = ScrollBars && RowCount - FixedRows > VisibleRowCount();
    // The strip is tested before the cells because their rectangles can reach underneath it. A
    // click in its upper half pages up and in its lower half down, and the selection stays as it
    // was.
    if (b == MouseButton::Left && scroll && x >= Width - kScrollBar) {
        int visible = std::max(1, VisibleRowCount());
        // The last page stays full: 41 rows with one fixed and 10 visible stop at TopRow 31.
        int maxTop = std::max(FixedRows, RowCount - visible);
        TopRow = std::clamp(TopRow + (y < Height / 2 ? -visible : visible), FixedRows, maxTop);
        dirty_ = true;
        return;
    }
    int col, row;
    if (b == MouseButton::Left && MouseToCell(x, y, col, row)) SelectCell(col, row);
    Control::MouseDown(b, s, x, y);
}

void DrawGrid::KeyDown(Key& key, ShiftState) {
    int row = Row, col = Col;
    int page = std::max(1, VisibleRowCount());
    if (key == keys::Up)
        row = Row - 1;
    else if (key == keys::Down)
        row = Row + 1;
    else if (key == keys::Prior)
        row = Row - page;
    else if (key == keys::Next)
        row = Row + page;
    else if (key == keys::Home)
        row = FixedRows;
    else if (key == keys::End)
        row = RowCount - 1;
    else if (key == keys::Left && !RowSelect)
        col = Col - 1;
    else if (key == keys::Right && !RowSelect)
        col = Col + 1;
    else
        return;
    key = 0;
    // The inner max keeps the limits in order for std::clamp when there are no scrolling rows:
    // RowCount 1 with FixedRows 1 gives 1..1, and SelectCell then ignores the row.
    row = std::clamp(row, FixedRows, std::max(FixedRows, RowCount - 1));
    col = std::clamp(col, FixedCols, std::max(FixedCols, ColCount - 1));
    if (row != Row || col != Col) {
        SelectCell(col, row);
        Control::Click();
    }
}

// The wheel scrolls the rows under the fixed ones, the selected cell staying where it is.
bool DrawGrid::MouseWheel(int notches) {
    const int visible = std::max(1, VisibleRowCount());
    // The same direction as in the list box, but never above the fixed rows. The surface is
    // redrawn only if the top row really changes.
    const int top =
        std::clamp(FirstRow() - notches * kWheelLines, FixedRows, std::max(FixedRows, RowCount - visible));
    if (top != TopRow) {
        TopRow = top;
        dirty_ = true;
    }
    return true;
}

// ---- PageControl ----

TabSheet::TabSheet(PageControl* parent) : Control(parent) {}

int TabSheet::PageIndex() const {
    // The index counts all the sheets, including those whose tab is hidden. It is -1 for a sheet
    // whose parent is not a PageControl.
    auto* pc = dynamic_cast<PageControl*>(Parent());
    if (!pc) return -1;
    auto pages = pc->Pages();
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

void TabSheet::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
}

void TabSheet::Look(LookRecord&) const {}

std::vector<TabSheet*> PageControl::Pages() const {
    // Built anew from the children on each call, in their order; children of other kinds are left
    // out. ActivePageIndex is a position in this list.
    std::vector<TabSheet*> pages;
    for (Control* c : Children())
        if (auto* t = dynamic_cast<TabSheet*>(c)) pages.push_back(t);
    return pages;
}

TabSheet* PageControl::ActivePage() const {
    auto pages = Pages();
    if (ActivePageIndex < 0 || ActivePageIndex >= int(pages.size())) return nullptr;
    return pages[std::size_t(ActivePageIndex)];
}

void PageControl::SyncPages() {
    // Shows the page at ActivePageIndex, hides the rest and fits them all to the client area. An
    // index outside the list hides every page. ControlAt and Paint call this first, so an index
    // that was simply assigned takes effect there.
    auto pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->Visible = int(i) == ActivePageIndex;
        Rect cr = ClientRect();
        pages[i]->SetBounds(0, 0, cr.Width(), cr.Height());
    }
}

Rect PageControl::ClientRect() const {
    if (!ShowTabs) return {0, 0, Width, Height};
    // Leaves out the tab strip and the two-pixel bevel that Paint draws round the body. Without
    // tabs there is no bevel, so the whole control is used.
    return {2, TabHeight + 2, Width - 2, Height - 2};
}

Rect PageControl::TabRect(int index) const {
    // Adds up the widths of the shown tabs before this one. Hidden tabs take no room: with
    // TabWidth 60 and tab 1 hidden, tab 2 starts at 2 + 60 = 62. A hidden tab or an unknown index
    // gives an empty rectangle, which Paint skips.
    auto pages = Pages();
    int x = 2;
    platform::Font f = EffectiveFont();
    for (int i = 0; i < int(pages.size()); ++i) {
        if (!pages[std::size_t(i)]->TabVisible) continue;
        int w = TabWidth > 0 ? TabWidth : MeasureTextWidth(f, pages[std::size_t(i)]->Caption) + 12;
        if (i == index) return Bounds(x, 0, w, TabHeight);
        x += w;
    }
    return {};
}

Control* PageControl::ControlAt(int x, int y) {
    SyncPages();
    return Control::ControlAt(x, y);
}

void PageControl::Paint(Canvas& c, const Rect& r) {
    SyncPages();
    Fill(c, r, EffectiveColor());
    if (!ShowTabs) return;
    Rect body{r.Left, r.Top + TabHeight, r.Right, r.Bottom};
    Raised(c, body);
    c.Font = EffectiveFont();
    auto pages = Pages();
    for (int i = 0; i < int(pages.size()); ++i) {
        Rect t = TabRect(i);
        if (t.Empty()) continue;
        t = t.Offset(r.Left, r.Top);
        // The active tab is widened by two pixels on each side and reaches one pixel down over the
        // top line of the body, so it looks joined to its page.
        if (i == ActivePageIndex)
            t = {t.Left - 2, t.Top - 2 < r.Top ? r.Top : t.Top - 2, t.Right + 2, t.Bottom + 1};
        Fill(c, t, clBtnFace);
        Edge(c, {t.Left, t.Top, t.Right, t.Bottom + 2}, kHighlight, kDarkShadow);
        CentredText(c, t, pages[std::size_t(i)]->Caption, EffectivelyEnabled());
    }
}

void PageControl::Look(LookRecord& record) const {
    record << ActivePageIndex << TabHeight << TabWidth << ShowTabs;
    for (const TabSheet* page : Pages())
        record << page->Caption << page->TabVisible;
}

void PageControl::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left && ShowTabs && y < TabHeight) {
        auto pages = Pages();
        for (int i = 0; i < int(pages.size()); ++i) {
            // Clicking the tab that is already active changes nothing. The pages are switched
            // before OnChange, so the handler finds the new one visible.
            if (TabRect(i).Contains(x, y) && i != ActivePageIndex) {
                ActivePageIndex = i;
                SyncPages();
                if (OnChange) OnChange();
                break;
            }
        }
    }
    Control::MouseDown(b, s, x, y);
}

// ---- Panel ----

void Panel::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, EffectiveColor());
    Rect inner = r;
    if (BorderStyleSingle) {
        Edge(c, inner, clBlack, clBlack);
        inner = {inner.Left + 1, inner.Top + 1, inner.Right - 1, inner.Bottom - 1};
    }
    // Each pass draws one frame and shrinks inner by a pixel, so the inner bevel lands inside the
    // outer one and the caption is placed in what remains. With a border, BevelWidth 2 and both
    // bevels, that is 5 pixels lost on each side.
    auto bevel = [&](Bevel b) {
        if (b == Bevel::None) return;
        for (int i = 0; i < BevelWidth; ++i) {
            if (b == Bevel::Raised)
                Edge(c, inner, kHighlight, kShadow);
            else
                Edge(c, inner, kShadow, kHighlight);
            inner = {inner.Left + 1, inner.Top + 1, inner.Right - 1, inner.Bottom - 1};
        }
    };
    bevel(BevelOuter);
    bevel(BevelInner);
    if (Caption.empty()) return;
    c.Font = EffectiveFont();
    c.Brush.Style = BrushStyle::Clear;
    int w = c.TextWidth(Caption);
    int x = Alignment == Alignment::Center  ? inner.Left + (inner.Width() - w) / 2
            : Alignment == Alignment::Right ? inner.Right - w - 2
                                            : inner.Left + 2;
    c.TextOut(x, inner.Top + (inner.Height() - c.TextHeight(Caption)) / 2, Caption);
}

void Panel::Look(LookRecord& record) const {
    record << Caption << BevelOuter << BevelInner << BevelWidth << BorderStyleSingle << Alignment;
}

// ---- Shape ----

void Shape::Paint(Canvas& c, const Rect& r) {
    c.Pen = Pen;
    c.Brush = Brush;
    // The outline is centred on its path, so the figure is drawn in by half the pen to keep a wide
    // line within r. In a width of 100 a pen of 4 starts at 2 and spans 97. A pen width of 0
    // counts as 1, and a clear pen takes no room.
    int pw = Pen.Style == PenStyle::Clear ? 0 : std::max(1, Pen.Width);
    int x = r.Left + pw / 2, y = r.Top + pw / 2;
    int w = r.Width() - pw + 1, h = r.Height() - pw + 1;
    if (pw == 0) {
        w = r.Width();
        h = r.Height();
    }
    if (Kind == ShapeKind::Square || Kind == ShapeKind::Circle) {
        // Squares and circles use the shorter side and are centred along the longer: 100 by 60
        // gives a side of 60, moved 20 to the right.
        int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    if (Kind == ShapeKind::Ellipse || Kind == ShapeKind::Circle)
        c.Ellipse(x, y, x + w, y + h);
    else
        c.Rectangle(x, y, x + w, y + h);
}

void Shape::Look(LookRecord& record) const {
    record << Kind << Pen.Color << Pen.Width << Pen.Mode << Pen.Style << Brush.Color << Brush.Style;
}

// ---- Image ----

void Image::LoadFromFile(const std::string& path) {
    auto found = FindFile(path);
    if (!found) throw GraphicError("cannot open picture " + path + ": no such file");
    // The format is told from the first two bytes, not from the name: "BM" is loaded as a bitmap
    // and anything else as JPEG. The zeros cover a file too short to fill the buffer.
    char magic[2] = {0, 0};
    std::ifstream(*found, std::ios::binary).read(magic, 2);
    if (magic[0] == 'B' && magic[1] == 'M') {
        Picture.LoadFromFile(*found);
    } else {
        JpegImage j;
        j.LoadFromFile(*found);
        Picture = j.GetBitmap();
    }
    if (AutoSize) {
        Width = Picture.Width();
        Height = Picture.Height();
    }
}

Canvas& Image::GetCanvas() {
    // An empty picture becomes a white bitmap of the control's size, at least 1 by 1, so there is
    // something to draw on. An existing picture is kept as it is.
    if (Picture.Empty()) Picture = Bitmap(std::max(1, Width), std::max(1, Height), clWhite);
    return Picture.GetCanvas();
}

void Image::Paint(Canvas& c, const Rect& r) {
    if (Picture.Empty()) return;
    Picture.Transparent = Transparent;
    // Stretch takes precedence over Center; with neither, the picture is drawn from the top-left
    // corner at its own size.
    if (Stretch) {
        c.StretchDraw(r, Picture);
    } else if (Center) {
        c.Draw(r.Left + (r.Width() - Picture.Width()) / 2, r.Top + (r.Height() - Picture.Height()) / 2,
               Picture);
    } else {
        c.Draw(r.Left, r.Top, Picture);
    }
}

void Image::Look(LookRecord& record) const {
    record << Picture << Stretch << Center << Transparent;
}

// ---- PaintBox ----

PaintBox::PaintBox(Control* parent) : Control(parent) {}

void PaintBox::Sync() {
    if (surface_.Width() != std::max(0, Width) || surface_.Height() != std::max(0, Height)) {
        // The old size is noted before the surface changes. After the first fill only the strips
        // beyond it are painted: growing from 100 by 50 to 120 by 80 fills the columns from 100
        // and the rows from 50, leaving the earlier area alone.
        int oldW = surface_.Width(), oldH = surface_.Height();
        surface_.SetSize(std::max(0, Width), std::max(0, Height));
        Colour ground = EffectiveColor();
        Canvas& c = surface_.GetCanvas();
        // The canvas state is saved round the fill, so the brush that drawing code had set on it
        // survives a resize.
        auto saved = c.Save();
        c.Brush.Color = ground;
        if (!filled_) {
            surface_.Fill(ground);
        } else {
            c.FillRect({oldW, 0, Width, Height});
            c.FillRect({0, oldH, Width, Height});
        }
        c.Restore(saved);
        filled_ = true;
    }
}

Canvas& PaintBox::GetCanvas() {
    Sync();
    return surface_.GetCanvas();
}

void PaintBox::PaintPending() {
    Sync();
    if (!paintPending_) return;
    // Cleared before the handler runs, so a request made while it is drawing is kept for the next
    // call.
    paintPending_ = false;
    if (OnPaint) App().Guard(OnPaint);
}

void PaintBox::Paint(Canvas& c, const Rect& r) {
    // Copies what is already on the surface; OnPaint runs from PaintPending, not from here.
    Sync();
    c.Draw(r.Left, r.Top, surface_);
}

void PaintBox::Look(LookRecord& record) const {
    record.Surface(surface_, {0, 0});
}

// ---- ProgressBar ----

void ProgressBar::StepIt() {
    StepBy(Step);
}

void ProgressBar::StepBy(int n) {
    // The overshoot is carried over the end: with 0..100, a step of 10 from 95 reaches 105 and
    // becomes 5.
    Position += n;
    // Past the end the bar starts again from the beginning, as the desktop's does.
    if (Position > Max) Position = Min + (Position - Max);
}

void ProgressBar::Paint(Canvas& c, const Rect& r) {
    Fill(c, r, clBtnFace);
    Sunken(c, r);
    // At least 1, so that equal limits do not lead to a division by zero below.
    int span = std::max(1, Max - Min);
    // A Position outside the limits is drawn as an empty or full bar, without being changed.
    int pos = std::clamp(Position, Min, Max) - Min;
    Rect inner{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    // The product is taken in 64 bits: 300 pixels times a position of 10,000,000 is 3,000,000,000,
    // more than a 32-bit int holds.
    int w = int(std::int64_t(inner.Width()) * pos / span);
    Fill(c, {inner.Left, inner.Top, inner.Left + w, inner.Bottom}, Color == clDefault ? clNavy : Color);
}

void ProgressBar::Look(LookRecord& record) const {
    record << Min << Max << Position << Color;
}

}  // namespace platform
