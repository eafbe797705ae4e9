/*
 * Locates helper programs beside the editor. ownFolder finds the running program's folder, and
 * find checks that a named file there is a regular file this user may execute.
 */
#include "editor/ToolFinder.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {
// Where Linux shows the path of the running program.
constexpr const char* kOwnExecutable = "/proc/self/exe";
// Longest program path read from the link.
constexpr std::size_t kMaxPath = 4096;
}  // namespace

std::string ToolFinder::ownFolder() {
    std::vector<char> buffer(kMaxPath + 1, '\0');
    // readlink adds no terminator and may truncate, so only the first length bytes are used.
    const ssize_t length = ::readlink(kOwnExecutable, buffer.data(), kMaxPath);
    if (length > 0) {
        const std::string path(buffer.data(), static_cast<std::size_t>(length));
        const std::size_t slash = path.find_last_of('/');
        if (slash != std::string::npos) {
            // A program at the root, such as /prog, yields / rather than an empty folder.
            return slash == 0 ? "/" : path.substr(0, slash);
        }
    }
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return "";
    }
    std::string folder(base);
    SDL_free(base);
    // Trailing slashes on SDL's path are trimmed so it matches the /proc form, while a lone / is
    // kept.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string ToolFinder::find(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return "";
    }
    // Avoids producing //name when the folder is the root.
    const std::string path = folder == "/" ? "/" + name : folder + "/" + name;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(path.c_str(), X_OK) != 0) {
        return "";
    }
    return path;
}
