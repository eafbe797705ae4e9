#pragma once

#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/RoutePlan.h"
#include "tools/levelcheck/StuckCause.h"

// Turns what the route planner found into findings: the route, the coins and
// door that cannot be reached or lie in a trap, where the player gets stuck,
// and the bound that left completion undecided.
class PlanFindings {
public:
    // Highest climb of a jump in pixels (rises of 16 + 15 + ... + 1).
    static constexpr int kJumpRise = 136;

    // Adds the findings about plan for level to report; the player's box is
    // playerWidth x playerHeight, and coinsNeeded coins open the door. With
    // limits, a gap or wall that stops the player is named in one error.
    static void report(const RoutePlan& plan, const LevelCells& level, int playerWidth,
                       int playerHeight, int coinsNeeded, const JumpLimits* limits,
                       LevelReport& report);

private:
    // The coins that cannot count, each in a finding unless cause cuts it off.
    static void reportCoins(const RoutePlan& plan, const LevelCells& level, Severity severity,
                            const StuckCause::Finding& cause, LevelReport& report);
    // The one error naming cause, with the door and coins it cuts off.
    static void reportCause(const RoutePlan& plan, const LevelCells& level,
                            const StuckCause::Finding& cause, LevelReport& report);
    // The column the player is headed for: the door's, or the first coin's that
    // cannot be reached when the door can.
    static int goalColumn(const RoutePlan& plan, const LevelCells& level);
    static void reportStuck(const RoutePlan& plan, const LevelCells& level, int playerWidth,
                            int playerHeight, LevelReport& report);
};
