// Fuzzes the game folder rather than one file: the input says what stands under each name the game
// reads (its own good file, fuzzed bytes, a named pipe, a link to /dev/zero or /dev/null, a folder, a
// link to nothing, a link to a pipe), in the save folder as in the data folders and for the score
// tables, rank names and mail settings the screens read. Every loader must
// come back, at once and with bounded memory (the runner's time and memory limits catch a reader that
// waits on a pipe or reads a device without end): LoadGame either loads the file or refuses it with the
// game as it was, and every other reader returns or raises its error.
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixture_mission.h"
#include "fuzz_support.h"
#include "screens/score_mail_message.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/paths.h"
#include "state/resets.h"
#include "state/saved_games.h"
#include "state/scenario.h"
#include "state/ship_names.h"
#include "state/text_reader.h"

namespace fs = std::filesystem;

namespace {

// The names the input fills, in order; the first four are what LOAD GAME lists in the save folder.
constexpr std::array<const char*, 13> kNames = {
    "SAVE/first.sav",         "SAVE/second.sav",       "SAVE/third.sav", "SAVE/fourth.sav",
    "BAZE/SCEN/SCENARIO.FLS", "BAZE/ZEM/F901_OST.TXT", "BAZE/TAKT.TXT",  "BAZE/IME/F30_NUSA.TXT",
    "BAZE/IME/F30_NGER.TXT",  "BAZE/LEVEL.TXT",        "BAZE/SK1.OBJ",   "BAZE/RANK/1RANK.TXT",
    "BAZE/SCORES.INI"};
constexpr std::size_t kSaves = 4;

// A prepared game folder: `pristine` holds every name's good file, `root` is the folder the game reads.
struct Folders {
    fs::path pristine;
    fs::path root;
};

const Folders& Prepared() {
    static const Folders folders = [] {
        const fs::path base = fuzz::Scratch("game_folder_fuzz");
        Folders f{base / "pristine", base / "game"};
        fuzz::SetUpFixtureMission(f.pristine);
        fs::create_directories(f.pristine / "SAVE");
        const fs::path saved = SaveGame(f.pristine / "SAVE/game");
        for (std::size_t i = 0; i < kSaves; ++i)
            fs::copy_file(saved, f.pristine / kNames[i]);
        { std::ofstream(f.pristine / "BAZE/LEVEL.TXT") << "1 1 1 50\r\n10 5 5 3\r\n"; }
        screens::WriteScoreTable(1, screens::ScoreTableRecords{});
        fs::create_directories(f.pristine / "BAZE/RANK");
        { std::ofstream(f.pristine / "BAZE/RANK/1RANK.TXT") << "1     Admiral\r\n2     Vice Admiral\r\n"; }
        { std::ofstream(f.pristine / "BAZE/SCORES.INI") << "ScorePageAddress=scores.example.invalid\r\n"; }
        fs::copy(f.pristine, f.root, fs::copy_options::recursive);
        RootPath = f.root.string();
        return f;
    }();
    return folders;
}

// Puts under `name` what the next input bytes say: a kind, then for fuzzed bytes a length and the bytes.
void Fill(const Folders& f, const char* name, const std::uint8_t*& data, const std::uint8_t* end) {
    const fs::path path = f.root / name;
    std::error_code ec;
    fs::remove_all(path, ec);
    const std::uint8_t kind = data < end ? *data++ : 0;
    switch (kind % 8) {
        case 0:
            fs::copy_file(f.pristine / name, path, ec);
            break;
        case 1: {
            const std::size_t length = data < end ? *data++ : 0;
            const std::size_t taken = std::min<std::size_t>(length, static_cast<std::size_t>(end - data));
            fuzz::WriteFile(path, data, taken);
            data += taken;
            break;
        }
        case 2:
            ::mkfifo(path.c_str(), 0600);
            break;
        case 3:
            fs::create_symlink("/dev/zero", path, ec);
            break;
        case 4:
            fs::create_symlink("/dev/null", path, ec);
            break;
        case 5:
            fs::create_directory(path, ec);
            break;
        case 6:
            fs::create_symlink(f.root / "nothing", path, ec);
            break;
        default:
            ::mkfifo((path.string() + ".pipe").c_str(), 0600);
            fs::create_symlink(path.string() + ".pipe", path, ec);
            break;
    }
}

// Runs a reader; its own error is an answer, like its result.
template <typename Read>
void Answers(Read read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folders& f = Prepared();
    const std::uint8_t* end = data + size;
    for (const char* name : kNames)
        Fill(f, name, data, end);
    ResetGameState();
    ResetMissionState();
    RootPath = f.root.string();
    for (std::size_t i = 0; i < kSaves; ++i) {
        const GameState before = State;
        try {
            LoadGame(f.root / kNames[i]);
        } catch (const std::exception&) {
            if (!(State == before)) std::abort();
        }
    }
    Answers([] { ReadScenarioFile(ScenarioFilePath()); });
    Answers([] { LoadScenario(1); });
    InitSeaGrid();
    LoadLandFile(901);
    Answers([] { ReadForcesEntry(StartingForcesPath(), 37); });
    Answers([] { ReadShipNameList(ShipNameFilePath(1), 2); });
    Answers([] { ReadShipNameList(ShipNameFilePath(2), 2); });
    Answers([] { TextReader::FromFile(DataPath("BAZE/LEVEL.TXT"), 64 * 1024); });
    // What the hall of fame, the end of a mission and the score mail read.
    Answers([] { screens::ReadScoreTable(1); });
    screens::ForgetRankNames();
    Answers([] { screens::RankName(1, 2); });
    Answers([] { screens::LoadScoreMailSettings(); });
    return 0;
}
