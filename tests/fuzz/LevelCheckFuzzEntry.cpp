/*
 * Fuzz entry for the level checker. It first drops inputs that are too long in bytes or that split
 * into a level larger than the fuzz box. It writes the rest unchanged to the scratch file and
 * checks them with small time and state limits. The findings must then lie on the level's rows and
 * columns, including every row, column and cell their messages name. The exit status, error count,
 * route and verdict word in the machine report must all agree.
 */
#include "tests/fuzz/LevelCheckFuzzEntry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/world/LevelFile.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/InRepository.h"
#include "tools/levelcheck/LevelCells.h"
#include "tools/levelcheck/LevelChecker.h"
#include "tools/levelcheck/MachineReport.h"

namespace {

// Small enough that one input takes a fraction of a second; a level that
// needs more ends undecided, which is a verdict like any other.
constexpr std::uint32_t kStatesPerSearch = 20000;
// Together with kStatesPerSearch, this limits how long one input can take.
constexpr std::chrono::milliseconds kTimeLimit{2000};
// Room for a CR before each LF.
constexpr std::size_t kMaxBytes = kLevelCheckFuzzMaxRows * (kLevelCheckFuzzMaxColumns + 2);
// The exit statuses LevelReport documents for a file that was read.
constexpr int kCompletable = 0;
// The other two statuses a read file can get; 2 is not among them.
constexpr int kErrors = 1;
constexpr int kNotDecided = 3;
// What the findings call a range of cells: "columns 3–5".
constexpr const char* kRangeDash = "\u2013";
// What the checker says when the route it found fails in the game.
constexpr const char* kCheckerFault = "a fault of the checker";

// The renderer the checker loads its pictures with, and the level's file.
struct CheckWorld {
    SDL_Renderer* renderer = nullptr;
    std::string levelPath;
};

CheckWorld& checkWorld() {
    // TTF_Init runs once, before the first checker is made; later inputs reuse the same renderer
    // and path.
    static CheckWorld world = [] {
        TTF_Init();
        return CheckWorld{FuzzInput::hiddenRenderer(), FuzzInput::scratchFolder() + "/level.txt"};
    }();
    return world;
}

// Rows and widths are checked after splitting, since a short byte count can still hold many empty
// rows.
bool fitsTheBox(const std::vector<std::string>& rows) {
    return rows.size() <= static_cast<std::size_t>(kLevelCheckFuzzMaxRows) &&
           std::all_of(rows.begin(), rows.end(), [](const std::string& row) {
               return row.size() <= static_cast<std::size_t>(kLevelCheckFuzzMaxColumns);
           });
}

// Reads the number at text[at] (an optional '-' and digits) into value and
// moves at past it; false when there is none.
bool readNumber(const std::string& text, std::size_t& at, long long& value) {
    std::size_t i = at;
    const bool negative = i < text.size() && text[i] == '-';
    i += negative ? 1 : 0;
    const std::size_t digits = i;
    value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
           i - digits < static_cast<std::size_t>(std::numeric_limits<int>::digits10)) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    // A lone '-' or no digit at all leaves at unchanged and reads nothing.
    if (i == digits) {
        return false;
    }
    value = negative ? -value : value;
    at = i;
    return true;
}

// Every number a message gives after word ("row 3", "rows 3–5", "column 2").
std::vector<long long> numbersAfter(const std::string& message, const std::string& word) {
    std::vector<long long> numbers;
    for (std::size_t at = message.find(word); at != std::string::npos;
         at = message.find(word, at + 1)) {
        const bool wordStart =
            at == 0 || !std::isalpha(static_cast<unsigned char>(message[at - 1]));
        std::size_t i = at + word.size();
        if (!wordStart || i >= message.size() || message[i] != ' ') {
            continue;
        }
        ++i;
        long long value = 0;
        if (!readNumber(message, i, value)) {
            continue;
        }
        numbers.push_back(value);
        // After a range dash the second number is read too, so "rows 3–5" gives 3 and 5.
        if (message.compare(i, std::string(kRangeDash).size(), kRangeDash) == 0) {
            i += std::string(kRangeDash).size();
            if (readNumber(message, i, value)) {
                numbers.push_back(value);
            }
        }
    }
    return numbers;
}

// The cells a message names as "ROW:COLUMN" ("coins at 4:5, 4:6").
std::vector<std::pair<long long, long long>> cellsNamed(const std::string& message) {
    std::vector<std::pair<long long, long long>> cells;
    for (std::size_t colon = message.find(':'); colon != std::string::npos;
         colon = message.find(':', colon + 1)) {
        std::size_t begin = colon;
        // Walks back over the digits before the colon; they must start the message or follow a
        // space, so "a4:5" names no cell.
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(message[begin - 1]))) {
            --begin;
        }
        const bool standsAlone = begin == 0 || message[begin - 1] == ' ';
        long long row = 0;
        long long column = 0;
        std::size_t at = begin;
        std::size_t after = colon + 1;
        if (begin < colon && standsAlone && readNumber(message, at, row) &&
            readNumber(message, after, column)) {
            cells.emplace_back(row, column);
        }
    }
    return cells;
}

bool allWithin(const std::vector<long long>& numbers, long long last) {
    // Numbers are 1-based; an empty list passes.
    return std::all_of(numbers.begin(), numbers.end(),
                       [last](long long n) { return n >= 1 && n <= last; });
}

void checkFindings(const LevelReport& report, const LevelCells& level) {
    // An empty level still counts as one row and one column, so a finding at row 1, column 1 is
    // allowed.
    const int rows = std::max(1, static_cast<int>(level.rows().size()));
    const int columns = std::max(1, level.widestRow());
    for (const Diagnostic& d : report.diagnostics()) {
        FuzzInput::require(!d.message.empty(), "a finding says something");
        FuzzInput::require(
            d.message.find('\n') == std::string::npos && d.message.find('\r') == std::string::npos,
            "a finding is one line");
        FuzzInput::require(d.row >= 1 && d.row <= rows, "a finding stands on a row of the level");
        // column + columns - 1 is the last column spanned: column 3 over 3 columns ends at 5.
        FuzzInput::require(d.column >= 1 && d.columns >= 1 && d.column + d.columns - 1 <= columns,
                           "a finding spans columns of the level");
        FuzzInput::require(allWithin(numbersAfter(d.message, "row"), rows) &&
                               allWithin(numbersAfter(d.message, "rows"), rows),
                           "a finding names rows of the level");
        FuzzInput::require(allWithin(numbersAfter(d.message, "column"), columns) &&
                               allWithin(numbersAfter(d.message, "columns"), columns),
                           "a finding names columns of the level");
        for (const auto& [row, column] : cellsNamed(d.message)) {
            FuzzInput::require(row >= 1 && row <= rows && column >= 1 && column <= columns,
                               "a finding names cells of the level");
        }
    }
}

// The word after "verdict " in the report for programs.
std::string verdictWord(const LevelReport& report, const TracedRoute& traced) {
    const std::string machine = MachineReport::format(report, traced);
    // The leading newline matches "verdict" only at the start of a line after the first.
    const std::string key = "\nverdict ";
    const std::size_t at = machine.find(key);
    FuzzInput::require(at != std::string::npos, "the report for programs has a verdict");
    const std::size_t begin = at + key.size();
    return machine.substr(begin, machine.find('\n', begin) - begin);
}

void checkVerdict(const LevelChecker& checker, const LevelReport& report) {
    const int status = report.exitStatus();
    FuzzInput::require(status == kCompletable || status == kErrors || status == kNotDecided,
                       "a read file's status is 0, 1 or 3");
    // Both directions hold: errors give status 1, and status 1 needs at least one error.
    FuzzInput::require((status == kErrors) == (report.errorCount() > 0),
                       "status 1 exactly when there are errors");
    const std::string word = verdictWord(report, checker.tracedRoute());
    FuzzInput::require(
        word == "completable" || word == "impossible" || word == "undecided" || word == "unchecked",
        "the verdict is a documented one");
    // Each of the following reads as an implication. "completable" needs status 0 and a route,
    // "impossible" needs status 1, "undecided" forbids 0, and status 3 needs "undecided".
    FuzzInput::require(
        word != "completable" || (status == kCompletable && !checker.route().empty()),
        "a completable level has a route and status 0");
    FuzzInput::require(word != "impossible" || status == kErrors,
                       "an impossible level is an error");
    FuzzInput::require(word != "undecided" || status != kCompletable,
                       "an undecided level is not 0");
    FuzzInput::require(status != kNotDecided || word == "undecided", "status 3 only undecided");
    FuzzInput::require(
        checker.route().empty() || checker.tracedRoute().verdict == RoutePlan::Verdict::Found,
        "only a route found is kept");
    // An Error finding naming the checker's fault would mean a route it found failed when played
    // in the game.
    FuzzInput::require(!report.has(Severity::Error, kCheckerFault),
                       "a route found completes the level when played");
}

}  // namespace

int fuzzLevelCheck(const std::uint8_t* data, std::size_t size) {
    // Cheap byte bound before splitting; kMaxBytes leaves room for CR LF after each row.
    if (size > kMaxBytes) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const LevelCells level(LevelFile::splitRows(bytes));
    if (!fitsTheBox(level.rows())) {
        return 0;
    }
    const InRepository repository;
    CheckWorld& world = checkWorld();
    // The checker reads the level from this file, so it sees exactly the bytes split above.
    FuzzInput::writeFile(world.levelPath, bytes);
    // The tighter limits make a hard level end undecided instead of slowing the fuzzer.
    CheckLimits limits;
    limits.time = kTimeLimit;
    limits.statesPerSearch = kStatesPerSearch;
    LevelChecker checker(world.renderer, limits);
    const LevelReport report = checker.check(world.levelPath);
    // Findings are checked against the rows split from the same bytes the checker read.
    checkFindings(report, level);
    checkVerdict(checker, report);
    return 0;
}
