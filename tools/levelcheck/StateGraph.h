#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "tools/levelcheck/IdArray.h"
#include "tools/levelcheck/MoveSimulator.h"
#include "tools/levelcheck/RouteTargets.h"
#include "tools/levelcheck/SearchBudget.h"
#include "tools/levelcheck/StepMemo.h"
#include "tools/levelcheck/VisitedSet.h"

// Every player state reachable from the start, found once with the game's own
// physics, kept with its moves to the next states, the coins it touches and
// whether it touches the door. Later questions (which states can still reach the
// door, the way to the next coin) are answered on the stored graph without
// stepping the player again. The graph is compact: a node is its moves (one
// byte saying which moves have an edge of their own) and their targets (three
// bytes each); the states themselves are kept only while exploring.
class StateGraph {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // Nodes a graph can number (targets are stored in three bytes).
    static constexpr std::uint32_t kMaxNodes = IdArray::kLargest;

    // A graph of a level columns x rows cells wide (states leaving the area
    // around it are dropped, as in VisitedSet).
    StateGraph(int columns, int rows);

    // Explores from start; false when the budget (time or states) stopped it,
    // leaving the graph incomplete.
    bool explore(const PlayerState& start, StepMemo& steps, RouteTargets& targets,
                 SearchBudget& budget);

    std::uint32_t size() const { return nodes; }
    // Nodes whose moves, coins and door contact are known: all of them after a
    // complete explore, the first ones after a stopped one.
    std::uint32_t expanded() const { return static_cast<std::uint32_t>(door.size()); }
    bool touchesDoor(std::uint32_t node) const { return door[node]; }
    // Whether node's state touches any coin.
    bool touchesCoin(std::uint32_t node) const { return coinBits[node]; }
    // The coins that node's state touches, as [first, last).
    const int* coinsBegin(std::uint32_t node) const;
    const int* coinsEnd(std::uint32_t node) const;
    // Every touch of a coin by an expanded node, in node order: the nodes and,
    // at the same index, the coins.
    const std::vector<std::uint32_t>& coinTouchNodes() const { return coinNodes; }
    const std::vector<int>& coinTouchCoins() const { return coinIds; }
    // The expanded states furthest to the right and to the left (the first found
    // of equals).
    const PlayerState& furthestRight() const { return rightmost; }
    const PlayerState& furthestLeft() const { return leftmost; }
    // Per cell row of the area from its top (VisitedSet::kCellsAbove rows above
    // the level), the expanded states standing (where a jump can start) with
    // their top in that row furthest to the right and to the left; a state's x
    // is kNobody when none stood there.
    static constexpr int kNobody = -2147483647 - 1;
    const std::vector<PlayerState>& standingRight() const { return standRight; }
    const std::vector<PlayerState>& standingLeft() const { return standLeft; }

    // Per node: whether some state that touches the door can be reached from it.
    std::vector<bool> reachingDoor() const;
    // Breadth-first from node `from` over the nodes allowed, to the first node
    // for which goal(node) is true; returns it (kNone if none) and the moves and
    // nodes (from excluded) leading there.
    template <typename Goal>
    std::uint32_t findNearest(std::uint32_t from, const std::vector<bool>& allowed,
                              const Goal& goal, std::vector<Move>& moves,
                              std::vector<std::uint32_t>& path) const;

private:
    // Edges of node as [first, last) into edgeTo.
    std::uint32_t edgesBegin(std::uint32_t node) const;
    std::uint32_t edgesEnd(std::uint32_t node) const;
    // The node of state, kNone when not seen yet.
    std::uint32_t indexOf(const PlayerState& state);
    std::uint32_t add(const PlayerState& state);
    std::uint32_t& firstAt(const PlayerState& state);
    void expand(std::uint32_t node, const PlayerState& from, const StepMemo::Successors& next);
    void releaseIndex();
    // The moves and nodes from `from` to `to` along parents.
    void tracePath(std::uint32_t from, std::uint32_t to, std::vector<Move>& moves,
                   std::vector<std::uint32_t>& path) const;

    VisitedSet area;  // only for its bounds
    std::uint32_t nodes = 0;
    IdArray edgeTo;
    std::vector<std::uint8_t> moveBits;         // per node: bit i, kAllMoves[i] has an edge
    std::vector<std::uint32_t> edgeCheckpoint;  // edge index of every kCheckpoint-th node
    std::vector<std::uint32_t> coinNodes;       // nodes touching coins, ascending
    std::vector<int> coinIds;                   // the coin each of those touches
    std::vector<bool> door;
    std::vector<bool> coinBits;
    PlayerState rightmost;
    PlayerState leftmost;
    std::vector<PlayerState> standRight;
    std::vector<PlayerState> standLeft;

    // Only while exploring: states not expanded yet, each node's speed, and the
    // nodes by position: one block of first nodes per cell of the area, the
    // nodes at one position (differing in speed) chained through nextAtPosition.
    std::deque<PlayerState> waiting;
    std::vector<std::int8_t> speeds;
    static constexpr int kBlockSize = 32;
    using Block = std::array<std::uint32_t, kBlockSize * kBlockSize>;
    std::vector<std::unique_ptr<Block>> blocks;
    long long blockColumns = 0;
    IdArray nextAtPosition;

    // findNearest's parents, kept between calls.
    mutable IdArray parents;
};

template <typename Goal>
std::uint32_t StateGraph::findNearest(std::uint32_t from, const std::vector<bool>& allowed,
                                      const Goal& goal, std::vector<Move>& moves,
                                      std::vector<std::uint32_t>& path) const {
    // Parents are kept between calls, all "none" (kLargest) between calls.
    if (parents.size() != size()) {
        parents.resize(size());
        for (std::uint32_t node = 0; node < size(); ++node) {
            parents.set(node, IdArray::kLargest);
        }
    }
    IdArray queue;
    queue.push(from);
    parents.set(from, from);
    std::uint32_t found = kNone;
    for (size_t head = 0; head < queue.size() && found == kNone; ++head) {
        const std::uint32_t node = queue[head];
        const std::uint32_t end = edgesEnd(node);
        for (std::uint32_t e = edgesBegin(node); e < end; ++e) {
            const std::uint32_t next = edgeTo[e];
            if (parents[next] != IdArray::kLargest || !allowed[next]) {
                continue;
            }
            parents.set(next, node);
            queue.push(next);
            if (goal(next)) {
                tracePath(from, next, moves, path);
                found = next;
                break;
            }
        }
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        parents.set(queue[i], IdArray::kLargest);
    }
    return found;
}
