#pragma once

#include <vector>

#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/MoveSimulator.h"
#include "tools/levelcheck/RoutePlan.h"

// What a check found out about completion, for readers other than people: the
// verdict, and the route as the cells it passes and the coins it takes.
struct TracedRoute {
    bool searched = false;  // a completion search ran and came to this verdict
    RoutePlan::Verdict verdict = RoutePlan::Verdict::Undecided;
    int steps = 0;            // the route's level steps; 0 without a route
    std::vector<Cell> cells;  // the cells the player's centre passes, in order
    std::vector<Cell> coins;  // the coins taken, in the order taken
};

// Follows a planned route step by step with the player's own moves.
class RouteTrace {
public:
    // The plan's verdict, and for a found route the cells its player's centre
    // passes from start (each once in a row) and the coins it takes; the
    // simulator's player is moved along it.
    static TracedRoute trace(const RoutePlan& plan, const LevelCells& level,
                             MoveSimulator& simulator, const PlayerState& start);
};
