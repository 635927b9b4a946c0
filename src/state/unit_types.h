// Unit types and the start-up tables: the unit-type table (0..150), the sonar, air-search and two-cell
// type sets, the two-cell picture rows, the spiral of cell offsets and the six sight masks. They live
// in one instance, `Types` (reset in tests with `Types = TypeTables{};`), and are reachable under
// their own names (`UnitTypes`, `SonarTypes`, ...).
#pragma once

#include <bitset>
#include <cstdint>

#include "state/ranged_array.h"
#include "state/short_string.h"

struct UnitTypeRecord {
    ShortString<20> Name;
    std::uint8_t Speed = 0;
    std::uint8_t RadarRange = 0;  // base sight pattern 0..5
    std::uint8_t Armor = 0;
    std::uint8_t Fire = 0;
    std::uint8_t Price = 0;
    std::uint8_t CornerSet = 0;  // 1 battleships, 2 cruisers, 3 carriers; 0 one-cell types, 76, 78
    ShortString<2> Code;         // empty = the slot holds no type; never unique ("BH" twice)
    std::uint8_t PictureGroup = 0;
    std::uint8_t Emblem = 0;
    float RangeCircle = 0.0f;
    std::uint8_t Energy = 0;
    std::uint8_t TwoCellRow = 0;  // two-cell types: 100 + row in the two-cell sheets
    bool operator==(const UnitTypeRecord&) const = default;
};

// A set of type codes 0..255.
class TypeSet {
  public:
    TypeSet() = default;
    TypeSet(std::initializer_list<std::uint8_t> codes) {
        for (auto c : codes)
            bits_.set(c);
    }
    bool Contains(long code) const {
        return code >= 0 && code <= 255 && bits_.test(static_cast<std::size_t>(code));
    }
    std::size_t Count() const { return bits_.count(); }
    bool operator==(const TypeSet&) const = default;

  private:
    std::bitset<256> bits_;
};

struct SpiralOffset {
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    bool operator==(const SpiralOffset&) const = default;
};

// Type bands of the rules.
inline constexpr std::uint8_t FirstPortDefenceType = 100;
inline constexpr std::uint8_t LastPortDefenceType = 109;

using UnitTypeTable = RangedArray<UnitTypeRecord, 0, 150>;
using SpiralOffsetTable = RangedArray<SpiralOffset, 1, 40>;
using RadarMask = RangedArray<RangedArray<std::uint8_t, -3, 3>, -3, 3>;  // [dx][dy]
using RadarMaskTable = RangedArray<RadarMask, 0, 5>;

struct TypeTables {
    UnitTypeTable UnitTypes;
    TypeSet SonarTypes;
    TypeSet AirSearchTypes;
    TypeSet TwoCellTypes;
    std::uint8_t TwoCellPictureCount = 0;
    std::uint8_t ExtraTwoCellRows = 0;
    SpiralOffsetTable SpiralOffsets;
    RadarMaskTable RadarMasks;
};

inline TypeTables Types;

inline UnitTypeTable& UnitTypes = Types.UnitTypes;
inline TypeSet& SonarTypes = Types.SonarTypes;
inline TypeSet& AirSearchTypes = Types.AirSearchTypes;
inline TypeSet& TwoCellTypes = Types.TwoCellTypes;
inline std::uint8_t& TwoCellPictureCount = Types.TwoCellPictureCount;
inline std::uint8_t& ExtraTwoCellRows = Types.ExtraTwoCellRows;
inline SpiralOffsetTable& SpiralOffsets = Types.SpiralOffsets;
inline RadarMaskTable& RadarMasks = Types.RadarMasks;

// Fills the unit types, the three type sets, the two-cell rows and the spiral offsets; repeatable.
void InitUnitTypes();
// Fills the six sight masks.
void InitRadarMasks();
// Picture frame of a port-defence type within its picture row (100 -> 0 .. 109 -> 7; others 0).
std::uint8_t PortDefenceSlot(std::uint8_t type);
