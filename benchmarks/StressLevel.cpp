/*
 * Writes a level file into a fresh mkdtemp folder. The rows are either the built-in stress layout
 * or the rows passed in, and the destructor deletes the file and then the folder. If the folder
 * cannot be made, both strings stay empty, so callers must check that path() is not empty before
 * loading it.
 */
#include "benchmarks/StressLevel.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {
// With 15 rows the ground covers rows 13 and 14, and everything stands on row 12.
constexpr int kGroundRow = StressLevel::kRows - 2;  // first of the two ground rows
constexpr int kFloorRow = kGroundRow - 1;           // where walkers, player and door stand
constexpr int kFirstWalkerColumn = 30;
constexpr int kWalkerSpacing = 9;
constexpr int kFirstBirdColumn = 40;
constexpr int kBirdSpacing = 24;
constexpr int kFirstBirdRow = 3;
// Bird i goes to row 3 + i % 5 at column 40 + 24i; the 40th, i = 39, lands at column 976, inside
// the right-hand wall.
constexpr int kBirdRows = 5;  // flying enemies start on rows 3 to 7 in turn
constexpr int kLedgeSpacing = 40;
constexpr int kLedgeRow = 9;
constexpr int kLedgeLength = 4;
constexpr int kPillarSpacing = 50;
constexpr int kCoinSpacing = 15;
constexpr int kCoinRow = 8;

std::vector<std::string> stressRows() {
    const int last = StressLevel::kColumns - 1;
    std::vector<std::string> rows(StressLevel::kRows, std::string(StressLevel::kColumns, '.'));
    // Column 0 and the last column are solid on every row, which boxes in the level's ends.
    for (int r = 0; r < StressLevel::kRows; ++r) {
        rows[r][0] = 'G';
        rows[r][last] = 'G';
    }
    rows[kGroundRow] = std::string(StressLevel::kColumns, 'G');
    rows[kGroundRow + 1] = std::string(StressLevel::kColumns, 'G');
    // Ledges four cells long on row 9 at columns 40, 80, … 960.
    for (int k = kLedgeSpacing; k + kLedgeLength < last; k += kLedgeSpacing) {
        rows[kLedgeRow].replace(k, kLedgeLength, kLedgeLength, 'P');
    }
    for (int k = kPillarSpacing; k < last; k += kPillarSpacing) {
        rows[kFloorRow][k] = 'G';
    }
    for (int k = kCoinSpacing; k < last; k += kCoinSpacing) {
        rows[kCoinRow][k] = 'C';
    }
    // Walkers go at 30 + 9i, up to column 921. When one would land on a pillar (a multiple of 50),
    // it moves one cell right: i = 80 lands on 750 and moves to 751.
    for (int i = 0; i < StressLevel::kWalkingEnemies; ++i) {
        const int k = kFirstWalkerColumn + i * kWalkerSpacing;
        if (rows[kFloorRow][k] == 'G') {
            rows[kFloorRow][k + 1] = 'D';
        } else {
            rows[kFloorRow][k] = 'D';
        }
    }
    for (int i = 0; i < StressLevel::kFlyingEnemies; ++i) {
        rows[kFirstBirdRow + i % kBirdRows][kFirstBirdColumn + i * kBirdSpacing] = 'I';
    }
    // The player starts at column 2 and the door sits at column 997, each just inside the end
    // walls.
    rows[kFloorRow][2] = 'E';
    rows[kFloorRow][last - 2] = 'U';
    return rows;
}
}  // namespace

StressLevel::StressLevel() : StressLevel(stressRows()) {}

StressLevel::StressLevel(const std::vector<std::string>& rows) {
    // mkdtemp fills in the Xs in place, so on success the pattern holds the new folder's name.
    char pattern[] = "/tmp/kestrun-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return;
    }
    folder = pattern;
    file = folder + "/stress.txt";
    // The stream closes when the constructor returns, which flushes the file before anyone reads
    // it.
    std::ofstream out(file);
    for (const std::string& row : rows) {
        out << row << '\n';
    }
}

StressLevel::~StressLevel() {
    // The file goes first because rmdir only removes an empty folder.
    if (!file.empty()) {
        std::remove(file.c_str());
    }
    if (!folder.empty()) {
        rmdir(folder.c_str());
    }
}
