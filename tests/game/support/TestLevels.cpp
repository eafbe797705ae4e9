/*
 * Builds level texts for tests: it joins rows into file text and generates levels that sit exactly
 * at, or one past, the PlayableSize bounds. Each generated level starts with a player start, eight
 * coins and a door, so that exceeding the bound is its only problem.
 */
#include "tests/game/support/TestLevels.h"

#include "game/world/PlayableSize.h"

namespace testsupport {
namespace {
// A start, 8 coins and a door, for the first row of a generated level.
constexpr const char* kStartCoinsDoor = "E.CCCCCCCC.U";
}  // namespace

std::string levelText(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

std::vector<OversizeLevel> oversizeLevels() {
    constexpr int kSide = 1024;  // kSide x kSide cells is the cell bound exactly
    static_assert(static_cast<long long>(kSide) * kSide == PlayableSize::kMaxCells);
    // kSide + 1 rows of kSide cells give 1025 × 1024 cells, which is kMaxCells + 1024 and
    // therefore one row past the bound.
    std::vector<std::string> cells(kSide + 1, std::string(kSide, '.'));
    cells.front().replace(0, 12, kStartCoinsDoor);

    constexpr int kRowOfCoins = 100;
    // Rows of 100 coins, kMaxEntities / 100 + 1 of them, always hold more than kMaxEntities
    // entities, because (n / 100 + 1) × 100 > n.
    const int coinRows = static_cast<int>(PlayableSize::kMaxEntities / kRowOfCoins) + 1;
    std::vector<std::string> entities(coinRows, std::string(kRowOfCoins, 'C'));
    entities.front().replace(0, 12, kStartCoinsDoor);

    return {{"Cells", cells}, {"Entities", entities}, {"FlyingEnemies", slowestPlayableLevel(1)}};
}

std::vector<std::string> slowestPlayableLevel(int extraFlyers) {
    constexpr int kColumns = 200;
    constexpr int kRows = 75;
    constexpr int kGroundRow = 71;  // between the flying enemies and the corridor
    constexpr int kCorridorRow = kGroundRow + 1;
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    for (int r = kGroundRow; r < kRows; ++r) {
        rows[r] = std::string(kColumns, 'G');
    }
    // The corridor row is cleared between the walls at columns 0 and 199, so the ground rows above
    // and below close it in.
    rows[kCorridorRow].replace(1, kColumns - 2, kColumns - 2, '.');
    rows[kCorridorRow].replace(1, 10, "E.CCCCCCCC");
    rows[kCorridorRow][kColumns - 2] = 'U';
    // The flyer count is the search-cell bound divided by the 15000 cells of the grid.
    const long long flyers = PlayableSize::kMaxFlyerSearchCells / (kColumns * kRows);
    for (long long i = 0; i < flyers; ++i) {
        // i is spread evenly over the 200 × 70 = 14000 cells of rows 0–69, so cell / kColumns
        // stays below 70 and row 70 is left free for the extra flyers.
        const long long cell = i * (kColumns * (kGroundRow - 1)) / flyers;
        rows[cell / kColumns][cell % kColumns] = 'I';
    }
    // The extra flyers fill row 70 from column 0 onward, just above the ground.
    rows[kGroundRow - 1].replace(0, extraFlyers, extraFlyers, 'I');
    return rows;
}

}  // namespace testsupport
