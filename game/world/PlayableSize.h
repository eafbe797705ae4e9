#pragma once

#include <string>
#include <vector>

// The largest level the designer's tools play through, defined once for both:
// kestrun_levelcheck leaves a larger level's completion undecided and
// kestrun_playtest refuses to play it. The game itself plays any level.
//
// Besides the cells and the entities, the flying enemies' path searches are
// bounded: on a step where the player enters another cell, every flying enemy
// searches afresh, and a search whose goal cannot be reached visits its whole part
// of the path grid (about 30 ns a cell). Flying enemies times path-grid cells
// bounds that work: at the limit such a step takes about a tenth of a second,
// where the shipped levels stay under a two-hundredth of the limit (see
// docs/performance.md for the figures).
class PlayableSize {
public:
    // Cells (the sum of the row lengths) played through at most.
    static constexpr long long kMaxCells = 1LL << 20;
    // Entity cells (player, door, enemies, pickups, coins) played through at most.
    static constexpr long long kMaxEntities = 10000;
    // Flying enemies times the cells of the path grid, played through at most.
    static constexpr long long kMaxFlyerSearchCells = 4000000;

    // What a level's size amounts to.
    struct Measure {
        long long cells = 0;
        long long entities = 0;
        long long flyingEnemies = 0;
        long long pathCells = 0;  // cells of the path grid (TileMap): none when too large
    };

    // Counts the rows of a level as the game reads them.
    static Measure measure(const std::vector<std::string>& rows);
    // Empty when a level of rows can be played through; otherwise what is too
    // large, with its count and its bound, e.g. "1,100,000 cells, more than 1,048,576".
    static std::string excess(const std::vector<std::string>& rows);
    // value with a comma between each group of three digits.
    static std::string withThousands(long long value);
};
