// Writes the level checker's generated worst cases as level files, so that
// tools/run-benchmarks.sh can time today's and an older checker program on them:
//   kestrun_checker_levels FOLDER
#include <cstdio>

#include "benchmarks/CheckerLevels.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "kestrun_checker_levels");
        return 2;
    }
    if (!CheckerLevels::writeAll(argv[1])) {
        std::fprintf(stderr, "cannot write the levels into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
