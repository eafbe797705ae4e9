/*
 * Builds PathCases, each a grid of tile rows plus start and goal pairs given as pixel corners of
 * cells (column * kTile, row * kTile). shippedLevel reads a level file and searches from each
 * flying enemy 'I' to the player 'E'; a level with no 'I' gets one search from the far end of the
 * player's row instead. corridor, maze and unreachable each build a kWidth x kHeight grid and
 * search from the left end of the middle row to its right end.
 */
#include "benchmarks/StressMaps.h"

#include <cstdlib>
#include <random>

#include "game/world/LevelFile.h"

namespace stressmaps {

namespace {
// Fixed so every run times the same maze.
constexpr unsigned kMazeSeed = 2024;
constexpr int kMiddleRow = kHeight / 2;
constexpr int kLastColumn = kWidth - 1;

SDL_Point cellCorner(int column, int row) {
    return SDL_Point{column * kTile, row * kTile};
}

// The empty cell of the player's row that lies furthest from the player: where a
// level without a flying enemy is searched from.
SDL_Point farCell(const std::vector<std::string>& rows, SDL_Point player) {
    // Starts from the player's own cell, so a row with no other empty cell returns the player
    // unchanged. A cell replaces the current pick only when it is strictly further away: with the
    // player at column 3 of an open row of 20 cells, column 19 (distance 16) beats column 0
    // (distance 3).
    SDL_Point far = player;
    // Without this check, an empty grid would be indexed on the next line.
    if (rows.empty()) {
        return far;
    }
    const std::string& row = rows[player.y / kTile];
    for (int k = 0; k < static_cast<int>(row.size()); ++k) {
        if (row[k] == '.' && std::abs(k * kTile - player.x) > std::abs(far.x - player.x)) {
            far = cellCorner(k, player.y / kTile);
        }
    }
    return far;
}

std::vector<std::string> corridorRows() {
    std::vector<std::string> rows(kHeight, std::string(kWidth, '.'));
    // Solid top and bottom rows with every row between them fully open.
    rows.front() = std::string(kWidth, 'G');
    rows.back() = std::string(kWidth, 'G');
    return rows;
}
}  // namespace

PathCase shippedLevel(const std::string& name, const std::string& path) {
    PathCase level{name, LevelFile::readRows(path), {}};
    SDL_Point player{0, 0};
    std::vector<SDL_Point> birds;
    for (int r = 0; r < static_cast<int>(level.rows.size()); ++r) {
        for (int k = 0; k < static_cast<int>(level.rows[r].size()); ++k) {
            // When no 'E' is present the player stays at cell (0, 0); when there are several, the
            // last one scanned wins.
            if (level.rows[r][k] == 'E') {
                player = cellCorner(k, r);
            } else if (level.rows[r][k] == 'I') {
                birds.push_back(cellCorner(k, r));
            }
        }
    }
    if (birds.empty()) {
        birds.push_back(farCell(level.rows, player));
    }
    for (const SDL_Point& bird : birds) {
        level.searches.emplace_back(bird, player);
    }
    return level;
}

PathCase corridor() {
    return PathCase{"Corridor",
                    corridorRows(),
                    {{cellCorner(0, kMiddleRow), cellCorner(kLastColumn, kMiddleRow)}}};
}

PathCase maze() {
    std::vector<std::string> rows = corridorRows();
    // A fixed seed gives the same sequence of walls and ledges on every run.
    std::mt19937 random(kMazeSeed);
    std::uniform_int_distribution<int> spacing(3, 7);
    std::uniform_int_distribution<int> gapRow(1, kHeight - 2);
    // Columns of a wall and its two neighbours; ledges keep out of them, so each
    // stretch between two walls stays open from top to bottom at both ends.
    std::vector<bool> nearWall(kWidth, false);
    // Each wall sits 3 to 7 columns after the previous one and spans rows 1 to kHeight - 2.
    // Stopping before kLastColumn - 1 keeps column + 1 inside nearWall.
    for (int column = spacing(random); column < kLastColumn - 1; column += spacing(random)) {
        for (int r = 1; r < kHeight - 1; ++r) {
            rows[r][column] = column % 2 == 0 ? 'G' : 'P';
        }
        // Each wall gets exactly one opening, at a random row between the top and bottom rows.
        rows[gapRow(random)][column] = '.';
        nearWall[column - 1] = true;
        nearWall[column] = true;
        nearWall[column + 1] = true;
    }
    // A ledge starts no later than kWidth - 8 and runs for at most 5 cells, so k stays below
    // kWidth.
    std::uniform_int_distribution<int> ledgeColumn(0, kWidth - 8);
    std::uniform_int_distribution<int> ledgeRow(2, kHeight - 3);
    std::uniform_int_distribution<int> ledgeLength(2, 5);
    // Places kWidth / 6 ledges, each on a row between 2 and kHeight - 3.
    for (int i = 0; i < kWidth / 6; ++i) {
        const int r = ledgeRow(random);
        const int first = ledgeColumn(random);
        const int length = ledgeLength(random);
        for (int k = first; k < first + length; ++k) {
            if (!nearWall[k]) {
                rows[r][k] = 'P';
            }
        }
    }
    rows[kMiddleRow][0] = '.';
    rows[kMiddleRow][kLastColumn] = '.';
    return PathCase{
        "Maze", rows, {{cellCorner(0, kMiddleRow), cellCorner(kLastColumn, kMiddleRow)}}};
}

PathCase unreachable() {
    std::vector<std::string> rows = corridorRows();
    // Walls in the goal cell with ground above and below it, a 'P' cell to its left and the grid's
    // edge to its right; this case is registered without mustReach.
    rows[kMiddleRow - 1][kLastColumn] = 'G';
    rows[kMiddleRow + 1][kLastColumn] = 'G';
    rows[kMiddleRow][kLastColumn - 1] = 'P';
    return PathCase{
        "Unreachable", rows, {{cellCorner(0, kMiddleRow), cellCorner(kLastColumn, kMiddleRow)}}};
}

}  // namespace stressmaps
