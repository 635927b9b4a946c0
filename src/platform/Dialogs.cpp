/*
 * Builds message boxes and a file chooser out of ordinary forms and turns the way they end into a
 * return value. MessageBox sizes a box round its text and returns the modal result; ShowMessage
 * and MessageDlg pick a caption and pass on to it. FileDialog::Execute works out patterns, folder
 * and name, then runs a form that lists one folder at a time. That form ends with mrOk only
 * through Accept, which may open message boxes of its own, and Execute then copies the chosen path
 * into FileName.
 */
#include "platform/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Screen.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The round sign beside a message. Look records Icon because, apart from the rectangle, it alone
// changes what Paint draws.
class IconBox : public Control {
  public:
    using Control::Control;
    MessageIcon Icon = MessageIcon::None;
    void Look(LookRecord& record) const override { record << Icon; }
    void Paint(Canvas& c, const Rect& r) override {
        Colour colour = Icon == MessageIcon::Error ? clRed : Icon == MessageIcon::Warning ? clYellow : clBlue;
        std::string mark = Icon == MessageIcon::Error      ? "X"
                           : Icon == MessageIcon::Warning  ? "!"
                           : Icon == MessageIcon::Question ? "?"
                                                           : "i";
        c.Pen.Color = clBlack;
        c.Brush.Color = colour;
        c.Ellipse(r);
        c.Font.Name = "Arial";
        c.Font.Size = 16;
        c.Font.Bold = true;
        c.Font.Color = Icon == MessageIcon::Warning ? clBlack : clWhite;
        // Set after the ellipse is filled, so that the mark's background does not paint over the
        // disc.
        c.Brush.Style = BrushStyle::Clear;
        c.TextOut(r.Left + (r.Width() - c.TextWidth(mark)) / 2, r.Top + (r.Height() - c.TextHeight(mark)) / 2,
                  mark);
    }
};

class MessageForm : public Form {
  public:
    MessageForm(const std::string& text, const std::string& caption, MessageButtons buttons,
                MessageIcon icon) {
        Caption = caption;
        BorderStyle = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
        Font.Name = "Arial";
        Font.Size = 9;
        MarkAsDialog(App().ActiveForm());
        int iconW = icon == MessageIcon::None ? 0 : 48;
        // Measured as one line plus 8 pixels, then kept within 120 to 480: 300 gives 308, 20 gives
        // 120, 900 gives 480.
        int textW = std::clamp(MeasureTextWidth(Font, text) + 8, 120, 480);
        text_.Caption = text;
        text_.WordWrap = true;
        text_.Transparent = true;
        // Height: measure the wrapped lines by drawing them on a scratch bitmap's canvas.
        Bitmap scratch(1, 1);
        scratch.GetCanvas().Font = Font;
        int lines = 0;
        {
            int lineH = scratch.GetCanvas().TextHeight("X");
            int count = 1, width = 0;
            std::string word;
            std::string cur;
            // Goes one step past the end, where a made-up space moves the last word into the line.
            for (std::size_t i = 0; i <= text.size(); ++i) {
                char ch = i < text.size() ? text[i] : ' ';
                if (ch == '\n') {
                    ++count;
                    cur.clear();
                    continue;
                }
                if (ch == ' ') {
                    std::string trial = cur.empty() ? word : cur + " " + word;
                    width = MeasureTextWidth(Font, trial);
                    if (!cur.empty() && width > textW) {
                        ++count;
                        cur = word;
                    } else {
                        cur = trial;
                    }
                    word.clear();
                } else if (ch != '\r') {
                    word += ch;
                }
            }
            lines = count;
            // With an icon the text area is at least the icon's 32 pixels high, which keeps the
            // buttons below it.
            textH_ = std::max(lineH * lines, iconW ? 32 : 0);
        }
        struct ButtonChoice {
            const char* caption;
            int result;
        };
        std::vector<ButtonChoice> choices;
        switch (buttons) {
            case MessageButtons::Ok:
                choices = {{"OK", mrOk}};
                break;
            case MessageButtons::OkCancel:
                choices = {{"OK", mrOk}, {"Cancel", mrCancel}};
                break;
            case MessageButtons::YesNo:
                choices = {{"&Yes", mrYes}, {"&No", mrNo}};
                break;
            case MessageButtons::YesNoCancel:
                choices = {{"&Yes", mrYes}, {"&No", mrNo}, {"Cancel", mrCancel}};
                break;
        }
        // Each button is 72 wide with 8 between: three take 3 * 80 - 8 = 232, so the client area
        // is then at least 264 wide.
        int buttonsW = int(choices.size()) * 80 - 8;
        int clientW = std::max(iconW + textW + 32, buttonsW + 32);
        int clientH = 16 + textH_ + 16 + 25 + 12;
        SetClientSize(clientW, clientH);
        icon_.Icon = icon;
        icon_.Visible = icon != MessageIcon::None;
        icon_.SetBounds(16, 16, 32, 32);
        text_.SetBounds(16 + iconW, 16, textW, textH_);
        int x = (clientW - buttonsW) / 2;
        for (const ButtonChoice& s : choices) {
            auto b = std::make_unique<Button>(this);
            std::string cap = s.caption;
            cap.erase(std::remove(cap.begin(), cap.end(), '&'), cap.end());
            b->Caption = cap;
            b->ModalResult = s.result;
            b->SetBounds(x, clientH - 37, 72, 25);
            b->Default = buttons_.empty();
            // A lone OK also answers Escape. A Yes/No box has no cancel button for Escape to find,
            // though Form::Close can still end it with mrCancel.
            b->Cancel = s.result == mrCancel || buttons == MessageButtons::Ok;
            x += 80;
            buttons_.push_back(std::move(b));
        }
    }
    ~MessageForm() override { buttons_.clear(); }

  private:
    IconBox icon_{this};
    Label text_{this};
    std::vector<std::unique_ptr<Button>> buttons_;
    int textH_ = 0;
};

// Works byte by byte; the cast is needed because tolower is undefined for negative char values
// other than EOF.
std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Matches the whole of s. A '*' first stands for nothing, then swallows one character and tries
// again: for "*.sav" and "a.sav" the '.' fails against 'a', the star takes 'a', and ".sav" matches
// the rest. Case counts, so MatchesFilter lowers both sides first.
bool Glob(const char* p, const char* s) {
    if (!*p) return !*s;
    if (*p == '*') return Glob(p + 1, s) || (*s && Glob(p, s + 1));
    if (!*s) return false;
    return (*p == '?' || *p == *s) && Glob(p + 1, s + 1);
}

// Keeps empty parts, so that positions hold for Execute's pair arithmetic: "a||b" gives three
// parts, an empty string one empty part.
std::vector<std::string> SplitBar(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Execute sets defaultExt and overwritePrompt between construction and ShowModal; chosen has a
// value only after Accept succeeds.
class FileForm : public Form {
  public:
    FileForm(bool saving, const std::string& title, const std::string& dir, const std::string& patterns,
             const std::string& name)
        : saving_(saving), patterns_(patterns) {
        Caption = title.empty() ? (saving ? "Save As" : "Open") : title;
        BorderStyle = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
        Font.Name = "Arial";
        Font.Size = 9;
        MarkAsDialog(App().ActiveForm());
        SetClientSize(420, 330);
        where_.SetBounds(8, 8, 404, 18);
        where_.Transparent = true;
        list_.SetBounds(8, 28, 404, 220);
        list_.OnClick = [this] { Picked(); };
        list_.OnDblClick = [this] {
            Picked();
            Accept();
        };
        nameLabel_.SetBounds(8, 262, 70, 18);
        nameLabel_.Caption = "File name:";
        nameLabel_.Transparent = true;
        name_.SetBounds(80, 258, 332, 24);
        name_.Text = name;
        ok_.SetBounds(252, 296, 76, 25);
        ok_.Caption = saving ? "Save" : "Open";
        ok_.Default = true;
        ok_.OnClick = [this] { Accept(); };
        cancel_.SetBounds(336, 296, 76, 25);
        cancel_.Caption = "Cancel";
        cancel_.Cancel = true;
        cancel_.ModalResult = mrCancel;
        // Through SetFocus, so that the proposed name stands selected and typing replaces it.
        SetFocus(&name_);
        Enter(dir);
    }

    std::string chosen;
    std::string defaultExt;
    bool overwritePrompt = false;

  private:
    // Moves to dir and refills the list. An empty dir, or one that is not a folder, falls back to
    // the current folder.
    void Enter(const std::string& dir) {
        std::error_code ec;
        fs::path d = dir.empty() ? fs::current_path(ec) : fs::path(ResolvePath(dir));
        if (!fs::is_directory(d, ec)) d = fs::current_path(ec);
        dir_ = fs::absolute(d, ec).lexically_normal();
        where_.Caption = "Look in: " + dir_.string();
        list_.Items.Clear();
        list_.ItemIndex = -1;
        list_.TopIndex = 0;
        entries_.clear();
        std::vector<std::pair<bool, std::string>> found;
        // An error in opening or stepping ends the loop and keeps what was found. One from
        // is_directory does not, because increment sets ec anew before the test.
        for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
            std::string n = it->path().filename().string();
            bool isDir = it->is_directory(ec);
            // Stored as "is a file", so that false sorts first and folders lead the list; entries_
            // holds the opposite flag.
            if (isDir || MatchesFilter(n, patterns_)) found.push_back({!isDir, n});
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            return Lower(a.second) < Lower(b.second);
        });
        if (dir_.has_parent_path() && dir_ != dir_.root_path()) {
            list_.Items.Add("[..]");
            entries_.push_back({true, ".."});
        }
        // Items and entries_ grow in step, "[..]" included, so that a list index is valid for
        // both.
        for (auto& [isFile, n] : found) {
            list_.Items.Add(isFile ? n : "[" + n + "]");
            entries_.push_back({!isFile, n});
        }
    }

    void Picked() {
        int i = list_.ItemIndex;
        if (i < 0 || i >= int(entries_.size())) return;
        if (!entries_[std::size_t(i)].first) name_.Text = entries_[std::size_t(i)].second;
    }

    // The name box comes first: a selected folder is entered only while the name is empty. Each
    // early return leaves the dialog open.
    void Accept() {
        int i = list_.ItemIndex;
        if (name_.Text.empty() && i >= 0 && i < int(entries_.size()) && entries_[std::size_t(i)].first) {
            std::string n = entries_[std::size_t(i)].second;
            Enter(n == ".." ? dir_.parent_path().string() : (dir_ / n).string());
            return;
        }
        std::string n = NormalisePath(name_.Text);
        if (n.empty()) return;
        fs::path p = !n.empty() && n.front() == '/' ? fs::path(n) : dir_ / n;
        std::error_code ec;
        // Checked before the extension is added, so that a folder typed as "games" is entered
        // rather than turned into a file name.
        if (auto f = FindFile(p.string()); f && fs::is_directory(*f, ec)) {
            name_.Text.clear();
            Enter(*f);
            return;
        }
        // With defaultExt "sav" or ".sav", "game" becomes "game.sav" and "game.old" stays. The
        // lookup below must come after, to test the final name.
        if (p.extension().empty() && !defaultExt.empty()) {
            std::string ext = defaultExt.front() == '.' ? defaultExt : "." + defaultExt;
            p += ext;
        }
        auto existing = FindFile(p.string());
        if (!saving_ && !existing) {
            MessageBox(p.filename().string() + "\nFile not found.\nCheck the file name and try again.",
                       Caption, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        if (saving_ && existing && overwritePrompt &&
            MessageBox(p.filename().string() + " already exists.\nDo you want to replace it?", Caption,
                       MessageButtons::YesNo, MessageIcon::Warning) != mrYes)
            return;
        chosen = existing ? *existing : ResolvePath(p.string());
        ModalResult = mrOk;
    }

    bool saving_;
    std::string patterns_;
    fs::path dir_;
    std::vector<std::pair<bool, std::string>> entries_;  // (is a folder, name)
    Label where_{this};
    ListBox list_{this};
    Label nameLabel_{this};
    Edit name_{this};
    Button ok_{this};
    Button cancel_{this};
};

}  // namespace

int MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
               MessageIcon icon) {
    // Logged before the modal run, so the text is already in DialogLog while the box is open.
    App().DialogLog.push_back(text);
    MessageForm box(text, caption, buttons, icon);
    return box.ShowModal();
}

void ShowMessage(const std::string& text) {
    MessageBox(text, "Message", MessageButtons::Ok, MessageIcon::None);
}

int MessageDlg(const std::string& text, MessageIcon kind, MessageButtons buttons) {
    const char* caption = kind == MessageIcon::Question      ? "Confirm"
                          : kind == MessageIcon::Warning     ? "Warning"
                          : kind == MessageIcon::Error       ? "Error"
                          : kind == MessageIcon::Information ? "Information"
                                                             : "Message";
    return MessageBox(text, caption, buttons, kind);
}

// Blank patterns are passed over, so a list of nothing else matches no name. Only leading spaces
// are cut.
bool MatchesFilter(const std::string& name, const std::string& patterns) {
    std::string n = Lower(name);
    for (const std::string& p : SplitBar(patterns, ';')) {
        std::string pat = Lower(p);
        pat.erase(0, pat.find_first_not_of(' '));
        if (pat.empty()) continue;
        // "*.*" stands for every name here; Glob alone would demand a dot and miss "README".
        if (pat == "*.*" || Glob(pat.c_str(), n.c_str())) return true;
    }
    return false;
}

bool FileDialog::Execute() {
    std::vector<std::string> parts = SplitBar(Filter, '|');
    std::string patterns = "*.*";
    // Labels and patterns alternate, so index 1 picks part 1 and index 2 part 3. An index below 1
    // counts as 1, one past the end falls back to the first pair, and a filter without a pair
    // leaves "*.*".
    std::size_t pick = std::size_t(std::max(1, FilterIndex) - 1) * 2 + 1;
    if (pick < parts.size())
        patterns = parts[pick];
    else if (parts.size() >= 2)
        patterns = parts[1];
    fs::path offered(NormalisePath(FileName));
    std::string dir = InitialDir;
    std::string name = offered.filename().string();
    // An explicit InitialDir wins over the folder in FileName.
    if (dir.empty() && offered.has_parent_path()) dir = offered.parent_path().string();
    FileForm form(saving_, Title, dir, patterns, name);
    form.defaultExt = DefaultExt;
    form.overwritePrompt = OverwritePrompt;
    if (form.ShowModal() != mrOk) return false;
    FileName = form.chosen;
    return true;
}

}  // namespace platform
