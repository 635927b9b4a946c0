// Aircraft carry their nation's markings wherever a screen shows their picture, not only on the map:
// the shared drawing of unit pictures paints them, and the screens that list units draw through it
// with the nation of the unit's side. Review pictures of those screens with aircraft in them.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "after_support.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Png.h"
#include "screens/forces_screen.h"
#include "screens/headquarters.h"
#include "screens/loss_table.h"
#include "screens/map/nation_markings.h"
#include "screens/map/renderer.h"
#include "screens/map/sheet_layout.h"
#include "screens/map/unit_pictures.h"
#include "screens/purchase_screen.h"
#include "screens/technology.h"
#include "screens/technology_screen.h"
#include "sheet_test_support.h"
#include "state/game_state.h"
#include "support/battle_setup.h"

namespace {

using namespace screens;
using Pixel = std::pair<int, int>;

// The run has a gap: 85 is not among the aircraft types.
constexpr int kAircraftTypes[] = {80, 81, 82, 83, 84, 86, 87, 88};

// Draws one picture at the corner of a fresh blue tile, so that pixel positions on the tile are
// positions within the picture. Nation 0 gives the picture without markings, which the tests use
// for comparison.
platform::Bitmap Drawn(const platform::ImageList& list, int index, int nation) {
    platform::Bitmap b(42, 42, platform::clBlue);
    DrawUnitPicture(b.GetCanvas(), list, 0, 0, index, nation);
    return b;
}

// Collects the positions where the two bitmaps differ; an empty set means they look the same. The
// bounds come from `a`, so both must have the same size.
std::set<Pixel> Changed(const platform::Bitmap& a, const platform::Bitmap& b) {
    std::set<Pixel> out;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) out.insert({x, y});
    return out;
}

// Right and Bottom lie outside the rectangle, so a square from 141 to 162 covers 21 columns.
int Count(const platform::Bitmap& b, const platform::Rect& r, platform::Colour c) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += b.Pixel(x, y) == c;
    return n;
}

class UnitPictures : public sheet_test::LoadedSheets {};

TEST_F(UnitPictures, AnAircraftPictureCarriesTheMarkingOfTheNationGiven) {
    for (const platform::ImageList* list : {&UnitIcons, &EnemyUnitIcons}) {
        for (const int type : kAircraftTypes) {
            const int row = UnitTypes[type].PictureGroup;
            const int design = PictureTypeOf(type);
            // The row must lead back to the design and not to the type itself, because the wing
            // positions below are looked up by design.
            EXPECT_EQ(AircraftTypeOfPictureRow(row), design) << type;
            for (int heading = 0; heading < 8; ++heading) {
                // Each picture row holds eight headings: row 10 at heading 3 would be index 83.
                const int index = row * 8 + heading;
                const platform::Bitmap plain = Drawn(*list, index, 0);
                const auto marks = sheets::AircraftWingMarks(design, heading);
                for (int nation = 1; nation <= 8; ++nation) {
                    SCOPED_TRACE(testing::Message()
                                 << "type " << type << " heading " << heading << " nation " << nation);
                    const platform::Bitmap marked = Drawn(*list, index, nation);
                    std::set<Pixel> expected;
                    for (const sheets::TileOrigin m : {marks.Port, marks.Starboard}) {
                        // A marking lies within two pixels of its centre either way, a 5 by 5
                        // square. Places where NationMarkingAt gives no colour belong to the
                        // aircraft and are left out of the expected set.
                        for (int dy = -2; dy <= 2; ++dy) {
                            for (int dx = -2; dx <= 2; ++dx) {
                                const auto c = NationMarkingAt(nation, dx, dy);
                                if (!c) continue;
                                expected.insert({m.X + dx, m.Y + dy});
                                EXPECT_EQ(marked.Pixel(m.X + dx, m.Y + dy), *c);
                            }
                        }
                    }
                    // Comparing whole sets works both ways: a pixel painted outside the markings
                    // fails, and so does a marking pixel that cannot be told from the plain
                    // picture.
                    EXPECT_EQ(Changed(plain, marked), expected);
                }
            }
        }
    }
}

TEST_F(UnitPictures, OtherPicturesAndStrayIndexesAreLeftAsTheyAre) {
    // A destroyer, a cruiser's bow and stern, a submarine, a port gun's frame: no wings to mark.
    for (const int type : {40, 53, 13, 107}) {
        const int row = UnitTypes[type].PictureGroup;
        EXPECT_EQ(AircraftTypeOfPictureRow(row), 0) << type;
        // Two headings of the type's own row and one of the row after it, so that the neighbouring
        // row is shown to be free of markings too.
        for (const int index : {row * 8, row * 8 + 6, (row + 1) * 8 + 3}) {
            platform::Bitmap plain(42, 42, platform::clBlue);
            // The reference is drawn by the image list itself and not through DrawUnitPicture, so
            // a change that routine made even without a nation would show.
            UnitIcons.Draw(plain.GetCanvas(), 0, 0, index);
            EXPECT_TRUE(Changed(plain, Drawn(UnitIcons, index, 3)).empty()) << type << " " << index;
        }
    }
    const platform::Bitmap empty(42, 42, platform::clBlue);
    // One below the first index, one past the last and one further on: nothing may be drawn, and
    // the tile must stay plain blue.
    for (const int index : {-1, UnitIcons.Count(), UnitIcons.Count() + 9})
        EXPECT_TRUE(Changed(empty, Drawn(UnitIcons, index, 1)).empty()) << index;
    // A nation outside 1..8 leaves the wings plain.
    const int fighter = UnitTypes[80].PictureGroup * 8;
    // Nation 0 is compared with itself drawn again; 9 and 255 lie just past the range and at the
    // top of a byte.
    for (const int nation : {0, 9, 255})
        EXPECT_TRUE(Changed(Drawn(UnitIcons, fighter, 0), Drawn(UnitIcons, fighter, nation)).empty());
}

// The screens, on the real pictures.
class MarkedScreens : public after_test::AfterScreenTest {
  protected:
    // Puts n units of a type in the slots after the last one used and moves GNOBROD along, so that
    // calls can follow one another. Starting from 0, Add(80, 1) and then Add(43, 2) fill slots 1
    // to 3. The counter is stored in a byte, so a test must stay below 256 units.
    static void Add(int type, int n) {
        for (int i = 0; i < n; ++i) {
            const int slot = GNOBROD + 1;
            UnitRecord& u =
                battle_setup::PutUnit(static_cast<std::uint16_t>(PlayerUnitBase + slot), type, 0, 0);
            u.BMP = UnitTypes[type].PictureGroup;
            u.IME = "Wing " + std::to_string(slot);
            GNOBROD = static_cast<std::uint8_t>(slot);
        }
    }
    // Entry 0 of the log is no loss: its Type field counts the entries, which start at 1. On an
    // empty log, Lose(80, 1, 2) fills entries 1 and 2 and leaves the count at 2.
    static void Lose(int type, int side, int n) {
        for (int i = 0; i < n; ++i) {
            const int k = ++DestroyedUnitsLog[0].Type;
            DestroyedUnitsLog[k] = {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(side)};
        }
    }
};

TEST_F(MarkedScreens, TheOrderOfBattleShowsEachAircraftWithItsNationsMarking) {
    auto& forces = after_test::Make<ForcesScreen>(ForcesScreenForm);
    after_test::Windowed(forces);
    GameType = 2;
    PlayerNation = 4;  // Japan: red discs
    EnemyNation = 1;
    for (const int type : kAircraftTypes)
        Add(type, 1);
    // Two ships join the eight aircraft, so the loop below also meets slots that it has to pass
    // over.
    Add(43, 2);
    ForcesScreenMode = 1;
    forces.Show();
    platform::App().ComposeNow();
    const platform::Bitmap& s = forces.Surface();
    // The slots are computed for the form's own client height, so that the points looked at match
    // what was painted.
    const ForceLayout layout = ForceSlotPositions(forces.ClientHeight());
    int aircraft = 0;
    for (const ForceSlot& slot : layout.Slots) {
        const int tip = Units[slot.Id].TIP;
        if (tip < 80 || tip > 89) continue;
        ++aircraft;
        // The wings lie elsewhere at each heading, so the marks must be looked up for heading 6,
        // the one this screen draws.
        const auto marks = sheets::AircraftWingMarks(PictureTypeOf(tip), 6);
        for (const sheets::TileOrigin m : {marks.Port, marks.Starboard})
            EXPECT_EQ(s.Pixel(slot.X + m.X, slot.Y + m.Y), marking_colours::Red) << "type " << tip;
    }
    // Without this count, a layout that left out the aircraft would pass with no pixel checked.
    EXPECT_EQ(aircraft, 8);
    SaveReview("forces_aircraft_markings");
}

TEST_F(MarkedScreens, TheLossTablesMarkEachSidesAircraftWithItsOwnNation) {
    PlayerNation = 4;  // Japan: a red disc, no white
    EnemyNation = 1;   // the United States: a white star on blue
    Lose(80, 1, 2);
    Lose(86, 1, 1);
    Lose(80, 2, 2);
    Lose(87, 2, 1);
    const LossTableLook look;
    // The log and the look stay the same between calls, so two drawings can differ only through
    // the nations set before each.
    auto draw = [&] {
        platform::Bitmap out(800, 600, platform::clSilver);
        DrawLossTable(out.GetCanvas(), look);
        return out;
    };
    const platform::Bitmap marked = draw();
    platform::SavePng(marked, golden::ScreenReviewPath("loss_table_aircraft_markings"));
    // With both nations 0 no marking is painted. This drawing shows how much red and white the
    // pictures hold by themselves, so the checks below compare counts and need no exact number.
    PlayerNation = EnemyNation = 0;
    const platform::Bitmap plain = draw();
    for (const std::uint8_t side : {std::uint8_t(1), std::uint8_t(2)}) {
        // Each side's pictures are asked for with the left edge at which its half of the table is
        // drawn; a wrong edge would count pixels of another place.
        for (const LossPicture& p : LossPictures(side, side == 1 ? look.PlayerX0 : 400)) {
            // A negative index means that the entry has no picture to count in.
            if (p.IconIndex < 0) continue;
            SCOPED_TRACE(testing::Message() << "side " << int(side) << " picture " << p.IconIndex);
            // Shrunk to half, a marking keeps some of its pixels; the other side's never shows.
            const platform::Colour own = side == 1 ? marking_colours::Red : marking_colours::White;
            const platform::Colour other = side == 1 ? marking_colours::White : marking_colours::Red;
            // The side's own colour must increase, while the other side's count must stay exactly
            // as it was: this catches markings given to the wrong side.
            EXPECT_GT(Count(marked, p.Square, own), Count(plain, p.Square, own));
            EXPECT_EQ(Count(marked, p.Square, other), Count(plain, p.Square, other));
        }
    }
}

TEST_F(MarkedScreens, TheHeadquartersListShowsTheMarkings) {
    auto& hq = after_test::Make<Headquarters>(HeadquartersForm);
    after_test::Windowed(hq);
    GameType = 2;
    PlayerNation = 3;  // Great Britain: blue, white and red rings
    Add(80, 1);
    Add(87, 1);
    // The destroyer is the counter-example: its picture must show no pixel of either ring colour.
    Add(43, 1);
    hq.Show();
    platform::App().ComposeNow();
    const platform::Bitmap& s = hq.Surface();
    // Each unit's picture, shrunk to 21 x 21 at the end of its row: the rings only on the aircraft.
    for (const HQRow& row : HQRowLayout().Rows) {
        const int tip = Units[PlayerUnitBase + row.Slot].TIP;
        const platform::Rect picture{row.X0 + 141, row.Y, row.X0 + 162, row.Y + 21};
        const bool aircraft = tip >= 80 && tip <= 89;
        // The comparison is between two truth values, so it fails both when an aircraft lacks the
        // colour and when the ship has it.
        EXPECT_EQ(Count(s, picture, marking_colours::Red) > 0, aircraft) << "type " << tip;
        EXPECT_EQ(Count(s, picture, marking_colours::Blue) > 0, aircraft) << "type " << tip;
    }
    SaveReview("headquarters_aircraft_markings");
}

TEST_F(MarkedScreens, TheAircraftTechnologyListsEveryAircraftWithItsMarking) {
    auto& tech = after_test::Make<TechnologyScreen>(TechnologyScreenForm);
    after_test::Windowed(tech);
    GameType = 2;
    PlayerNation = 1;  // the United States: a white star on a blue disc
    tech.Show();
    platform::App().ComposeNow();
    int row = 0;
    for (int r = 1; r <= tech.RowsShown && row == 0; ++r)
        if (TechnologyList[r].Group == 8) row = r;
    // Row 0 would mean that the list shown on opening has no aircraft group, and there would be no
    // detail to draw.
    ASSERT_NE(row, 0);
    tech.DrawTechnologyDetail(row);
    // The eight types down the panel at y 75 + 42k, facing east.
    const int types[] = {80, 81, 82, 83, 84, 86, 87, 88};
    for (int k = 1; k <= 8; ++k) {
        // The panel lists the types in the order of the array above, so place k belongs to types[k
        // - 1]. For k = 1 the picture's top is at y 75 + 42 = 117.
        const auto marks = sheets::AircraftWingMarks(PictureTypeOf(types[k - 1]), 0);
        for (const sheets::TileOrigin m : {marks.Port, marks.Starboard}) {
            EXPECT_EQ(tech.Detail.Pixel(72 + m.X, 75 + 42 * k + m.Y), marking_colours::White) << k;
            // Two pixels above the centre lies the blue of the disc. Together with the white
            // centre it tells a marking from a plain white spot.
            EXPECT_EQ(tech.Detail.Pixel(72 + m.X, 75 + 42 * k + m.Y - 2), marking_colours::Blue) << k;
        }
    }
    platform::App().ComposeNow();
    SaveReview("technology_aircraft_markings");
}

TEST_F(MarkedScreens, ThePurchaseListShowsTheAircraftBoughtWithTheirMarkings) {
    auto& purchase = after_test::Make<PurchaseScreen>(PurchaseScreenForm);
    after_test::Windowed(purchase);
    GameType = 2;
    PlayerNation = 8;  // Italy: black and white rings
    ProductionPoints = 900;
    purchase.Show();
    platform::App().ComposeNow();
    // Two fighters in this visit, in the first icon columns of the fighters' row, which is scrolled
    // into view.
    int row = 0;
    for (int r = 1; r <= rules::PurchaseRowCount && row == 0; ++r)
        if (rules::PurchaseRowType(r) == 80) row = r;
    ASSERT_NE(row, 0);
    const std::uint16_t icon = static_cast<std::uint16_t>(UnitTypes[80].PictureGroup * 8);
    // The purchase is written straight into the screen's list instead of being clicked: a count of
    // 2, and the icon in places 1 and 2 of the row.
    purchase.List.Counts[static_cast<std::size_t>(row)] = 2;
    purchase.List.Icons[1][static_cast<std::size_t>(row)] = icon;
    purchase.List.Icons[2][static_cast<std::size_t>(row)] = icon;
    // The row is scrolled to the top first, because CellRect and the pixels read below need it to
    // be on screen.
    purchase.DG1.TopRow = row;
    purchase.DG1.SetRow(row);
    // The list's fields were changed from outside, so the form is told to repaint before it is
    // composed again.
    purchase.Invalidate();
    platform::App().ComposeNow();
    const auto marks = sheets::AircraftWingMarks(80, 0);
    // Columns 8 and 9 show icon places 1 and 2.
    for (const int col : {8, 9}) {
        const platform::Rect cell = purchase.DG1.CellRect(col, row);
        for (const sheets::TileOrigin m : {marks.Port, marks.Starboard}) {
            // The centre is black and the pixel to its left white, so the rings themselves are
            // checked and not just a dark dot.
            EXPECT_EQ(purchase.DG1.GetCanvas().Pixel(cell.Left + m.X, cell.Top + m.Y),
                      marking_colours::Black);
            EXPECT_EQ(purchase.DG1.GetCanvas().Pixel(cell.Left + m.X - 1, cell.Top + m.Y),
                      marking_colours::White);
        }
    }
    SaveReview("purchase_aircraft_markings");
}

}  // namespace
