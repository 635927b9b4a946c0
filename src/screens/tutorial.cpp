/*
 * Shows the tutorial as a set of pages that the player turns with NEXT and BACK. TutorialPager
 * holds the page number and which buttons are usable, and ShowPage carries that state over to the
 * page control and the buttons. The constructor builds the sheets, drawings and text labels once,
 * while each page's picture is loaded when the page is first shown during a visit. Whoever changes
 * the pager therefore has to call ShowPage afterwards.
 */
#include "screens/tutorial.h"

#include "screens/screen_routines.h"

namespace screens {

using namespace platform;

// True means that the pager stands at the end, whether it has just arrived or was there already,
// and the caller then plays the click sound. A step between inner pages gives false. Page never
// passes TutorialPages - 1, so it stays a valid index.
bool TutorialPager::Next() {
    if (Page == TutorialPages - 1) return true;
    ++Page;
    // After a step forward there is always a page to return to.
    BackEnabled = true;
    if (Page == TutorialPages - 1) {
        NextEnabled = false;
        return true;
    }
    return false;
}

// The mirror of Next: true at page 0, false on a step that ends on a later page.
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

namespace {

// Position and size are in pixels, measured from the page's own corner.
struct ShapeSpec {
    int x, y, w, h;
    Colour colour;
};

// The example drawings beside the texts: the paper game's two 10 x 10 grids against our one map,
// ships on them, radar rings and the turn's phases.
std::vector<ShapeSpec> PageShapes(int page) {
    std::vector<ShapeSpec> s;
    auto grid = [&](int x, int y, int cells, int size) {
        // A grid is a single white square: 10 cells of 18 pixels make a side of 180. Its cell size
        // matters to the ships, whose positions are written out by hand to fall on cells.
        s.push_back({x, y, cells * size, cells * size, clWhite});
    };
    switch (page) {
        case 1:
            grid(40, 60, 10, 18);
            grid(230, 60, 10, 18);
            grid(450, 40, 14, 16);
            // The grid starts at 40, 60 with 18 pixel cells, so 58, 96 is its second column and
            // third row. Moving a grid means moving its ships too.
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
            // The i % 2 term makes a zigzag between the rows at 98 and 114; the first three
            // squares are navy and the rest aqua.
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
            // Five squares to a row, so 14 of them fill rows of 5, 5 and 4. Number 7 lands in the
            // third column of the second row, at 514, 98.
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
            // Boxes 40 high at a step of 48 leave gaps of 8, which the yellow bars below fill
            // exactly: the first box ends at 60, its bar runs to 68 and the next box starts there.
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
    // Every tab gets a sheet, but only those below TutorialPages get a picture, drawings and a
    // number.
    for (int p = 0; p < 8; ++p) {
        auto sheet = std::make_unique<TabSheet>(&PC);
        sheet->Caption = tabs[p];
        if (p < TutorialPages) {
            auto image = std::make_unique<Image>(sheet.get());
            image->SetBounds(0, 0, 757, 417);
            // A plain pointer kept for loading the picture later. parts_ owns the image, and
            // moving the unique_ptr there does not move the image itself, so the pointer stays
            // good as long as parts_ keeps it.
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
            // Built by appending, as PlusCount is, for GCC 12's false warning of a copy onto itself.
            std::string caption = " ";
            caption += std::to_string(p);
            caption += ' ';
            number->Caption = std::move(caption);
            number->Color = clRed;
            number->Font = PixelFont("Arial", 21, true, clYellow);
            // The width is measured from the label's font and caption, so both have to be set
            // before this line.
            number->SetBounds(2, 2, MeasureTextWidth(number->Font, number->Caption), 25);
            parts_.push_back(std::move(number));
        }
        Sheets.push_back(std::move(sheet));
    }
    // Runs after the loop above because each text is attached to its sheet by page number, which
    // must be an index into Sheets.
    for (const TutorialText& t : TutorialTexts()) {
        auto l = std::make_unique<Label>(Sheets[static_cast<std::size_t>(t.Page)].get());
        l->Caption = t.Text;
        // The pages' labels are set in the desktop's small default size: their places leave room
        // for no more, and in the window's 15 pixels they ran into one another.
        l->Font = PixelFont("Arial", TutorialTextPixels, true, t.Colour);
        // A text whose background is the page colour lets the picture show through; any other gets
        // a filled box in its own colour.
        l->Transparent = t.Background == TutorialPage;
        if (!l->Transparent) l->Color = t.Background;
        l->SetBounds(t.X, t.Y, MeasureTextWidth(l->Font, t.Text) + 1, MeasureTextHeight(l->Font));
        parts_.push_back(std::move(l));
    }
    btNEXT.OnClick = [this] { btNEXTClick(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    btCLOSE.OnClick = [this] { btCLOSEClick(); };
    // Each visit loads its pictures afresh, page by page as they are reached.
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

// Every activation starts again from the pager's reset state, wherever the reader had got to.
void Tutorial::FormActivate() {
    Pager.Reset();
    ShowPage();
}

void Tutorial::btNEXTClick() {
    const bool click = Pager.Next();
    // The page is brought up to date even when the pager did not move; the sound comes after it.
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
    // Turning back to a page already seen in this visit costs no second load.
    if (loaded_[p]) return;
    // The pictures come printed pale, with dark bands under the red lines; a missing one leaves a
    // plain pale page behind the texts.
    Images[p]->Picture = LoadScreenPicture(TutorialPicture(Pager.Page), TutorialPictureWidth,
                                           TutorialPictureHeight, PalePrint(clGray));
    // Set only after the load has returned, so an exception there leaves the page to be tried
    // again.
    loaded_[p] = true;
}

}  // namespace screens
