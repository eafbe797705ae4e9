#include "tools/levelcheck/StepMemo.h"

#include <algorithm>
#include <cmath>

#include "game/characters/Player.h"
#include "game/world/LevelPlay.h"
#include "game/world/TileMap.h"

namespace {
constexpr int kCell = LevelPlay::kCellSize;
// How far a step probes beyond the box, in pixels: a run step and one more to
// the sides, a jump's first rise and one more above, and below the feet a
// press of Down, the fastest fall and the gravity's look one row further.
constexpr int kProbeSide = LevelPlay::kPlayerSpeed + 1;
constexpr int kProbeAbove = static_cast<int>(LevelPlay::kJumpSpeed) + 1;
constexpr int kFastestFall = 8;
constexpr int kProbeBelow = kFastestFall + 4;
// Speeds come in half pixels per step; keys hold them offset to stay positive.
constexpr float kSpeedUnit = 0.5f;
constexpr int kSpeedOffset = 64;
constexpr int kSpeedBits = 7;
constexpr int kOffsetBits = 5;
// Window codes are base 3 (empty, wall, platform) and must fit in 32 bits.
constexpr int kKinds = 3;
constexpr int kMaxWindowCells = 20;
constexpr int kEmpty = 0;
constexpr int kWall = 1;
constexpr int kPlatform = 2;
// Neighbourhood codes: two bits a cell, 4 x 4 cells from one left and above.
constexpr int kKindBits = 2;
constexpr std::uint32_t kKindMask = 3;
constexpr int kAroundFirst = -1;
constexpr int kAroundLast = 2;
constexpr std::size_t kFirstSlots = 1 << 12;
// Empty cells added beyond the grid: more than any window reaches past its cell.
constexpr int kPadding = 4;
// The table doubles when more than half its slots are used.
constexpr std::size_t kLoadDivisor = 2;

std::uint64_t mixed(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}
}  // namespace

StepMemo::StepMemo(MoveSimulator& simulator_, const TileMap& map, bool shared)
    : simulator(simulator_), enabled(shared) {
    rows = map.rowCount();
    for (int r = 0; r < rows; ++r) {
        columns = std::max(columns, map.rowLength(r));
    }
    // Empty cells beyond the grid's right and bottom edges, so that windows
    // there need no bounds checks.
    columns += kPadding;
    rows += kPadding;
    kinds.assign(static_cast<std::size_t>(rows) * columns, kEmpty);
    for (int r = 0; r < map.rowCount(); ++r) {
        for (int c = 0; c < map.rowLength(r); ++c) {
            const int kind = map.isWall(c * kCell, r * kCell)       ? kWall
                             : map.isPlatform(c * kCell, r * kCell) ? kPlatform
                                                                    : kEmpty;
            kinds[static_cast<std::size_t>(r) * columns + c] = static_cast<std::uint8_t>(kind);
        }
    }
    width = simulator.player().getWidth();
    height = simulator.player().getHeight();
    // The probes reach at most one cell to the left and above.
    enabled = enabled && kProbeSide <= kCell && kProbeAbove <= kCell;
    // When every window fits the 4 x 4 cells from one left and above the state's
    // cell on, each cell's neighbourhood is coded once and a window is a mask.
    neighbourhoods = (kCell - 1 + width + kProbeSide) / kCell <= kAroundLast &&
                     (kCell - 1 + height + kProbeBelow) / kCell <= kAroundLast;
    if (neighbourhoods) {
        codeNeighbourhoods();
    }
}

int StepMemo::kindAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return kEmpty;
    }
    return kinds[static_cast<std::size_t>(row) * columns + column];
}

void StepMemo::codeNeighbourhoods() {
    around.assign(kinds.size(), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::uint32_t code = 0;
            for (int dr = kAroundFirst; dr <= kAroundLast; ++dr) {
                for (int dc = kAroundFirst; dc <= kAroundLast; ++dc) {
                    code = code << kKindBits | static_cast<std::uint32_t>(kindAt(c + dc, r + dr));
                }
            }
            around[static_cast<std::size_t>(r) * columns + c] = code;
        }
    }
    for (int offsetY = 0; offsetY < kCell; ++offsetY) {
        for (int offsetX = 0; offsetX < kCell; ++offsetX) {
            const int left = offsetX - kProbeSide >= 0 ? 0 : -1;
            const int right = (offsetX + width + kProbeSide) / kCell;
            const int top = offsetY - kProbeAbove >= 0 ? 0 : -1;
            const int bottom = (offsetY + height + kProbeBelow) / kCell;
            std::uint32_t mask = 0;
            for (int dr = kAroundFirst; dr <= kAroundLast; ++dr) {
                for (int dc = kAroundFirst; dc <= kAroundLast; ++dc) {
                    const bool inside = dr >= top && dr <= bottom && dc >= left && dc <= right;
                    mask = mask << kKindBits | (inside ? kKindMask : 0u);
                }
            }
            windowMasks[static_cast<std::size_t>(offsetY * kCell + offsetX)] = mask;
        }
    }
}

bool StepMemo::keyOf(const PlayerState& state, std::uint64_t& key) const {
    const float units = state.velocityY / kSpeedUnit;
    // Left of or above the grid, cells are counted by truncation and shapes
    // do not repeat; such states are stepped.
    if (!enabled || state.x < kProbeSide || state.y < kProbeAbove || units != std::floor(units) ||
        units < -kSpeedOffset || units >= kSpeedOffset) {
        return false;
    }
    // The cells the step can probe, from the state's offsets in its cell: the
    // window is a function of the offsets, which the key holds too.
    const int offsetX = state.x % kCell;
    const int offsetY = state.y % kCell;
    const int column = state.x / kCell;
    const int row = state.y / kCell;
    const int left = column + (offsetX - kProbeSide >= 0 ? 0 : -1);
    const int right = column + (offsetX + width + kProbeSide) / kCell;
    const int top = row + (offsetY - kProbeAbove >= 0 ? 0 : -1);
    const int bottom = row + (offsetY + height + kProbeBelow) / kCell;
    if ((right - left + 1) * (bottom - top + 1) > kMaxWindowCells || right >= columns ||
        bottom >= rows) {
        return false;
    }
    std::uint64_t code = 0;
    if (neighbourhoods) {
        code = around[static_cast<std::size_t>(row) * columns + column] &
               windowMasks[static_cast<std::size_t>(offsetY * kCell + offsetX)];
        key = (code << kOffsetBits) | static_cast<std::uint64_t>(offsetX);
        key = (key << kOffsetBits) | static_cast<std::uint64_t>(offsetY);
        key = (key << kSpeedBits) |
              static_cast<std::uint64_t>(static_cast<int>(units) + kSpeedOffset);
        key += 1;
        return true;
    }
    for (int r = top; r <= bottom; ++r) {
        const std::uint8_t* line = kinds.data() + static_cast<std::size_t>(r) * columns;
        for (int c = left; c <= right; ++c) {
            code = code * kKinds + line[c];
        }
    }
    key = (code << kOffsetBits) | static_cast<std::uint64_t>(offsetX);
    key = (key << kOffsetBits) | static_cast<std::uint64_t>(offsetY);
    key = (key << kSpeedBits) | static_cast<std::uint64_t>(static_cast<int>(units) + kSpeedOffset);
    key += 1;  // 0 marks a free slot
    return true;
}

void StepMemo::stepAll(const PlayerState& state, Successors& out) {
    const bool mayStepDown = simulator.mayStepDown(state);
    for (int i = 0; i < Successors::kMoves; ++i) {
        out.valid[i] = (kAllMoves[i] != Move::Down || mayStepDown) &&
                       simulator.step(state, kAllMoves[i], out.to[i]);
    }
}

bool StepMemo::storable(const Successors& out) {
    for (int i = 0; i < Successors::kMoves; ++i) {
        const float units = out.to[i].velocityY / kSpeedUnit;
        if (out.valid[i] &&
            (units != std::floor(units) || units < -kSpeedOffset || units >= kSpeedOffset)) {
            return false;
        }
    }
    return true;
}

void StepMemo::grow() {
    std::vector<Slot> old = std::move(table);
    const std::size_t slots = old.empty() ? kFirstSlots : old.size() * 2;
    table.assign(slots, Slot{});
    for (const Slot& kept : old) {
        if (kept.key == 0) {
            continue;
        }
        std::size_t slot = mixed(kept.key) & (slots - 1);
        while (table[slot].key != 0) {
            slot = (slot + 1) & (slots - 1);
        }
        table[slot] = kept;
    }
}

void StepMemo::successors(const PlayerState& state, Successors& out) {
    std::uint64_t key = 0;
    if (!keyOf(state, key)) {
        stepAll(state, out);
        return;
    }
    if ((used + 1) * kLoadDivisor > table.size()) {
        grow();
    }
    const std::size_t mask = table.size() - 1;
    std::size_t slot = mixed(key) & mask;
    while (table[slot].key != 0 && table[slot].key != key) {
        slot = (slot + 1) & mask;
    }
    Entry& entry = table[slot].entry;
    if (table[slot].key == 0) {
        stepAll(state, out);
        if (!storable(out)) {
            return;
        }
        table[slot].key = key;
        ++used;
        entry.valid = 0;
        for (int i = 0; i < Successors::kMoves; ++i) {
            entry.valid |= static_cast<std::uint8_t>(out.valid[i] ? 1u << i : 0u);
            entry.dx[i] = static_cast<std::int8_t>(out.valid[i] ? out.to[i].x - state.x : 0);
            entry.dy[i] = static_cast<std::int8_t>(out.valid[i] ? out.to[i].y - state.y : 0);
            entry.speed[i] =
                static_cast<std::int8_t>(out.valid[i] ? out.to[i].velocityY / kSpeedUnit : 0);
        }
        return;
    }
    for (int i = 0; i < Successors::kMoves; ++i) {
        out.valid[i] = (entry.valid >> i & 1u) != 0;
        out.to[i] =
            PlayerState{state.x + entry.dx[i], state.y + entry.dy[i], entry.speed[i] * kSpeedUnit};
    }
}

void StepMemo::release() {
    table = std::vector<Slot>();
    used = 0;
}
