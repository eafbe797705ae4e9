#pragma once

#include <string>
#include <vector>

// The generated worst cases of the level checker, 200 columns by 15 rows, the
// largest size it promises to decide quickly: pits holding every coin (proven
// impossible), mazes of platforms and open fields full of jumps.
class CheckerLevels {
public:
    using Rows = std::vector<std::string>;
    struct Named {
        const char* name;
        Rows (*make)();
    };

    // Every case, by name, in the order benchmarks and tools/run-benchmarks.sh list them.
    static const std::vector<Named>& all();
    // Ground from row 8 down, with pits five cells deep every 10 columns, three
    // cells wide (a running jump clears them), each holding three coins no jump
    // brings out: the whole level is reachable, every coin is a trap.
    static Rows trapPits();
    // Platforms in staggered rows over the whole level, a coin over each, and
    // walls three cells high every 25 columns that only the platforms lead over.
    static Rows platformMaze();
    // The maze's like: platforms in three staggered rows every 4 columns, walls
    // every 20; a graph of the same size.
    static Rows platformMazeDense();
    // Open floor with short platforms at four heights; coins on the floor.
    static Rows openField();
    // Writes every case to folder/NAME.txt; false when a file cannot be written.
    static bool writeAll(const std::string& folder);
};
