// BMP, JPEG and PNG files: round trips, the common formats we read, and bad files that leave the
// picture as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TempDir.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "platform/Png.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Exercises saving and loading of pictures by writing real files into a scratch directory that is
// emptied before and after each test. Round trips compare pixels with the source, exactly for BMP
// and PNG and within a tolerance for JPEG. Damaged input is made by building a file byte by byte
// or by patching bytes in one the library has just encoded. The failure tests mostly load into an
// object that already holds a small known picture, then check both the error text and that this
// picture is still there.
class PictureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = ScratchPath("pictures");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before a test opens it. An empty vector still creates the file, with
        // zero length.
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fs::path dir_;
};

// Red steps by 40 a column and wraps at 256 (x = 7 gives 280, stored as 24), but green gives the
// row and blue the sum, so in the sizes used here no two pixels are alike and a misplaced one
// shows.
Bitmap Sample(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, RGB(std::uint8_t(x * 40), std::uint8_t(y * 30), std::uint8_t(x + y)));
    return b;
}

// Stores the lowest byte first, as BMP headers need; the vector must already reach at + 4, since
// the index is not checked.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}

// An 8-bit palette BMP as other paint programs write it: 3 x 2, bottom-up, rows padded to 4.
std::vector<std::uint8_t> EightBitBmp(bool topDown) {
    // 54 bytes of headers, 256 palette entries of 4 bytes and two rows of 3 pixels padded to 4
    // make 1086 bytes. Fields left at zero matter too: compression 0 means plain pixels, and
    // colour count 0 means the full palette.
    std::vector<std::uint8_t> b(54 + 256 * 4 + 2 * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, 54 + 256 * 4);
    Put32(b, 14, 40);
    Put32(b, 18, 3);
    // A negative height marks rows stored from the top down. The pixel bytes are the same in both
    // forms, so only this field decides which way up the picture is.
    Put32(b, 22, topDown ? std::uint32_t(-2) : 2u);
    b[26] = 1;
    b[28] = 8;
    // palette: 1 = red, 2 = navy, 3 = yellow (entries are blue, green, red, 0)
    std::size_t pal = 54;
    // Entry i starts at pal + 4 * i, so this is the red byte of entry 1.
    b[pal + 4 + 2] = 255;
    b[pal + 8 + 0] = 128;
    b[pal + 12 + 1] = 255;
    b[pal + 12 + 2] = 255;
    std::size_t data = 54 + 256 * 4;
    // first stored row
    b[data + 0] = 1;
    b[data + 1] = 2;
    b[data + 2] = 3;
    // second stored row
    b[data + 4] = 3;
    b[data + 5] = 3;
    b[data + 6] = 1;
    return b;
}

}  // namespace

TEST_F(PictureFiles, BmpRoundTripKeepsEveryPixel) {
    // A 24-bit row takes 3 * w bytes rounded up to 4, so widths 1 to 4 need 1, 2, 3 and 0 bytes of
    // padding.
    for (int w : {1, 2, 3, 4, 5, 42}) {
        Bitmap b = Sample(w, 3);
        b.SaveToFile(Path("a.bmp"));
        Bitmap back;
        back.LoadFromFile(Path("a.bmp"));
        ASSERT_EQ(back.Width(), w);
        ASSERT_EQ(back.Height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(back.Pixel(x, y), b.Pixel(x, y)) << w << " " << x << "," << y;
    }
    // The file is a plain 24-bit bitmap.
    auto bytes = Sample(3, 2).SaveToMemory();
    EXPECT_EQ(bytes[28], 24);
    // Three pixels take 9 bytes, padded to 12 a row, 78 bytes in all.
    EXPECT_EQ(bytes.size(), 54u + 2 * 12);
}

TEST_F(PictureFiles, EightBitPaletteBmpBottomUpAndTopDown) {
    for (bool topDown : {false, true}) {
        Bitmap b;
        b.LoadFromMemory(EightBitBmp(topDown));
        ASSERT_EQ(b.Width(), 3);
        ASSERT_EQ(b.Height(), 2);
        // The row stored first is y = 1 bottom-up and y = 0 top-down. Column 2 is yellow in that
        // row and red in the other, so swapped rows fail.
        int first = topDown ? 0 : 1, second = 1 - first;
        EXPECT_EQ(b.Pixel(0, first), clRed);
        EXPECT_EQ(b.Pixel(1, first), clNavy);
        EXPECT_EQ(b.Pixel(2, first), clYellow);
        EXPECT_EQ(b.Pixel(2, second), clRed);
    }
}

TEST_F(PictureFiles, BadBmpGivesAClearErrorAndKeepsThePicture) {
    auto good = Sample(4, 4).SaveToMemory();
    auto truncated = good;
    // The full file is 54 + 4 * 12 = 102 bytes, so the cut falls inside the last stored row.
    truncated.resize(good.size() - 5);
    auto notBmp = good;
    notBmp[0] = 'X';
    auto rle = good;
    // Byte 30 is the low byte of the compression field, where 1 means run-length coding.
    rle[30] = 1;
    auto badDepth = good;
    badDepth[28] = 7;
    auto badIndex = EightBitBmp(false);
    Put32(badIndex, 46, 2);  // only two palette colours, yet index 3 is used
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    const Case cases[] = {{"truncated", truncated, "truncated"}, {"signature", notBmp, "signature"},
                          {"rle", rle, "compression"},           {"depth", badDepth, "bits per pixel"},
                          {"index", badIndex, "palette"},        {"empty", {}, "signature"}};
    for (const Case& k : cases) {
        Bitmap b(2, 2, clRed);
        WriteBytes("bad.bmp", k.bytes);
        try {
            b.LoadFromFile(Path("bad.bmp"));
            ADD_FAILURE() << k.name << " loaded";
        } catch (const GraphicError& e) {
            // The message has to name the file as well as the cause.
            EXPECT_NE(std::string(e.what()).find("bad.bmp"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(b.Width(), 2) << k.name;
        EXPECT_EQ(b.Pixel(1, 1), clRed) << k.name;
    }
    Bitmap b;
    EXPECT_THROW(b.LoadFromFile(Path("missing.bmp")), GraphicError);
}

TEST_F(PictureFiles, JpegRoundTripIsCloseAndFindsTheFileWhateverItsCase) {
    Bitmap flat(40, 30, clNavy);
    flat.GetCanvas().Brush.Color = clYellow;
    flat.GetCanvas().FillRect({20, 0, 40, 30});
    JpegImage j;
    j.Assign(flat);
    j.SaveToFile(Path("Pic.JPG"), 95);
    JpegImage back;
    back.LoadFromFile(Path("pic.jpg"));
    ASSERT_EQ(back.Width(), 40);
    ASSERT_EQ(back.Height(), 30);
    // JPEG is lossy, so colours may differ by up to 11 a channel. The edge at x = 20 lies in the
    // 8-pixel block 16 to 23, away from the blocks holding the sampled columns 5 and 35.
    auto near = [](Colour a, Colour b) {
        return std::abs(RedOf(a) - RedOf(b)) < 12 && std::abs(GreenOf(a) - GreenOf(b)) < 12 &&
               std::abs(BlueOf(a) - BlueOf(b)) < 12;
    };
    EXPECT_TRUE(near(back.GetBitmap().Pixel(5, 5), clNavy));
    EXPECT_TRUE(near(back.GetBitmap().Pixel(35, 25), clYellow));
    Bitmap viaAssign;
    viaAssign.Assign(back);
    EXPECT_EQ(viaAssign.Width(), 40);
}

TEST_F(PictureFiles, BadJpegGivesAClearErrorAndKeepsThePicture) {
    JpegImage j;
    j.Assign(Bitmap(8, 8, clRed));
    j.SaveToFile(Path("ok.jpg"));
    std::ifstream in(Path("ok.jpg"), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 3);
    WriteBytes("cut.jpg", bytes);
    WriteBytes("text.jpg", {'h', 'e', 'l', 'l', 'o'});
    for (const char* name : {"cut.jpg", "text.jpg"}) {
        JpegImage k;
        k.Assign(Bitmap(3, 3, clLime));
        try {
            k.LoadFromFile(Path(name));
            // libjpeg pads a cut file with grey and warns; either way the size must be right.
            EXPECT_EQ(k.Width(), 8) << name;
        } catch (const GraphicError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
            EXPECT_EQ(k.Width(), 3) << name;
            EXPECT_EQ(k.GetBitmap().Pixel(0, 0), clLime);
        }
    }
    // With no picture assigned there is nothing to encode, and saving must throw.
    JpegImage empty;
    EXPECT_THROW(empty.SaveToFile(Path("e.jpg")), GraphicError);
}

TEST_F(PictureFiles, PngRoundTripIsExact) {
    Bitmap b = Sample(7, 5);
    SavePng(b, Path("shot.png"));
    Bitmap back = LoadPng(Path("shot.png"));
    ASSERT_EQ(back.Width(), 7);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(back.Pixel(x, y), b.Pixel(x, y));
    // Saving does not create missing directories.
    EXPECT_THROW(SavePng(b, Path("no/such/dir/x.png")), GraphicError);
    WriteBytes("bad.png", {1, 2, 3});
    EXPECT_THROW(LoadPng(Path("bad.png")), GraphicError);
}

namespace {

// A JPEG whose frame header claims the given size, on the data of an 8 x 8 picture.
std::vector<std::uint8_t> JpegClaiming(const std::string& path, std::uint16_t width, std::uint16_t height) {
    JpegImage j;
    j.Assign(Bitmap(8, 8, clRed));
    j.SaveToFile(path);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The bound is written as i + 8 < size so that the last byte patched below stays in range and
    // a short file cannot underflow the unsigned size.
    for (std::size_t i = 0; i + 8 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // the frame header: length, precision, height, width
            // JPEG stores sizes high byte first: 65500 is 0xFFDC, written as 0xFF, 0xDC.
            b[i + 5] = std::uint8_t(height >> 8);
            b[i + 6] = std::uint8_t(height);
            b[i + 7] = std::uint8_t(width >> 8);
            b[i + 8] = std::uint8_t(width);
            return b;
        }
    }
    ADD_FAILURE() << "no frame header in the encoded JPEG";
    return b;
}

// A 24-bit BMP header claiming the given size, followed by a few bytes of pixels.
std::vector<std::uint8_t> BmpClaiming(std::int32_t width, std::int32_t height) {
    auto b = Sample(4, 4).SaveToMemory();
    // Only the claim changes; the pixel data is still that of a 4 x 4 picture.
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    return b;
}

}  // namespace

// A small damaged file may claim a picture of gigabytes; the claim is refused before any pixel is
// allocated, by every loader alike.
TEST_F(PictureFiles, HeadersClaimingHugePicturesAreRefusedBeforeDecoding) {
    const std::string fixtures = std::string(FIXTURE_DIR) + "/platform/";
    // Returns a copy of the bitmap, as the JpegImage is local to the lambda.
    auto loadJpeg = [this](std::uint16_t width, std::uint16_t height) {
        WriteBytes("huge.jpg", JpegClaiming(Path("ok.jpg"), width, height));
        JpegImage j;
        j.LoadFromFile(Path("huge.jpg"));
        return j.GetBitmap();
    };
    struct Case {
        const char* name;
        std::function<void(Bitmap&)> load;
        const char* says;
    };
    // Two limits are tested. 65500 breaks both, and the side limit must be the one reported; 20000
    // passes it, but 20000 * 20000 is 400000000 pixels. The BMP height of -20000 checks that the
    // sign is dropped before the product is compared. In the JPEG and PNG cases the throw comes
    // before the assignment to b, so only the BMP cases test that a loader leaves its own target
    // alone.
    const Case cases[] = {
        {"bmp 65500 a side", [](Bitmap& b) { b.LoadFromMemory(BmpClaiming(65500, 65500), "huge.bmp"); },
         "more than 32768 pixels a side"},
        {"bmp 20000 a side", [](Bitmap& b) { b.LoadFromMemory(BmpClaiming(20000, -20000), "huge.bmp"); },
         "more than 16777216 pixels"},
        {"jpeg 65500 a side", [&](Bitmap& b) { b = loadJpeg(65500, 65500); },
         "more than 32768 pixels a side"},
        {"jpeg 20000 a side", [&](Bitmap& b) { b = loadJpeg(20000, 20000); }, "more than 16777216 pixels"},
        {"png 65500 a side", [&](Bitmap& b) { b = LoadPng(fixtures + "claims_65500_a_side.png"); },
         "more than 32768 pixels a side"},
        {"png 20000 a side", [&](Bitmap& b) { b = LoadPng(fixtures + "claims_20000_a_side.png"); },
         "more than 16777216 pixels"},
    };
    for (const Case& c : cases) {
        Bitmap b(2, 2, clRed);
        try {
            c.load(b);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const GraphicError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(b.Width(), 2) << c.name;
        EXPECT_EQ(b.Pixel(1, 1), clRed) << c.name;
    }
}

// The picture was written in seven interlaced passes; pixel (x, y) is (20x, 30y, 10(x + y)).
TEST_F(PictureFiles, InterlacedPngReadsEveryPixel) {
    // The largest values are 200, 180 and 160, so no channel wraps and red and green alone
    // identify a pixel's place; one put down by the wrong pass would differ. Neither side is a
    // multiple of 8, so the interlace pattern is cut at the right and bottom edges.
    const Bitmap b = LoadPng(std::string(FIXTURE_DIR) + "/platform/interlaced_11x7.png");
    ASSERT_EQ(b.Width(), 11);
    ASSERT_EQ(b.Height(), 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 11; ++x) {
            ASSERT_EQ(b.Pixel(x, y),
                      RGB(std::uint8_t(20 * x), std::uint8_t(30 * y), std::uint8_t(10 * (x + y))))
                << x << "," << y;
        }
    }
}
