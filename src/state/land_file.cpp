#include "state/land_file.h"

#include <cstdlib>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/paths.h"
#include "state/text_reader.h"

namespace {

std::string lastError;

// A map line for every cell of the largest map, 100 x 100, and the zone lines, with room to spare.
constexpr std::size_t kLandFileLimit = 512 * 1024;

// A file the loader refuses; the message says where and what was expected.
class LandFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a land file changes. The file is loaded into a copy and the copy is put in place only when the
// whole file has been read, so a bad file leaves the map, the ports and the zones as they were.
struct LandData {
    Grid grid;
    PortListTable ports;
    ZoneTable zones;
    std::uint8_t objectCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t zoneCount = 0;
};

bool ObjectivesHaveMajorPorts() {
    for (const Objective& o : Objectives) {
        if (o.Kind == 1 || o.Kind == 2) return true;
    }
    return false;
}

class LandLoader {
  public:
    LandLoader(TextReader& reader, LandData& data) : r_(reader), d_(data) {}

    void Load() {
        try {
            d_.ports.Fill(PortRecord{});
            d_.objectCount = 0;
            ReadSize();
            ReadMapLines();
            ReadZones();
            for (long z = 5; z <= d_.zoneCount + 4; ++z) {
                if (d_.zones[z].Size == 6) d_.ports[d_.zones[z].Port].Zone = static_cast<std::uint8_t>(z);
            }
        } catch (const RangeError& e) {
            throw LandFileError(r_.Where(e.what()));  // say where in the file
        }
    }

  private:
    std::uint8_t Need(const char* what) {
        if (r_.AtEnd())
            throw LandFileError(r_.Where(std::string("the file ends where ") + what + " was expected"));
        return r_.ReadByte();
    }

    void ReadSize() {
        d_.width = Need("the map width");
        d_.height = Need("the map height");
        r_.SkipLine();
        if (d_.width < 1 || d_.width > MapSizeMax || d_.height < 1 || d_.height > MapSizeMax) {
            throw RangeError("map size " + std::to_string(d_.width) + " x " + std::to_string(d_.height) +
                             " outside 1..100");
        }
    }

    void ReadMapLines() {
        // A file that ends inside the map section ends it, as a line with a = 0 would.
        while (!r_.AtEnd()) {
            const std::uint8_t a = r_.ReadByte();
            const std::uint8_t b = Need("the code of a map line");
            const std::uint8_t x = Need("the column of a map line");
            const std::uint8_t y = Need("the row of a map line");
            if (a == 0) {
                r_.SkipLine();
                return;
            }
            if (a == 1) Act(b, x, y);
            r_.SkipLine();
        }
    }

    void AppendPort(std::uint8_t x, std::uint8_t y, std::uint8_t owner, std::uint8_t kind,
                    std::uint8_t captured) {
        const long index = d_.ports[0].X + 1;
        PortRecord& p = d_.ports[index];  // a 26th port is a range error
        p = PortRecord{x, y, owner, owner, 0, kind, captured};
        d_.ports[0].X = static_cast<std::uint8_t>(index);
    }

    void Act(std::uint8_t b, std::uint8_t x, std::uint8_t y) {
        // A major port is a major port only where an objective is about major ports.
        if ((b == 1 || b == 2) && !ObjectivesHaveMajorPorts()) b = static_cast<std::uint8_t>(b + 2);
        switch (b) {
            case 1:
                Put(x, y, 3700);
                AppendPort(x, y, 1, 1, 1);  // the capture points of the own major ports are given
                return;
            case 2:
                Put(x, y, 3800);
                AppendPort(x, y, 2, 1, 0);
                return;
            case 3:
                Put(x, y, 3900);
                AppendPort(x, y, 1, 2, 0);
                return;
            case 4:
                Put(x, y, 4000);
                AppendPort(x, y, 2, 2, 0);
                return;
            case 5:
                Put(x, y, 4100);
                return;
            case 6:
                Put(x, y, 4200);
                return;
            case 7:
                Put(x, y, 4300);
                return;
            case 58:
            case 59:
                // 60000 and 60100 lie in the band of unit ids: the cell would read as a unit.
                throw LandFileError(
                    r_.Where("land code " + std::to_string(b) + " is not a shore piece (13..57)"));
            case 60:
                AddLinePoint(x, y);
                return;
            default:
                break;
        }
        if (b >= 8 && b <= 12) {
            Put(x, y, static_cast<std::uint16_t>((b + 2) * 3700));
        } else if (b >= 13 && b <= 57) {
            Put(x, y, static_cast<std::uint16_t>((b + 542) * 100));
        } else if (b >= 101 && b <= 120) {
            Put(x, y, static_cast<std::uint16_t>((b - 100) * 100));
            if (d_.objectCount == 255) throw RangeError(r_.Where("more than 255 object cells"));
            ++d_.objectCount;
        }
    }

    void Put(long x, long y, std::uint16_t value) { d_.grid[x][y] = value; }

    // Land runs: end points pair up across lines; the second point of a pair fills the run.
    void AddLinePoint(std::uint8_t x, std::uint8_t y) {
        if (!havePoint_) {
            firstX_ = x;
            firstY_ = y;
            havePoint_ = true;
            return;
        }
        havePoint_ = false;
        if (x == firstX_ && y != firstY_) {
            for (long row = firstY_; row <= y; ++row)
                Put(firstX_, row, ValueLandRun);
        } else {
            for (long col = firstX_; col <= x; ++col)
                Put(col, firstY_, ValueLandRun);
        }
    }

    void ReadZones() {
        for (long z = 1; z <= 25; ++z) {
            ZoneRecord& zone = d_.zones[z];
            zone.Size = 0;
            zone.X = 0;
            zone.Y = 0;
            zone.Links.Fill(0);
            zone.SideGroup = 1;
        }
        for (int i = 0; i < 3; ++i) {
            r_.ReadInt();
            r_.SkipLine();
        }
        while (!r_.AtEnd()) {
            const std::uint8_t n = r_.ReadByte();
            if (n == 0) return;
            std::uint8_t v[10];
            for (auto& value : v)
                value = Need("a value of a zone line");
            r_.SkipLine();
            ZoneRecord& zone = d_.zones[n];  // a zone above 26 is a range error
            zone.Size = v[0];
            zone.X = v[1];
            zone.Y = v[2];
            for (long k = 1; k <= 5; ++k)
                zone.Links[k] = v[2 + k];
            zone.SideGroup = v[8];
            zone.Port = v[9];
            d_.zoneCount = static_cast<std::uint8_t>(std::abs(n - 4));
        }
    }

    static constexpr std::uint16_t ValueLandRun = 37000;

    TextReader& r_;
    LandData& d_;
    bool havePoint_ = false;
    std::uint8_t firstX_ = 0;
    std::uint8_t firstY_ = 0;
};

}  // namespace

std::filesystem::path LandFilePath(std::uint16_t n) {
    return DataPath("/BAZE/ZEM/F" + std::to_string(n) + "_OST.TXT");
}

const std::string& LastLandFileError() {
    return lastError;
}

void ClearLastLandFileError() {
    lastError.clear();
}

void LoadLandFile(std::uint16_t n) {
    if (n == 0) return;
    lastError.clear();
    const std::filesystem::path path = LandFilePath(n);
    LandData data{MapGrid, PortList, Zones, ObjectCount, MapWidth, MapHeight, ZoneCount};
    try {
        TextReader reader = TextReader::FromFile(path, kLandFileLimit);
        LandLoader(reader, data).Load();
    } catch (const std::exception& e) {
        // Missing, truncated, not numeric or out of range: the player is told, nothing changes.
        lastError = e.what();
        if (lastError.find(path.string()) == std::string::npos) lastError = path.string() + ": " + lastError;
        Hooks.ShowMessage(LandFileErrorMessage);
        return;
    }
    MapGrid = data.grid;
    PortList = data.ports;
    Zones = data.zones;
    ObjectCount = data.objectCount;
    MapWidth = data.width;
    MapHeight = data.height;
    ZoneCount = data.zoneCount;
}
