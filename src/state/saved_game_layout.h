// The record layout of saved games: for every kind of 64-byte record, where each field lies and how
// wide it is there. Writing and reading both walk these tables, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/game_state.h"
#include "state/short_string.h"

namespace saved_game {

inline constexpr std::size_t kRecordSize = 64;
using Record = std::array<std::uint8_t, kRecordSize>;

enum class Width : std::uint8_t { Byte, Word, Name };

// One field of a record: a byte or word of the file, or a 16-byte name. A value wider than its
// place is split over two places, the second holding the bits from `shift` up.
template <typename T>
struct Field {
    std::size_t offset = 0;
    Width width = Width::Byte;
    std::uint8_t T::*narrow = nullptr;
    std::uint16_t T::*wide = nullptr;
    ShortString<15> T::*name = nullptr;
    unsigned shift = 0;
};

// The records that hold a name. Only their tables may list a name field, so only for them is the
// copy of a name compiled: for the others (a 7-byte port) the optimiser would otherwise see a
// 16-byte copy into the record, on a path that no table takes, and warn of it.
template <typename T>
inline constexpr bool kHoldsName = false;
template <>
inline constexpr bool kHoldsName<CampaignRecord> = true;
template <>
inline constexpr bool kHoldsName<UnitRecord> = true;

template <typename T>
constexpr Field<T> Byte(std::size_t at, std::uint8_t T::*m) {
    return {at, Width::Byte, m, nullptr, nullptr, 0};
}
template <typename T>
constexpr Field<T> Byte(std::size_t at, std::uint16_t T::*m, unsigned shift = 0) {
    return {at, Width::Byte, nullptr, m, nullptr, shift};
}
template <typename T>
constexpr Field<T> Word(std::size_t at, std::uint8_t T::*m) {
    return {at, Width::Word, m, nullptr, nullptr, 0};
}
template <typename T>
constexpr Field<T> Word(std::size_t at, std::uint16_t T::*m) {
    return {at, Width::Word, nullptr, m, nullptr, 0};
}
template <typename T>
constexpr Field<T> Name(std::size_t at, ShortString<15> T::*m) {
    static_assert(kHoldsName<T>, "a record with a name field is listed in kHoldsName");
    return {at, Width::Name, nullptr, nullptr, m, 0};
}

inline void Put8(Record& r, std::size_t at, unsigned v) {
    r[at] = static_cast<std::uint8_t>(v & 0xFF);
}
inline void Put16(Record& r, std::size_t at, unsigned v) {
    r[at] = static_cast<std::uint8_t>(v & 0xFF);
    r[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
inline std::uint8_t Get8(const Record& r, std::size_t at) {
    return r[at];
}
inline std::uint16_t Get16(const Record& r, std::size_t at) {
    return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}

template <typename T, typename Fields>
void Write(Record& r, const T& from, const Fields& fields) {
    for (const Field<T>& f : fields) {
        if constexpr (kHoldsName<T>) {
            if (f.width == Width::Name) {
                (from.*f.name).Store(&r[f.offset]);
                continue;
            }
        }
        const unsigned value = (f.narrow ? unsigned{from.*f.narrow} : unsigned{from.*f.wide}) >> f.shift;
        f.width == Width::Word ? Put16(r, f.offset, value) : Put8(r, f.offset, value);
    }
}

// Fields split over two places list their low place first.
template <typename T, typename Fields>
void Read(const Record& r, T& to, const Fields& fields) {
    for (const Field<T>& f : fields) {
        if constexpr (kHoldsName<T>) {
            if (f.width == Width::Name) {
                (to.*f.name).Load(&r[f.offset]);
                continue;
            }
        }
        const unsigned value = f.width == Width::Word ? Get16(r, f.offset) : Get8(r, f.offset);
        if (f.narrow) {
            to.*f.narrow = static_cast<std::uint8_t>(value);
        } else if (f.shift == 0) {
            to.*f.wide = static_cast<std::uint16_t>(value);
        } else {
            to.*f.wide = static_cast<std::uint16_t>(to.*f.wide | (value << f.shift));
        }
    }
}

// ---- The records -------------------------------------------------------------------------------

// Record 1. The production points (sign at 24, magnitude at 42 and 46) and the high bytes of the
// turn and the scenario number ride in bytes that older files leave 0, so they load as before.
inline constexpr std::array kGameHeader = {
    Byte(2, &GameState::GameType),
    Byte(3, &GameState::GVREME),
    Byte(4, &GameState::GVREME, 8),
    Byte(22, &GameState::EnemyGroupCount),
    Byte(23, &GameState::ScenarioNumber),
    Byte(5, &GameState::ScenarioNumber, 8),
    Byte(28, &GameState::Difficulty),
    Word(30, &GameState::ScenarioKey),
    Byte(38, &GameState::PlayerNation),
    Byte(39, &GameState::EnemyNation),
    Word(44, &GameState::EnemyProductionPoints),
    Word(52, &GameState::MapNumber),
    Byte(55, &GameState::GNOBROD),
    Byte(56, &GameState::EnemyUnitCount),
};
inline constexpr std::size_t kPointsSign = 24, kPointsLow = 42, kPointsHigh = 46;

// Record 2; the first objective's escorted ships at byte 3.
inline constexpr std::array kScoreHeader = {Word(42, &GameState::MissionScore),
                                            Word(44, &GameState::EnemyForceValue)};
inline constexpr std::size_t kArrived = 3;

// A byte of the loss log or a technology level, kept in a byte or a word place of its record.
struct Place {
    std::size_t offset;
    Width width;
};
// Records 3..19: byte k of a chunk of the loss log lies at kLossPlaces[k].
inline constexpr std::array<Place, 12> kLossPlaces = {{{2, Width::Byte},
                                                       {3, Width::Byte},
                                                       {23, Width::Byte},
                                                       {30, Width::Word},
                                                       {42, Width::Word},
                                                       {44, Width::Word},
                                                       {52, Width::Word},
                                                       {38, Width::Byte},
                                                       {39, Width::Byte},
                                                       {55, Width::Byte},
                                                       {56, Width::Byte},
                                                       {22, Width::Byte}}};

// Record 20 and the stage records 21..36.
inline constexpr std::array kCampaignHeader = {
    Word(0, &CampaignRecord::Key),
    Byte(2, &CampaignRecord::Number),
    Byte(3, &CampaignRecord::Stage),
    Name(6, &CampaignRecord::Name),
    Word(42, &CampaignRecord::CarriedPoints),
    Word(44, &CampaignRecord::TotalScore),
    Byte(49, &CampaignRecord::Finished),
    Word(52, &CampaignRecord::SpareWord),
};
inline constexpr std::array kStage = {Byte(2, &CampaignStage::Result), Word(42, &CampaignStage::Score),
                                      Word(52, &CampaignStage::MaxScore)};

// Records 37..49: the first and the second port of a pair. Positions and zones come from the map.
inline constexpr std::array kFirstPort = {Byte(40, &PortRecord::Owner), Word(42, &PortRecord::StartOwner),
                                          Byte(2, &PortRecord::Kind), Byte(49, &PortRecord::Captured)};
inline constexpr std::array kSecondPort = {Word(44, &PortRecord::Owner), Byte(46, &PortRecord::StartOwner),
                                           Byte(3, &PortRecord::Kind), Byte(54, &PortRecord::Captured)};

// Records 50..79; the marked cell's map value at 44.
inline constexpr std::array kMarker = {Byte(2, &LastKnownMarker::X), Byte(3, &LastKnownMarker::Y),
                                       Word(42, &LastKnownMarker::ReplacedCode)};
inline constexpr std::size_t kMarkerMapValue = 44;

// Records 80..91: technology kinds 1..5 of each side in the record of its type group. Type group 0
// (transporters) rides in record 80's spare bytes: the player's kinds from 4, the computer's from 10.
inline constexpr std::array<Place, 5> kTechPlayer = {
    {{2, Width::Byte}, {3, Width::Byte}, {23, Width::Byte}, {28, Width::Byte}, {30, Width::Word}}};
inline constexpr std::array<Place, 5> kTechEnemy = {
    {{42, Width::Word}, {24, Width::Byte}, {44, Width::Word}, {52, Width::Word}, {38, Width::Byte}}};
inline constexpr std::size_t kGroupZeroPlayer = 4, kGroupZeroEnemy = 10;

// The unit records: the whole unit image, and the short record of a two-cell ship's second cell.
inline constexpr std::array kUnitImage = {
    Word(0, &UnitRecord::Id),
    Byte(2, &UnitRecord::X),
    Byte(3, &UnitRecord::Y),
    Byte(4, &UnitRecord::Heading),
    Byte(5, &UnitRecord::Variant),
    Name(6, &UnitRecord::IME),
    Byte(22, &UnitRecord::STANJE),
    Byte(23, &UnitRecord::X2),
    Byte(24, &UnitRecord::Y2),
    Byte(25, &UnitRecord::VID),
    Byte(26, &UnitRecord::spare26),
    Byte(27, &UnitRecord::spare27),
    Byte(28, &UnitRecord::X3),
    Word(30, &UnitRecord::Y3),
    Byte(32, &UnitRecord::ZONA),
    Byte(33, &UnitRecord::SEKTOR),
    Byte(34, &UnitRecord::SINA),
    Byte(35, &UnitRecord::GRUPA),
    Byte(36, &UnitRecord::Speed),
    Byte(37, &UnitRecord::RadarRange),
    Byte(38, &UnitRecord::oklop),
    Byte(39, &UnitRecord::PALJBA),
    Byte(40, &UnitRecord::TIP),
    Word(42, &UnitRecord::POZADINA),
    Word(44, &UnitRecord::BMP),
    Byte(46, &UnitRecord::spare46),
    Byte(47, &UnitRecord::spare47),
    Byte(48, &UnitRecord::Selected),
    Byte(49, &UnitRecord::Acted),
    Byte(50, &UnitRecord::PatrolLegs),
    Word(52, &UnitRecord::ISPOD),
    Byte(54, &UnitRecord::Active),
    Byte(55, &UnitRecord::AttackMarks),
    Byte(56, &UnitRecord::PortAttackMark),
    Byte(57, &UnitRecord::TechSpeed),
    Byte(58, &UnitRecord::TechRadar),
    Byte(59, &UnitRecord::TechArmor),
    Byte(60, &UnitRecord::TechFire),
    Byte(61, &UnitRecord::TechRange),
    Byte(62, &UnitRecord::Energy),
};
inline constexpr std::array kTailImage = {
    Word(0, &UnitRecord::Id),        Byte(2, &UnitRecord::X),    Byte(3, &UnitRecord::Y),
    Byte(4, &UnitRecord::Heading),   Byte(25, &UnitRecord::VID), Byte(40, &UnitRecord::TIP),
    Word(42, &UnitRecord::POZADINA), Word(44, &UnitRecord::BMP), Word(52, &UnitRecord::ISPOD),
};

inline void PutPlace(Record& r, Place place, unsigned v) {
    place.width == Width::Word ? Put16(r, place.offset, v) : Put8(r, place.offset, v);
}
inline std::uint8_t GetPlace(const Record& r, Place place) {
    return static_cast<std::uint8_t>(place.width == Width::Word ? Get16(r, place.offset)
                                                                : Get8(r, place.offset));
}

}  // namespace saved_game
