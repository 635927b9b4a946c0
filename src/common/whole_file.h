// Reading a data file whole. Every file the game loads at once (saved games, score tables, the texts,
// the land files, the forces, the names, the scenario file) comes through here, so a name in the
// game folder that is not a plain file cannot stop the game: a named pipe is never waited on, a
// device or a link to one is never read, and no file is read beyond what the longest file of its
// kind can hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace files {

// A file that cannot be read whole: what() is "<path>: <problem>", Problem() the part after the path.
class WholeFileError : public std::runtime_error {
  public:
    WholeFileError(const std::filesystem::path& path, const std::string& problem);
    const std::string& Problem() const { return problem_; }

  private:
    std::string problem_;
};

// The bytes of the regular file at `path` (a link to one is followed), at most `limit` of them.
// Anything else, a folder, a named pipe, a device, a socket, a file longer than `limit`, or a file
// that cannot be opened or read, raises WholeFileError. Never blocks: the file is opened without
// waiting and checked before a byte is read.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace files
