/*
 * Parses the editor's command line into a path, an optional column count for --new and an error
 * message, then prepare() checks or creates the file. The constructor never touches the disk; any
 * message it sets makes prepare() fail at once. With no arguments the default path is used
 * unchecked; a named file must read as a level with at least one row; --new creates the file
 * exclusively and fills it with a blank level.
 */
#include "editor/EditorArguments.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/CellTable.h"
#include "common/SafeFileWriter.h"
#include "editor/EditorLevelFile.h"

namespace {

constexpr const char* kNewOption = "--new";
constexpr const char* kUsage =
    "usage: kestrun_editor [LEVEL_FILE] or kestrun_editor --new COLUMNS LEVEL_FILE";
// A new file gets the usual permissions, less the user's umask.
constexpr mode_t kNewFileMode = 0666;
constexpr char kGroundCode = 'G';
constexpr int kDecimalBase = 10;

// The whole number in text, or -1 when text is not one from kMinColumns to kMaxColumns.
int columnsIn(const std::string& text) {
    if (text.empty() || text.size() > std::to_string(EditorArguments::kMaxColumns).size()) {
        return -1;
    }
    int value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') {
            return -1;
        }
        value = value * kDecimalBase + (digit - '0');
    }
    return value >= EditorArguments::kMinColumns && value <= EditorArguments::kMaxColumns ? value
                                                                                          : -1;
}

}  // namespace

EditorArguments::EditorArguments(int argc, char* argv[]) : path(kDefaultLevelPath) {
    // argv[0] is the program's name and is skipped; an argc of 0 gives no words.
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    if (!words.empty() && words[0] == kNewOption) {
        if (words.size() != 3) {
            message = std::string("--new needs COLUMNS and LEVEL_FILE (") + kUsage + ")";
            return;
        }
        newColumns = columnsIn(words[1]);
        // A bad count still records the path, but the message makes prepare() fail.
        if (newColumns < 0) {
            message = "COLUMNS must be a whole number from " + std::to_string(kMinColumns) +
                      " to " + std::to_string(kMaxColumns) + ", not \"" + words[1] + "\"";
        }
        path = words[2];
        named = true;
        return;
    }
    // A lone "-" is not taken as an option and falls through to be used as a file name.
    if (!words.empty() && words[0].size() > 1 && words[0][0] == '-') {
        message = "unknown option " + words[0] + " (" + kUsage + ")";
    } else if (words.size() > 1) {
        message = std::string("too many arguments (") + kUsage + ")";
    } else if (words.size() == 1) {
        path = words[0];
        named = true;
        if (path.empty()) {
            message = std::string("the level file name is empty (") + kUsage + ")";
        }
    }
}

bool EditorArguments::prepare() {
    if (!message.empty()) {
        return false;
    }
    if (newColumns > 0) {
        return createNew();
    }
    // With no file named, the default path is not checked here.
    return !named || checkExisting();
}

bool EditorArguments::checkExisting() {
    std::vector<std::string> rows;
    std::string problem;
    if (!EditorLevelFile::read(path, rows, problem)) {
        message = "cannot edit " + path + ": " + problem + "; nothing was changed";
        return false;
    }
    if (rows.empty()) {
        message = "cannot edit " + path + ": the file is empty; nothing was changed";
        return false;
    }
    return true;
}

bool EditorArguments::createNew() {
    // Exclusive creation: an existing file, or a link, is never replaced.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    if (fd < 0) {
        message = errno == EEXIST ? path +
                                        " already exists; --new never overwrites a file, "
                                        "nothing was changed"
                                  : "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    std::string problem;
    if (!SafeFileWriter::write(path, EditorLevelFile::join(newLevel(newColumns)), problem)) {
        ::unlink(path.c_str());
        message = "cannot create " + path + ": " + problem;
        return false;
    }
    return true;
}

// Every row is columns wide and filled with the empty code, except the last, which is all ground:
// with 5 columns the last row is "GGGGG".
std::vector<std::string> EditorArguments::newLevel(int columns) {
    std::vector<std::string> rows(
        kNewRows, std::string(static_cast<std::size_t>(columns), CellTable::kEmptyCode));
    rows.back().assign(static_cast<std::size_t>(columns), kGroundCode);
    return rows;
}
