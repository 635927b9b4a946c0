#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files {

namespace {

std::string KindProblem(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a plain file";
}

std::string TooLong(const std::string& size, std::size_t limit) {
    return "the file holds " + size + " bytes, more than the " + std::to_string(limit) +
           " such a file can hold";
}

// The open file; closed on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

WholeFileError::WholeFileError(const std::filesystem::path& path, const std::string& problem)
    : std::runtime_error(path.string() + ": " + problem), problem_(problem) {}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // The kind is checked before the file is opened, as opening a device may do something of its own;
    // it is checked again on what was opened, in case the name was replaced in between.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        throw WholeFileError(path, std::string("cannot open the file: ") + std::strerror(errno));
    if (!S_ISREG(named.st_mode)) throw WholeFileError(path, KindProblem(named.st_mode));
    if (static_cast<std::uintmax_t>(named.st_size) > limit)
        throw WholeFileError(path, TooLong(std::to_string(named.st_size), limit));

    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        throw WholeFileError(path, std::string("cannot open the file: ") + std::strerror(errno));
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0)
        throw WholeFileError(path, std::string("cannot read the file: ") + std::strerror(errno));
    if (!S_ISREG(opened.st_mode)) throw WholeFileError(path, KindProblem(opened.st_mode));

    // The size the file system states is only a hint (a file may grow while it is read, and some
    // report none), so reading stops one byte past the limit whatever it said.
    std::string bytes;
    bytes.resize(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(opened.st_size), limit) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(std::min(limit + 1, bytes.size() * 2));
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw WholeFileError(path, std::string("cannot read the file: ") + std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > limit) throw WholeFileError(path, TooLong("over " + std::to_string(limit), limit));
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace files
