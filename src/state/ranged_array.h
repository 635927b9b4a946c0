// RangedArray: a fixed table indexed by its declared range Lo..Hi (both inclusive), as the game's
// tables are declared (map cells 1..100, units 60001..60400, unit types 0..150, ...). Every access is
// checked: an index outside the range throws RangeError, which ends the running handler; nothing is
// ever read or written outside a table.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

// The range error of the game: an index outside a table's declared range, or a value outside the
// range a data file may hold.
class RangeError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void ThrowRangeError(long index, long lo, long hi);

template <typename T, long Lo, long Hi>
class RangedArray {
    static_assert(Lo <= Hi, "empty range");

  public:
    using value_type = T;
    static constexpr long kLow = Lo;
    static constexpr long kHigh = Hi;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

    static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }

    T& operator[](long i) {
        if (!InRange(i)) ThrowRangeError(i, Lo, Hi);
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](long i) const {
        if (!InRange(i)) ThrowRangeError(i, Lo, Hi);
        return items_[static_cast<std::size_t>(i - Lo)];
    }

    void Fill(const T& value) { items_.fill(value); }

    // Iteration runs over every element, Lo first.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const RangedArray&) const = default;

  private:
    std::array<T, kSize> items_{};
};
