/*
 * Builds the level checker's generated cases as rows of characters, 200 columns by 15 rows, with
 * no randomness, so every call returns the same rows. Most makers start from emptyLevel and stamp
 * platforms, coins and walls at fixed spacings; trapPits starts from solid ground and cuts pits
 * into it. all() names the makers for the benchmarks, and writeAll writes each one to its own
 * file.
 */
#include "benchmarks/CheckerLevels.h"

#include <fstream>

namespace {
constexpr int kColumns = 200;
constexpr int kRows = 15;
// The floor fills the last two rows, 13 and 14, so the player, the door and the wall tops stand on
// row 12.
constexpr int kFloorRow = 13;

CheckerLevels::Rows emptyLevel() {
    CheckerLevels::Rows rows(kRows, std::string(kColumns, '.'));
    rows[kFloorRow] = rows[kFloorRow + 1] = std::string(kColumns, 'G');
    // The player starts at column 1 and the door sits at column 198, both on row 12 just above the
    // floor.
    rows[kFloorRow - 1][1] = 'E';
    rows[kFloorRow - 1][kColumns - 2] = 'U';
    return rows;
}

// Walls three cells high on the floor every `every` columns from `first`.
void addWalls(CheckerLevels::Rows& rows, int first, int every) {
    // The bound of column 197 keeps walls off the last three columns, where the door stands;
    // addWalls(rows, 25, 25) places them at 25, 50, … 175, each covering rows 10 to 12.
    for (int column = first; column < kColumns - 3; column += every) {
        for (int row = kFloorRow - 3; row < kFloorRow; ++row) {
            rows[row][column] = 'G';
        }
    }
}
}  // namespace

const std::vector<CheckerLevels::Named>& CheckerLevels::all() {
    // Built once, on the first call; the order here is the order in which the cases are registered
    // and written.
    static const std::vector<Named> cases = {
        {"TrapPits200x15", trapPits},
        {"PlatformMaze200x15", platformMaze},
        {"PlatformMazeDense200x15", platformMazeDense},
        {"OpenField200x15", openField},
    };
    return cases;
}

CheckerLevels::Rows CheckerLevels::trapPits() {
    constexpr int kGroundRow = 8;
    constexpr int kPitDepth = 5;
    // The level starts as solid ground and rows 0 to 7 are then blanked, which leaves ground in
    // rows 8 to 14.
    Rows rows(kRows, std::string(kColumns, 'G'));
    for (int row = 0; row < kGroundRow; ++row) {
        rows[row] = std::string(kColumns, '.');
    }
    rows[kGroundRow - 1][1] = 'E';
    rows[kGroundRow - 1][kColumns - 2] = 'U';
    // Pits start at columns 6, 16, … 186, which makes 19 pits. Each is opened through rows 8 to
    // 12, and its three coins lie on row 12, resting on the ground of row 13.
    for (int left = 6; left + 3 < kColumns - 3; left += 10) {
        for (int row = kGroundRow; row < kGroundRow + kPitDepth; ++row) {
            rows[row].replace(left, 3, "...");
        }
        rows[kGroundRow + kPitDepth - 1].replace(left, 3, "CCC");
    }
    return rows;
}

CheckerLevels::Rows CheckerLevels::platformMaze() {
    Rows rows = emptyLevel();
    for (int column = 4; column + 3 < kColumns - 3; column += 5) {
        // Cycles the platform row through 4, 6, 8 and 10. For example, column 4 gives row 4,
        // column 9 gives row 6, column 19 gives row 10 and column 24 gives row 4 again. The coin
        // goes above the platform's middle cell.
        const int row = 4 + (column / 5) % 4 * 2;
        rows[row].replace(column, 3, "PPP");
        rows[row - 1][column + 1] = 'C';
    }
    addWalls(rows, 25, 25);
    return rows;
}

CheckerLevels::Rows CheckerLevels::platformMazeDense() {
    Rows rows = emptyLevel();
    for (int column = 3; column + 2 < kColumns - 3; column += 4) {
        // Cycles through rows 5, 7 and 9: column 3 gives row 5, 7 gives 7, 11 gives 9 and 15 gives
        // 5 again. The coin goes above the platform's left cell.
        const int row = 5 + (column / 4) % 3 * 2;
        rows[row].replace(column, 2, "PP");
        rows[row - 1][column] = 'C';
    }
    addWalls(rows, 20, 20);
    return rows;
}

CheckerLevels::Rows CheckerLevels::openField() {
    Rows rows = emptyLevel();
    for (int column = 0; column + 3 < kColumns; column += 7) {
        // Platform rows cycle through 9 to 12 every 7 columns, from column 0 up to column 196.
        rows[9 + (column / 7) % 4].replace(column, 3, "PPP");
    }
    for (int i = 0; i < 8; ++i) {
        // Places coins on row 12 at columns 10, 30, … 150.
        rows[kFloorRow - 1][10 + i * 20] = 'C';
    }
    return rows;
}

bool CheckerLevels::writeAll(const std::string& folder) {
    for (const Named& level : all()) {
        // The folder must already exist; each file is truncated.
        std::ofstream file(folder + "/" + level.name + ".txt", std::ios::trunc);
        for (const std::string& row : level.make()) {
            file << row << '\n';
        }
        // The stream's state is checked after all its rows are written, so both a failed open and
        // a failed write end the loop here, leaving the files written before it in place.
        if (!file) {
            return false;
        }
    }
    return true;
}
