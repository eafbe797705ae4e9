#include "tools/levelcheck/StuckCause.h"

#include "common/CellTable.h"
#include "tools/levelcheck/StateGraph.h"
#include "tools/levelcheck/VisitedSet.h"

namespace {
constexpr int kCell = 32;

int floorDiv(long long value) {
    return static_cast<int>(value >= 0 ? value / kCell : -((-value + kCell - 1) / kCell));
}

// The level's cells as the player meets them.
class Terrain {
public:
    explicit Terrain(const LevelCells& level_) : level(level_) {}
    char at(int row, int column) const {
        if (row < 0 || row >= static_cast<int>(level.rows().size()) || column < 0 ||
            column >= static_cast<int>(level.rows()[row].size())) {
            return CellTable::kEmptyCode;
        }
        return level.rows()[row][column];
    }
    bool wall(int row, int column) const { return CellTable::of(at(row, column)).wall; }
    bool floor(int row, int column) const {
        const CellKind& kind = CellTable::of(at(row, column));
        return kind.wall || kind.platform;
    }
    int width() const { return level.widestRow(); }

private:
    const LevelCells& level;
};

std::string columnsText(int a, int b) {
    const int first = std::min(a, b) + 1;
    const int last = std::max(a, b) + 1;
    return first == last ? "column " + std::to_string(first)
                         : "columns " + std::to_string(first) + "\u2013" + std::to_string(last);
}

std::string cellsText(int n) {
    return std::to_string(n) + (n == 1 ? " cell" : " cells");
}
}  // namespace

StuckCause::Finding StuckCause::find(const RoutePlan& plan, const LevelCells& level, int w, int h,
                                     bool right, const JumpLimits& limits) {
    Finding none;
    const Terrain terrain(level);
    const int d = right ? 1 : -1;
    const std::vector<PlayerState>& standing = right ? plan.standingRight : plan.standingLeft;
    // The standing state furthest that way, and the floor row under it.
    const PlayerState* far = nullptr;
    for (const PlayerState& s : standing) {
        if (s.x != StateGraph::kNobody &&
            (far == nullptr || (right ? s.x > far->x : s.x < far->x))) {
            far = &s;
        }
    }
    if (far == nullptr) {
        return none;
    }
    const int rows = static_cast<int>(level.rows().size());
    // The gap ahead of a standing state on floor row `row`: from the last floor
    // cell under the box to the next column with floor within a jump's climb.
    const auto gapFrom = [&](const PlayerState& s, int row, Finding& out) {
        int last = right ? floorDiv(s.x + w - 1) : floorDiv(s.x);
        while (!terrain.floor(row, last) &&
               last != (right ? floorDiv(s.x) : floorDiv(s.x + w - 1))) {
            last -= d;
        }
        // A state with no floor of this row under its box does not stand on it
        // (it stands a row higher, or beyond the level's edge): no gap starts there.
        if (!terrain.floor(row, last)) {
            return false;
        }
        while (terrain.floor(row, last + d)) {
            last += d;
        }
        int landing = last + d;
        const auto landable = [&](int column) {
            for (int r = row - limits.wall().cells; r <= row; ++r) {
                if (terrain.floor(r, column)) {
                    return true;
                }
            }
            return false;
        };
        while (landing >= 0 && landing < terrain.width() && !landable(landing)) {
            landing += d;
        }
        const int widthCells = (landing - last) * d - 1;
        if (landing < 0 || landing >= terrain.width()) {
            out = Finding{true, Cell{row, last + d},
                          "the floor of row " + std::to_string(row + 1) + " ends at " +
                              columnsText(last, last) + ": beyond it there is nothing to land on",
                          last + d, right};
            return true;
        }
        if (widthCells <= limits.runningGap().cells) {
            return false;
        }
        out =
            Finding{true,
                    Cell{row, std::min(last + d, landing - d)},
                    "the gap at " + columnsText(last + d, landing - d) + " is " +
                        std::to_string(widthCells) + " cells wide; a running jump clears at most " +
                        std::to_string(limits.runningGap().cells),
                    last + d,
                    right,
                    widthCells};
        return true;
    };
    const int floorRow = floorDiv(far->y + h);
    if (floorRow < 0 || floorRow >= rows) {
        return none;
    }
    Finding cause;
    const int ahead = right ? floorDiv(far->x + w) : floorDiv(far->x - 1);
    if (!terrain.floor(floorRow, ahead) && !terrain.wall(floorRow - 1, ahead)) {
        return gapFrom(*far, floorRow, cause) ? cause : none;
    }
    int height = 0;
    while (terrain.wall(floorRow - 1 - height, ahead)) {
        ++height;
    }
    if (height <= limits.wall().cells) {
        return none;
    }
    // A player that stood behind the wall on a floor as high as part of it fell
    // into a pit: the gap over the pit is the cause when no running jump clears it.
    const int top = floorRow - height;
    for (int row = top; row < floorRow; ++row) {
        const long long y = static_cast<long long>(row) * kCell - h;
        const int index = floorDiv(y + VisitedSet::kCellsAbove * kCell);
        if (index < 0 || index >= static_cast<int>(standing.size())) {
            continue;
        }
        const PlayerState& above = standing[index];
        const bool behind = above.x != StateGraph::kNobody &&
                            (right ? above.x < ahead * kCell : above.x >= (ahead + 1) * kCell);
        if (behind && gapFrom(above, row, cause)) {
            return cause;
        }
    }
    return Finding{true, Cell{top, ahead},
                   "the wall at column " + std::to_string(ahead + 1) + ", rows " +
                       std::to_string(top + 1) + "\u2013" + std::to_string(floorRow) + ", is " +
                       cellsText(height) + " high; a jump gets onto at most " +
                       cellsText(limits.wall().cells),
                   ahead, right};
}
