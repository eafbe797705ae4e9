#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "game/world/LevelSession.h"
#include "tools/levelcheck/MoveSimulator.h"

class LevelPlay;

// How a route played out in the real level, enemies included.
struct ReplayOutcome {
    static constexpr int kNever = -1;
    int completedAtStep = kNever;  // 1-based step of the first completed end
    int diedAtStep = kNever;       // 1-based step of the first death
    int steps = 0;                 // steps played
};

// Turns a route into replay runs and plays a route in a level session of the
// level file, undrawn: nobody watches the checker's confirming run.
class RouteReplay {
public:
    // The fixed frame time of a replayed step, as the game's 16 ms schedule gives.
    static constexpr double kStepSeconds = LevelSession::kStepSeconds;

    // The route as replay runs, runs of equal moves merged. A jump or down press
    // gets a one-step run of its own with a fresh press of Z or Down.
    static std::vector<KeyRun> runsOf(const std::vector<Move>& moves);
    // Replay script text of the route's runs.
    static std::string format(const std::vector<Move>& moves);

    // A level session of the level's rows (as read once by the checker), its
    // pictures loaded with renderer (borrowed), silent.
    RouteReplay(SDL_Renderer* renderer, const std::vector<std::string>& rows);

    // Plays moves one step each, from the level's start or where the last play
    // left off, and keeps playing after a death, so that the route's own end is
    // seen; stops after the completion. The outcome counts every step played.
    ReplayOutcome play(const std::vector<Move>& moves);
    // The level as loaded (before play) or as played; the search borrows its
    // player, map and door.
    LevelPlay& levelPlay() { return session.level(); }

private:
    LevelSession session;
};
