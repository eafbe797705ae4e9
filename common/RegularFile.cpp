/*
 * Reads a file through POSIX calls in a fixed order: stat the path and refuse anything but a
 * regular file, open without blocking, fstat the descriptor and refuse again, check the reported
 * size, then read in chunks. Reading stops at end of file or one byte past the limit. Every
 * failure returns a Contents whose problem is one phrase from kindProblem, errorProblem or the
 * size message. Descriptor closes the file on each return after the open.
 */
#include "common/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Bytes asked of one read call.
constexpr std::size_t kChunkBytes = 64 * 1024;

// The descriptor, closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd_) : fd(fd_) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // -1 when open failed; the destructor then closes nothing.
    int fd;
};

RegularFile::Contents failed(std::string problem) {
    RegularFile::Contents contents;
    contents.problem = std::move(problem);
    return contents;
}

RegularFile::Contents tooLarge(std::size_t limit, std::uintmax_t size) {
    RegularFile::Contents contents = failed("more than " + std::to_string(limit) + " bytes");
    contents.tooLarge = true;
    // A size of 0 marks a file that was found too large only while it was being read.
    contents.size = size;
    return contents;
}

}  // namespace

std::string RegularFile::kindProblem(unsigned mode) {
    if (S_ISREG(mode)) {
        return "";
    }
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a named pipe (FIFO)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket";
    }
    return "it is not a regular file";
}

std::string RegularFile::errorProblem(int error) {
    switch (error) {
        case ENOENT:
            return "no such file";
        case ELOOP:
            return "too many levels of symbolic links (a symbolic-link loop)";
        case ENOTDIR:
            return "not a directory (a name on the path is a file, not a folder)";
        default:
            break;
    }
    std::string text = std::strerror(error);
    if (!text.empty()) {
        // Lowercases the first letter so strerror's text fits mid-sentence, as "Permission denied"
        // becomes "permission denied".
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

RegularFile::Contents RegularFile::read(const std::string& path, std::size_t limit) {
    if (path.empty()) {
        return failed("the file name is empty");
    }
    // Looked at before opening, so that a device is never opened (opening some
    // has effects of its own); the open descriptor is looked at again below.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return failed(errorProblem(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(kindProblem(info.st_mode));
    }
    // O_NONBLOCK keeps open from waiting on a FIFO put at the path after the stat. O_NOCTTY stops
    // a terminal from becoming the controlling one. O_CLOEXEC keeps the descriptor out of programs
    // this one starts.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0) {
        return failed(errorProblem(errno));
    }
    // The open descriptor is checked again because the path may have been replaced between stat
    // and open.
    if (::fstat(file.fd, &info) != 0) {
        return failed(errorProblem(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(kindProblem(info.st_mode));
    }
    // A reported size of 0 skips this test and is read anyway. The loop below still bounds what is
    // read.
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > limit) {
        return tooLarge(limit, static_cast<std::uintmax_t>(info.st_size));
    }
    Contents contents;
    contents.bytes.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
    // At most limit + 1 bytes are ever read, so a small limit gets a small buffer: limit 100 gives
    // a 101-byte chunk.
    std::vector<char> chunk(std::min(kChunkBytes, limit + 1));
    // One byte past the limit tells a file that grew from one that did not.
    while (contents.bytes.size() <= limit) {
        // Asks only for what brings the total to limit + 1. With limit 100 and 60 bytes read it
        // asks for 41, and a 101st byte ends the loop with tooLarge.
        const std::size_t wanted = std::min(chunk.size(), limit + 1 - contents.bytes.size());
        const ssize_t got = ::read(file.fd, chunk.data(), wanted);
        // The signal came before any byte was read, so the read is retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(errorProblem(errno));
        }
        if (got == 0) {
            // End of file within the limit: the whole file has been read.
            return contents;
        }
        contents.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return tooLarge(limit, 0);
}
