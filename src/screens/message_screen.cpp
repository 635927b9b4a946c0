#include "screens/message_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/Services.h"
#include "screens/briefing_texts.h"
#include "screens/form_registry.h"
#include "screens/screen_picture_names.h"
#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/place_names.h"
#include "state/saved_games.h"

namespace screens {

using platform::clBlack;
using platform::clNavy;
using platform::clRed;
using platform::clYellow;

namespace {

void TurnStatus(MessageContent& m) {
    if (GameOver) return;
    m.SaveVisible = true;
    m.Lines[0] = "TURN " + std::to_string(GVREME);
    const Objective& o = Objectives[1];
    const int t = GVREME;
    switch (o.Kind) {
        case 1:
        case 3:
        case 5:
            m.Lines[2] = "MAJOR VICTORY: " + DeadlineText(o.MajorVictory, t);
            m.Lines[3] = "VICTORY: " + DeadlineText(o.Victory, t);
            m.Lines[4] = "MINOR VICTORY: " + DeadlineText(o.MinorVictory, t);
            break;
        case 2:
        case 4: {
            const std::string unit = o.Kind == 2 ? " friendly Major Ports" : " escorted ships";
            m.Lines[1] = "Time left: " + DeadlineText(o.Turns, t);
            m.Lines[2] = "Major victory: " + std::to_string(o.MajorVictory) + unit;
            m.Lines[3] = "Victory: " + std::to_string(o.Victory) + unit;
            m.Lines[4] = "Minor victory: " + std::to_string(o.MinorVictory) + unit;
            break;
        }
        default:
            break;
    }
}

void SetLines(MessageContent& m, std::initializer_list<const char*> lines) {
    std::size_t i = 0;
    for (const char* l : lines)
        m.Lines[i++] = l;
}

// The design tops of LB1, LB2, LB3, LB4 and lb5, and the width of their box.
constexpr int kLineTops[5] = {1, 60, 83, 107, 131};
constexpr int kLineWidth = 330;

// A line broken at its spaces into rows no wider than `width`, as a word-wrapping label breaks it: one
// row for a line that fits (or a single word that does not).
std::vector<std::string> WrapLine(const platform::Font& font, const std::string& text, int width) {
    std::vector<std::string> rows;
    std::string row;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = text.find(' ', i);
        const std::string word = text.substr(i, j == std::string::npos ? std::string::npos : j - i);
        const std::string trial = row.empty() ? word : row + " " + word;
        if (!row.empty() && platform::MeasureTextWidth(font, trial) > width) {
            rows.push_back(row);
            row = word;
        } else {
            row = trial;
        }
        if (j == std::string::npos) break;
        i = j + 1;
    }
    rows.push_back(row);
    return rows;
}

// A line too wide for the box, broken into as few rows as it needs, as even as they can be (no lone
// word left on a row of its own), each row to be centred.
std::string WrapEvenly(const platform::Font& font, const std::string& text, int width) {
    const std::size_t rows = WrapLine(font, text, width).size();
    if (rows == 1) return text;
    while (width > 1 && WrapLine(font, text, width - 1).size() == rows)
        --width;
    std::string out;
    for (const std::string& row : WrapLine(font, text, width))
        out += (out.empty() ? "" : "\n") + row;
    return out;
}

}  // namespace

MessageContent BuildMessageContent(std::uint8_t code, const std::string& caption) {
    MessageContent m;
    if (code == 53) m.Colours[1] = clRed;
    if (code == 51 || code == 52 || code == 54) {
        m.Picture = "AVIO.JPG";
    } else if (code >= 101 && code <= 130) {
        m.Picture = "LUKAPC.JPG";
    } else if (code >= 131 && code <= 160) {
        m.Picture = "LUKA.JPG";
        m.EnemyFlag = true;
    } else {
        m.Picture = "PORUKA.JPG";
    }
    if (code == 1) {
        TurnStatus(m);
    } else if (code == 51 || code == 52 || code == 54) {
        for (int i = 0; i < 4; ++i)
            m.Colours[i] = clYellow;
        if (code == 51) SetLines(m, {"INFORMATION", "Unit deployment is complete.", "Continue the mission"});
        if (code == 52)
            SetLines(m, {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Left click to select unit",
                         "2. Left click to deploy on map"});
        if (code == 54)
            SetLines(m, {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
                         "around friendly controlled port"});
    } else if (code == 53) {
        // The address is red only here, where every other message writes that line in navy: the about
        // box has a picture of its own with a dark band under it.
        m.Picture = AboutBoxPicture;
        m.Lines[0] =
            (std::string(GameTitle) + " " + VersionText + VersionSuffix + std::to_string(VersionBuild))
                .substr(0, 40);
        m.Lines[1] = About.WebAddress;
        m.Lines[2] = "Check for new updates and missions";
        m.Lines[3] = About.Line4;
        m.Lines[4] = About.Line5;
    } else if (code == 55) {
        m.Lines[0] = "INFORMATION";
        m.Lines[2] = "YOUR NEXT MISSION:";
        m.Lines[3] = caption.substr(0, 40);
    } else if (code == 57) {
        m.Lines[0] = "INFORMATION";
        m.Lines[2] = "OUT OF RESOURCES";
    } else if (code >= 56 && code <= 100) {
        m.Lines[0] = "INFORMATION";
    } else if ((code >= 101 && code <= 160)) {
        const bool lost = code > 130;
        const std::uint8_t port = static_cast<std::uint8_t>(code - (lost ? 130 : 100));
        m.Colours[0] = clBlack;
        m.Colours[1] = m.Colours[2] = lost ? clRed : clNavy;
        m.Lines[0] = std::to_string(GVREME) + ". TURN";
        m.Lines[1] = lost ? "Enemy has conquered" : "You have liberated";
        // Codes 126..130 and 156..160 name ports past the list's 25: the message goes without a label.
        if (port <= PortListTable::kHigh) m.Lines[2] = GetPortLabel(port);
    } else if (code >= 250) {
        switch (code) {
            case 250:
                SetLines(m,
                         {"WARNING", "There is not any free land area", "near your ports to deploy planes.",
                          "Planes can be placed 3 fields around port"});
                break;
            case 251:
                SetLines(m, {"WARNING", "Factories under heavy attack",
                             "You can't purchase any ship/plane in this mission."});
                break;
            case 252:
                SetLines(m, {"WARNING", "Storm ocean", "You can't have subs in this mission."});
                break;
            case 253:
                SetLines(m,
                         {"WARNING", "Bad airfields on islands.", "You can't have planes in this mission."});
                break;
            case 254:
                SetLines(m,
                         {"WARNING", "Bad weather.", "You can't have planes or carriers", "in this mission"});
                break;
            default:
                SetLines(m, {"WARNING", "You dont control any port", "to deploy planes around"});
                break;
        }
    }
    return m;
}

MessageScreen::MessageScreen() {
    BorderStyle = platform::BorderStyle::None;
    Position = platform::FormPosition::ScreenCenter;
    SetClientSize(346, 240);
    Color = platform::clSilver;
    Hint = "CLICK TO CONTINUE";
    ShowHint = true;
    KeyPreview = true;
    Font.Name = "Courier New";
    Font.Bold = true;
    Font.Height = 15;
    Font.Color = clNavy;
    struct Place {
        platform::Label* label;
        int x, y, height;
    };
    for (const Place& p : {Place{&LB1, 8, kLineTops[0], 15}, Place{&LB2, 9, kLineTops[1], 15},
                           Place{&LB3, 9, kLineTops[2], 13}, Place{&LB4, 9, kLineTops[3], 13},
                           Place{&lb5, 9, kLineTops[4], 13}}) {
        p.label->SetBounds(p.x, p.y, kLineWidth, 17);
        p.label->Alignment = platform::Alignment::Center;
        p.label->Transparent = true;
        p.label->Font = Font;
        p.label->Font.Height = p.height;
        p.label->Hint = Hint;
        p.label->ShowHint = true;
        p.label->OnClick = [this] { CloseMessage(); };
    }
    LB2.OnClick = [this] { LB2Click(); };
    IMzastava.SetBounds(145, 20, 52, 33);
    IMzastava.Hint = Hint;
    IMzastava.ShowHint = true;
    IMzastava.OnClick = [this] { CloseMessage(); };
    BTsave.SetBounds(2, 220, 78, 19);
    BTsave.Caption = "SAVE GAME";
    BTsave.Font.Name = "Times New Roman";
    BTsave.Font.Bold = true;
    BTsave.Font.Height = 11;
    BTsave.Hint = "SAVE THE CURRENT GAME";
    BTsave.ShowHint = true;
    BTsave.OnClick = [this] { BTsaveClick(); };
    OnClick = [this] { CloseMessage(); };
    OnKeyDown = [this](platform::Key& key, platform::ShiftState) {
        key = 0;
        CloseMessage();
    };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
}

void MessageScreen::FormActivate() {
    content_ = BuildMessageContent(MessageCode, Caption);
    platform::Label* labels[5] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (int i = 0; i < 5; ++i) {
        labels[i]->Caption = content_.Lines[static_cast<std::size_t>(i)];
        labels[i]->Font.Color = content_.Colours[static_cast<std::size_t>(i)];
    }
    // A line below the flag too wide for the box (the about box's own lines are settings) wraps onto
    // rows of its own, and the lines below it move down as many rows; the title keeps its one row
    // above the flag.
    int shift = 0;
    for (int i = 1; i < 5; ++i) {
        platform::Label& l = *labels[i];
        l.Caption = WrapEvenly(l.Font, l.Caption, kLineWidth);
        const int more = int(std::count(l.Caption.begin(), l.Caption.end(), '\n'));
        const int rowHeight = platform::MeasureTextHeight(l.Font);
        l.SetBounds(l.Left, kLineTops[i] + shift, kLineWidth, 17 + more * rowHeight);
        shift += more * rowHeight;
    }
    BTsave.Visible = content_.SaveVisible;
    // The picture is read once for the code shown, not in every paint.
    if (content_.Picture != pictureName_) {
        pictureName_ = content_.Picture;
        picture_ = LoadScreenPicture("BMP/MENI/" + pictureName_, 346, 240, platform::clSilver);
    }
    Invalidate();
}

void MessageScreen::FormPaint() {
    GetCanvas().Draw(0, 0, picture_);
    // Before any game is chosen the player's flag is the first nation's; the game state stays as it is.
    const std::uint8_t nation = PlayerNation == 0 ? 1 : PlayerNation;
    IMzastava.Picture = platform::Bitmap(52, 33, platform::clSilver);
    DrawNationFlag(IMzastava.GetCanvas(), 0, 0, nation);
    if (content_.EnemyFlag) DrawNationFlag(IMzastava.GetCanvas(), 0, 0, EnemyNation);
}

void MessageScreen::CloseMessage() {
    Hide();
    Close();
    // The map beneath is drawn again only when the battle screen is up.
    if (BattleScreenForm->Visible) BattleScreenForm->Invalidate();
}

void MessageScreen::LB2Click() {
    if (MessageCode != 53) {
        CloseMessage();
        return;
    }
    const std::string& address = About.WebAddress;
    // Only a web address is handed to the desktop, never a command or a file of the setting's choosing.
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) return;
    platform::ServiceResult r = platform::OpenDocument(address);
    if (!r.Ok) platform::ShowMessage(r.Message);
}

void MessageScreen::BTsaveClick() {
    platform::SaveDialog DLsave;
    DLsave.Title = "Ostrel  Save game";
    DLsave.InitialDir = SaveFolder().string();
    DLsave.Filter = "Saved games (*.sav)|*.sav";
    DLsave.DefaultExt = "sav";
    DLsave.FileName = ProposedSaveName();
    if (!DLsave.Execute()) {
        // Nothing is written, and the box closes as after a save.
        BTsave.Visible = false;
        Hide();
        Close();
        return;
    }
    try {
        SaveGameAtTurnStart(DLsave.FileName);
    } catch (const std::exception& e) {
        platform::ShowMessage(e.what());
        return;
    }
    BTsave.Visible = false;
    Hide();
    Close();
}

}  // namespace screens
