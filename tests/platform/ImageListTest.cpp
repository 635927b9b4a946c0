// Image lists cut from a sheet with separators and drawn with and without their masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/ImageList.h"

using namespace platform;

namespace {

// A sheet of 3 tiles of 4 x 3 on a pitch of 5 x 4: tile i is filled with colour i + 1, with its
// top-left pixel in the key colour; separators are black.
Bitmap Sheet() {
    Bitmap sheet(15, 4, clBlack);
    for (int i = 0; i < 3; ++i) {
        sheet.GetCanvas().Brush.Color = Colour(0x100000 * (i + 1));
        sheet.GetCanvas().FillRect(Bounds(i * 5, 0, 4, 3));
        sheet.SetPixel(i * 5, 0, kMaskColour);
    }
    return sheet;
}

// Cuts the sheet the way the game does: each tile copied into a work bitmap, added as its own mask.
ImageList Cut(const Bitmap& sheet, bool masked) {
    ImageList list(4, 3, masked);
    Bitmap work(4, 3);
    for (int i = 0; i < 3; ++i) {
        work.GetCanvas().CopyRect({0, 0, 4, 3}, sheet, Bounds(i * 5, 0, 4, 3));
        list.Add(work, &work);
    }
    return list;
}

}  // namespace

TEST(ImageList, CutFromASheetAndDrawnThroughTheMask) {
    Bitmap sheet = Sheet();
    ImageList list = Cut(sheet, true);
    ASSERT_EQ(list.Count(), 3);
    Bitmap b(10, 10, clWhite);
    list.Draw(b.GetCanvas(), 2, 2, 1);
    EXPECT_EQ(b.Pixel(2, 2), clWhite);  // the key pixel lets the ground show
    EXPECT_EQ(b.Pixel(3, 2), Colour(0x200000));
    EXPECT_EQ(b.Pixel(5, 4), Colour(0x200000));
    EXPECT_EQ(b.Pixel(6, 4), clWhite);  // no separator copied
    EXPECT_EQ(b.Pixel(5, 5), clWhite);
}

TEST(ImageList, UnmaskedListDrawsTheWholeTileAndClips) {
    ImageList list = Cut(Sheet(), false);
    Bitmap b(10, 10, clWhite);
    list.Draw(b.GetCanvas(), -1, -1, 2);
    EXPECT_EQ(b.Pixel(0, 0), Colour(0x300000));
    EXPECT_EQ(b.Pixel(2, 1), Colour(0x300000));
    EXPECT_EQ(b.Pixel(3, 0), clWhite);
    // Switching the mask on later draws the same pictures transparently.
    list.Masked = true;
    Bitmap c(10, 10, clWhite);
    list.Draw(c.GetCanvas(), 0, 0, 2);
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
}

TEST(ImageList, SeparateMaskAndGetBitmap) {
    Bitmap pic(4, 3, clRed);
    Bitmap mask(4, 3, clBlack);
    mask.SetPixel(3, 2, kMaskColour);
    ImageList list(4, 3);
    list.Add(pic, &mask);
    Bitmap out;
    list.GetBitmap(0, out);
    EXPECT_EQ(out.Pixel(0, 0), clRed);
    EXPECT_EQ(out.Pixel(3, 2), kMaskColour);
    // A picture smaller than the tile is transparent where it has no pixels.
    list.Add(Bitmap(2, 2, clNavy));
    Bitmap b(6, 6, clWhite);
    list.Draw(b.GetCanvas(), 0, 0, 1);
    EXPECT_EQ(b.Pixel(1, 1), clNavy);
    EXPECT_EQ(b.Pixel(2, 1), clWhite);
    EXPECT_EQ(list.AddMasked(Bitmap(4, 3, clLime), clLime), 2);
    Bitmap d(6, 6, clWhite);
    list.Draw(d.GetCanvas(), 0, 0, 2);
    EXPECT_EQ(d.Pixel(0, 0), clWhite);
}

TEST(ImageList, IndexOutsideTheListIsAnErrorAndClearEmptiesIt) {
    ImageList list = Cut(Sheet(), true);
    Bitmap b(10, 10);
    EXPECT_THROW(list.Draw(b.GetCanvas(), 0, 0, 3), PlatformError);
    EXPECT_THROW(list.Draw(b.GetCanvas(), 0, 0, -1), PlatformError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Draw(b.GetCanvas(), 0, 0, 0), PlatformError);
    list.SetSize(42, 42);
    EXPECT_EQ(list.Width(), 42);
    EXPECT_THROW(list.SetSize(0, 5), PlatformError);
}

// What drew a picture once may keep it while the list's stamp stays: every change of the pictures gives
// a stamp no list has had, a copy shows the same pictures under the same stamp, a list moved from is empty
// under a new one.
TEST(ImageList, StampChangesWithThePicturesAndOnlyWithThem) {
    ImageList list = Cut(Sheet(), true);
    std::vector<std::uint64_t> seen{list.Stamp()};
    auto fresh = [&](const ImageList& l) {
        const bool unseen = std::find(seen.begin(), seen.end(), l.Stamp()) == seen.end();
        seen.push_back(l.Stamp());
        return unseen;
    };
    ImageList copy = list;
    EXPECT_EQ(copy.Stamp(), list.Stamp());
    Bitmap b(10, 10);
    list.Draw(b.GetCanvas(), 0, 0, 0);
    EXPECT_EQ(copy.Stamp(), list.Stamp()) << "drawing changes nothing";
    list.Add(Bitmap(4, 3, clLime));
    EXPECT_TRUE(fresh(list));
    list.Clear();
    EXPECT_TRUE(fresh(list));
    list.SetSize(8, 8);
    EXPECT_TRUE(fresh(list));
    ImageList other(8, 8);
    EXPECT_TRUE(fresh(other));
    const std::uint64_t copied = copy.Stamp();
    ImageList moved = std::move(copy);
    EXPECT_EQ(moved.Stamp(), copied);
    EXPECT_TRUE(fresh(copy));  // NOLINT(bugprone-use-after-move): the list moved from is empty, and says so
    other = std::move(moved);
    EXPECT_EQ(other.Stamp(), copied);
    EXPECT_TRUE(fresh(moved));  // NOLINT(bugprone-use-after-move)
}

namespace {

// A masked picture with holes in every row (a checker of runs of one to three pixels) drawn at places
// that cut it on each side shows exactly its opaque pixels inside the target, and nothing outside them.
TEST(ImageList, MaskedPictureDrawnAtTheEdgesShowsExactlyItsOpaquePixels) {
    Bitmap picture(9, 5, kMaskColour);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            if ((x + y) % 4 != 0 && (x * y) % 5 != 1)
                picture.SetPixel(x, y, Colour(0x010203 * (x + 10 * y + 1)));
    ImageList list(9, 5, true);
    list.Add(picture, &picture);
    for (const Point at : {Point{0, 0}, Point{-3, -2}, Point{8, 6}, Point{-8, 4}, Point{11, -4}}) {
        Bitmap target(12, 8, clWhite);
        list.Draw(target.GetCanvas(), at.X, at.Y, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                const Colour p = picture.Pixel(x - at.X, y - at.Y);
                const Colour expected = (p == kInvalidColour || p == kMaskColour) ? clWhite : p;
                ASSERT_EQ(target.Pixel(x, y), expected)
                    << "drawn at " << at.X << ", " << at.Y << ": pixel " << x << ", " << y;
            }
    }
}

}  // namespace
