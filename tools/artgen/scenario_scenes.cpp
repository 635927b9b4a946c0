#include "scenario_scenes.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "state/scenario.h"
#include "state/scenario_pictures.h"

namespace artgen {

namespace {

// Case is ignored, so "X42" finds the entry written "x42". The casts to unsigned char keep toupper
// defined for bytes above 127.
bool SameName(const std::string& a, const char* b) {
    const std::string bb = b;
    if (a.size() != bb.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(bb[i])))
            return false;
    return true;
}

// The built-in scenarios, kept apart from the game's one table: whatever is done to that one later
// (a test's reset, a loaded scenario file), the pictures are drawn from the same records.
const ScenarioTableType& BuiltInScenarios() {
    // Runs once, at the first call. DefineBuiltInScenarios works on the shared ScenarioTable, so
    // that table is saved, copied and put back; nothing else may be using it during that first
    // call.
    static const ScenarioTableType table = [] {
        const ScenarioTableType saved = ScenarioTable;
        DefineBuiltInScenarios();
        const ScenarioTableType built = ScenarioTable;
        ScenarioTable = saved;
        return built;
    }();
    return table;
}

// Entries start at index 1 and end at the first Number of 0. Records of Kind 3 are passed over
// even when their key matches. The pointer leads into the static table, so it stays valid; null
// means no match.
const ScenarioRecord* RecordOfKey(int key) {
    const ScenarioTableType& table = BuiltInScenarios();
    for (long i = 1; i <= MaxScenarios && table[i].Number != 0; ++i)
        if (table[i].Key == key && table[i].Kind != 3) return &table[i];
    return nullptr;
}

// FNV-1a over the upper-cased name, so that a change of case, which SameName ignores, does not
// change the picture either.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ std::uint8_t(std::toupper(static_cast<unsigned char>(c)))) * 16777619u;
    return h;
}

// The ships of one side for the picture: the big ships first, the Third Reich never with a carrier.
void AddShips(std::vector<SideView>& out, const std::vector<int>& types, int nation, int limit, Rng& rng) {
    std::vector<std::pair<int, ShipKind>> kinds;
    for (int t : types) {
        ShipKind k;
        if (!KindOfType(t, k)) continue;
        // The type number is kept, so a carrier turned battleship still sorts by its old, higher
        // number.
        if (nation == 2 && k == ShipKind::Carrier) k = ShipKind::Battleship;
        kinds.emplace_back(t, k);
    }
    // Sorted by type number, with equal types left in file order. With a limit of 3, types 42, 62,
    // 42, 75 give 75, 62, 42.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < int(kinds.size()) && i < limit; ++i)
        out.push_back({kinds[size_t(i)].second, nation, rng.Int(0, 5)});
}

}  // namespace

// A line with a number and then a word sets the key, and the very next line that is not such a
// heading is taken as its list, even when blank. The key is then dropped, so further lines are
// ignored until a new heading.
Forces ParseForces(const std::string& text) {
    Forces forces;
    std::istringstream in(text);
    std::string line;
    int key = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0])) && !second.empty() &&
            std::isalpha(static_cast<unsigned char>(second[0]))) {
            key = std::stoi(first);
            continue;
        }
        if (key < 0) continue;
        // A line of numbers: a leading word, then pairs of unit type and count.
        std::istringstream nums(line);
        std::vector<int> values;
        int v;
        while (nums >> v)
            values.push_back(v);
        std::vector<int>& types = forces[key];
        // The first value is skipped and a last type without a count is dropped. At most four of a
        // type are kept: 7 62 1 42 6 gives one 62 and four 42s.
        for (size_t i = 1; i + 1 < values.size(); i += 2) {
            for (int c = 0; c < std::min(values[i + 1], 4); ++c)
                if (values[i] > 0) types.push_back(values[i]);
        }
        key = -1;
    }
    return forces;
}

// Types 80 to 89 answer false here because ScenarioScene counts them as aircraft. On false, `kind`
// is left as it was.
bool KindOfType(int type, ShipKind& kind) {
    if (type >= 2 && type <= 9)
        kind = ShipKind::Merchant;
    else if (type >= 10 && type <= 19)
        kind = ShipKind::Submarine;
    else if (type >= 20 && type <= 39)
        kind = ShipKind::Escort;
    else if (type >= 40 && type <= 49)
        kind = ShipKind::Destroyer;
    else if (type >= 50 && type <= 59)
        kind = ShipKind::Cruiser;
    else if (type >= 60 && type <= 69)
        kind = ShipKind::Battleship;
    else if (type >= 70 && type <= 79)
        kind = ShipKind::Carrier;
    else if (type >= 90 && type <= 99)
        kind = ShipKind::Merchant;
    else
        return false;
    return true;
}

Theatre TheatreOfMap(int map) {
    switch (map) {
        case 40:
        case 41:
            return Theatre::PearlHarbor;
        case 520:
        case 561:
            return Theatre::Fjord;
        case 400:
        case 401:
            return Theatre::WhiteCliffs;
        case 440:
        case 441:
            return Theatre::Mediterranean;
        case 480:
        case 481:
            return Theatre::Convoy;
        case 230:
        case 231:
            return Theatre::Japan;
        case 300:
        case 301:
            return Theatre::Coast;
        default:
            return Theatre::Tropical;
    }
}

bool TheatreFitsMap(Theatre theatre, int map) {
    if (theatre == TheatreOfMap(map) || theatre == Theatre::OpenSea) return true;
    switch (map) {
        case 360:
        case 361:
        case 330:
        case 331:
            // The whole Pacific and its west reach from Japan to the islands of the south.
            return theatre == Theatre::Tropical || theatre == Theatre::Japan;
        default:
            return false;
    }
}

std::vector<int> ScenarioKeysOfPicture(const std::string& name) {
    std::vector<int> keys;
    for (const state::ScenarioPictureKeys& p : state::kScenarioPictureKeys)
        if (SameName(name, p.name))
            for (int k : p.keys)
                if (k != 0) keys.push_back(k);
    return keys;
}

Scene ScenarioScene(const std::string& name, int width, int height, const Forces& forces) {
    const std::uint32_t h = NameHash(name);
    Rng rng(h);
    Scene s;
    s.width = width;
    s.height = height;
    s.seed = h;
    static const Hour kHours[] = {Hour::Day,   Hour::Dusk,  Hour::Dawn, Hour::Day,
                                  Hour::Storm, Hour::Night, Hour::Day};
    s.hour = kHours[rng.Int(0, 6)];
    s.horizon = rng.Uniform(0.46, 0.58);
    const std::vector<int> keys = ScenarioKeysOfPicture(name);
    const int key = keys.empty() ? 0 : keys.front();
    const ScenarioRecord* r = key ? RecordOfKey(key) : nullptr;
    if (!r) {
        // The picture of every other scenario: a fleet at sea.
        s.theatre = Theatre::OpenSea;
        s.ships = {{ShipKind::Battleship, 1, 0},
                   {ShipKind::Cruiser, 1, 1},
                   {ShipKind::Destroyer, 1, 2},
                   {ShipKind::Destroyer, 1, 0}};
        return s;
    }
    // The sea of the first scenario when it fits the others' too, else the first of theirs that fits
    // them all, else the open sea, which fits every one: no palm trees off Norway for a picture that a
    // Pacific battle shares.
    std::vector<int> maps{r->MapNumber};
    const ScenarioTableType& table = BuiltInScenarios();
    for (long i = 1; i <= MaxScenarios && table[i].Number != 0; ++i) {
        if (table[i].Kind != 3 && std::find(keys.begin(), keys.end(), table[i].Key) != keys.end())
            maps.push_back(table[i].MapNumber);
    }
    s.theatre = Theatre::OpenSea;
    for (int candidate : maps) {
        const Theatre t = TheatreOfMap(candidate);
        if (std::all_of(maps.begin(), maps.end(), [t](int m) { return TheatreFitsMap(t, m); })) {
            s.theatre = t;
            break;
        }
    }
    const auto player = forces.find(key), enemy = forces.find(key + 1);
    const std::vector<int> none;
    const std::vector<int>& own = player != forces.end() ? player->second : none;
    const std::vector<int>& theirs = enemy != forces.end() ? enemy->second : none;
    AddShips(s.ships, own, r->PlayerNation, 3, rng);
    AddShips(s.ships, theirs, r->EnemyNation, 3, rng);
    if (s.ships.empty() && r->Objectives[1].UnitType)
        AddShips(s.ships, {r->Objectives[1].UnitType}, r->EnemyNation, 1, rng);
    // Aircraft when a side brings them, with the markings of the side that has the most.
    int own_planes = 0, their_planes = 0;
    for (int t : own)
        own_planes += t >= 80 && t <= 89;
    for (int t : theirs)
        their_planes += t >= 80 && t <= 89;
    for (const SideView& v : s.ships) {
        if (v.kind == ShipKind::Carrier) (v.nation == r->PlayerNation ? own_planes : their_planes) += 1;
    }
    s.aircraft = std::min(5, own_planes + their_planes);
    s.aircraft_nation = own_planes >= their_planes ? r->PlayerNation : r->EnemyNation;
    if (s.theatre == Theatre::PearlHarbor) {
        // Battleship row: the fleet moored in line, under attack from the air.
        std::vector<SideView> row;
        row.reserve(4 + s.ships.size());
        for (int i = 0; i < 4; ++i)
            row.push_back({ShipKind::Battleship, 1, i});
        for (const SideView& v : s.ships)
            if (v.kind != ShipKind::Battleship) row.push_back(v);
        s.ships = row;
        s.aircraft = std::max(s.aircraft, 4);
        s.aircraft_nation = 4;
        s.hour = rng.Uniform() < 0.5 ? Hour::Dawn : Hour::Day;
        s.fire = true;
    } else {
        s.fire = rng.Uniform() < 0.3;
    }
    if (s.theatre == Theatre::Convoy && s.ships.size() < 5) s.ships.push_back({ShipKind::Merchant, 3, 1});
    if (s.theatre == Theatre::Mediterranean && s.hour == Hour::Storm) s.hour = Hour::Day;
    return s;
}

}  // namespace artgen
