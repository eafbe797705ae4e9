#pragma once

#include <string>

#include "tools/levelcheck/JumpLimits.h"
#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/RoutePlan.h"

// What stops the player on the way toward the door or the coins, named once:
// from where the player stands furthest that way, the gap ahead that is wider
// than a running jump clears, or the wall ahead that is higher than a jump gets
// onto (a pit too deep is the wall of its far side, unless the player fell into
// it from a floor whose gap is too wide, when the gap is named).
class StuckCause {
public:
    // A cause found: its first cell (0-based) and its text; every door or coin
    // at or beyond boundaryColumn in the direction looked is cut off by it.
    struct Finding {
        bool found = false;
        Cell at;
        std::string text;
        int boundaryColumn = 0;
        bool towardRight = true;
        int columns = 1;  // the columns the cause spans from `at` on

        // Whether a cell lies beyond the cause.
        bool cutsOff(const Cell& cell) const {
            return found &&
                   (towardRight ? cell.column >= boundaryColumn : cell.column <= boundaryColumn);
        }
    };

    // Looks toward the right (or left) from plan's standing states in level;
    // the player's box is playerWidth x playerHeight.
    static Finding find(const RoutePlan& plan, const LevelCells& level, int playerWidth,
                        int playerHeight, bool towardRight, const JumpLimits& limits);
};
