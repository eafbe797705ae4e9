#pragma once

#include <string>
#include <vector>

// The editor's command line: `kestrun_editor [LEVEL_FILE]` edits that file
// ("Assets/level.txt" when none is named); `kestrun_editor --new COLUMNS LEVEL_FILE`
// first creates a level of COLUMNS x 15 empty cells with a ground bottom row, never
// over an existing file. Everything is checked before any window opens.
class EditorArguments {
public:
    // The level file edited when the command line names none.
    static constexpr const char* kDefaultLevelPath = "Assets/level.txt";
    // Exit status for a bad command line or a file that cannot be edited.
    static constexpr int kExitBadArguments = 2;
    // The widths a new level may have, and its height.
    static constexpr int kMinColumns = 20;
    static constexpr int kMaxColumns = 10000;
    static constexpr int kNewRows = 15;

    // Reads the arguments (argv[0] is the program); a problem is kept for prepare().
    EditorArguments(int argc, char* argv[]);

    // Creates the new level (--new) or checks that the named file reads as a level.
    // Answers false with one line in problem() when the editor must not start;
    // without arguments it checks nothing, so the default file behaves as it always did.
    bool prepare();
    // The level file to edit.
    const std::string& levelPath() const { return path; }
    // The one line saying why prepare() failed.
    const std::string& problem() const { return message; }
    // The rows of a new level: columns empty cells in each of 15 rows, the last all ground.
    static std::vector<std::string> newLevel(int columns);

private:
    bool createNew();
    bool checkExisting();

    std::string path;
    std::string message;
    int newColumns = 0;
    bool named = false;
};
