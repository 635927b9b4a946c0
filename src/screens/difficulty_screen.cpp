/*
 * Turns the layout text into items, the items into draw operations and those into pictures, with
 * LevelItemOps as the place where an item's values become pixels. FormShow prepares what the
 * current Tag needs and FormPaint draws from it, so Tag and PlayerNation have to be set before the
 * screen is shown. The rank insignia are the exception: they are cut at the first paint that needs
 * them and again after Button1Click has dropped them. A level button goes through ChooseLevel,
 * which passes the choice to the rules and moves the highlight in one step.
 */
#include "screens/difficulty_screen.h"

#include <iostream>

#include "rules/game_road.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/sheet_layout.h"
#include "screens/map/unit_pictures.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/text_reader.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"

namespace screens {

std::vector<LevelItem> ParseLevelLayout(const std::string& text, const std::string& name) {
    TextReader r(text, name);
    return ReadLevelItems(r);
}

std::vector<LevelItem> ReadLevelLayout(const std::filesystem::path& path) {
    // A line for every picture the screen could hold, many times over.
    constexpr std::size_t kLevelFileLimit = 64 * 1024;
    TextReader r = TextReader::FromFile(path, kLevelFileLimit);
    return ReadLevelItems(r);
}

std::vector<LevelItem> ReadLevelItems(TextReader& r) {
    std::vector<LevelItem> items;
    // The end is tested between items, so an item once begun takes its four reads, in the order P,
    // A, B, C.
    while (!r.AtEnd()) {
        LevelItem item;
        item.P = r.ReadByte();
        item.A = r.ReadByte();
        item.B = r.ReadByte();
        item.C = r.ReadByte();
        items.push_back(item);
    }
    return items;
}

// P chooses both the panel and the kind of item: 1..3 is a unit on the panel's grid, 10..39 a
// frame or an insignia placed by pixels. The error is cleared first, so an empty string afterwards
// means the item was accepted. FormShow calls this for the error alone, DrawLevelItem for the
// operations alone.
std::vector<LevelDrawOp> LevelItemOps(const LevelItem& it, std::string& error) {
    const int T = LevelPanelTop;
    error.clear();
    if (it.P >= 1 && it.P <= 3) {
        // The range test has to come first, because it keeps the lookup in UnitTypes within the
        // table.
        if (it.C > UnitTypeTable::kHigh || UnitTypes[it.C].Code.Empty()) {
            error = "no unit type " + std::to_string(it.C);
            return {};
        }
        const int group = UnitTypes[it.C].PictureGroup;
        // A and B count from 1, in steps of 28 pixels across and 42 down. With P = 2, A = 3, B = 2
        // the panel starts at 42 * 7 = 294, so x = 294 + 56 = 350 and y = 88 + 42 = 130.
        const int x = 42 * (6 * it.P - 5) + 28 * (it.A - 1);
        const int y = T + 42 * (it.B - 1);
        // A picture group holds eight frames. Types 107, 108 and 109 take frames 5, 6 and 7; the
        // others take frame 6.
        const int frame = it.C >= 107 && it.C <= 109 ? it.C - 102 : 6;
        std::vector<LevelDrawOp> ops{{LevelDrawKind::UnitPicture, x, y, group * 8 + frame}};
        // The second cell lies one row lower. Its picture, group * 8 + 14, is frame 6 of the
        // following group.
        if (IsTwoCellType(it.C)) ops.push_back({LevelDrawKind::UnitPicture, x, y + 42, group * 8 + 14});
        return ops;
    }
    // The tens digit is the panel and the units digit has no effect: 20 and 25 both mean panel 2.
    // P of 0 or 4..9 fails the first test, 40 and above the second.
    const int q = it.P / 10;
    if (it.P < 10 || q > 3) {
        error = "no panel " + std::to_string(it.P);
        return {};
    }
    // Here A and B are pixel offsets, not cells: P = 20, A = 10, B = 80 gives x = 294 + 10 = 304
    // and y = 88 - 74 + 80 = 94.
    const int x = 42 * (6 * q - 5) + it.A;
    const int y = T - 74 + it.B;
    // The frame's number lies above the insignia range, so it must be picked out before the test
    // below, which would refuse it.
    if (it.C == 10) return {{LevelDrawKind::Frame, x, y, 0}};
    if (it.C > 7) {
        error = "no insignia " + std::to_string(it.C);
        return {};
    }
    return {{LevelDrawKind::Insignia, x, y, it.C}};
}

std::string NationTextFile(std::uint8_t nation) {
    static const char* const files[] = {"BAZE/TXT/USA.TXT", "BAZE/TXT/ger.TXT", "BAZE/TXT/GB.TXT",
                                        "BAZE/TXT/JAP.TXT"};
    return nation >= 1 && nation <= 4 ? files[nation - 1] : "";
}

namespace {
// A nation's text fills the memo a few times over at most.
constexpr std::size_t kNationTextLimit = 64 * 1024;

void LevelButton(platform::SpeedButton& b, int x, const char* caption) {
    b.SetBounds(x, 353, 217, 33);
    b.Flat = true;
    b.Caption = caption;
    b.Font.Name = "Arial";
    b.Font.Bold = true;
}
}  // namespace

DifficultyScreen::DifficultyScreen() {
    BorderStyle = platform::BorderStyle::None;
    WindowState = platform::WindowState::Maximized;
    Color = platform::clSilver;
    SetClientSize(790, 521);
    Font.Name = "Arial";
    Font.Bold = true;
    Font.Height = 16;
    LevelButton(SBtCAD, 37, "CADET");
    LevelButton(SBtCAP, 291, "CAPTAIN");
    LevelButton(SBtADM, 545, "ADMIRAL");
    SBtCAD.OnClick = [this] { SBtCADClick(); };
    SBtCAP.OnClick = [this] { SBtCAPClick(); };
    SBtADM.OnClick = [this] { SBtADMClick(); };
    LbTEZINA.SetBounds(286, 390, 230, 20);
    LbTEZINA.AutoSize = true;
    LbTEZINA.Caption = "SELECT DIFFICULTY LEVEL";
    LbTEZINA.Transparent = true;
    LbTEZINA.Font = Font;
    LbTEZINA.Font.Color = platform::clNavy;
    Button1.SetBounds(328, 556, 145, 31);
    Button1.Caption = "OK";
    Button1.Default = true;
    Button1.Font.Name = "Arial";
    Button1.Font.Bold = true;
    Button1.Font.Height = 19;
    Button1.OnClick = [this] { Button1Click(); };
    Memo.SetBounds(33, 38, 737, 505);
    Memo.ReadOnly = true;
    Memo.BorderStyleSingle = false;
    Memo.Color = platform::clSilver;
    Memo.Alignment = platform::Alignment::Center;
    Memo.Font.Name = "Arial";
    Memo.Font.Bold = true;
    Memo.Font.Color = platform::clNavy;
    // The choices are reset when the screen is shown, not when the focus comes back to it, so a level
    // once chosen stays chosen.
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    // The handler empties the background and the level pictures; FormShow loads them again for the
    // next visit with Tag 0.
    ForgetOnHide(*this, [this] {
        back_ = platform::Bitmap();
        for (platform::Bitmap& level : levels_)
            level = platform::Bitmap();
    });
}

// Levels run from 1 to 3 in the order of the array. The other two buttons are set back in the same
// pass, so one button at most is red.
void DifficultyScreen::Highlight(std::uint8_t level) {
    platform::SpeedButton* buttons[3] = {&SBtCAD, &SBtCAP, &SBtADM};
    for (int i = 0; i < 3; ++i) {
        const bool on = i + 1 == level;
        buttons[i]->Font.Size = on ? 14 : 10;
        buttons[i]->Font.Height = 0;
        buttons[i]->Font.Color = on ? platform::clRed : platform::clNavy;
    }
}

// Everything that belongs to one Tag is hidden first, and then the current Tag's part is shown, so
// nothing stays over from a visit with the other Tag.
void DifficultyScreen::FormShow() {
    Memo.Visible = false;
    LbTEZINA.Visible = false;
    SBtCAD.Visible = SBtCAP.Visible = SBtADM.Visible = false;
    Highlight(2);
    // Level 2 is chosen here as well as highlighted, so OK without a click on a level starts with
    // CAPTAIN. With Tag 1 the difficulty is left as it was.
    if (Tag == 0) {
        rules::ChooseDifficulty(2);
        // Shown with the screen rather than at its first paint, so a click can never go past them.
        SBtCAD.Visible = SBtCAP.Visible = SBtADM.Visible = true;
        LbTEZINA.Visible = true;
        back_ = LoadScreenPicture("BMP/MENI/LEVEL.JPG", 800, 600, platform::clSilver);
        for (int i = 0; i < 3; ++i)
            levels_[i] = LoadScreenPicture(std::string("BMP/1/") + sheets::kLevelPictures[i], 76, 93,
                                           platform::clGray);
        // The layout is read once for the visit; a bad file is reported once and leaves the panels empty.
        layout_.clear();
        try {
            layout_ = ReadLevelLayout(DataPath("BAZE/LEVEL.TXT"));
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
        }
        // A trial run whose operations are thrown away: each bad item is reported once here, since
        // DrawLevelItem drops the error and would otherwise repeat it at every paint.
        for (const LevelItem& item : layout_) {
            std::string error;
            LevelItemOps(item, error);
            if (!error.empty()) std::cerr << "BAZE/LEVEL.TXT: item skipped: " << error << "\n";
        }
    }
    if (Tag == 1) {
        Memo.Visible = true;
        Memo.Lines.Clear();
        Memo.Font.Size = ScaledFontSize(PlayerNation == 2 ? 10 : 12);
        const std::string file = NationTextFile(PlayerNation);
        // A nation outside 1..4 has no file, and its memo stays empty without a message. A failed
        // load is logged and the screen still opens.
        if (!file.empty()) {
            try {
                Memo.Lines.LoadFromFile(DataPath(file).string(), kNationTextLimit);
            } catch (const std::exception& e) {
                std::cerr << "missing nation text " << file << ": " << e.what() << "\n";
            }
        }
    }
}

// The list is made anew, so a second call does not append to the old pictures. The strips are 15
// pixels high at a step of 16: insignia 3 comes from rows 48..62 of the sheet.
void DifficultyScreen::LoadRankInsignia() {
    RankInsigniaImages = platform::ImageList(sheets::kInsigniaWidth, sheets::kInsigniaHeight, false);
    const platform::Bitmap sheet =
        LoadScreenPicture(std::string("BMP/") + sheets::kInsigniaFile, 51, 128, platform::clGray);
    for (int i = 0; i < sheets::kInsigniaCount; ++i) {
        platform::Bitmap work(51, 15, platform::clGray);
        work.GetCanvas().CopyRect(platform::Bounds(0, 0, 51, 15), sheet, platform::Bounds(0, 16 * i, 51, 15));
        RankInsigniaImages.Add(work);
    }
    insigniaLoaded_ = true;
}

void DifficultyScreen::DrawLevelItem(const LevelItem& item) {
    std::string error;
    platform::Canvas& c = GetCanvas();
    for (const LevelDrawOp& op : LevelItemOps(item, error)) {
        switch (op.Kind) {
            case LevelDrawKind::UnitPicture:
                DrawUnitPicture(c, UnitIcons, op.X, op.Y, op.Index, PlayerNation);
                break;
            case LevelDrawKind::Frame:
                c.Pen.Color = platform::clGray;
                c.Pen.Width = 3;
                c.Brush.Style = platform::BrushStyle::Clear;
                c.Rectangle(op.X, op.Y, op.X + 51, op.Y + 15);
                // FormPaint draws its grey plates later without setting a width, so the thick pen
                // must not be left behind.
                c.Pen.Width = 1;
                break;
            case LevelDrawKind::Insignia:
                // An insignia number beyond the loaded pictures is passed over.
                if (op.Index < RankInsigniaImages.Count()) RankInsigniaImages.Draw(c, op.X, op.Y, op.Index);
                break;
        }
    }
}

void DifficultyScreen::DrawLevelPanels() {
    platform::Canvas& c = GetCanvas();
    c.Pen.Color = platform::clBlue;
    c.Pen.Width = 1;
    c.Brush.Style = platform::BrushStyle::Clear;
    // The left edge uses the same formula as LevelItemOps, and the frame stands 3 pixels outside
    // it. Panel 2 starts at 294 and is five cells of 42 wide, so its frame runs from 291 to 507.
    for (int i = 1; i <= 3; ++i)
        c.Rectangle(42 * (6 * i - 5) - 3, LevelPanelTop - 3, 252 * i + 3, LevelPanelTop + 255);
    for (const LevelItem& item : layout_)
        DrawLevelItem(item);
}

void DifficultyScreen::FormPaint() {
    platform::Canvas& c = GetCanvas();
    if (Tag == 0) {
        if (!insigniaLoaded_) LoadRankInsignia();
        c.Draw(0, 0, back_);
        DrawLevelPanels();
        c.Pen.Color = platform::clGray;
        // DrawLevelPanels leaves the brush clear, and the plates below need a filled one.
        c.Brush.Style = platform::BrushStyle::Solid;
        c.Brush.Color = platform::clGray;
        const int lefts[3] = {26, 274, 524};
        for (int i = 0; i < 3; ++i) {
            // The plate has the picture's size, 76 by 93, but the picture lies 3 pixels up and to
            // the left, which leaves a grey shadow on its right and lower edges.
            c.Rectangle(lefts[i], 75, lefts[i] + 76, 168);
            c.Draw(lefts[i] - 3, 72, levels_[i]);
        }
    }
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

// The choice takes effect at the click; OK merely closes the screen.
void DifficultyScreen::ChooseLevel(std::uint8_t level) {
    PlayScreenSound(253);
    rules::ChooseDifficulty(level);
    Highlight(level);
}

void DifficultyScreen::Button1Click() {
    PlayScreenSound(253);
    Memo.Lines.Clear();
    if (Tag == 0) {
        // The list and its flag go together: with the flag still set, FormPaint would not load the
        // insignia again and the empty list would draw none.
        RankInsigniaImages.Clear();
        insigniaLoaded_ = false;
    }
    ModalResult = platform::mrOk;
    Close();
}

}  // namespace screens
