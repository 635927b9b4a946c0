/*
 * Reads numbers and fixed-width text from a file held whole in memory, moving one position forward
 * and counting the line ends it passes so that errors can name the line. ReadInt and ReadByte run
 * across line ends to find a number, while ReadChars stops in front of one, so SkipLine is needed
 * to get to the next line. AtEnd and AtLineEnd only look ahead and move nothing.
 */
#include "state/text_reader.h"

#include <cctype>
#include <limits>

#include "common/whole_file.h"

TextReader TextReader::FromFile(const std::filesystem::path& path, std::size_t limit) {
    try {
        return TextReader(files::ReadWholeFile(path, limit), path.string());
    } catch (const files::WholeFileError& e) {
        throw TextFormatError(e.what());
    }
}

TextReader::TextReader(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}

namespace {
// The line feed is left out because it has to be counted or tested for separately.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string TextReader::Where(const std::string& what) const {
    return name_ + ", line " + std::to_string(line_) + ": " + what;
}

std::int32_t TextReader::ReadInt() {
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || text_[pos_] == '\n')) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    // Running out of text gives 0 rather than an error; AtEnd, asked beforehand, tells the two
    // apart.
    if (pos_ >= text_.size()) return 0;
    bool negative = false;
    std::size_t start = pos_;
    if (text_[pos_] == '+' || text_[pos_] == '-') {
        negative = text_[pos_] == '-';
        ++pos_;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        value = value * 10 + (text_[pos_] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the number
        // is.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            throw TextFormatError(Where("number too large"));
        }
        ++pos_;
        ++digits;
    }
    // A number ends at a blank, a line end or the end of the file.
    if (digits == 0 || (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '\n')) {
        // Goes back to the start, sign included, to quote the whole word: "-12a5" is reported in
        // full, not from the "a".
        std::size_t end = start;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != '\n')
            ++end;
        throw TextFormatError(Where("expected a number, found \"" + text_.substr(start, end - start) + "\""));
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::uint8_t TextReader::ReadByte() {
    const std::int32_t value = ReadInt();
    if (value < 0 || value > 255)
        throw TextFormatError(Where("the number " + std::to_string(value) + " lies outside 0..255"));
    return static_cast<std::uint8_t>(value);
}

void TextReader::SkipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n')
        ++pos_;
    if (pos_ < text_.size()) {
        ++pos_;
        ++line_;
    }
}

// May return fewer than n characters, as a line end is neither taken nor passed.
std::string TextReader::ReadChars(std::size_t n) {
    std::string out;
    while (out.size() < n && pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') {
        out += text_[pos_++];
    }
    return out;
}

bool TextReader::AtEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        if (!IsBlank(text_[i]) && text_[i] != '\n') return false;
    }
    return true;
}

// The end of the text counts as a line end too.
bool TextReader::AtLineEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        if (text_[i] == '\n') return true;
        if (!IsBlank(text_[i])) return false;
    }
    return true;
}
