/*
 * Measures a level's rows and judges them against the bounds the tools play through. measure
 * counts cells, spawning cells and flying enemies by CellTable, and sizes the path grid the way
 * TileMap does. excess checks cells, then entities, then flyer search work, and names the first
 * bound exceeded, with its numbers grouped by withThousands.
 */
#include "game/world/PlayableSize.h"

#include "common/CellTable.h"
#include "game/world/TileMap.h"

PlayableSize::Measure PlayableSize::measure(const std::vector<std::string>& rows) {
    Measure size;
    for (const std::string& row : rows) {
        size.cells += static_cast<long long>(row.size());
        for (char code : row) {
            const CellSpawn spawn = CellTable::of(code).spawn;
            size.entities += spawn != CellSpawn::Nothing ? 1 : 0;
            size.flyingEnemies += spawn == CellSpawn::FlyingEnemy ? 1 : 0;
        }
    }
    // The path grid is row 0's width by the rows, as TileMap builds it.
    const long long width = rows.empty() ? 0 : static_cast<long long>(rows.front().size());
    const long long height = static_cast<long long>(rows.size());
    // pathCells stays 0 when TileMap would build no grid, as flyers then have nothing to search;
    // for example, 100 columns by 50 rows gives 5,000.
    if (width <= TileMap::kMaxPathCells && height <= TileMap::kMaxPathCells &&
        width * height <= TileMap::kMaxPathCells) {
        size.pathCells = width * height;
    }
    return size;
}

std::string PlayableSize::excess(const std::vector<std::string>& rows) {
    const Measure size = measure(rows);
    if (size.cells > kMaxCells) {
        return withThousands(size.cells) + " cells, more than " + withThousands(kMaxCells);
    }
    if (size.entities > kMaxEntities) {
        return withThousands(size.entities) + " entities, more than " + withThousands(kMaxEntities);
    }
    // At most kMaxEntities flying enemies and kMaxPathCells cells here: the product fits.
    const long long searchCells = size.flyingEnemies * size.pathCells;
    if (searchCells > kMaxFlyerSearchCells) {
        return withThousands(size.flyingEnemies) + " flying enemies on a path grid of " +
               withThousands(size.pathCells) + " cells: " + withThousands(searchCells) +
               " cells of path search a step, more than " + withThousands(kMaxFlyerSearchCells);
    }
    return "";
}

std::string PlayableSize::withThousands(long long value) {
    std::string digits = std::to_string(value);
    const int first = digits[0] == '-' ? 1 : 0;
    // Commas go in from the right, three digits apart, and never right after a minus sign:
    // -1234567 becomes -1234,567, then -1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > first; i -= 3) {
        digits.insert(static_cast<size_t>(i), ",");
    }
    return digits;
}
