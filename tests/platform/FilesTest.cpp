// Paths as the game writes them find the files on disk whatever the case and the separator.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "platform/Files.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(Files, FindsFilesWhateverTheCaseAndSeparator) {
    fs::path root = ScratchPath("files");
    fs::remove_all(root);
    fs::create_directories(root / "EFF");
    fs::create_directories(root / "BMP" / "MENI");
    std::ofstream(root / "EFF" / "1CLICK.WAV") << "x";
    std::ofstream(root / "BMP" / "MENI" / "GOTOVaus.jpg") << "x";
    std::string r = root.string();
    struct Case {
        std::string asked;
        std::string found;  // empty: not found
    };
    const Case cases[] = {
        {r + "\\EFF\\1CLICK.wav", r + "/EFF/1CLICK.WAV"},
        {r + "/eff/1click.wav", r + "/EFF/1CLICK.WAV"},
        {r + "\\BMP\\MENI\\GOTOVAUS.JPG", r + "/BMP/MENI/GOTOVaus.jpg"},
        {r + "\\BMP/meni\\gotovaus.jpg", r + "/BMP/MENI/GOTOVaus.jpg"},
        {r + "\\BMP\\MENI", r + "/BMP/MENI"},
        {r + "\\BMP\\MENI\\GOTOVUSA.JPG", ""},
        {r + "\\NOPE\\1CLICK.WAV", ""},
        {"", ""},
    };
    for (const Case& k : cases) {
        auto got = FindFile(k.asked);
        if (k.found.empty()) {
            EXPECT_FALSE(got.has_value()) << k.asked;
        } else {
            ASSERT_TRUE(got.has_value()) << k.asked;
            EXPECT_EQ(fs::path(*got).lexically_normal(), fs::path(k.found).lexically_normal()) << k.asked;
        }
    }
    // A file still to be written keeps its name; its folders are found whatever their case.
    EXPECT_EQ(fs::path(ResolvePath(r + "\\bmp\\meni\\New.BMP")).lexically_normal(),
              fs::path(r + "/BMP/MENI/New.BMP").lexically_normal());
    fs::remove_all(root);
}

// Two names on disk that differ only in case: the exact one wins, else the first in byte order, the
// same answer the game state gives for its data files.
TEST(Files, ChoosesAmongNamesThatDifferOnlyInCaseByByteOrder) {
    fs::path root = ScratchPath("files_case");
    fs::remove_all(root);
    fs::create_directories(root / "BMP");
    fs::create_directories(root / "bmp");
    for (const char* name : {"Sheet.bmp", "SHEET.BMP", "sheet.Bmp"})
        std::ofstream(root / "BMP" / name) << name;
    std::ofstream(root / "bmp" / "SHEET.BMP") << "another folder";
    const std::string r = root.string();
    const struct {
        std::string asked, found;
    } cases[] = {
        {r + "/BMP/sheet.bmp", r + "/BMP/SHEET.BMP"},
        {r + "/BMP/Sheet.bmp", r + "/BMP/Sheet.bmp"},
        {r + "/Bmp/sheet.BMP", r + "/BMP/SHEET.BMP"},
        {r + "/bmp/sheet.bmp", r + "/bmp/SHEET.BMP"},
    };
    for (const auto& c : cases) {
        const auto got = FindFile(c.asked);
        ASSERT_TRUE(got.has_value()) << c.asked;
        EXPECT_EQ(*got, c.found) << c.asked;
        EXPECT_EQ(ResolvePath(c.asked), c.found) << c.asked;
    }
    fs::remove_all(root);
}

TEST(Clock, TimeComesFromTheInstalledSource) {
    std::uint32_t t = 1000;
    SetTimeSource([&] { return t += 5; });
    EXPECT_EQ(NowMs(), 1005u);
    EXPECT_EQ(NowMs(), 1010u);
    SetTimeSource(nullptr);
    std::uint32_t a = NowMs(), b = NowMs();
    EXPECT_LE(a, b);
}

// A text or a bitmap whose name stands for a named pipe or a link to a device is refused at once: the
// game neither waits on the pipe nor reads the device without end. (The readers of the game state go
// through the same routine; their tests cover every kind of entry.)
TEST(Files, TextsAndBitmapsAreReadOnlyFromPlainFiles) {
    fs::path root = ScratchPath("plain");
    fs::remove_all(root);
    fs::create_directories(root);
    ASSERT_EQ(::mkfifo((root / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "zero.bmp");
    for (const char* name : {"pipe.txt", "zero.bmp"}) {
        const std::string path = (root / name).string();
        platform::Strings lines;
        EXPECT_THROW(lines.LoadFromFile(path, 1 << 20), PlatformError) << name;
        platform::Bitmap picture;
        EXPECT_THROW(picture.LoadFromFile(path), GraphicError) << name;
    }
    std::ofstream(root / "long.txt") << std::string(100, 'x');
    platform::Strings lines;
    EXPECT_THROW(lines.LoadFromFile((root / "long.txt").string(), 99), PlatformError);
    lines.LoadFromFile((root / "long.txt").string(), 100);
    EXPECT_EQ(lines.Count(), 1);
    fs::remove_all(root);
}
