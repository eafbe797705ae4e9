#pragma once

#include <string>
#include <vector>

// A cell of the grid; row and column count from 0.
struct ProofCell {
    int row = 0;
    int column = 0;
};

// One finding of the checker on a cell: what the editor marks there and shows
// in its bar while the pointer rests on it.
struct ProofMark {
    ProofCell cell;
    int columns = 1;      // cells it spans from cell on, to the right
    char severity = 'n';  // 'e' error, 'w' warning, 'n' note
    std::string kind;     // stuck, coin, wall, fallout or other
    std::string text;
};

// What the checker's machine-readable output (kestrun_levelcheck --machine)
// says about one level: the verdict, the counts, the route's cells and coins in
// order, and the findings on cells. Read from text that may be damaged: a file
// without its first and last lines, or with a line out of shape, is refused.
class ProofReport {
public:
    enum class Verdict { Completable, Impossible, Undecided, Unchecked };

    // Bounds on what a file may make the editor keep.
    static constexpr std::size_t kMaxCells = 1000000;
    static constexpr std::size_t kMaxMarks = 10000;

    // Reads text into report; false (report then unspecified) for text that is
    // not a whole machine output of the checker.
    static bool parse(const std::string& text, ProofReport& report);

    // The verdict as the bar shows it: "completable: 14.26 s, 8 coins",
    // "impossible", "not decided", "3 errors" or "not checked".
    std::string summary() const;
    // The finding marked on cell (row, column), or null; errors before
    // warnings before notes when several share a cell.
    const ProofMark* markAt(int row, int column) const;
    // Whether the finding is drawn on the grid: errors, warnings, and notes
    // of a kind the editor knows.
    static bool isMarked(const ProofMark& mark);

    Verdict verdict = Verdict::Unchecked;
    int errors = 0;
    int warnings = 0;
    int routeSteps = 0;
    double routeSeconds = 0.0;
    int routeCoins = 0;
    std::vector<ProofCell> route;  // the cells the route passes, in order
    std::vector<ProofCell> coins;  // the coins it takes, in order
    std::vector<ProofMark> marks;
};
