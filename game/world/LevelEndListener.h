#pragma once

#include "game/world/LevelOutcome.h"

// Receives the end of a level: the Game in the program, a recorder in tests and tools.
class LevelEndListener {
public:
    virtual ~LevelEndListener() = default;
    // score and seconds as the player had them, and how the level ended.
    virtual void showLevelEnd(int score, float seconds, LevelOutcome outcome) = 0;
};
