/*
 * Plans in three stages. graph.explore visits the states reachable from the start within the
 * budget, survey derives which coins and door are touched and which states still reach the door,
 * and build takes coins one at a time over those states, trying the next nearest coin when a
 * choice fails. choicesLeft is shared by all build calls and is not reset in plan. The verdict is
 * Undecided when the survey or the coin choice stopped at a bound, and Impossible when neither
 * did.
 */
#include "tools/levelcheck/RoutePlanner.h"

#include <algorithm>

namespace {
// Inserts a comma every three digits from the right: "1234567" gets one at 4, then at 1, giving
// "1,234,567".
std::string withThousands(long long value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<size_t>(i), ",");
    }
    return digits;
}
}  // namespace

RoutePlanner::RoutePlanner(StepMemo& steps_, RouteTargets& targets_, SearchBudget& budget_,
                           int columns, int rows, int coinsNeeded_)
    : steps(steps_),
      targets(targets_),
      budget(budget_),
      graph(columns, rows),
      coinsNeeded(coinsNeeded_) {}

RoutePlan RoutePlanner::plan(const PlayerState& start) {
    RoutePlan plan;
    plan.furthestLeft = plan.furthestRight = start;
    plan.surveyComplete = graph.explore(start, steps, targets, budget);
    // The step memo is not used after exploring, so its memory is released before planning.
    steps.release();
    if (!plan.surveyComplete) {
        // Names whichever budget bound stopped the survey, time first.
        plan.stoppedBy =
            budget.outOfTime()
                ? "the time limit of " + withThousands(budget.seconds()) + " s"
                : "the limit of " + withThousands(budget.stateLimit()) + " states in one search";
    }
    // survey runs even for an unfinished search, so an undecided plan still carries the furthest
    // states and touched coins.
    survey(plan);
    if (!plan.surveyComplete) {
        plan.verdict = RoutePlan::Verdict::Undecided;
        return plan;
    }
    const int usable =
        static_cast<int>(std::count(plan.coinUsable.begin(), plan.coinUsable.end(), true));
    // Node 0 is the start state: if it cannot reach the door, or fewer coins than needed lie on
    // door-reaching states, no route exists.
    if (graph.size() == 0 || !reachesDoor[0] || usable < coinsNeeded) {
        plan.verdict = RoutePlan::Verdict::Impossible;
        return plan;
    }
    std::vector<bool> taken(targets.coinCount(), false);
    int takenCount = 0;
    // Coins the start state already touches are taken before any move.
    for (const int* coin = graph.coinsBegin(0); coin != graph.coinsEnd(0); ++coin) {
        taken[*coin] = true;
        plan.coinOrder.push_back(*coin);
        ++takenCount;
    }
    if (build(0, taken, takenCount, plan.moves, plan.coinOrder)) {
        plan.verdict = RoutePlan::Verdict::Found;
        return plan;
    }
    plan.moves.clear();
    plan.coinOrder.clear();
    // A stop reason is set only for the time limit or spent coin choices; with neither, the
    // failure counts as impossible.
    if (budget.outOfTime()) {
        plan.stoppedBy = "the time limit of " + withThousands(budget.seconds()) + " s";
    } else if (choicesLeft <= 0) {
        plan.stoppedBy =
            "the limit of " + std::to_string(kMaxCoinChoices) + " coin choices tried in turn";
    }
    plan.verdict =
        plan.stoppedBy.empty() ? RoutePlan::Verdict::Impossible : RoutePlan::Verdict::Undecided;
    return plan;
}

void RoutePlanner::survey(RoutePlan& plan) {
    plan.coinReachable.assign(targets.coinCount(), false);
    plan.coinUsable.assign(targets.coinCount(), false);
    // After an unfinished survey no node is marked as reaching the door, so every coinUsable stays
    // false.
    reachesDoor =
        plan.surveyComplete ? graph.reachingDoor() : std::vector<bool>(graph.expanded(), false);
    plan.furthestRight = graph.furthestRight();
    plan.furthestLeft = graph.furthestLeft();
    plan.standingRight = graph.standingRight();
    plan.standingLeft = graph.standingLeft();
    // Stops at the first node that touches the door.
    for (std::uint32_t node = 0; node < graph.expanded() && !plan.doorReachable; ++node) {
        plan.doorReachable = graph.touchesDoor(node);
    }
    const std::vector<std::uint32_t>& touchNodes = graph.coinTouchNodes();
    const std::vector<int>& touchCoins = graph.coinTouchCoins();
    for (size_t i = 0; i < touchNodes.size(); ++i) {
        plan.coinReachable[touchCoins[i]] = true;
        // A coin is usable when any node touching it can reach the door; the || keeps an earlier
        // true.
        plan.coinUsable[touchCoins[i]] =
            plan.coinUsable[touchCoins[i]] || reachesDoor[touchNodes[i]];
    }
}

bool RoutePlanner::build(std::uint32_t from, std::vector<bool>& taken, int takenCount,
                         std::vector<Move>& moves, std::vector<int>& order) {
    std::vector<Move> leg;
    std::vector<std::uint32_t> path;
    // With enough coins only the nearest door state remains, searched over the door-reaching
    // states.
    if (takenCount >= coinsNeeded) {
        const auto atDoor = [&](std::uint32_t node) { return graph.touchesDoor(node); };
        if (graph.findNearest(from, reachesDoor, atDoor, leg, path) == StateGraph::kNone) {
            return false;
        }
        moves.insert(moves.end(), leg.begin(), leg.end());
        return true;
    }
    // Coins already aimed at from this node, so each retry aims at the next nearest untaken coin.
    std::vector<bool> tried(targets.coinCount(), false);
    while (choicesLeft > 0 && !budget.mustStop()) {
        --choicesLeft;
        int target = -1;
        // Also stores in target the node's first coin that is neither taken nor tried, which
        // becomes this choice's aim.
        const auto atNewCoin = [&](std::uint32_t node) {
            if (!graph.touchesCoin(node)) {
                return false;
            }
            for (const int* coin = graph.coinsBegin(node); coin != graph.coinsEnd(node); ++coin) {
                if (!taken[*coin] && !tried[*coin]) {
                    target = *coin;
                    return true;
                }
            }
            return false;
        };
        const std::uint32_t reached = graph.findNearest(from, reachesDoor, atNewCoin, leg, path);
        if (reached == StateGraph::kNone) {
            return false;
        }
        tried[target] = true;
        // Every coin touched on the way is collected too.
        std::vector<bool> nextTaken = taken;
        std::vector<int> nextOrder = order;
        int nextCount = takenCount;
        for (std::uint32_t node : path) {
            if (!graph.touchesCoin(node)) {
                continue;
            }
            for (const int* coin = graph.coinsBegin(node); coin != graph.coinsEnd(node); ++coin) {
                if (!nextTaken[*coin]) {
                    nextTaken[*coin] = true;
                    nextOrder.push_back(*coin);
                    ++nextCount;
                }
            }
        }
        // The copies leave moves, order and taken unchanged when a choice fails, for the next try;
        // they are moved back only on success.
        std::vector<Move> nextMoves = moves;
        nextMoves.insert(nextMoves.end(), leg.begin(), leg.end());
        if (build(reached, nextTaken, nextCount, nextMoves, nextOrder)) {
            moves = std::move(nextMoves);
            order = std::move(nextOrder);
            taken = std::move(nextTaken);
            return true;
        }
    }
    return false;
}
