/*
 * Paints a 15-row score table and lets the player switch it, empty it or go on to the score mail.
 * Which table is shown rests on the global ScoreTableKind: a table button stores its number there
 * and asks for a repaint, and FormPaint hands it to DrawScoreTable, which reads the table afresh
 * on each paint. The first activation after a show loads the medals, the background and the
 * emblem; hiding the form drops the last two. The free functions work out fonts, titles and medal
 * places, and the drawing code follows what they return.
 */
#include "screens/hall_of_fame.h"

#include <exception>
#include <random>

#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/nation_pictures.h"
#include "screens/score_tables.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"

namespace screens {

using namespace platform;

// Titles are drawn from x 150, so 132 pixels are left (284 - 2 - 150), with a gap of two before
// the first medal. A very long title may still be too wide at the smallest size; DrawScoreTable
// clips it at TitleColumnEnd.
Font TitleFont(const std::string& title) {
    Font f;
    f.Name = "Arial";
    f.Size = ScaledFontSize(10);
    f.Color = clNavy;
    ShrinkFontToFit(f, title, TitleColumnEnd - 2 - 150, ScaledFontSize(7));
    return f;
}

Font RankFont(const std::string& rank) {
    Font f;
    f.Name = "Arial";
    f.Bold = true;
    f.Size = ScaledFontSize(rank.size() > 15 ? 9 : 10);
    f.Color = clBlack;
    return f;
}

std::string ScoreTableTitle(std::uint8_t n) {
    switch (n) {
        case 2:
            return "MISSION";
        case 3:
            return "CAMPAIGN";
        default:
            return "DEATH MATCH";
    }
}

// Medals are placed in the order major, victories, minor, so an overfull row drops the minor ones
// first. With 6, 5 and 9 the total is 20: places 1 to 13 show six, five and two of them, and place
// 14, at x 260 + 24 * 14 = 596, gets the mark with More = 20 - 13 = 7. A total of exactly 14 shows
// all its medals and no mark.
std::vector<ScoreMedalPlace> EntryMedals(std::uint8_t nation, int major, int victories, int minor) {
    constexpr int room = 14;
    const int set = MedalSetOffset(nation);
    const int total = major + victories + minor;
    std::vector<ScoreMedalPlace> out;
    int m = 0;
    auto add = [&](int count, int index) {
        for (int i = 0; i < count; ++i) {
            ++m;
            if (total > room && m >= room) {
                if (m == room) out.push_back({-1, 260 + 24 * m, total - (room - 1)});
                continue;
            }
            out.push_back({set + index, 260 + 24 * m, 0});
        }
    };
    add(major, 0);
    add(victories, 1);
    add(minor, 2);
    return out;
}

namespace {

void SetButton(Button& b, int x, int y, int w, int h, const char* caption, int px, Colour colour) {
    b.SetBounds(x, y, w, h);
    b.Caption = caption;
    b.Font = PixelFont("Arial", px, true, colour);
}

}  // namespace

HallOfFame::HallOfFame() {
    BorderStyle = BorderStyle::None;
    WindowState = WindowState::Maximized;
    Font = PixelFont("Arial", 13, false, clBlack);
    SetClientSize(790, 521);
    for (Label* l : {&Label1, &lbIME}) {
        l->Alignment = Alignment::Center;
        l->Transparent = true;
        l->Font = PixelFont("Arial", 19, true, clNavy);
    }
    Label1.SetBounds(293, 6, 142, 22);
    Label1.Caption = "HALL OF FAME";
    lbIME.SetBounds(293, 31, 141, 22);
    lbIME.Caption = "DEATH MATCH";
    SetButton(btOK, 696, 7, 97, 18, "OK", 13, clRed);
    SetButton(btCLEAN, 152, 8, 121, 17, "CLEAR TABLE", 12, clBlack);
    SetButton(btDM, 478, 32, 96, 20, "DEATH MATCH", 12, clNavy);
    SetButton(ctMIS, 589, 32, 97, 20, "MISSION", 12, clNavy);
    SetButton(btCAM, 697, 32, 96, 20, "CAMPAIGN", 12, clNavy);
    SetButton(btSUBMIT, 477, 6, 209, 20, "SUBMIT YOUR SCORE TO THE WEB", 12, clBlack);
    btDM.Hint = "DEATH-MATCH SCORE TABLE";
    ctMIS.Hint = "MISSION SCORE TABLE";
    btCAM.Hint = "CAMPAIGN SCORE TABLE";
    for (Button* b : {&btDM, &ctMIS, &btCAM})
        b->ShowHint = true;
    btOK.OnClick = [this] { btOKClick(); };
    btCLEAN.OnClick = [this] { btCLEANClick(); };
    btDM.OnClick = [this] { btDMClick(); };
    ctMIS.OnClick = [this] { ctMISClick(); };
    btCAM.OnClick = [this] { btCAMClick(); };
    btSUBMIT.OnClick = [this] { btSUBMITClick(); };
    // A new show clears the flag, so the next activation loads the pictures again; without this a
    // second visit would paint the empty bitmaps left by hiding.
    OnShow = [this] { visitStarted_ = false; };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    ForgetOnHide(*this, [this] { background_ = emblem_ = platform::Bitmap(); });
}

void HallOfFame::FormActivate() {
    btCLEAN.Visible = true;
    lbIME.Caption = ScoreTableTitle(ScoreTableKind);
    // A window can be activated again within one visit, for instance when a dialog over it closes.
    // Stopping here saves reloading and keeps a randomly chosen background from changing under the
    // player.
    if (visitStarted_) return;
    visitStarted_ = true;
    LoadMedalImages(MedalImages);
    BackgroundNation = PlayerNation;
    if (BackgroundNation == 0) {
        // Only the picture is chosen at random: the game's own generator is left alone.
        std::minstd_rand pick(NowMs() + 1);
        BackgroundNation = static_cast<std::uint8_t>(1 + pick() % 4);
    }
    background_ = LoadScreenPicture(NationPicture(NationPictureScreen::HallOfFame, BackgroundNation), 1024,
                                    768, clGray);
    emblem_ = LoadScreenPicture("BMP/MENI/ZNAK.BMP", 68, 49, clSilver);
    emblem_.Transparent = true;
    // The bottom left pixel sets the colour that is left out when the emblem is drawn, so the
    // picture must have plain background there.
    emblem_.TransparentColor = emblem_.Pixel(0, emblem_.Height() - 1);
}

void HallOfFame::FormPaint() {
    Canvas& c = GetCanvas();
    c.Draw(0, 0, background_);
    c.StretchDraw({10, 5, 78, 54}, emblem_);
    // Falls back to table 1 for the drawing only; ScoreTableKind itself is not corrected here.
    const std::uint8_t kind = ScoreTableKind >= 1 && ScoreTableKind <= 3 ? ScoreTableKind : 1;
    lbIME.Caption = ScoreTableTitle(kind);
    DrawScoreTable(kind);
    DrawEdgeShadow(c, ClientWidth(), ClientHeight());
}

void HallOfFame::DrawScoreTable(std::uint8_t n) {
    Canvas& c = GetCanvas();
    const auto saved = c.Save();
    // A table that cannot be read shows empty, with what is wrong on its first row.
    ScoreTableRecords table{};
    std::string problem;
    try {
        // A throw leaves the table as it was made, with no game type in its entries, so the loop
        // below skips them all and the message in row 1 is not written over.
        table = ReadScoreTable(n);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Top of row k, 34 pixels apart: row 0 holds the headings at 63, entry 1 starts at 97 and
    // entry 15 at 573.
    auto y = [](int k) { return 63 + 34 * k; };
    c.Pen.Color = clSilver;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clSilver;
    for (int k = 0; k <= 15; ++k)
        c.FillRect({2, y(k) + 3, 798, y(k) + 20});

    c.Brush.Style = BrushStyle::Clear;
    c.Font.Name = "Arial";
    c.Font.Height = 0;
    c.Font.Bold = true;
    c.Font.Size = ScaledFontSize(9);
    c.Font.Color = clRed;
    c.TextOut(22, 66, "NAME");
    c.TextOut(150, 66, "MISSION");
    c.TextOut(283, 66, "MEDALS");
    c.TextOut(625, 66, "SCORE");
    c.TextOut(683, 66, "RANK");

    c.Font.Name = "TIMES NEW ROMAN";
    c.Font.Bold = false;
    c.Font.Size = ScaledFontSize(10);
    for (int i = 1; i <= 15; ++i)
        c.TextOut(3, y(i) + 5, std::to_string(i));

    if (!problem.empty()) {
        c.Font.Name = "Arial";
        c.Font.Bold = true;
        c.Font.Color = clRed;
        c.TextRect({17, y(1) + 3, 797, y(1) + 20}, 17, y(1) + 5, problem);
    }
    Bitmap medal(70, 100, clWhite);
    for (int i = 1; i <= 15; ++i) {
        const ScoreEntry& e = table[static_cast<std::size_t>(i - 1)];
        if (e.GameType == 0) continue;
        const int ty = y(i) + 5;
        c.Font.Name = "Arial";
        c.Font.Size = ScaledFontSize(10);
        c.Font.Bold = false;
        c.Font.Color = clNavy;
        // Each stops at its column's end: the name before the flag, the title before the first medal.
        c.TextRect({17, ty, NameColumnEnd, ty + 20}, 17, ty, e.Name.Str());
        c.Font = TitleFont(e.Title.Str());
        c.TextRect({150, ty, TitleColumnEnd, ty + 20}, 150, ty, e.Title.Str());
        c.Font.Size = ScaledFontSize(10);
        c.Font.Bold = true;
        c.Font.Color = clRed;
        c.TextOut(635, ty, std::to_string(e.Score));
        const std::string rank = RankName(e.Nation, e.Rank);
        c.Font = RankFont(rank);
        // A title too long for the file's room stops at the table's edge rather than running off the
        // window; the game's own titles all fit.
        c.TextRect({RankColumnLeft, ty, RankColumnEnd, ty + 20}, RankColumnLeft, ty, rank);
        // Nations count from 1 but the image list from 0. The Count test leaves the flag out when
        // the list holds too few pictures.
        if (e.Nation >= 1 && e.Nation <= 8 && FlagImages.Count() >= e.Nation) {
            Bitmap flag(52, 33);
            FlagImages.Draw(flag.GetCanvas(), 0, 0, e.Nation - 1);
            c.StretchDraw({120, y(i) + 2, 146, y(i) + 19}, flag);
        }
        for (const ScoreMedalPlace& m :
             EntryMedals(e.Nation, e.MajorVictories, e.Victories, e.MinorVictories)) {
            if (m.Index < 0) {
                c.Font.Size = ScaledFontSize(9);
                c.Font.Color = clRed;
                c.TextOut(m.Left, ty, PlusCount(m.More));
                continue;
            }
            // One bitmap serves every medal, so it is wiped first; otherwise the last medal could
            // show through, or be repeated where the index lies past the end of the list.
            medal.GetCanvas().Brush.Color = clWhite;
            medal.GetCanvas().FillRect({0, 0, 70, 100});
            if (m.Index < MedalImages.Count()) MedalImages.Draw(medal.GetCanvas(), 0, 0, m.Index);
            c.StretchDraw({m.Left, y(i) - 2, m.Left + 22, y(i) + 29}, medal);
        }
    }
    c.Restore(saved);
}

void HallOfFame::btOKClick() {
    PlayScreenSound(253);
    Close();
}

void HallOfFame::btCLEANClick() {
    static const char* const names[] = {"Death Match", "Mission", "Campaign"};
    // The array above has three entries, so kind must be 1 to 3 before it serves as an index.
    // Using the same fallback as FormPaint makes the question and the deletion concern the table
    // on screen.
    const std::uint8_t kind = ScoreTableKind >= 1 && ScoreTableKind <= 3 ? ScoreTableKind : 1;
    if (MessageDlg(std::string("Are you sure you want to delete ") + names[kind - 1] + " Score Table?",
                   MessageIcon::Question, MessageButtons::YesNo) != mrYes)
        return;
    try {
        ClearScoreTable(kind);
    } catch (const std::exception& e) {
        MessageBox(e.what(), "Error", MessageButtons::Ok, MessageIcon::Error);
    }
    Invalidate();
}

void HallOfFame::ShowTable(std::uint8_t n) {
    PlayScreenSound(253);
    lbIME.Caption = ScoreTableTitle(n);
    ScoreTableKind = n;
    Invalidate();
}

void HallOfFame::btSUBMITClick() {
    ScoreMailForm->ShowModal();
}

}  // namespace screens
