/*
 * Keeps a private scratch folder for the editor's exchange files for as long as one object lives.
 * The constructor makes the folder with mkdtemp, write and read reach files through pathOf, and
 * the destructor deletes it recursively. An empty folder string marks a failed creation, which
 * write reports as a problem and read turns into empty text.
 */
#include "editor/SnapshotFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
constexpr const char* kDefaultTemporary = "/tmp";
constexpr const char* kFolderPattern = "/kestrun-editor-XXXXXX";
// The files are the designer's alone.
constexpr mode_t kFileMode = 0600;
constexpr std::size_t kChunkBytes = 64 * 1024;
}  // namespace

SnapshotFolder::SnapshotFolder() {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        (temporary != nullptr && temporary[0] != '\0' ? temporary : kDefaultTemporary);
    pattern += kFolderPattern;
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-ended copy of the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) != nullptr) {
        folder = name.data();
    }
}

SnapshotFolder::~SnapshotFolder() {
    if (!folder.empty()) {
        std::error_code ignored;
        // The error_code form swallows failures, so the destructor cannot throw.
        std::filesystem::remove_all(folder, ignored);
    }
}

std::string SnapshotFolder::pathOf(const std::string& name) const {
    return folder + "/" + name;
}

bool SnapshotFolder::write(const std::string& name, const std::string& text,
                           std::string& problem) const {
    if (folder.empty()) {
        problem = "no temporary folder";
        return false;
    }
    const std::string path = pathOf(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        // A write broken by a signal is retried. A zero-byte write counts as failure, so the loop
        // cannot spin.
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            problem = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::close(fd) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

std::string SnapshotFolder::read(const std::string& name, std::size_t maxBytes) const {
    // O_NONBLOCK keeps the open from waiting when the name is a FIFO with no writer.
    const int fd = ::open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    std::string text;
    std::vector<char> chunk(kChunkBytes);
    while (text.size() < maxBytes) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    // A whole chunk can overshoot maxBytes, so the text is cut back. For example, with maxBytes
    // 65537 the loop reads 65536 and then the remaining 4464 of a 70000-byte file, and keeps
    // 65537.
    if (text.size() > maxBytes) {
        text.resize(maxBytes);
    }
    return text;
}
