#pragma once

#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/LevelReport.h"

// Finds the places where the player can fall out of the level: a pit without a
// bottom, or an open edge the floor runs off. The map has no wall outside its
// rows, so a player who gets there falls for ever (the game never ends the
// run). Found on the grid, without the physics: the space the player can move
// through is flooded from the start (down always; up and sideways only within
// a jump's reach of a wall or platform below), and
// each run of bottom-row cells that flood reaches without a floor is one
// warning naming its columns. The verdict and the exit status do not change.
class FallOutCheck {
public:
    // Rows above a wall or platform that a jump and the player's own height
    // reach: a 17-pixel jump under doubled gravity rises 153 pixels.
    static constexpr int kReachRows = 6;
    // Columns to each side that a running jump carries the player over a gap.
    static constexpr int kReachColumns = 2;

    // Adds one warning per place the player can fall out of level.
    static void check(const LevelCells& level, LevelReport& report);
};
