/*
 * Turns a RoutePlan into findings in a LevelReport, with rows and columns counted from 1. report
 * chooses by verdict: an undecided search gives one warning and stops. Otherwise coin findings
 * come first, then the unreachable door, then the stuck cause if StuckCause named one. A failed
 * plan then gets the verdict itself and, without a cause, a note on where the player stopped; a
 * found plan ends in one note with its length and coin order. goalColumn picks the side the player
 * heads for, for both StuckCause and reportStuck.
 */
#include "tools/levelcheck/PlanFindings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/CellTable.h"
#include "tools/levelcheck/LevelFormCheck.h"
#include "tools/levelcheck/RouteReplay.h"

namespace {
// Pixels per cell, for turning player pixel positions into cell rows and columns.
constexpr int kCell = 32;
// Cells in the way listed at most.
constexpr int kMaxBlockers = 6;

std::string cellText(const Cell& cell) {
    return std::to_string(cell.row + 1) + ":" + std::to_string(cell.column + 1);
}

// Route length in seconds, to one decimal: steps times RouteReplay::kStepSeconds.
std::string seconds(size_t steps) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s",
                  static_cast<double>(steps) * RouteReplay::kStepSeconds);
    return text;
}

// Rounds toward minus infinity, unlike plain division, so pixels left of or above the level map to
// negative cells: -1 gives -1, -32 gives -1, 31 gives 0 and 32 gives 1.
int floorDiv(int value) {
    return value >= 0 ? value / kCell : -((-value + kCell - 1) / kCell);
}

// The cells the findings name, as the level play creates them.
char startCode() {
    return CellTable::codeOf(CellSpawn::Player);
}
char doorCode() {
    return CellTable::codeOf(CellSpawn::Door);
}
char coinCode() {
    return CellTable::codeOf(CellSpawn::Coin);
}
}  // namespace

void PlanFindings::report(const RoutePlan& plan, const LevelCells& level, int playerWidth,
                          int playerHeight, int coinsNeeded, const JumpLimits* limits,
                          LevelReport& report) {
    // back() takes the last start and door cell listed, so the level must hold at least one of
    // each.
    const Cell start = level.cellsOf(startCode()).back();
    const Cell door = level.cellsOf(doorCode()).back();
    const std::vector<Cell>& coins = level.cellsOf(coinCode());
    // An undecided plan gets only this warning: its reachability flags come from an unfinished
    // survey and are not reported.
    if (plan.verdict == RoutePlan::Verdict::Undecided) {
        report.add(start.row + 1, start.column + 1, Severity::Warning,
                   "completion is not decided: the search stopped at " + plan.stoppedBy +
                       " before it found a route or proved there is none");
        report.markUndecided();
        return;
    }
    const bool failed = plan.verdict == RoutePlan::Verdict::Impossible;
    // stuck means the door or enough coins are out of reach altogether, rather than only lying in
    // traps; only then is a blocking gap or wall searched for.
    const bool stuck =
        failed && (!plan.doorReachable || std::count(plan.coinReachable.begin(),
                                                     plan.coinReachable.end(), true) < coinsNeeded);
    StuckCause::Finding cause;
    // Without limits no cause is searched for, and cause keeps its default value.
    if (stuck && limits != nullptr) {
        cause = StuckCause::find(plan, level, playerWidth, playerHeight,
                                 goalColumn(plan, level) >= start.column, *limits);
    }
    // Unusable coins are errors when the level failed and warnings when a route was found anyway.
    reportCoins(plan, level, failed ? Severity::Error : Severity::Warning, cause, report);
    // When the named cause cuts off the door, the door is mentioned in the cause's error instead
    // of here.
    if (!plan.doorReachable && !cause.cutsOff(door)) {
        report.add(door.row + 1, door.column + 1, Severity::Error,
                   "door cannot be reached from the start");
    }
    if (cause.found) {
        reportCause(plan, level, cause, report);
    }
    if (failed) {
        const auto count = [](const std::vector<bool>& v) {
            return std::to_string(std::count(v.begin(), v.end(), true));
        };
        // With the cause named, the verdict is told as a note.
        report.add(start.row + 1, start.column + 1, cause.found ? Severity::Note : Severity::Error,
                   "no route found from the start that takes " + std::to_string(coinsNeeded) +
                       " coins and then reaches the door (" + count(plan.coinReachable) + " of " +
                       std::to_string(coins.size()) + " coins can be reached, the door " +
                       (plan.doorReachable ? "can" : "cannot") + "; " + count(plan.coinUsable) +
                       " coins leave the door within reach)");
        // The note on where the player stops is given only when no cause was named.
        if (stuck && !cause.found) {
            reportStuck(plan, level, playerWidth, playerHeight, report);
        }
        return;
    }
    // Coin cells in route order, for example "3:5, 2:9".
    std::string order;
    for (int coin : plan.coinOrder) {
        order += (order.empty() ? "" : ", ") + cellText(coins[coin]);
    }
    report.add(door.row + 1, door.column + 1, Severity::Note,
               "route found: " + std::to_string(plan.moves.size()) + " steps (" +
                   seconds(plan.moves.size()) + "), coins at " + order + ", then the door");
}

int PlanFindings::goalColumn(const RoutePlan& plan, const LevelCells& level) {
    // Toward the door, or toward the coins when they lie on the other side.
    const Cell door = level.cellsOf(doorCode()).back();
    const std::vector<Cell>& coins = level.cellsOf(coinCode());
    // The coins are checked only when the door is reachable; the first unreachable coin in level
    // order gives the column.
    for (size_t i = 0; plan.doorReachable && i < coins.size(); ++i) {
        if (!plan.coinReachable[i]) {
            return coins[i].column;
        }
    }
    return door.column;
}

void PlanFindings::reportCause(const RoutePlan& plan, const LevelCells& level,
                               const StuckCause::Finding& cause, LevelReport& report) {
    const Cell door = level.cellsOf(doorCode()).back();
    const std::vector<Cell>& coins = level.cellsOf(coinCode());
    std::vector<std::string> cut;
    // Gathers what the cause cuts off: the door if it is unreachable, and the unreachable coins it
    // cuts off, joined as in "the 2 coins at 4:3, 4:7".
    if (!plan.doorReachable && cause.cutsOff(door)) {
        cut.push_back("the door at " + cellText(door));
    }
    std::string coinCells;
    int cutCoins = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        if (!plan.coinReachable[i] && cause.cutsOff(coins[i])) {
            coinCells += (cutCoins++ == 0 ? "" : ", ") + cellText(coins[i]);
        }
    }
    if (cutCoins > 0) {
        cut.push_back(
            (cutCoins == 1 ? "the coin at " : "the " + std::to_string(cutCoins) + " coins at ") +
            coinCells);
    }
    std::string text = cause.text;
    if (!cut.empty()) {
        // At most two parts exist, the door and the coins, so front and back cover both.
        text += "; it cuts off " + cut.front() + (cut.size() > 1 ? " and " + cut.back() : "");
    }
    // A floor that runs to the level's edge ends there: the cell named stays inside.
    const int row = std::clamp(cause.at.row, 0, static_cast<int>(level.rows().size()) - 1);
    // std::max keeps the upper bound from falling below 0 for a level with no columns, as
    // std::clamp needs its lower bound not above its upper.
    const int column = std::clamp(cause.at.column, 0, std::max(0, level.widestRow() - 1));
    // cause.columns is passed as the number of cells the finding spans.
    report.add(row + 1, column + 1, Severity::Error, text, cause.columns);
}

void PlanFindings::reportCoins(const RoutePlan& plan, const LevelCells& level, Severity severity,
                               const StuckCause::Finding& cause, LevelReport& report) {
    const std::vector<Cell>& coins = level.cellsOf(coinCode());
    int listed = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        // Without a door in reach every coin would be a trap: the door is named instead.
        const bool unusable = plan.doorReachable ? !plan.coinUsable[i] : !plan.coinReachable[i];
        const bool named = !plan.coinReachable[i] && cause.cutsOff(coins[i]);
        // listed counts only unusable coins the cause does not name, and only the first kMaxListed
        // of them get a finding. If kMaxListed were 3 with 5 such coins, listed ends at 5: three
        // findings, then "2 more coins" below.
        if (!unusable || named || listed++ >= LevelFormCheck::kMaxListed) {
            continue;
        }
        report.add(coins[i].row + 1, coins[i].column + 1, severity,
                   plan.coinReachable[i]
                       ? "coin can be taken, but then the door cannot be reached: a trap"
                       : "coin cannot be reached from the start");
    }
    if (listed > LevelFormCheck::kMaxListed) {
        report.addForFile(severity, std::to_string(listed - LevelFormCheck::kMaxListed) +
                                        " more coins cannot be taken on the way to the door");
    }
}

void PlanFindings::reportStuck(const RoutePlan& plan, const LevelCells& level, int playerWidth,
                               int playerHeight, LevelReport& report) {
    const Cell start = level.cellsOf(startCode()).back();
    const bool right = goalColumn(plan, level) >= start.column;
    // The reachable state furthest toward the goal's side.
    const PlayerState& far = right ? plan.furthestRight : plan.furthestLeft;
    // The column of the box's leading pixel: for a box at x 60 and width 20 headed right,
    // floorDiv(79) gives column 2 and next is column 3.
    const int reached = right ? floorDiv(far.x + playerWidth - 1) : floorDiv(far.x);
    const int next = right ? reached + 1 : reached - 1;
    const int lastColumn = std::max(0, level.widestRow() - 1);
    const int lastRow = static_cast<int>(level.rows().size()) - 1;
    // The row of the box's bottom pixel.
    const int lowest = floorDiv(far.y + playerHeight - 1);
    // Only cells inside the level are named: a player that got beyond a side or
    // below the last row has fallen out of the level, and is said to.
    const int shown = std::clamp(reached, 0, lastColumn);
    const int bottom = std::clamp(lowest, 0, lastRow);
    const std::string side = right ? "right" : "left";
    // A column that clamping changed lies past the level's side.
    if (reached != shown) {
        report.add(bottom + 1, shown + 1, Severity::Note,
                   "the player gets no further " + side + " than the level's " + side +
                       " edge: beyond it nothing holds the player, who falls out of the level");
        return;
    }
    const std::string where = "the player gets no further " + side + " than column " +
                              std::to_string(shown + 1) + " (row " + std::to_string(bottom + 1) +
                              ")";
    if (lowest > lastRow) {
        report.add(bottom + 1, shown + 1, Severity::Note,
                   where + ", where it falls out of the level below its last row");
        return;
    }
    // Scans the column just beyond, from the highest row a jump from far could reach (kJumpRise
    // pixels up) down to the box's bottom row.
    const int top = std::max(0, floorDiv(far.y - kJumpRise));
    std::string blockers;
    int listed = 0;
    for (int row = top; row <= bottom; ++row) {
        const std::string& line = level.rows()[row];
        // Rows too short to hold next are skipped; listed is counted only for wall cells, so at
        // most kMaxBlockers are named.
        if (next >= 0 && next < static_cast<int>(line.size()) && CellTable::of(line[next]).wall &&
            listed++ < kMaxBlockers) {
            blockers += (blockers.empty() ? "" : ", ") + cellText(Cell{row, next}) + " '" +
                        line[next] + "'";
        }
    }
    report.add(bottom + 1, shown + 1, Severity::Note,
               blockers.empty() ? where +
                                      "; nothing stands in the way there: the gap or drop "
                                      "beyond cannot be crossed"
                                : where + "; in the way: " + blockers);
}
