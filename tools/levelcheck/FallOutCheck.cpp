/*
 * Flood-fills the space the player could move through from the last player start and warns about
 * each run of reached bottom-row cells that has no floor. Area adds one column on each side, read
 * as code 0, and precomputes for every cell whether a wall or platform lies close enough below it.
 * flood uses that table to decide which steps up and sideways are allowed. check scans the flooded
 * bottom row and passes each maximal open run to reportRun, which words and places one warning.
 */
#include "tools/levelcheck/FallOutCheck.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/CellTable.h"

namespace {
// The grid with one empty column on each side, where the map has no walls.
class Area {
public:
    explicit Area(const LevelCells& level)
        : grid(level.rows()), width(level.widestRow() + 2), height(static_cast<int>(grid.size())) {
        // A floor cell supports the cells up to kReachRows above it and
        // kReachColumns to each side.
        support.assign(static_cast<std::size_t>(width) * height, false);
        // A floor cell at (x, y) marks rows y - kReachRows to y - 1 over columns x - kReachColumns
        // to x + kReachColumns, clipped to the area; its own row is not marked. For example, a
        // floor at (5, 10) marks rows 4 to 9 and columns 3 to 7.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!floor(x, y)) {
                    continue;
                }
                for (int above = std::max(0, y - FallOutCheck::kReachRows); above < y; ++above) {
                    const int first = std::max(0, x - FallOutCheck::kReachColumns);
                    const int last = std::min(width - 1, x + FallOutCheck::kReachColumns);
                    for (int side = first; side <= last; ++side) {
                        support[static_cast<std::size_t>(above) * width + side] = true;
                    }
                }
            }
        }
    }

    int columns() const { return width; }
    int rows() const { return height; }
    // The code at area column x (level column x - 1), row y; 0 outside the rows.
    char at(int x, int y) const {
        const std::string& row = grid[static_cast<std::size_t>(y)];
        // Area column 0 becomes level column -1, which the range test sends to code 0, like a
        // column past the end of a short row.
        const int column = x - 1;
        return column >= 0 && column < static_cast<int>(row.size())
                   ? row[static_cast<std::size_t>(column)]
                   : '\0';
    }
    bool wall(int x, int y) const { return CellTable::of(at(x, y)).wall; }
    // Platforms count as floor for support and for the bottom row, but only walls block the flood.
    bool floor(int x, int y) const {
        const CellKind& kind = CellTable::of(at(x, y));
        return kind.wall || kind.platform;
    }
    // Whether a wall or platform lies within a jump's reach below (x, y): the
    // player can stand, jump and run there, or jump across to there.
    bool supported(int x, int y) const { return support[static_cast<std::size_t>(y) * width + x]; }

private:
    // A reference to level's rows, so an Area must not outlive the level it was built from.
    const std::vector<std::string>& grid;
    int width;
    int height;
    std::vector<bool> support;
};

// A breadth-first fill from (startX, startY) in area coordinates; it returns one flag per cell,
// row by row, columns() wide.
std::vector<bool> flood(const Area& area, int startX, int startY) {
    const int w = area.columns();
    std::vector<bool> reached(static_cast<std::size_t>(w) * area.rows(), false);
    std::deque<std::pair<int, int>> waiting{{startX, startY}};
    reached[static_cast<std::size_t>(startY) * w + startX] = true;
    while (!waiting.empty()) {
        const auto [x, y] = waiting.front();
        waiting.pop_front();
        const bool here = area.supported(x, y);
        const int steps[][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (const auto& step : steps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            // Walls stop every step and platforms stop none, so the fill passes up through
            // platforms.
            if (nx < 0 || ny < 0 || nx >= w || ny >= area.rows() || area.wall(nx, ny)) {
                continue;
            }
            const bool down = step[1] == 1;
            const bool up = step[1] == -1;
            // Down is always allowed, since that is falling. Up needs support at the target.
            // Sideways needs support at either end, so the fill can walk one unsupported cell past
            // a ledge and from there only fall.
            if (!down && !area.supported(nx, ny) && (up || !here)) {
                continue;
            }
            // A proxy into the packed bits of reached, so assigning to it sets the flag in the
            // vector.
            std::vector<bool>::reference seen = reached[static_cast<std::size_t>(ny) * w + nx];
            if (!seen) {
                seen = true;
                waiting.emplace_back(nx, ny);
            }
        }
    }
    return reached;
}

std::string columnsText(int first, int last) {
    // A single column reads 'column 3'; a range reads 'columns 3–7' with an en dash.
    return first == last ? "column " + std::to_string(first)
                         : "columns " + std::to_string(first) + "\u2013" + std::to_string(last);
}

// One warning for the open bottom at area columns [first, last]; area column
// 0 and levelColumns + 1 lie just outside the level's edges.
void reportRun(int first, int last, int levelColumns, int bottomRow, LevelReport& report) {
    const bool leftEdge = first == 0;
    const bool rightEdge = last == levelColumns + 1;
    // The run is clipped to the level's area columns 1 to levelColumns. Since area column x reads
    // level column x - 1, the numbers reported count level columns from 1.
    const int inFirst = leftEdge ? 1 : first;
    const int inLast = rightEdge ? levelColumns : last;
    std::string where;
    if (leftEdge || rightEdge) {
        where = std::string("an open edge: nothing holds the player beyond the level's ") +
                (leftEdge && rightEdge ? "both edges"
                 : leftEdge            ? "left edge"
                                       : "right edge");
    } else {
        where = "a pit without a bottom";
    }
    int markColumn = inFirst;
    int span = inLast - inFirst + 1;
    // span is 0 only when the run is nothing but a padding column. For example, first = last = 0
    // gives inFirst 1 and inLast 0.
    if (span > 0) {
        where +=
            (leftEdge || rightEdge ? ", no bottom at " : " at ") + columnsText(inFirst, inLast);
    } else {
        // Only the column outside the edge: mark the level's own edge column.
        markColumn = leftEdge ? 1 : levelColumns;
        span = 1;
    }
    // bottomRow + 1 puts the row in the same one-based numbering as the column.
    report.add(bottomRow + 1, markColumn, Severity::Warning,
               "the player can fall out of the level here (" + where +
                   "); in the game a run that falls in never ends",
               span);
}
}  // namespace

void FallOutCheck::check(const LevelCells& level, LevelReport& report) {
    const std::vector<Cell>& starts = level.cellsOf(CellTable::codeOf(CellSpawn::Player));
    // Nothing is reported without a player start or without any cells.
    if (starts.empty() || level.rows().empty() || level.widestRow() == 0) {
        return;
    }
    const Area area(level);
    // With several starts, the last one listed is used.
    const Cell start = starts.back();
    // The + 1 converts the level column of the start to area numbering.
    const std::vector<bool> reached = flood(area, start.column + 1, start.row);
    const int bottom = area.rows() - 1;
    const auto open = [&](int x) {
        return reached[static_cast<std::size_t>(bottom) * area.columns() + x] &&
               !area.floor(x, bottom);
    };
    // Each maximal run of open cells gives one warning; x then jumps to the run's end so the scan
    // continues after it.
    for (int x = 0; x < area.columns(); ++x) {
        if (!open(x)) {
            continue;
        }
        int last = x;
        while (last + 1 < area.columns() && open(last + 1)) {
            ++last;
        }
        reportRun(x, last, level.widestRow(), bottom, report);
        x = last;
    }
}
