#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/levelcheck/MoveSimulator.h"

class TileMap;

// Where every move leads from one player state: the player's own step, taken
// once per kind of place. A step looks only at the cells within a small window
// around the player (the box, a run step to each side, a jump's rise above and a
// fall's drop below), so two states at the same offset in their cells, with the
// same speed and the same walls and platforms in their windows, lead to the
// same moves shifted by whole cells. Levels repeat their shapes, so most states
// of a search are answered from this table instead of stepping the player.
class StepMemo {
public:
    // The states each move leads to; valid[i] is false where kAllMoves[i] cannot
    // be made (a jump press where no jump starts, Down off a platform's top row).
    struct Successors {
        static constexpr int kMoves = static_cast<int>(std::size(kAllMoves));
        PlayerState to[kMoves];
        bool valid[kMoves] = {};
    };

    // Borrows simulator (its player has the box that is stepped) and map; with
    // shared false (the player's frames differ in size) every state is stepped.
    StepMemo(MoveSimulator& simulator, const TileMap& map, bool shared);
    StepMemo(const StepMemo&) = delete;
    StepMemo& operator=(const StepMemo&) = delete;

    // Fills out with where each move leads from state, exactly as stepping gives.
    void successors(const PlayerState& state, Successors& out);
    // Kinds of place stepped and kept so far.
    std::size_t kept() const { return used; }
    // Frees the table; later questions are stepped and kept afresh.
    void release();

private:
    // One kept answer: per move its shift in pixels and its speed, in half pixels.
    struct Entry {
        std::int8_t dx[Successors::kMoves];
        std::int8_t dy[Successors::kMoves];
        std::int8_t speed[Successors::kMoves];
        std::uint8_t valid = 0;  // bit i: move i can be made
    };

    void stepAll(const PlayerState& state, Successors& out);
    // Whether every speed out reaches fits an entry (whole half pixels).
    static bool storable(const Successors& out);
    // The key of state's kind of place, or false when it cannot be shared.
    bool keyOf(const PlayerState& state, std::uint64_t& key) const;
    void grow();
    // The kind of a cell of the padded grid, empty outside it.
    int kindAt(int column, int row) const;
    // Fills around and windowMasks.
    void codeNeighbourhoods();

    MoveSimulator& simulator;
    bool enabled;
    int columns = 0;  // of kinds: the grid and empty cells beyond it
    int rows = 0;
    std::vector<std::uint8_t> kinds;  // per cell: 0 empty, 1 wall, 2 platform
    // Per cell: the kinds of the 4 x 4 cells from one left and above, two bits
    // each; per offset in a cell: the bits of the cells its window covers.
    bool neighbourhoods = false;
    std::vector<std::uint32_t> around;
    std::array<std::uint32_t, 32 * 32> windowMasks{};
    int width = 0;  // the player's box
    int height = 0;
    struct Slot {
        std::uint64_t key = 0;  // 0: free
        Entry entry;
    };
    std::vector<Slot> table;  // open addressing
    std::size_t used = 0;
};
