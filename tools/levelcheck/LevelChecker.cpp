/*
 * Checks one level file in stages and gathers every finding in a LevelReport. It reads and splits
 * the file, runs the character-only form checks, and stops early on an empty or oversize level.
 * Otherwise it loads the level into the game's play code to find entities stuck in walls and to
 * search for a route that takes enough coins and then reaches the door. A route found is kept in
 * `found` and played again in a fresh load with enemies, to note hits and deaths. One SearchBudget
 * spans both the search and that confirming run, and each call to check() starts by resetting the
 * results of the previous file.
 */
#include "tools/levelcheck/LevelChecker.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/CellTable.h"
#include "common/RegularFile.h"
#include "game/characters/Player.h"
#include "game/media/Sprite.h"
#include "game/world/LevelFile.h"
#include "game/world/LevelPlay.h"
#include "game/world/PlayableSize.h"
#include "tools/levelcheck/FallOutCheck.h"
#include "tools/levelcheck/JumpLimits.h"
#include "tools/levelcheck/LevelFormCheck.h"
#include "tools/levelcheck/PlanFindings.h"
#include "tools/levelcheck/RouteReplay.h"
#include "tools/levelcheck/RouteRisks.h"
#include "tools/levelcheck/RouteTargets.h"

namespace {
// The code of the cell that spawns what.
char codeOf(CellSpawn what) {
    return CellTable::codeOf(what);
}

// What the checker calls the object a cell spawns: its name and its code in quotes.
std::string named(CellSpawn what) {
    const char code = codeOf(what);
    // The result has the form NAME 'C', with the cell table's name and the one-character code.
    return std::string(CellTable::of(code).name) + " '" + code + "'";
}

// Converts a step count into seconds with one decimal, using the replay's step length; 0 steps
// gives "0.0 s".
std::string seconds(int steps) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", steps * RouteReplay::kStepSeconds);
    return text;
}

// The walking and flying enemy cells in reading order, as the game spawns them.
std::vector<Cell> enemyCells(const LevelCells& level) {
    std::vector<Cell> cells = level.cellsOf(codeOf(CellSpawn::WalkingEnemy));
    const std::vector<Cell>& flying = level.cellsOf(codeOf(CellSpawn::FlyingEnemy));
    cells.insert(cells.end(), flying.begin(), flying.end());
    // Merges the two lists into reading order, by row and then by column: a flyer at row 0, column
    // 5 comes before a walker at row 1, column 0. checkSpawns relies on this order to pair
    // cells[i] with the play's enemies[i].
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return cells;
}

// Whether every animation frame of the player has the size of the current one.
bool framesShareSize(const Player& player) {
    // Every frame index is compared with the current width and height; a player with no frames
    // counts as sharing one size.
    for (int i = 0; i < player.frameCount(); ++i) {
        const SDL_Point size = player.getFrameSize(i);
        if (size.x != player.getWidth() || size.y != player.getHeight()) {
            return false;
        }
    }
    return true;
}
}  // namespace

LevelChecker::LevelChecker(SDL_Renderer* renderer_, CheckLimits limits_)
    : renderer(renderer_), limits(limits_) {}

LevelReport LevelChecker::check(const std::string& path) {
    // Clearing first means an early return leaves route() empty, routeTimedOut() false and the
    // trace at its default.
    found.clear();
    unconfirmed = false;
    traced = TracedRoute();
    LevelReport report(path);
    std::vector<std::string> rows;
    // An unreadable or oversize file has already got its error and file mark, and no other check
    // runs.
    if (!readRows(path, report, rows)) {
        return report;
    }
    // The deadline covers the whole check of the file, the confirming run included.
    SearchBudget budget(limits.time, limits.statesPerSearch);
    const LevelCells level(std::move(rows));
    LevelFormCheck::check(level, report);
    // An empty file has its error from the form check, and an oversize level has a warning and is
    // left undecided; neither is loaded into the play code.
    if (level.rows().empty() || !canBePlayed(level, report)) {
        return report;
    }
    FallOutCheck::check(level, report);
    {
        // The level searched is freed before the confirming run loads it afresh:
        // on a large level its map and enemies are most of the memory.
        RouteReplay loaded(renderer, level.rows());
        LevelPlay& play = loaded.levelPlay();
        checkSpawns(play, level, report);
        // Without a player, a door or kCoinsNeeded coin cells the search has no goal; the form
        // check reports those gaps as far as the file shows them. A stop request also skips the
        // search.
        if (play.getPlayer() == nullptr || play.getDoor() == nullptr ||
            level.cellsOf(codeOf(CellSpawn::Coin)).size() <
                static_cast<size_t>(LevelFormCheck::kCoinsNeeded) ||
            SearchBudget::stopRequested()) {
            return report;
        }
        checkRoute(play, level, budget, report);
    }
    // found is filled only by checkRoute, on a Found verdict with no stop request, so the replay
    // runs only for such a route.
    if (!found.empty()) {
        reportReplay(level, budget, report);
    }
    return report;
}

bool LevelChecker::readRows(const std::string& path, LevelReport& report,
                            std::vector<std::string>& rows) {
    // At most kMaxFileBytes are read; on success rows gets the split lines and true is returned,
    // otherwise rows is left untouched.
    const RegularFile::Contents file = RegularFile::read(path, kMaxFileBytes);
    if (file.tooLarge) {
        // When tooLarge comes with a size of 0, the message names no byte count.
        report.addForFile(Severity::Error,
                          file.size > 0 ? "the file has " + std::to_string(file.size) +
                                              " bytes, more than any level (the checker reads " +
                                              std::to_string(kMaxFileBytes) + " at most)"
                                        : std::string("the file is larger than any level"));
    } else if (!file.ok()) {
        report.addForFile(Severity::Error, "cannot open the level file: " + file.problem);
    } else {
        rows = LevelFile::splitRows(file.bytes);
        return true;
    }
    // Both failures mark the report unreadable, so exitStatus() returns 2 whatever else it holds.
    report.markFileError();
    return false;
}

bool LevelChecker::canBePlayed(const LevelCells& level, LevelReport& report) {
    // An empty string means the level fits; any other text names what is too large and goes into
    // the warning.
    const std::string excess = PlayableSize::excess(level.rows());
    if (!excess.empty()) {
        report.addForFile(Severity::Warning, "the level is too large to play through (" + excess +
                                                 "); stuck entities and completion are not "
                                                 "checked");
        report.markUndecided();
        return false;
    }
    return true;
}

void LevelChecker::checkSpawns(LevelPlay& play, const LevelCells& level, LevelReport& report) {
    Player* player = play.getPlayer();
    if (player != nullptr) {
        // The last player cell is the one that counts, as the form check says, so findings about
        // the player are placed there.
        const Cell start = level.cellsOf(codeOf(CellSpawn::Player)).back();
        const SDL_Point p = player->getPosition();
        // A zero-sized box means the bitmaps are missing, and a stuck test with it would say
        // nothing, so the else-if skips that test.
        if (player->getWidth() == 0 || player->getHeight() == 0) {
            report.addForFile(Severity::Error,
                              "the player's bitmaps did not load: run the checker from the "
                              "folder that holds assets/");
        } else if (player->collidesAt(p.x, p.y)) {
            report.add(start.row + 1, start.column + 1, Severity::Error,
                       "the player starts stuck: its " + std::to_string(player->getWidth()) + "x" +
                           std::to_string(player->getHeight()) + " box touches a wall");
        }
        if (!framesShareSize(*player)) {
            report.add(start.row + 1, start.column + 1, Severity::Note,
                       "the player's run frames differ in size; the route search uses the "
                       "first frame's box");
        }
    }
    const std::vector<Cell> cells = enemyCells(level);
    const auto& enemies = play.getEnemies();
    // Enemies and cells are paired by index, and the loop stops at the shorter list, so a count
    // mismatch never reads out of range.
    for (size_t i = 0; i < enemies.size() && i < cells.size(); ++i) {
        const SDL_Point p = enemies[i]->getPosition();
        if (enemies[i]->collidesAt(p.x, p.y)) {
            // The cell's own code tells a walking from a flying enemy, for the message.
            const CellSpawn spawn =
                CellTable::of(level.rows()[cells[i].row][cells[i].column]).spawn;
            report.add(cells[i].row + 1, cells[i].column + 1, Severity::Error,
                       named(spawn) + " starts stuck: its " +
                           std::to_string(enemies[i]->getWidth()) + "x" +
                           std::to_string(enemies[i]->getHeight()) + " box touches a wall");
        }
    }
    if (!cells.empty()) {
        // The note sits at the first enemy in reading order and agrees in number: one enemy gives
        // "the 1 enemy", three give "the 3 enemies".
        report.add(cells.front().row + 1, cells.front().column + 1, Severity::Note,
                   "the completion check leaves out the " + std::to_string(cells.size()) + " enem" +
                       (cells.size() == 1 ? "y" : "ies") +
                       "; the player may still have to dodge or shoot them");
    }
}

void LevelChecker::checkRoute(LevelPlay& play, const LevelCells& level, SearchBudget& budget,
                              LevelReport& report) {
    Player& player = *play.getPlayer();
    // No search can run without a box; checkSpawns has already reported the missing bitmaps.
    if (player.getWidth() == 0 || player.getHeight() == 0) {
        return;
    }
    MoveSimulator simulator(player, &play.getTileMap());
    // The coin pickup's bitmap, whose size is the coin's box.
    const Sprite coin(renderer, CellTable::of(codeOf(CellSpawn::Coin)).gamePicture);
    // Targets take the coin box from the coin sprite's size, plus the door and the simulator the
    // search moves through.
    RouteTargets targets(level, coin.getWidth(), coin.getHeight(), play.getDoor(), simulator);
    const SDL_Point start = player.getPosition();
    RoutePlan plan;
    {
        // The graph is freed before the confirming run.
        StepMemo steps(simulator, play.getTileMap(), framesShareSize(player));
        RoutePlanner planner(steps, targets, budget, level.widestRow(),
                             static_cast<int>(level.rows().size()), LevelFormCheck::kCoinsNeeded);
        plan = planner.plan(PlayerState{start.x, start.y, 0.0f});
    }
    // The jump limits are measured only when a gap or wall may be the cause.
    std::unique_ptr<JumpLimits> jumpLimits;
    const long long reachableCoins =
        std::count(plan.coinReachable.begin(), plan.coinReachable.end(), true);
    // JumpLimits is built only for an Impossible verdict where the door or enough coins are out of
    // reach: 7 reachable coins with 8 needed qualifies, an Undecided verdict never does. Otherwise
    // PlanFindings gets a null pointer.
    if (plan.verdict == RoutePlan::Verdict::Impossible &&
        (!plan.doorReachable || reachableCoins < LevelFormCheck::kCoinsNeeded)) {
        jumpLimits = std::make_unique<JumpLimits>(renderer);
    }
    PlanFindings::report(plan, level, player.getWidth(), player.getHeight(),
                         LevelFormCheck::kCoinsNeeded, jumpLimits.get(), report);
    // The trace is kept for every verdict, so tracedRoute() shows cells and coins even when no
    // route is handed out.
    traced = RouteTrace::trace(plan, level, simulator, PlayerState{start.x, start.y, 0.0f});
    // A route is kept only when found without a stop request; tight-jump risks are reported on
    // that same route from the same start.
    if (plan.verdict == RoutePlan::Verdict::Found && !SearchBudget::stopRequested()) {
        found = plan.moves;
        RouteRisks(simulator, level)
            .reportTightJumps(PlayerState{start.x, start.y, 0.0f}, found, report);
    }
}

void LevelChecker::reportReplay(const LevelCells& level, SearchBudget& budget,
                                LevelReport& report) {
    const Cell start = level.cellsOf(codeOf(CellSpawn::Player)).back();
    // A fresh load, so the replay starts from the level's initial state with every enemy in place.
    RouteReplay replay(renderer, level.rows());
    ReplayOutcome outcome;
    int hits = 0;
    // Moves are played one at a time so the deadline is checked between steps and health can be
    // compared before and after each; the loop ends at the step that completes the level.
    for (size_t i = 0; i < found.size() && outcome.completedAtStep == ReplayOutcome::kNever; ++i) {
        if (budget.mustStop()) {
            reportUnconfirmed(budget, outcome.steps, start, report);
            return;
        }
        const Player* before = replay.levelPlay().getPlayer();
        // With no player before the step, health is 0, so no hit can be seen on that step.
        const int health = before != nullptr ? before->getHealth() : 0;
        outcome = replay.play({found[i]});
        const Player* player = replay.levelPlay().getPlayer();
        // A death on the step just played still counts as alive here, so the hit that kills is
        // listed.
        const bool alive =
            outcome.diedAtStep == ReplayOutcome::kNever || outcome.diedAtStep == outcome.steps;
        // hits counts only hits, since the increment runs after the other tests pass; with
        // kMaxListed 10 and 13 hits, 10 notes are added and the note below says 3 more.
        if (player != nullptr && alive && player->getHealth() < health &&
            hits++ < LevelFormCheck::kMaxListed) {
            reportHit(replay.levelPlay(), *player, outcome.steps, level, report);
        }
    }
    if (hits > LevelFormCheck::kMaxListed) {
        report.add(start.row + 1, start.column + 1, Severity::Note,
                   std::to_string(hits - LevelFormCheck::kMaxListed) +
                       " more hits from enemies on the route");
    }
    // Running out of moves without completing means the game disagrees with the search; found is
    // cleared so route() hands out nothing.
    if (outcome.completedAtStep == ReplayOutcome::kNever) {
        report.add(start.row + 1, start.column + 1, Severity::Error,
                   "the route found does not complete the level when played in the game "
                   "(a fault of the checker: please report it)");
        found.clear();
        return;
    }
    // A death at or before the completing step is reported as a note; completion itself stands.
    if (outcome.diedAtStep != ReplayOutcome::kNever &&
        outcome.diedAtStep <= outcome.completedAtStep) {
        report.add(start.row + 1, start.column + 1, Severity::Note,
                   "played with the enemies, a player on this route dies at step " +
                       std::to_string(outcome.diedAtStep) + " (" + seconds(outcome.diedAtStep) +
                       ")");
    }
}

void LevelChecker::reportHit(LevelPlay& play, const Player& player, int step,
                             const LevelCells& level, LevelReport& report) {
    // Used when no enemy overlaps the player after the hit.
    std::string by = "an enemy";
    for (const auto& enemy : play.getEnemies()) {
        if (enemy->overlaps(player)) {
            const CellSpawn spawn = enemy->getKind() == Character::kWalkingEnemy
                                        ? CellSpawn::WalkingEnemy
                                        : CellSpawn::FlyingEnemy;
            by = "a " + named(spawn);
            break;
        }
    }
    const SDL_Point p = player.getPosition();
    // The row is that of the player's bottom pixel and the column that of its horizontal centre,
    // clamped into the level. With a cell size of 32, a player at y 40 with height 24 has its
    // bottom pixel at 63, row index 1, printed as row 2.
    const int row = std::clamp((p.y + player.getHeight() - 1) / LevelPlay::kCellSize, 0,
                               static_cast<int>(level.rows().size()) - 1);
    // std::max keeps the upper bound of the clamp at 0 or more, so it never falls below the lower
    // one.
    const int column = std::clamp((p.x + player.getWidth() / 2) / LevelPlay::kCellSize, 0,
                                  std::max(0, level.widestRow() - 1));
    report.add(row + 1, column + 1, Severity::Note,
               "the route takes a hit from " + by + " at step " + std::to_string(step) + " (" +
                   seconds(step) + "); " + std::to_string(std::max(0, player.getHealth())) +
                   " health left");
}

void LevelChecker::reportUnconfirmed(SearchBudget& budget, int steps, const Cell& start,
                                     LevelReport& report) {
    // A route not played to its end in the game is not handed out.
    found.clear();
    // The trace is reset as well, so the machine report shows an undecided verdict and no route
    // lines.
    traced.verdict = RoutePlan::Verdict::Undecided;
    traced.steps = 0;
    traced.cells.clear();
    traced.coins.clear();
    // On a stop request no warning is added and routeTimedOut() stays false; only the deadline
    // marks the report undecided.
    if (SearchBudget::stopRequested()) {
        return;
    }
    unconfirmed = true;
    report.add(start.row + 1, start.column + 1, Severity::Warning,
               "completion is not decided: the run that confirms the route in the game, enemies "
               "included, stopped at the time limit of " +
                   PlayableSize::withThousands(budget.seconds()) + " s after " +
                   std::to_string(steps) + (steps == 1 ? " step" : " steps"));
    report.markUndecided();
}
