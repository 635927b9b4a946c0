// ShortString<N>: the game's fixed-size text field of up to N characters (code page 1250 bytes), as
// stored in records and files: a length byte, then N character bytes. Text longer than N is cut to N,
// as the record field holds no more. The filler after the text is kept, so a record read from a file
// is written back byte for byte.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
struct ShortString {
    static_assert(N <= 255, "a short string holds at most 255 characters");
    static constexpr std::size_t kCapacity = N;
    static constexpr std::size_t kBytes = N + 1;

    std::uint8_t Length = 0;
    std::array<char, N> Chars{};

    ShortString() = default;
    ShortString(std::string_view text) { Assign(text); }    // NOLINT: implicit on purpose, like a field
    ShortString(const char* text) { Assign(text); }         // NOLINT
    ShortString(const std::string& text) { Assign(text); }  // NOLINT

    ShortString& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    ShortString& operator=(const char* text) { return *this = std::string_view(text); }
    ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }

    void Assign(std::string_view text) {
        Chars.fill('\0');
        Length = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.begin(), Length, Chars.begin());
    }

    // The text; a length byte above N (only from a damaged file) is read as N.
    std::string Str() const { return std::string(Chars.data(), std::min<std::size_t>(Length, N)); }
    bool Empty() const { return Length == 0; }

    // Equal texts are equal fields, whatever the filler after them.
    bool operator==(std::string_view text) const { return Str() == text; }
    template <std::size_t M>
    bool operator==(const ShortString<M>& other) const {
        return Str() == other.Str();
    }

    // File image: length byte then the N character bytes.
    void Store(std::uint8_t* out) const {
        out[0] = Length;
        std::copy(Chars.begin(), Chars.end(), reinterpret_cast<char*>(out + 1));
    }
    void Load(const std::uint8_t* in) {
        Length = in[0];
        std::copy_n(reinterpret_cast<const char*>(in + 1), N, Chars.begin());
    }
};
