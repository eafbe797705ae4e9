/*
 * Parses the checker's line-based machine output into a ProofReport and answers questions about it
 * for the editor's bar and overlay. parse demands the header as the first line and an end line to
 * finish. Each line between them is a keyword followed by words, read by stream extraction through
 * helpers for cells, verdicts and findings. Unknown keywords are passed over, while a known
 * keyword with bad words fails the whole parse. summary and markAt then read the filled report.
 */
#include "editor/ProofReport.h"

#include <cstdio>
#include <sstream>

namespace {
// The first line of the checker's machine output, with its format's version.
constexpr const char* kHeader = "kestrun_levelcheck machine 1";
constexpr const char* kEnd = "end";
// Cells beyond these are not in any level the editor can hold.
constexpr int kMaxCoordinate = 1 << 28;

// Cells in the text count from 1 and are stored from 0, so the text 3 5 becomes row 2, column 4. A
// zero, negative or over-2^28 value, or a missing word, refuses the line.
bool readCell(std::istringstream& words, ProofCell& cell) {
    int row = 0;
    int column = 0;
    if (!(words >> row >> column) || row < 1 || column < 1 || row > kMaxCoordinate ||
        column > kMaxCoordinate) {
        return false;
    }
    cell = ProofCell{row - 1, column - 1};
    return true;
}

bool readVerdict(const std::string& word, ProofReport::Verdict& verdict) {
    if (word == "completable") {
        verdict = ProofReport::Verdict::Completable;
    } else if (word == "impossible") {
        verdict = ProofReport::Verdict::Impossible;
    } else if (word == "undecided") {
        verdict = ProofReport::Verdict::Undecided;
    } else if (word == "unchecked") {
        verdict = ProofReport::Verdict::Unchecked;
    } else {
        return false;
    }
    return true;
}

bool readFinding(std::istringstream& words, ProofMark& mark) {
    std::string severity;
    if (!(words >> severity) ||
        (severity != "error" && severity != "warning" && severity != "note")) {
        return false;
    }
    // Only the first letter is kept, giving 'e', 'w' or 'n', the codes that rank and isMarked
    // test.
    mark.severity = severity[0];
    if (!readCell(words, mark.cell) || !(words >> mark.columns) || mark.columns < 1 ||
        mark.columns > kMaxCoordinate || !(words >> mark.kind)) {
        return false;
    }
    // The rest of the line, past leading blanks, becomes the finding's text, which may be empty.
    std::getline(words >> std::ws, mark.text);
    return true;
}

// Lower means more severe: error is 0, warning is 1, anything else is 2.
int rank(char severity) {
    return severity == 'e' ? 0 : severity == 'w' ? 1 : 2;
}
}  // namespace

bool ProofReport::parse(const std::string& text, ProofReport& report) {
    // The report is reset first, so fields absent from the text keep their defaults.
    report = ProofReport();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) {
        return false;
    }
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        // A blank line leaves key empty, which matches no keyword and is passed over.
        words >> key;
        bool ok = true;
        if (key == kEnd) {
            return true;
        } else if (key == "verdict") {
            std::string word;
            ok = static_cast<bool>(words >> word) && readVerdict(word, report.verdict);
        } else if (key == "errors") {
            ok = static_cast<bool>(words >> report.errors) && report.errors >= 0;
        } else if (key == "warnings") {
            ok = static_cast<bool>(words >> report.warnings) && report.warnings >= 0;
        } else if (key == "route") {
            ok = static_cast<bool>(words >> report.routeSteps >> report.routeSeconds >>
                                   report.routeCoins);
        } else if (key == "cell" || key == "coin") {
            ProofCell cell;
            // cell lines append to the route and coin lines to the coins, in file order. A list
            // already holding kMaxCells entries refuses the line.
            std::vector<ProofCell>& list = key == "cell" ? report.route : report.coins;
            ok = readCell(words, cell) && list.size() < kMaxCells;
            list.push_back(cell);
        } else if (key == "finding") {
            ProofMark mark;
            ok = readFinding(words, mark) && report.marks.size() < kMaxMarks;
            report.marks.push_back(mark);
        }
        // Lines of other kinds are for other readers, or a later version.
        if (!ok) {
            return false;
        }
    }
    // Text that runs out before its end line is refused as cut off.
    return false;
}

std::string ProofReport::summary() const {
    const auto counted = [](int n, const char* noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    // Precedence runs impossible, then the error count, then completable. A completable level with
    // two errors therefore shows "2 errors".
    if (verdict == Verdict::Impossible) {
        return "impossible";
    }
    if (errors > 0) {
        return counted(errors, "error");
    }
    if (verdict == Verdict::Completable) {
        char text[64];
        std::snprintf(text, sizeof text, "completable: %.2f s, ", routeSeconds);
        return text + counted(routeCoins, "coin");
    }
    return verdict == Verdict::Undecided ? "not decided" : "not checked";
}

bool ProofReport::isMarked(const ProofMark& mark) {
    // Errors and warnings are always drawn; notes are drawn only when their kind is not other.
    return mark.severity != 'n' || mark.kind != "other";
}

const ProofMark* ProofReport::markAt(int row, int column) const {
    const ProofMark* best = nullptr;
    for (const ProofMark& mark : marks) {
        // A mark at column 4 spanning 3 covers columns 4, 5 and 6.
        const bool spans = column >= mark.cell.column && column - mark.cell.column < mark.columns;
        if (mark.cell.row == row && spans && isMarked(mark) &&
            (best == nullptr || rank(mark.severity) < rank(best->severity))) {
            best = &mark;
        }
    }
    return best;
}
