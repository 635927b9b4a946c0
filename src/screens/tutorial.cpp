#include "screens/tutorial.h"

#include "screens/screen_routines.h"

namespace screens {

using namespace platform;

bool TutorialPager::Next() {
    if (Page == TutorialPages - 1) return true;
    ++Page;
    BackEnabled = true;
    if (Page == TutorialPages - 1) {
        NextEnabled = false;
        return true;
    }
    return false;
}

bool TutorialPager::Back() {
    if (Page == 0) return true;
    --Page;
    NextEnabled = true;
    if (Page == 0) {
        BackEnabled = false;
        return true;
    }
    return false;
}

const char* TutorialPicture(int page) {
    static const char* const pictures[TutorialPages] = {"BMP/MENI/HQ.BMP",         "BMP/MENI/UVOD1024.BMP",
                                                        "BMP/MENI/GOTOVjapan.JPG", "BMP/MENI/GOTOVaus.jpg",
                                                        "BMP/MENI/GOTOVschar.jpg", "BMP/MENI/GOTOVUSA.JPG",
                                                        "BMP/MENI/GOTOVcan.jpg"};
    return pictures[(page >= 0 && page < TutorialPages) ? page : 0];
}

Colour PalePrint(Colour c) {
    Colour out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const Colour v = (c >> shift) & 0xFFu;
        out |= (v + (255 - v) * 3 / 5) << shift;
    }
    return out;
}

namespace {

constexpr Colour kPage = clDefault;
constexpr int PageTextPixels = 11;
constexpr Colour kFace = clBtnFace;

}  // namespace

const std::vector<TutorialText>& TutorialTexts() {
    static const std::vector<TutorialText> texts = {
        {0, 212, 59, "WELCOME TO THE DRAVENHOLD WORLD WAR 2 TUTORIAL", kPage, clNavy},
        {0, 232, 126, "WE'LL EXPLAIN BASIC GAME CONCEPTS", kPage, clBlue},
        {0, 134, 145, "BY COMPARING THE GAME WITH THE CLASSIC ", kPage, clBlue},
        {0, 482, 145, "DRAVENHOLD GAME", kPage, clBlue},
        {0, 46, 187, " DRAVENHOLD WW2 ", clGreen, clYellow},
        {0, 190, 187, "DIFFERS FROM THE", kFace, clBlue},
        {0, 341, 187, " CLASSIC DRAVENHOLD GAME ", clGreen, clYellow},
        {0, 566, 187, "IN THE FOLLOWING:", kFace, clBlue},
        {0, 162, 250, " 1 ", clRed, clYellow},
        {0, 206, 255, " UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) ", clRed, clYellow},
        {0, 163, 283, " 2 ", clRed, clYellow},
        {0, 207, 287, " UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE ", clRed, clYellow},
        {0, 163, 316, " 3 ", clRed, clYellow},
        {0, 209, 318, " UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR ", clRed, clYellow},

        {1, 495, 6, " DRAVENHOLD WW2 GAME ", clGreen, clYellow},
        {1, 89, 7, " CLASSIC DRAVENHOLD GAME ", clGreen, clYellow},
        {1, 3, 31, "MAP", kPage, clNavy},
        {1, 17, 268, "IN CLASSIC DRAVENHOLDS, YOUR SHIPS AND ", kPage, clBlue},
        {1, 400, 276, "IN DRAVENHOLD WW2, ALL SHIPS ARE PLACED", kPage, clRed},
        {1, 18, 287, "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT", kPage, clBlue},
        {1, 388, 295, "ON THE SAME MAP (GRID FROM 18x18 TO 96x96)", kPage, clRed},
        {1, 93, 306, "MAPS (10x10 GRID)", kPage, clBlue},

        {2, 495, 6, " DRAVENHOLD WW2 GAME ", clGreen, clYellow},
        {2, 89, 7, " CLASSIC DRAVENHOLD GAME ", clGreen, clYellow},
        {2, 0, 29, "MOVING UNITS", kPage, clNavy},
        {2, 80, 240, "IN CLASSIC DRAVENHOLDS ", kPage, clBlue},
        {2, 497, 244, "IN DRAVENHOLD WW2", kPage, clBlue},
        {2, 91, 258, "SHIPS CAN NOT MOVE", kPage, clRed},
        {2, 427, 261, "SHIPS, PLANES AND SUBS  CAN MOVE", kPage, clRed},
        {2, 565, 299, "to select unit", kPage, clRed},
        {2, 407, 300, " MOVE UNIT ", clRed, clYellow},
        {2, 495, 300, " LEFTCLICK ", clBlue, clYellow},
        {2, 571, 319, "to select destination", kPage, clRed},
        {2, 496, 320, " RIGHTCLICK ", clBlue, clYellow},
        {2, 406, 352, " GROUP MOVE ", clRed, clYellow},
        {2, 495, 353, " DRAG (LEFTCLICK)", clBlue, clYellow},
        {2, 602, 353, "to select area (rectangle)", kPage, clRed},
        {2, 496, 372, " RIGHTCLICK ", clBlue, clYellow},
        {2, 571, 372, "to select destination", kPage, clRed},

        {3, 495, 6, " DRAVENHOLD WW2 GAME ", clGreen, clYellow},
        {3, 89, 7, " CLASSIC DRAVENHOLD GAME ", clGreen, clYellow},
        {3, 1, 29, "FINDING ENEMY", kPage, clNavy},
        {3, 80, 240, "IN CLASSIC DRAVENHOLDS ", kPage, clBlue},
        {3, 497, 244, "IN DRAVENHOLD WW2", kPage, clBlue},
        {3, 3, 258, "YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)", kPage, clBlue},
        {3, 406, 261, "YOUR UNITS DISCOVER ENEMY BY TURNING", kPage, clBlue},
        {3, 43, 276, "ANYWHERE ON THE ENEMY'S MAP", kPage, clBlue},
        {3, 425, 278, "THEIR RADAR ON (AND MAKING FIELDS ", kPage, clBlue},
        {3, 413, 295, "AROUND THEM VISIBLE, LIKE REAL SHIPS) ", kPage, clBlue},
        {3, 445, 331, "WHEN UNIT DISCOVERS ENEMY, ", kPage, clBlue},
        {3, 496, 345, "IT CAN OPEN FIRE", kPage, clBlue},
        {3, 442, 365, " FIRE ", clRed, clYellow},
        {3, 552, 365, " to select target and fire ", clYellow, clRed},
        {3, 477, 366, " RIGHTCLICK ", clBlue, clYellow},

        {4, 495, 6, " DRAVENHOLD WW2 GAME ", clGreen, clYellow},
        {4, 89, 7, " CLASSIC DRAVENHOLD GAME ", clGreen, clYellow},
        {4, -1, 30, "RADAR OFF", kPage, clNavy},
        {4, 397, 199, "BLUE SHIPS AFTER MOVING", kPage, clRed},
        {4, 585, 199, "AFTER THE END OF TURN,", kPage, clRed},
        {4, 570, 212, "RADAR RANGES ARE DISABLED", kPage, clRed},
        {4, 408, 213, " WITH THEIR RADAR ON", kPage, clRed},
        {4, 497, 292, "IN DRAVENHOLD WW2", kPage, clBlue},
        {4, 80, 302, "IN CLASSIC DRAVENHOLDS ", kPage, clBlue},
        {4, 11, 320, "OPEN FIELDS       REMAIN OPEN (VISIBLE)", kPage, clBlue},
        {4, 385, 320, " OPEN (VISIBLE) FIELDS ARE DISABLED OR ", clYellow, clRed},
        {4, 74, 338, "TILL THE END OF THE GAME", kPage, clBlue},
        {4, 385, 338, " BECOME INVISIBLE AT THE END OF GAME TURN ", clYellow, clRed},

        {5, 26, 0, " GAME TURN ", kPage, clNavy},
        {5, 98, 26, " START OF GAME TURN", clGreen, clYellow},
        {5, 124, 51, " START OF PLAYER PHASE", clBlue, clYellow},
        {5, 301, 65, "Player moves unit ", kPage, clBlue},
        {5, 248, 108, "Unit turns radar on ", kPage, clBlue},
        {5, 249, 123, "and discovers enemy ship ", kPage, clBlue},
        {5, 215, 171, "Player opens fire to the enemy ", kPage, clBlue},
        // In green on green these two lines could not be read: yellow like the other green lines.
        {5, 151, 209, " When player moves all his units, ", clGreen, clYellow},
        {5, 151, 225, " that will be the end of player's phase", clGreen, clYellow},
        {5, 127, 245, " END OF PLAYER PHASE", clBlue, clYellow},
        {5, 148, 269, " All radar ranges are disabled and", clGreen, clYellow},
        {5, 147, 286, " all discovered enemy units become invisible", clGreen, clYellow},
        {5, 126, 310, " START OF ENEMY (PC) PHASE", clRed, clYellow},
        {5, 152, 327, " Enemy (PC) manage his units the same way as player does ", kPage, clRed},
        {5, 125, 347, " END OF ENEMY (PC) PHASE", clRed, clYellow},
        {5, 93, 384, " END OF GAME TURN", clGreen, clYellow},

        {6, 26, 6, " VICTORY ", kPage, clNavy},
        {6, 48, 44, "  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  ",
         clNavy, clYellow},
        {6, 110, 87, " MISSION TYPE ", clBlue, clYellow},
        {6, 439, 89, " VICTORY CONDITIONS", clBlue, clYellow},
        {6, 36, 131, " Conquer all enemy major ports", clRed, clYellow},
        {6, 298, 132, " All MAJOR enemy ports must be under your control (blue color)", clGreen, clYellow},
        {6, 37, 178, " Defend your ports", clRed, clYellow},
        {6, 298, 178, " At the end of last turn all yours MAJOR ports must be still yours", clGreen,
         clYellow},
        {6, 36, 223, " Destroy specific enemy ships", clRed, clYellow},
        {6, 298, 223, " Till the end of last turn you must destroy given number of enemy ships ", clGreen,
         clYellow},
        {6, 37, 269, " Secure convoy to the friendly port ", clRed, clYellow},
        {6, 298, 270, " Till the end of last turn you must put your transport ships in the given port",
         clGreen, clYellow},
        {6, 38, 314, " Eliminate all enemy units ", clRed, clYellow},
        {6, 297, 315, " You must destroy all enemy ships, planes and artillery till the end of the last turn",
         clGreen, clYellow},
        {6, 195, 388, "  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  ", clGreen, clNavy},
    };
    return texts;
}

namespace {

struct ShapeSpec {
    int x, y, w, h;
    Colour colour;
};

// The example drawings beside the texts: the classic game's two 10 x 10 grids against our one map,
// ships on them, radar rings and the turn's phases.
std::vector<ShapeSpec> PageShapes(int page) {
    std::vector<ShapeSpec> s;
    auto grid = [&](int x, int y, int cells, int size) {
        s.push_back({x, y, cells * size, cells * size, clWhite});
    };
    switch (page) {
        case 1:
            grid(40, 60, 10, 18);
            grid(230, 60, 10, 18);
            grid(450, 40, 14, 16);
            for (int i = 0; i < 5; ++i)
                s.push_back({58 + 18 * i, 96, 18, 18, clNavy});
            for (int i = 0; i < 4; ++i)
                s.push_back({266 + 18 * i, 150, 18, 18, clRed});
            for (int i = 0; i < 3; ++i)
                s.push_back({480 + 16 * i, 80, 16, 16, clNavy});
            for (int i = 0; i < 3; ++i)
                s.push_back({600 + 16 * i, 180, 16, 16, clRed});
            break;
        case 2:
            grid(80, 60, 10, 16);
            grid(450, 50, 12, 16);
            for (int i = 0; i < 4; ++i)
                s.push_back({112 + 16 * i, 108, 16, 16, clNavy});
            for (int i = 0; i < 6; ++i)
                s.push_back({482 + 16 * i, 98 + 16 * (i % 2), 16, 16, i < 3 ? clNavy : clAqua});
            for (int i = 0; i < 7; ++i)
                s.push_back({498 + 16 * i, 178, 16, 16, i == 6 ? clNavy : clAqua});
            break;
        case 3:
            grid(80, 60, 10, 16);
            grid(450, 50, 12, 16);
            for (int i = 0; i < 8; ++i)
                s.push_back({96 + 16 * (i % 4), 92 + 64 * (i / 4), 16, 16, i == 5 ? clRed : clGray});
            for (int i = 0; i < 14; ++i)
                s.push_back({482 + 16 * (i % 5), 82 + 16 * (i / 5), 16, 16, i == 7 ? clNavy : clAqua});
            s.push_back({594, 114, 16, 16, clRed});
            s.push_back({610, 114, 16, 16, clRed});
            break;
        case 4:
            grid(80, 40, 9, 16);
            grid(450, 40, 9, 16);
            for (int i = 0; i < 20; ++i)
                s.push_back({96 + 16 * (i % 5), 56 + 16 * (i / 5), 16, 16, i % 3 == 0 ? clAqua : clGray});
            for (int i = 0; i < 20; ++i)
                s.push_back({466 + 16 * (i % 5), 56 + 16 * (i / 5), 16, 16, i == 12 ? clNavy : clSilver});
            s.push_back({182, 88, 16, 16, clNavy});
            s.push_back({214, 120, 16, 16, clRed});
            break;
        case 5:
            for (int i = 0; i < 8; ++i)
                s.push_back({600, 20 + 48 * i, 140, 40, i % 2 == 0 ? clGreen : clBlue});
            for (int i = 0; i < 8; ++i)
                s.push_back({664, 60 + 48 * i, 12, 8, clYellow});
            break;
        case 6:
            for (int i = 0; i < 5; ++i)
                s.push_back({12, 131 + 46 * i, 18, 18, clRed});
            break;
        default:
            break;
    }
    return s;
}

}  // namespace

Tutorial::Tutorial() {
    BorderStyle = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Caption = "Ostrel TUTORIAL";
    Color = clGray;
    Font = PixelFont("Arial", 15, true, clBlack);
    SetClientSize(792, 521);
    Label1.SetBounds(6, 5, 399, 29);
    Label1.Caption = "Dravenhold World War 2  TUTORIAL";
    Label1.Transparent = true;
    Label1.Font = PixelFont("Arial", 24, true, clAqua);
    btBACK.SetBounds(429, 6, 108, 27);
    btBACK.Caption = "BACK";
    btNEXT.SetBounds(539, 6, 102, 27);
    btNEXT.Caption = "NEXT";
    btCLOSE.SetBounds(700, 4, 61, 27);
    btCLOSE.Caption = "CLOSE";
    PC.SetBounds(1, 41, 761, 443);
    PC.TabWidth = 107;
    PC.Enabled = false;  // pages change only through NEXT and BACK
    static const char* const tabs[] = {"main",  "map",       "move",    "find enemy",
                                       "radar", "game turn", "victory", ""};
    for (int p = 0; p < 8; ++p) {
        auto sheet = std::make_unique<TabSheet>(&PC);
        sheet->Caption = tabs[p];
        if (p < TutorialPages) {
            auto image = std::make_unique<Image>(sheet.get());
            image->SetBounds(0, 0, 757, 417);
            Images[static_cast<std::size_t>(p)] = image.get();
            parts_.push_back(std::move(image));
            for (const ShapeSpec& sp : PageShapes(p)) {
                auto shape = std::make_unique<Shape>(sheet.get());
                shape->SetBounds(sp.x, sp.y, sp.w, sp.h);
                shape->Brush.Color = sp.colour;
                shape->Pen.Color = clBlack;
                parts_.push_back(std::move(shape));
            }
            auto number = std::make_unique<Label>(sheet.get());
            number->Left = 2;
            number->Top = 2;
            number->Caption = " " + std::to_string(p) + " ";
            number->Color = clRed;
            number->Font = PixelFont("Arial", 21, true, clYellow);
            number->SetBounds(2, 2, MeasureTextWidth(number->Font, number->Caption), 25);
            parts_.push_back(std::move(number));
        }
        Sheets.push_back(std::move(sheet));
    }
    for (const TutorialText& t : TutorialTexts()) {
        auto l = std::make_unique<Label>(Sheets[static_cast<std::size_t>(t.Page)].get());
        l->Caption = t.Text;
        // The pages' labels are set in the desktop's small default size: their places leave room
        // for no more, and in the window's 15 pixels they ran into one another.
        l->Font = PixelFont("Arial", PageTextPixels, true, t.Colour);
        l->Transparent = t.Background == kPage;
        if (!l->Transparent) l->Color = t.Background;
        l->SetBounds(t.X, t.Y, MeasureTextWidth(l->Font, t.Text) + 1, MeasureTextHeight(l->Font));
        parts_.push_back(std::move(l));
    }
    btNEXT.OnClick = [this] { btNEXTClick(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    btCLOSE.OnClick = [this] { btCLOSEClick(); };
    OnShow = [this] { loaded_.fill(false); };
    OnActivate = [this] { FormActivate(); };
}

void Tutorial::ShowPage() {
    // The picture comes first: a page is shown only whole.
    LoadTutorialPicture();
    PC.ActivePageIndex = Pager.Page;
    PC.SyncPages();
    btNEXT.Enabled = Pager.NextEnabled;
    btBACK.Enabled = Pager.BackEnabled;
}

void Tutorial::FormActivate() {
    Pager.Reset();
    ShowPage();
}

void Tutorial::btNEXTClick() {
    const bool click = Pager.Next();
    ShowPage();
    if (click) PlayScreenSound(253);
}

void Tutorial::btBACKClick() {
    const bool click = Pager.Back();
    ShowPage();
    if (click) PlayScreenSound(253);
}

void Tutorial::btCLOSEClick() {
    PlayScreenSound(253);
    Pager.Reset();
    Pager.BackEnabled = true;
    ShowPage();
    Close();
}

void Tutorial::LoadTutorialPicture() {
    const auto p = static_cast<std::size_t>(Pager.Page);
    if (loaded_[p]) return;
    // A missing picture leaves a plain page behind the texts.
    Bitmap picture = LoadScreenPicture(TutorialPicture(Pager.Page), 757, 417, clGray);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.SetPixel(x, y, PalePrint(picture.Pixel(x, y)));
    Images[p]->Picture = std::move(picture);
    loaded_[p] = true;
}

}  // namespace screens
