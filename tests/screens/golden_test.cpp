// The golden-picture kit itself: a match passes, and a mismatch fails with the picture and its
// difference written beside the build's copy of the golden.
#include "screens/golden.h"

#include <filesystem>

#include "platform/Png.h"

namespace {

// This must stay equal to the stored golden_kit_sample picture, as all three tests rely on it.
platform::Bitmap Sample() {
    platform::Bitmap b(4, 3, platform::clWhite);
    b.SetPixel(0, 0, platform::clNavy);
    b.SetPixel(3, 2, platform::clRed);
    return b;
}

TEST(GoldenKit, SamePicturePasses) {
    EXPECT_TRUE(golden::MatchesGolden(Sample(), "golden_kit_sample"));
}

TEST(GoldenKit, OnePixelOffFailsAndWritesWhatItSaw) {
    // In update mode MatchesGolden would store the altered picture as the golden and pass,
    // spoiling the sample for the other tests.
    if (const char* v = std::getenv("UPDATE_GOLDENS"); v && std::string(v) == "1")
        GTEST_SKIP() << "rewriting";
    namespace fs = std::filesystem;
    const fs::path out = fs::current_path() / "goldens";
    // Files left by an earlier run would otherwise let the loads below succeed even if nothing was
    // written this time.
    fs::remove(out / "golden_kit_sample.actual.png");
    fs::remove(out / "golden_kit_sample.diff.png");
    platform::Bitmap b = Sample();
    b.SetPixel(2, 1, platform::clYellow);
    const ::testing::AssertionResult r = golden::MatchesGolden(b, "golden_kit_sample");
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("1 pixels differ, the first at (2, 1)"), std::string::npos)
        << r.message();
    const platform::Bitmap actual = platform::LoadPng((out / "golden_kit_sample.actual.png").string());
    EXPECT_EQ(actual.Pixel(2, 1), platform::clYellow);
    const platform::Bitmap diff = platform::LoadPng((out / "golden_kit_sample.diff.png").string());
    EXPECT_EQ(diff.Pixel(2, 1), platform::clRed);
    // Pixel (1, 1) is white in both pictures, so the difference shows it as grey 159. The sample's
    // own red pixel at (3, 2) also turns grey, 255 / 3 / 2 + 32 = 74, so red marks differences
    // only.
    EXPECT_NE(diff.Pixel(1, 1), platform::clRed);
    EXPECT_TRUE(fs::exists(out / "golden_kit_sample.png"));
}

TEST(GoldenKit, OtherSizeOrNoGoldenFails) {
    if (const char* v = std::getenv("UPDATE_GOLDENS"); v && std::string(v) == "1")
        GTEST_SKIP() << "rewriting";
    // A golden of its own: ctest runs the kit's tests at once, and a mismatch writes its pictures
    // under the golden's name, where the one-pixel test reads them back.
    const ::testing::AssertionResult size =
        golden::MatchesGolden(platform::Bitmap(5, 3), "golden_kit_other_size");
    EXPECT_FALSE(size);
    EXPECT_NE(std::string(size.message()).find("size 5x3 instead of 4x3"), std::string::npos)
        << size.message();
    const ::testing::AssertionResult none = golden::MatchesGolden(Sample(), "no_such_golden");
    EXPECT_FALSE(none);
    EXPECT_NE(std::string(none.message()).find("UPDATE_GOLDENS=1"), std::string::npos);
}

}  // namespace
