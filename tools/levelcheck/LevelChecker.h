#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/MoveSimulator.h"
#include "tools/levelcheck/RoutePlanner.h"
#include "tools/levelcheck/RouteTrace.h"
#include "tools/levelcheck/SearchBudget.h"

class LevelPlay;
class Player;

// How much work the completion check of one level may do.
struct CheckLimits {
    static constexpr int kDefaultSeconds = 60;
    // A search this large keeps the whole check within 64 MB; the largest
    // generated worst cases need 1.9 million, the shipped levels under 0.9.
    static constexpr std::uint32_t kDefaultStatesPerSearch = 2000000;

    std::chrono::milliseconds time{std::chrono::seconds(kDefaultSeconds)};
    std::uint32_t statesPerSearch = kDefaultStatesPerSearch;
};

// Checks one level file: its form, entities that start stuck in walls, and
// whether a route from the start takes enough coins and then reaches the door,
// played with the game's own player, map and door code (enemies left out). The
// working directory must hold assets/, so that sprites have their real sizes.
class LevelChecker {
public:
    // Files larger than this are not read at all.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{4} << 20;

    // renderer is borrowed and must outlive the checker.
    explicit LevelChecker(SDL_Renderer* renderer, CheckLimits limits = CheckLimits());

    // Checks the level file at path and returns the findings.
    LevelReport check(const std::string& path);
    // The route of the last check, one move per level step; empty when none was found.
    const std::vector<Move>& route() const { return found; }
    // Whether the last check found a route but dropped it because the run that
    // confirms it in the game stopped at the time limit.
    bool routeTimedOut() const { return unconfirmed; }
    // The verdict and the route's cells and coins of the last check.
    const TracedRoute& tracedRoute() const { return traced; }

private:
    bool readRows(const std::string& path, LevelReport& report, std::vector<std::string>& rows);
    // False, with a warning and completion left undecided, beyond PlayableSize.
    bool canBePlayed(const LevelCells& level, LevelReport& report);
    void checkSpawns(LevelPlay& play, const LevelCells& level, LevelReport& report);
    // Searches for a route and reports what the search found; a route found is
    // kept in `found` for the confirming run.
    void checkRoute(LevelPlay& play, const LevelCells& level, SearchBudget& budget,
                    LevelReport& report);
    // Plays the route with the enemies in: a note for each hit it takes, and
    // whether the player dies on it; within the budget's deadline.
    void reportReplay(const LevelCells& level, SearchBudget& budget, LevelReport& report);
    // The confirming run stopped after steps (deadline or stop request): no route
    // is kept, and at the deadline a warning leaves completion undecided.
    void reportUnconfirmed(SearchBudget& budget, int steps, const Cell& start, LevelReport& report);
    void reportHit(LevelPlay& play, const Player& player, int step, const LevelCells& level,
                   LevelReport& report);

    SDL_Renderer* renderer;
    CheckLimits limits;
    std::vector<Move> found;
    bool unconfirmed = false;
    TracedRoute traced;
};
