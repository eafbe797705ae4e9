#pragma once

#include <cstdint>

// How a level ended, with the values the level play reports to the Game: the
// player died, or reached the door with enough score.
enum class LevelOutcome : int32_t {
    Died = 0,
    Completed = 1,
};
