#pragma once

#include <array>
#include <cstdint>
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
class ExpansionPipeline;

class StateGraph {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // Nodes a graph can number: targets and edge counts (at most 7 a node) are
    // stored in three bytes.
    static constexpr std::uint32_t kMaxNodes = IdArray::kLargest / 8;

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
    // Graphs with up to this many edges are walked back with four-byte arrays.
    static constexpr std::size_t kWideEdges = 4000000;
    // A growing array of node numbers in four bytes, with IdArray's operations.
    class WideIds {
    public:
        void push(std::uint32_t id) { ids.push_back(id); }
        void resize(std::size_t count) { ids.assign(count, 0); }
        std::uint32_t operator[](std::size_t index) const { return ids[index]; }
        void set(std::size_t index, std::uint32_t id) { ids[index] = id; }
        std::size_t size() const { return ids.size(); }
        void releaseBefore(std::size_t) {}
        void clear() { std::vector<std::uint32_t>().swap(ids); }

    private:
        std::vector<std::uint32_t> ids;
    };

    // reachingDoor with the arrays of type Ids: the edges reversed, then a
    // walk back from every door state.
    template <typename Ids>
    std::vector<bool> walkBack() const;
    // Whether state lies in the search area.
    bool inArea(const PlayerState& state) const;
    // Edges of node as [first, last) into edgeTo.
    std::uint32_t edgesBegin(std::uint32_t node) const {
        if (!edgeStarts.empty()) {
            return edgeStarts[node];
        }
        std::uint32_t edge = edgeCheckpoint[node / kCheckpoint];
        for (std::uint32_t k = node - node % kCheckpoint; k < node; ++k) {
            edge += movesOf(moveBits[k]);
        }
        return edge;
    }
    std::uint32_t edgesEnd(std::uint32_t node) const {
        return edgesBegin(node) + movesOf(moveBits[node]);
    }
    // Edges of a node with these move bits: the set bits, looked up.
    static constexpr std::array<std::uint8_t, 256> kBitCounts = [] {
        std::array<std::uint8_t, 256> counts{};
        for (int i = 1; i < 256; ++i) {
            counts[i] = static_cast<std::uint8_t>(counts[i / 2] + i % 2);
        }
        return counts;
    }();
    static std::uint32_t movesOf(std::uint8_t bits) { return kBitCounts[bits]; }
    // Hands freed memory back to the system, so that later phases do not add to it.
    static void trimMemory();
    // Every this many nodes the index of their first edge is kept; the edges of a
    // node in between are found by counting the moves of the nodes before it.
    static constexpr std::uint32_t kCheckpoint = 16;
    // The node of state, kNone when not seen yet; first is firstAt(state).
    std::uint32_t indexOf(const PlayerState& state, std::uint32_t& first);
    // Numbers a new state; first is firstAt(state), which it becomes.
    std::uint32_t add(const PlayerState& state, std::uint32_t& first);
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

    // Only while exploring: the pipeline expanding the states, each node's speed, and the
    // nodes by position: one block of first nodes per part of a cell, the
    // nodes at one position (differing in speed) chained through nextAtPosition.
    ExpansionPipeline* feed = nullptr;  // where found states go to be expanded
    std::vector<std::int8_t> speeds;
    // Blocks of 16 x 16 pixels: the positions a search reaches in a cell are
    // often a few rows and columns of it (standing, jump arcs). Pages of 32 x 32
    // blocks' pointers are made where the search gets: the area of a tall level
    // is wide too (a fall drifts sideways), and a table of every block's pointer
    // would take memory in the square of the level's height.
    static constexpr int kBlockSize = 16;
    static constexpr int kPageBlocks = 32;
    using Block = std::array<std::uint32_t, kBlockSize * kBlockSize>;
    using Page = std::array<std::unique_ptr<Block>, kPageBlocks * kPageBlocks>;
    std::vector<std::unique_ptr<Page>> pages;
    long long pageColumns = 0;
    IdArray nextAtPosition;

    // findNearest's parents, kept between calls.
    mutable std::vector<std::uint32_t> parents;
    // Each node's first edge, for graphs of up to kWideNodes nodes (faster than
    // counting from a checkpoint); empty for larger ones.
    static constexpr std::uint32_t kWideNodes = 1000000;
    std::vector<std::uint32_t> edgeStarts;
};

template <typename Ids>
std::vector<bool> StateGraph::walkBack() const {
    const std::uint32_t n = size();
    Ids reverseStart;
    reverseStart.resize(n + 1);
    for (std::size_t e = 0; e < edgeTo.size(); ++e) {
        const std::uint32_t to = edgeTo[e];
        reverseStart.set(to + 1, reverseStart[to + 1] + 1);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        reverseStart.set(i + 1, reverseStart[i + 1] + reverseStart[i]);
    }
    Ids reverseFrom;
    reverseFrom.resize(edgeTo.size());
    std::uint32_t edge = 0;
    for (std::uint32_t node = 0; node < n; ++node) {
        const std::uint32_t end = edge + movesOf(moveBits[node]);
        for (; edge < end; ++edge) {
            const std::uint32_t to = edgeTo[edge];
            const std::uint32_t slot = reverseStart[to];
            reverseFrom.set(slot, node);
            reverseStart.set(to, slot + 1);
        }
    }
    // Each start now holds the next node's start.
    for (std::uint32_t i = n; i > 0; --i) {
        reverseStart.set(i, reverseStart[i - 1]);
    }
    reverseStart.set(0, 0);
    std::vector<bool> reaches(n, false);
    Ids queue;
    for (std::uint32_t node = 0; node < n; ++node) {
        if (door[node]) {
            reaches[node] = true;
            queue.push(node);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t node = queue[head];
        queue.releaseBefore(head);
        const std::uint32_t last = reverseStart[node + 1];
        for (std::uint32_t e = reverseStart[node]; e < last; ++e) {
            const std::uint32_t before = reverseFrom[e];
            if (!reaches[before]) {
                reaches[before] = true;
                queue.push(before);
            }
        }
    }
    reverseFrom.clear();
    reverseStart.clear();
    queue.clear();
    trimMemory();
    return reaches;
}

template <typename Goal>
std::uint32_t StateGraph::findNearest(std::uint32_t from, const std::vector<bool>& allowed,
                                      const Goal& goal, std::vector<Move>& moves,
                                      std::vector<std::uint32_t>& path) const {
    // Parents are kept between calls, all "none" (kLargest) between calls.
    if (parents.size() != size()) {
        parents.assign(size(), kNone);
    }
    IdArray queue;
    queue.push(from);
    parents[from] = from;
    std::uint32_t found = kNone;
    for (size_t head = 0; head < queue.size() && found == kNone; ++head) {
        const std::uint32_t node = queue[head];
        const std::uint32_t end = edgesEnd(node);
        for (std::uint32_t e = edgesBegin(node); e < end; ++e) {
            const std::uint32_t next = edgeTo[e];
            if (parents[next] != kNone || !allowed[next]) {
                continue;
            }
            parents[next] = node;
            queue.push(next);
            if (goal(next)) {
                tracePath(from, next, moves, path);
                found = next;
                break;
            }
        }
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        parents[queue[i]] = kNone;
    }
    return found;
}
