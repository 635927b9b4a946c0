// A reader of the game's text data files: decimal integers separated by blanks, tabs and line ends
// (CRLF or LF). Reading past the end gives 0 without an error; text that is not a number throws
// TextFormatError naming the file and the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

class TextFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TextReader {
  public:
    // Reads the whole file, which must be a plain file of at most `limit` bytes; throws
    // TextFormatError when it cannot be opened or read, or is anything else (files::ReadWholeFile).
    static TextReader FromFile(const std::filesystem::path& path, std::size_t limit);
    TextReader(std::string text, std::string name);

    // Skips blanks and line ends, then reads an optional sign and digits; 0 at the end of the file.
    std::int32_t ReadInt();
    // ReadInt for a byte field: a number outside 0..255 throws TextFormatError naming the line, as
    // keeping it modulo 256 would put another value in its place without a word.
    std::uint8_t ReadByte();
    // Ignores the rest of the current line.
    void SkipLine();
    // Up to n characters, not beyond the end of the line.
    std::string ReadChars(std::size_t n);
    // True at the very end of the text.
    bool Eof() const { return pos_ >= text_.size(); }
    // True when nothing but blanks and line ends remains.
    bool AtEnd() const;
    // True when nothing but blanks remains on the current line.
    bool AtLineEnd() const;

    int Line() const { return line_; }
    const std::string& Name() const { return name_; }
    // "<file>, line <n>: <what>"
    std::string Where(const std::string& what) const;

  private:
    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    int line_ = 1;
};
