// Files read whole: only plain files, never more than the longest file of their kind, and whatever else
// stands under a file's name in the game folder (a named pipe, a link to a device, a folder, a huge
// file) is the loader's own clear error, at once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "common/whole_file.h"
#include "state/land_file.h"
#include "state/new_game.h"
#include "state/saved_games.h"
#include "state/scenario.h"
#include "state/ship_names.h"
#include "state/text_reader.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// What can stand under a file's name.
enum class Kind { Pipe, LinkToZero, LinkToNull, Folder, Huge, Dangling };

struct KindCase {
    Kind kind;
    const char* name;
    const char* problem;  // part of the error expected
};

const KindCase kKinds[] = {
    {Kind::Pipe, "a named pipe", "a named pipe, not a file"},
    {Kind::LinkToZero, "a link to /dev/zero", "a device, not a file"},
    {Kind::LinkToNull, "a link to /dev/null", "a device, not a file"},
    {Kind::Folder, "a folder", "a folder, not a file"},
    {Kind::Huge, "a file of a gigabyte", "the file holds"},
    {Kind::Dangling, "a link to nothing", "cannot open the file"},
};

void Make(Kind kind, const fs::path& path) {
    fs::create_directories(path.parent_path());
    fs::remove_all(path);
    switch (kind) {
        case Kind::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Kind::LinkToZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Kind::LinkToNull:
            fs::create_symlink("/dev/null", path);
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::Huge: {
            // Sparse: it takes no room on the disk, only its stated size is large.
            std::ofstream(path, std::ios::binary).put('1');
            fs::resize_file(path, std::uintmax_t{1} << 30);
            break;
        }
        case Kind::Dangling:
            fs::create_symlink(path.parent_path() / "nothing here", path);
            break;
    }
}

// Runs `read`, which must refuse the file with an error holding `expected`. A reader that waits on a
// pipe is let go by opening the pipe's other end, so the test fails instead of hanging.
void ExpectRefused(const std::function<void()>& read, const fs::path& path, const std::string& expected,
                   const std::string& label) {
    auto result = std::async(std::launch::async, [&]() -> std::string {
        try {
            read();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(read without an error)";
    });
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << label << ": the reader waits on the file";
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    const std::string message = result.get();
    EXPECT_NE(message.find(expected), std::string::npos) << label << ": " << message;
    EXPECT_NE(message.find(path.filename().string()), std::string::npos) << label << ": " << message;
}

class WholeFilesTest : public StateTest {};

TEST_F(WholeFilesTest, APlainFileIsReadWholeUpToItsLimit) {
    const fs::path root = MakeRoot();
    WriteText(root / "ten.txt", "0123456789");
    WriteText(root / "empty.txt", "");
    fs::create_symlink(root / "ten.txt", root / "link.txt");
    EXPECT_EQ(files::ReadWholeFile(root / "ten.txt", 10), "0123456789");
    EXPECT_EQ(files::ReadWholeFile(root / "link.txt", 10), "0123456789") << "a link to a file is the file";
    EXPECT_EQ(files::ReadWholeFile(root / "empty.txt", 10), "");
    try {
        files::ReadWholeFile(root / "ten.txt", 9);
        ADD_FAILURE() << "a file one byte too long was read";
    } catch (const files::WholeFileError& e) {
        EXPECT_EQ(e.Problem(), "the file holds 10 bytes, more than the 9 such a file can hold");
    }
    // A file that states no size (as many of /proc do) is still read no further than the limit.
    EXPECT_THROW(files::ReadWholeFile("/proc/self/maps", 16), files::WholeFileError);
    EXPECT_FALSE(files::ReadWholeFile("/proc/self/maps", 1 << 24).empty());
}

TEST_F(WholeFilesTest, WhatIsNotAPlainFileIsRefusedAtOnce) {
    const fs::path root = MakeRoot();
    for (const KindCase& k : kKinds) {
        const fs::path path = root / "entry";
        Make(k.kind, path);
        ExpectRefused([&] { files::ReadWholeFile(path, 1 << 20); }, path, k.problem, k.name);
    }
}

// Each loader of the game state, given what is not a file: its own error, at once.
TEST_F(WholeFilesTest, EveryLoaderRefusesWhatIsNotAFile) {
    const fs::path root = MakeRoot();
    struct Loader {
        const char* name;
        fs::path path;
        std::function<void(const fs::path&)> read;
    };
    const Loader loaders[] = {
        {"a saved game", root / "SAVE/game.sav", [](const fs::path& p) { LoadGame(p); }},
        {"the scenario file", root / "BAZE/SCEN/SCENARIO.FLS",
         [](const fs::path& p) { ReadScenarioFile(p); }},
        {"the starting forces", root / "BAZE/TAKT.TXT", [](const fs::path& p) { ReadForcesEntry(p, 37); }},
        {"a ship-name file", root / "BAZE/IME/F30_NUSA.TXT",
         [](const fs::path& p) { ReadShipNameList(p, 2); }},
        {"a land file", root / "BAZE/ZEM/F7_OST.TXT",
         [](const fs::path&) {
             LoadLandFile(7);
             if (!LastLandFileError().empty()) throw std::runtime_error(LastLandFileError());
         }},
        {"a text file", root / "BAZE/LEVEL.TXT", [](const fs::path& p) { TextReader::FromFile(p, 1 << 20); }},
    };
    for (const Loader& l : loaders) {
        for (const KindCase& k : kKinds) {
            Make(k.kind, l.path);
            ExpectRefused([&] { l.read(l.path); }, l.path, k.problem, std::string(l.name) + ", " + k.name);
        }
    }
}

// A byte field holds 0..255; a number outside is the file's error, not another value in its place.
TEST_F(WholeFilesTest, AByteFieldOutsideItsRangeIsAnError) {
    const struct {
        const char* text;
        int value;  // -1: an error
    } cases[] = {{"0", 0}, {"255", 255}, {"  7\r\n", 7}, {"256", -1}, {"296", -1}, {"-1", -1}, {"", 0}};
    for (const auto& c : cases) {
        TextReader r(std::string("1\n") + c.text, "B.TXT");
        r.ReadInt();
        if (c.value >= 0) {
            EXPECT_EQ(r.ReadByte(), c.value) << c.text;
        } else {
            try {
                r.ReadByte();
                ADD_FAILURE() << c.text << " was read as a byte";
            } catch (const TextFormatError& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("B.TXT, line 2: the number ") + c.text + " lies outside 0..255");
            }
        }
    }
}

}  // namespace
