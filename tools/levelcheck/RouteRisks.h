#pragma once

#include <vector>

#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/MoveSimulator.h"

// The risks of a route found, as notes: each jump that only a press within a
// window of at most kTightFrames frames makes. A press made a frame earlier or
// later (the rest of the route's keys unchanged) makes the jump when it lands
// on the same floor as the route's, in the same row and with no gap between.
class RouteRisks {
public:
    // Windows this narrow are noted: 2 frames, 32 ms.
    static constexpr int kTightFrames = 2;

    // Borrows simulator (its player has the box and the map of level).
    RouteRisks(MoveSimulator& simulator, const LevelCells& level);

    // The frames of the window of the jump pressed at step `press` of moves
    // (played from start), counting the route's own press; at most
    // 2 * kProbedFrames + 1.
    int pressWindow(const PlayerState& start, const std::vector<Move>& moves, int press);
    // Adds a note for every jump of moves whose window is at most kTightFrames.
    void reportTightJumps(const PlayerState& start, const std::vector<Move>& moves,
                          LevelReport& report);

private:
    // Presses moved this many frames each way are tried.
    static constexpr int kProbedFrames = kTightFrames;

    // The states of moves played from start, start first.
    std::vector<PlayerState> statesOf(const PlayerState& start, const std::vector<Move>& moves);
    int windowAt(const std::vector<PlayerState>& states, const std::vector<Move>& moves, int press);
    // Plays moves from state at step `from` until a standing state after step
    // `after`; false when the player leaves the level or never stands again.
    bool landing(PlayerState state, const std::vector<Move>& moves, int from, int after,
                 PlayerState& landed);
    bool standing(const PlayerState& state);
    // Whether a and b stand on one floor: the same row, floor cells between.
    bool sameFloor(const PlayerState& a, const PlayerState& b) const;
    bool floorAt(int row, int column) const;

    MoveSimulator& simulator;
    const LevelCells& level;
    int width;
    int height;
};
