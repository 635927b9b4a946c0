// The gallery: one form with every control the screens use. Pressing "Press me" turns the
// indicator square green and changes the caption beside it, which the window test checks.
//   gallery               a real window
//   gallery --shot FILE   composed headless into a PNG (after pressing the button if --press)
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/ImageList.h"
#include "platform/Png.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

// Shows one of each control, fully set up in the constructor; the handlers then only repaint,
// count presses and step the progress bar. They capture `this`, so the form must stay at one
// address for as long as its controls can call back.
class GalleryForm : public Form {
  public:
    GalleryForm() {
        Caption = "Platform gallery";
        WindowState = WindowState::Maximized;
        Color = clSilver;
        Font.Name = "Arial";
        Font.Size = 9;
        KeyPreview = true;
        OnKeyDown = [this](Key& k, ShiftState) {
            if (k == keys::Escape) Close();
        };
        OnPaint = [this] { FormPaint(); };

        title.SetBounds(20, 10, 600, 30);
        title.Caption = "Platform gallery";
        // The whole font is assigned first and then adjusted; the other way round, the assignment
        // would overwrite the size, weight and colour. The same order holds for the other controls
        // that start from the form's font.
        title.Font = Font;
        title.Font.Size = 18;
        title.Font.Bold = true;
        title.Font.Color = clNavy;
        title.Transparent = true;

        press.SetBounds(20, 60, 120, 30);
        press.Caption = "Press me";
        press.Hint = "Turns the square green";
        press.ShowHint = true;
        press.OnClick = [this] { PressClick(); };

        indicator.SetBounds(160, 60, 60, 60);
        indicator.Brush.Color = clRed;
        indicator.Pen.Color = clBlack;

        state.SetBounds(240, 60, 200, 24);
        state.Caption = "Not pressed";
        state.Color = clWhite;

        speed.SetBounds(20, 100, 120, 28);
        speed.Flat = true;
        speed.Caption = "Flat";
        speed.Font = Font;
        speed.Font.Bold = true;
        speed.Font.Color = clRed;
        speed.GroupIndex = 1;
        speed.AllowAllUp = true;

        name.SetBounds(20, 140, 169, 26);
        name.Text = "Player 1";
        name.MaxLength = 15;
        name.Font = Font;
        name.Font.Name = "Courier New";
        name.Font.Bold = true;
        name.Font.Size = 12;
        name.Font.Color = clYellow;
        name.Color = clNavy;

        check.SetBounds(20, 180, 160, 20);
        check.Caption = "Fog of war";
        check.Checked = true;

        list.SetBounds(20, 210, 200, 120);
        list.ItemHeight = 14;
        for (const char* s : {"Turn 3: convoy arrived", "Turn 2: port captured", "Turn 1: battle begins"})
            list.Items.Add(s);
        // Set after the items are added, so that index 0 names an existing line, "Turn 3: convoy
        // arrived".
        list.ItemIndex = 0;

        memo.SetBounds(240, 210, 200, 120);
        memo.Lines.SetText("A memo with lines of text that wrap at the edge of the control.\nSecond line.");
        memo.ReadOnly = true;

        grid.SetBounds(460, 60, 300, 150);
        grid.ColCount = 3;
        // One heading row and 11 data rows. At 18 pixels each they need 216 pixels, more than the
        // grid's height of 150, so the list runs past the visible part.
        grid.RowCount = 12;
        grid.FixedCols = 0;
        grid.DefaultRowHeight = 18;
        grid.ColWidths = {40, 120, 120};
        grid.RowSelect = true;
        // The cell text is computed from its position, with nothing stored. Row 0 gives the
        // headings; below it the score is 1000 - 37 * r, so row 1 shows 963 and row 11 shows 593.
        grid.OnDrawCell = [this](int c, int r, const Rect& rect, GridDrawState st) {
            Canvas& g = grid.GetCanvas();
            g.Brush.Style = BrushStyle::Clear;
            if (st.Selected) g.Font.Color = clWhite;
            std::string text = r == 0 ? (c == 0   ? "No"
                                         : c == 1 ? "Name"
                                                  : "Score")
                                      : (c == 0   ? std::to_string(r)
                                         : c == 1 ? "Captain " + std::to_string(r)
                                                  : std::to_string(1000 - 37 * r));
            g.TextOut(rect.Left + 3, rect.Top + 2, text);
        };

        pages.SetBounds(460, 230, 300, 150);
        page1.Caption = "First";
        page2.Caption = "Second";
        onPage1.SetBounds(10, 10, 200, 20);
        onPage1.Caption = "On the first page";
        onPage2.SetBounds(10, 10, 200, 20);
        onPage2.Caption = "On the second page";

        panel.SetBounds(20, 350, 420, 60);
        panel.Caption = "A raised panel";
        panel.Color = clTeal;
        panel.Font = Font;
        panel.Font.Color = clWhite;
        inPanel.SetBounds(8, 8, 100, 18);
        inPanel.Caption = "child label";
        inPanel.Transparent = true;

        Bitmap pic(80, 60, clBlue);
        pic.GetCanvas().Brush.Color = clYellow;
        pic.GetCanvas().Ellipse(10, 10, 70, 50);
        // Twice the bitmap's 80 x 60 in both directions, so stretching keeps its proportions.
        picture.SetBounds(460, 400, 160, 120);
        picture.Picture = pic;
        picture.Stretch = true;

        sprites.SetSize(42, 42);
        // The order of the colours fixes the indices MapPaint draws by: 0 red, 1 lime, 2 blue.
        // Each tile has the size given to SetSize, and its corners outside the ellipse keep the
        // mask colour.
        for (Colour c : {clRed, clLime, clBlue}) {
            Bitmap tile(42, 42, kMaskColour);
            tile.GetCanvas().Brush.Color = c;
            tile.GetCanvas().Pen.Color = clBlack;
            tile.GetCanvas().Ellipse(6, 6, 36, 36);
            sprites.Add(tile, &tile);
        }

        map.SetBounds(20, 430, 420, 200);
        map.OnPaint = [this] { MapPaint(); };

        progress.SetBounds(20, 650, 420, 20);
        progress.Max = 100;
        // Steps of 5 towards 100 fill an empty bar in 20 timer ticks.
        progress.Step = 5;
        tick.Interval = 100;
        tick.OnTimer = [this] { progress.StepIt(); };

        circle.SetBounds(640, 400, 100, 100);
        circle.Kind = ShapeKind::Circle;
        circle.Brush.Color = clYellow;
        circle.Pen.Width = 3;
    }

    // A second press leaves colour and caption as they are and only raises the count, which main
    // reports or checks.
    void PressClick() {
        indicator.Brush.Color = clLime;
        state.Caption = "Pressed";
        ++presses;
    }

    void FormPaint() {
        Canvas& c = GetCanvas();
        c.Pen.Color = clGray;
        // The rule lies between the title, which ends at y = 40, and the first controls at y = 60.
        c.MoveTo(0, 48);
        c.LineTo(1024, 48);
    }

    // Paints from back to front: the sea, the sprites, the outlines, the text. The fill covers
    // everything, so it has to come first.
    void MapPaint() {
        Canvas& c = map.GetCanvas();
        c.Brush.Color = clBlue;
        c.FillRect({0, 0, map.Width, map.Height});
        // A spacing of 50 leaves 8 pixels between the 42-pixel tiles, at x = 10, 60 and 110.
        for (int i = 0; i < 3; ++i)
            sprites.Draw(c, 10 + 50 * i, 10, i);
        // The pen combines with what is already there as not (pen xor background): red over the
        // blue map gives green, not red. Drawing the same outline twice would restore the
        // background. The clear brush keeps the insides of both shapes unfilled.
        c.Pen.Mode = PenMode::NotXor;
        c.Pen.Color = clRed;
        c.Brush.Style = BrushStyle::Clear;
        c.Rectangle(200, 20, 400, 180);
        c.Ellipse(220, 40, 380, 160);
        // Back to plain drawing, so that the mode does not carry over to later output on this
        // canvas.
        c.Pen.Mode = PenMode::Copy;
        c.Font.Name = "Times New Roman";
        c.Font.Size = 14;
        c.Font.Color = clAqua;
        c.TextOut(10, 120, "Text on the map");
    }

    // Members are built in the order declared and destroyed in reverse, so a container must stand
    // before the controls placed on it: pages before page1, page1 before onPage1, panel before
    // inPanel.
    Label title{this};
    Button press{this};
    Shape indicator{this};
    Label state{this};
    SpeedButton speed{this};
    Edit name{this};
    CheckBox check{this};
    ListBox list{this};
    Memo memo{this};
    DrawGrid grid{this};
    PageControl pages{this};
    TabSheet page1{&pages};
    TabSheet page2{&pages};
    Label onPage1{&page1};
    Label onPage2{&page2};
    Panel panel{this};
    Label inPanel{&panel};
    Image picture{this};
    ImageList sprites;
    PaintBox map{this};
    ProgressBar progress{this};
    Timer tick{this};
    Shape circle{this};
    int presses = 0;
};

}  // namespace

// Returns 0 on success, 1 if a headless run counted the wrong number of presses, and 2 if the
// window could not be opened.
int main(int argc, char** argv) {
    std::string shot;
    bool press = false;
    for (int i = 1; i < argc; ++i) {
        // Without a file name after it, --shot is ignored and the real window opens.
        if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) shot = argv[++i];
        if (!std::strcmp(argv[i], "--press")) press = true;
    }
    Application& app = App();
    if (!shot.empty()) {
        HeadlessBackend& h = app.UseHeadless();
        GalleryForm& form = app.CreateForm<GalleryForm>();
        form.Show();
        // The middle of the "Press me" button: 20 + 120 / 2 = 80 and 60 + 30 / 2 = 75. Moving or
        // resizing the button means changing this point too.
        if (press) h.Click(80, 75);
        app.ProcessMessages();
        SavePng(app.ComposeNow(), shot);
        // Expects exactly one press with --press and none without it, so a click that misses the
        // button fails the run even though the picture has been written.
        return form.presses == (press ? 1 : 0) ? 0 : 1;
    }
    std::string error;
    if (!app.UseSdl("Platform gallery", error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 2;
    }
    GalleryForm& form = app.CreateForm<GalleryForm>();
    app.Run();
    // The form is read after Run returns, so closing the window must not destroy it.
    std::printf("presses: %d\n", form.presses);
    return 0;
}
