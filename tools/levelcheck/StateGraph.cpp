/*
 * Builds the graph of player states breadth-first. Each new state is numbered in order and handed
 * to an ExpansionPipeline. When its turn comes, its coins, door contact and moves are stored: one
 * byte of move bits plus the target of each distinct move. A paged position index with
 * per-position speed chains finds states already numbered; it is freed after exploring. The stored
 * graph is then walked back from door states or searched forward for the nearest goal.
 */
#include "tools/levelcheck/StateGraph.h"

#include "tools/levelcheck/ExpansionPipeline.h"

#include <malloc.h>
#include <algorithm>

namespace {
// The clock is read once per this many expanded states.
constexpr std::uint32_t kClockInterval = 1024;
// Vertical speeds are kept as whole half pixels: velocityY 3.5 is 7 units, stored in one signed
// byte.
constexpr float kSpeedUnit = 0.5f;
constexpr int kCell = VisitedSet::kBlockSize;
// Where Move::Jump stands in kAllMoves: a state from which it can be made stands.
constexpr int kJumpMove = 5;
static_assert(kAllMoves[kJumpMove] == Move::Jump);

}  // namespace

StateGraph::StateGraph(int columns, int rows) : area(columns, rows) {}

// coinNodes is ascending, so a node's touches form one run, and coinIds at the same indices holds
// their coins. For example, with coinNodes {3, 3, 8}, node 3 gives [0, 2) and node 5 the empty [2,
// 2).
const int* StateGraph::coinsBegin(std::uint32_t node) const {
    return coinIds.data() +
           (std::lower_bound(coinNodes.begin(), coinNodes.end(), node) - coinNodes.begin());
}

const int* StateGraph::coinsEnd(std::uint32_t node) const {
    return coinIds.data() +
           (std::upper_bound(coinNodes.begin(), coinNodes.end(), node) - coinNodes.begin());
}

// For example, velocityY 1.25 is 2.5 units, which is not whole, so the state is outside.
bool StateGraph::inArea(const PlayerState& state) const {
    // The step keeps speeds in whole half pixels within the area's range, so
    // only the position needs checking before the full test.
    if (state.x < area.areaLeft() || state.x >= area.areaRight() || state.y < area.areaTop() ||
        state.y >= area.areaBottom()) {
        return false;
    }
    const float units = state.velocityY / kSpeedUnit;
    return units >= VisitedSet::kLowestSpeedUnit &&
           units < VisitedSet::kLowestSpeedUnit + VisitedSet::kSpeedUnits &&
           static_cast<float>(static_cast<int>(units)) == units;
}

// Expects a state inside the area, so dx and dy are not negative. Pages and blocks are made on
// first use, and blocks are filled with kNone so unseen positions read as empty. For example, dx
// 600 and dy 40 give block (37, 2), page column 1 of page row 0, block 69 in that page, and entry
// 8 * 16 + 8 = 136.
std::uint32_t& StateGraph::firstAt(const PlayerState& state) {
    // Covered states lie right of and below the area's corner.
    const auto dx = static_cast<std::size_t>(state.x - area.areaLeft());
    const auto dy = static_cast<std::size_t>(state.y - area.areaTop());
    const std::size_t blockX = dx / kBlockSize;
    const std::size_t blockY = dy / kBlockSize;
    std::unique_ptr<Page>& page =
        pages[(blockY / kPageBlocks) * static_cast<std::size_t>(pageColumns) +
              blockX / kPageBlocks];
    if (page == nullptr) {
        page = std::make_unique<Page>();
    }
    std::unique_ptr<Block>& block =
        (*page)[(blockY % kPageBlocks) * kPageBlocks + blockX % kPageBlocks];
    if (block == nullptr) {
        block = std::make_unique<Block>();
        block->fill(kNone);
    }
    return (*block)[(dy % kBlockSize) * kBlockSize + dx % kBlockSize];
}

// Walks the nodes at this position until one has the same speed. The chain's end is stored as
// IdArray::kLargest and read back as kNone.
std::uint32_t StateGraph::indexOf(const PlayerState& state, std::uint32_t& first) {
    const auto speed = static_cast<std::int8_t>(state.velocityY / kSpeedUnit);
    std::uint32_t node = first;
    while (node != kNone && speeds[node] != speed) {
        node = nextAtPosition[node];
        node = node == IdArray::kLargest ? kNone : node;
    }
    return node;
}

// The new node goes to the head of its position's chain, and its state is queued in feed for
// expansion, so feed must be set.
std::uint32_t StateGraph::add(const PlayerState& state, std::uint32_t& first) {
    nextAtPosition.push(first == kNone ? IdArray::kLargest : first);
    first = nodes++;
    speeds.push_back(static_cast<std::int8_t>(state.velocityY / kSpeedUnit));
    feed->push(state);
    return first;
}

void StateGraph::trimMemory() {
    malloc_trim(0);
}

// Assigning empty vectors frees their capacity, which clear would keep.
void StateGraph::releaseIndex() {
    speeds = std::vector<std::int8_t>();
    pages = std::vector<std::unique_ptr<Page>>();
    nextAtPosition.clear();
    // The index was made of many small blocks; hand their pages back.
    trimMemory();
}

bool StateGraph::explore(const PlayerState& start, StepMemo& steps, RouteTargets& targets,
                         SearchBudget& budget) {
    nodes = 0;
    edgeTo.clear();
    moveBits.clear();
    edgeCheckpoint.clear();
    coinNodes.clear();
    coinIds.clear();
    door.clear();
    coinBits.clear();
    parents.clear();
    edgeStarts.clear();
    releaseIndex();
    rightmost = leftmost = start;
    // Rows of the standing tables are kCell pixels tall; kNobody marks a row where no state has
    // stood.
    const auto areaRows = static_cast<size_t>((area.areaBottom() - area.areaTop()) / kCell);
    standRight.assign(areaRows, PlayerState{kNobody, 0, 0.0f});
    standLeft.assign(areaRows, PlayerState{kNobody, 0, 0.0f});
    constexpr long long kPagePixels = static_cast<long long>(kBlockSize) * kPageBlocks;
    // Page counts round up: an area 1000 pixels wide with 512-pixel pages needs 2 page columns.
    pageColumns = (area.areaRight() - area.areaLeft() + kPagePixels - 1) / kPagePixels;
    const long long pageRows = (area.areaBottom() - area.areaTop() + kPagePixels - 1) / kPagePixels;
    pages.resize(static_cast<size_t>(std::max(0LL, pageColumns * pageRows)));
    // A start outside the area leaves an empty graph, which counts as complete.
    if (!area.covers(start)) {
        edgeCheckpoint.push_back(0);
        releaseIndex();
        return true;
    }
    ExpansionPipeline pipeline(steps, targets, kMaxNodes);
    feed = &pipeline;
    add(start, firstAt(start));
    bool complete = true;
    // nodes grows as add numbers new states, so this loop visits them first in, first out, and
    // node numbers follow breadth-first order. Since head only grows, coinNodes stays ascending.
    for (std::uint32_t head = 0; head < nodes; ++head) {
        if (head % kClockInterval == 0 && budget.mustStop()) {
            complete = false;
            break;
        }
        const PlayerState from = pipeline.state(head);
        const ExpansionPipeline::Expansion& expansion = pipeline.take(head);
        const StepMemo::Successors& next = expansion.next;
        for (int coin : expansion.coins) {
            coinNodes.push_back(head);
            coinIds.push_back(coin);
        }
        door.push_back(expansion.door);
        coinBits.push_back(!expansion.coins.empty());
        rightmost = from.x > rightmost.x ? from : rightmost;
        leftmost = from.x < leftmost.x ? from : leftmost;
        // A state from which a jump can be made stands, and its row's furthest standing states are
        // updated.
        if (next.valid[kJumpMove]) {
            const auto row = static_cast<size_t>((from.y - area.areaTop()) / kCell);
            PlayerState& right = standRight[row];
            PlayerState& left = standLeft[row];
            right = right.x == kNobody || from.x > right.x ? from : right;
            left = left.x == kNobody || from.x < left.x ? from : left;
        }
        // Taken before this node's edges are pushed, so it is the index of its first edge.
        if (head % kCheckpoint == 0) {
            edgeCheckpoint.push_back(static_cast<std::uint32_t>(edgeTo.size()));
        }
        const std::uint32_t firstEdge = static_cast<std::uint32_t>(edgeTo.size());
        std::uint8_t bits = 0;
        for (int i = 0; i < StepMemo::Successors::kMoves; ++i) {
            if (!next.valid[i] || !inArea(next.to[i])) {
                continue;
            }
            std::uint32_t& first = firstAt(next.to[i]);
            std::uint32_t target = indexOf(next.to[i], first);
            if (target == kNone) {
                // The budget is checked only when a state would be added. A stop keeps this node's
                // bits for the moves handled so far.
                if (budget.tooManyStates(nodes) || nodes >= kMaxNodes) {
                    budget.markHit();
                    complete = false;
                    break;
                }
                target = add(next.to[i], first);
            }
            // Two moves reaching the same node keep one edge, under the first move's bit. A node's
            // set bits therefore equal its edge count, which edgesBegin and walkBack rely on.
            bool repeated = false;
            for (std::uint32_t e = firstEdge; e < edgeTo.size() && !repeated; ++e) {
                repeated = edgeTo[e] == target;
            }
            if (!repeated) {
                edgeTo.push(target);
                bits = static_cast<std::uint8_t>(bits | 1u << i);
            }
        }
        moveBits.push_back(bits);
        pipeline.done(head);
        if (!complete) {
            break;
        }
    }
    feed = nullptr;
    releaseIndex();
    if (complete) {
        // Without a stop every node was expanded; the end checkpoint closes the edges.
        edgeCheckpoint.push_back(static_cast<std::uint32_t>(edgeTo.size()));
        if (nodes <= kWideNodes) {
            // Prefix sums of edge counts: counts 2, 0, 3 give starts 0, 2, 2, 5.
            std::vector<std::uint32_t> starts(nodes + 1, 0);
            for (std::uint32_t node = 0; node < nodes; ++node) {
                starts[node + 1] = starts[node] + movesOf(moveBits[node]);
            }
            edgeStarts = std::move(starts);
        }
    }
    return complete;
}

std::vector<bool> StateGraph::reachingDoor() const {
    // Small graphs take plain four-byte arrays, which are faster; large ones
    // three bytes an entry (fewer than 2^24 edges).
    const bool small = edgeTo.size() <= kWideEdges;
    return small ? walkBack<WideIds>() : walkBack<IdArray>();
}

// For each node on the way back, the parent's set move bits are scanned in kAllMoves order,
// counting edge slots, until the slot whose target is that node. That bit's move led there. Moves
// and nodes are gathered backwards, then reversed; `from` is not in path.
void StateGraph::tracePath(std::uint32_t from, std::uint32_t to, std::vector<Move>& moves,
                           std::vector<std::uint32_t>& path) const {
    moves.clear();
    path.clear();
    for (std::uint32_t node = to; node != from; node = parents[node]) {
        const std::uint32_t up = parents[node];
        std::uint32_t e = edgesBegin(up);
        for (int i = 0; i < StepMemo::Successors::kMoves; ++i) {
            if ((moveBits[up] >> i & 1u) == 0) {
                continue;
            }
            if (edgeTo[e] == node) {
                moves.push_back(kAllMoves[i]);
                break;
            }
            ++e;
        }
        path.push_back(node);
    }
    std::reverse(moves.begin(), moves.end());
    std::reverse(path.begin(), path.end());
}
