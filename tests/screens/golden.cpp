/*
 * Compares a drawn picture with a golden PNG kept in the source tree, or rewrites that PNG when
 * the environment asks for it. MatchesGolden finds the golden by name and checks its size before
 * its pixels. On a mismatch it saves the evidence under the working folder, where DiffPicture
 * supplies the red-on-grey picture. The two review functions only build paths and create folders;
 * the caller saves the picture.
 */
#include "screens/golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Png.h"

namespace golden {

namespace {

namespace fs = std::filesystem;

// The path starts from SOURCE_DIR, not the working folder, so an update changes the source tree's
// own golden.
fs::path GoldenFile(const std::string& name) {
    return fs::path(SOURCE_DIR) / "tests" / "screens" / "goldens" / (name + ".png");
}

// Only the exact value "1" turns updating on; unset, empty or "0" still compares.
bool Updating() {
    const char* v = std::getenv("UPDATE_GOLDENS");
    return v && std::string(v) == "1";
}

platform::Bitmap DiffPicture(const platform::Bitmap& expected, const platform::Bitmap& actual) {
    const int w = std::max(expected.Width(), actual.Width());
    const int h = std::max(expected.Height(), actual.Height());
    platform::Bitmap diff(w, h, platform::clBlack);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const platform::Colour e = expected.Pixel(x, y), a = actual.Pixel(x, y);
            if (e != a) {
                diff.SetPixel(x, y, platform::clRed);
            } else {
                // A dim grey of the picture, so the red stands out where it lies.
                const platform::Colour g =
                    (((e & 0xFF) + ((e >> 8) & 0xFF) + ((e >> 16) & 0xFF)) / 3) / 2 + 32;
                // The grey runs from 32 for black to 255 / 2 + 32 = 159 for white, so it fits one
                // byte and can't come out as red.
                diff.SetPixel(x, y, g | (g << 8) | (g << 16));
            }
        }
    return diff;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const platform::Bitmap& picture, const std::string& name) {
    const fs::path file = GoldenFile(name);
    if (Updating()) {
        fs::create_directories(file.parent_path());
        platform::SavePng(picture, file.string());
        return ::testing::AssertionSuccess() << "golden " << name << " rewritten";
    }
    if (!fs::exists(file))
        return ::testing::AssertionFailure()
               << "no golden picture " << file.string() << " (run with UPDATE_GOLDENS=1 to make it)";
    const platform::Bitmap expected = platform::LoadPng(file.string());
    int differing = 0;
    int firstX = -1, firstY = -1;
    const bool sameSize = expected.Width() == picture.Width() && expected.Height() == picture.Height();
    if (sameSize) {
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (expected.Pixel(x, y) != picture.Pixel(x, y)) {
                    // The scan goes row by row, so the point kept is the leftmost difference in
                    // the topmost differing row.
                    if (differing++ == 0) firstX = x, firstY = y;
                }
        // With unequal sizes no pixel is counted, so this success return has to stay inside the
        // size check.
        if (differing == 0) return ::testing::AssertionSuccess();
    }
    const fs::path out = fs::current_path() / "goldens";
    fs::create_directories(out);
    platform::SavePng(expected, (out / (name + ".png")).string());
    platform::SavePng(picture, (out / (name + ".actual.png")).string());
    platform::SavePng(DiffPicture(expected, picture), (out / (name + ".diff.png")).string());
    std::ostringstream why;
    if (!sameSize)
        why << "size " << picture.Width() << "x" << picture.Height() << " instead of " << expected.Width()
            << "x" << expected.Height();
    else
        why << differing << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
    return ::testing::AssertionFailure() << "picture " << name << " differs from its golden: " << why.str()
                                         << "; see " << (out / name).string() << ".{actual,diff}.png";
}

std::string ReviewPath(const std::string& fileName) {
    const fs::path file = fs::current_path() / "review" / fileName;
    // This also creates a subfolder given in the name, which ScreenReviewPath needs for screens/.
    fs::create_directories(file.parent_path());
    return file.string();
}

std::string ScreenReviewPath(const std::string& name) {
    return ReviewPath("screens/" + name + ".png");
}

}  // namespace golden
