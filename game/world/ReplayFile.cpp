/*
 * Reads and writes replay scripts of key runs. parse first refuses text with a byte-order mark or
 * a NUL byte. It then reads each line, drops its comment, and turns a step count and key names
 * into a KeyRun, keeping the running total within kMaxSteps. load reads the file within
 * kMaxFileBytes and refuses an empty one before parsing. format writes runs back in the same line
 * form with keys in KeyTable's replay order, and stepCount sums the runs' steps.
 */
#include "game/world/ReplayFile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <sstream>

#include "common/ByteOrderMark.h"
#include "common/PrintableText.h"
#include "common/RegularFile.h"
#include "game/shell/KeyTable.h"

namespace {
bool contains(const std::vector<KeyFlag>& keys, KeyFlag flag) {
    return std::find(keys.begin(), keys.end(), flag) != keys.end();
}

std::string atLine(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Why text is no replay before its lines are read: a NUL byte (a replay is
// plain text; a NUL would end a word early) or a byte-order mark, which the
// first step count would otherwise hide.
std::string textProblem(const std::string& text) {
    // Checked before the NUL search, so a file with a byte-order mark gets this message.
    if (ByteOrderMark::startsText(text)) {
        return atLine(1) + ByteOrderMark::kFound + ": save the replay without it";
    }
    const size_t nul = text.find('\0');
    if (nul == std::string::npos) {
        return "";
    }
    const size_t lineStart = text.rfind('\n', nul);
    const size_t column = lineStart == std::string::npos ? nul + 1 : nul - lineStart;
    const auto line =
        1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
    return atLine(static_cast<int>(line)) + "a NUL byte at column " + std::to_string(column) +
           ": a replay is plain text";
}
}  // namespace

long long ReplayFile::stepCount(const std::vector<KeyRun>& runs) {
    long long steps = 0;
    for (const KeyRun& run : runs) {
        steps += run.steps;
    }
    return steps;
}

bool ReplayFile::parse(const std::string& text, std::vector<KeyRun>& runs, std::string& error) {
    runs.clear();
    error = textProblem(text);
    if (!error.empty()) {
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    long long total = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Everything from the first '#' on is dropped; a blank or comment-only line is skipped but
        // still counted in number, so messages name the file's own lines.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) {
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const long long steps = std::strtoll(word.c_str(), &end, 10);
        // strtoll accepts a sign and stops at the first non-digit, so "-5", "+5" and "5x" are
        // refused here; a count of 0 passes.
        if (*end != '\0' || word[0] == '-' || word[0] == '+') {
            error =
                atLine(number) + "a step count expected, found '" + PrintableText::of(word) + "'";
            return false;
        }
        // steps is bounded first, so total + steps cannot overflow, and an out-of-range count sets
        // ERANGE; both keep steps within the int below, as kMaxSteps is 112,500.
        if (errno == ERANGE || steps > kMaxSteps || total + steps > kMaxSteps) {
            error = atLine(number) + "the replay runs longer than any level needs (over " +
                    std::to_string(kMaxSteps) + " steps)";
            return false;
        }
        total += steps;
        KeyRun run;
        run.steps = static_cast<int>(steps);
        while (words >> word) {
            // A leading '+' marks a fresh press; the name after it is looked up without the sign.
            const bool fresh = word[0] == '+';
            KeyFlag flag = KeyEscape;
            if (!KeyTable::flagNamed(fresh ? word.substr(1) : word, flag)) {
                error = atLine(number) + "unknown key '" + PrintableText::of(word) +
                        "' (keys: " + KeyTable::allNames() + ", '+' for a fresh press)";
                return false;
            }
            // A repeated key is held once, so "Z +Z" holds Z a single time and marks it fresh.
            if (!contains(run.held, flag)) {
                run.held.push_back(flag);
            }
            if (fresh && !contains(run.fresh, flag)) {
                run.fresh.push_back(flag);
            }
        }
        runs.push_back(run);
    }
    // A replay holding only comments, or only runs of 0 steps, is refused here.
    if (total == 0) {
        error = "the replay holds no steps";
        return false;
    }
    return true;
}

bool ReplayFile::load(const std::string& path, std::vector<KeyRun>& runs, std::string& error) {
    const RegularFile::Contents file = RegularFile::read(path, kMaxFileBytes);
    // Tested before the file's general problem, so an oversized file gets this message.
    if (file.tooLarge) {
        error = "larger than any replay (over " + std::to_string(kMaxFileBytes) + " bytes)";
        return false;
    }
    if (!file.ok()) {
        error = file.problem;
        return false;
    }
    // An empty file gets its own message here rather than parse's report of no steps.
    if (file.bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    return parse(file.bytes, runs, error);
}

std::string ReplayFile::format(const std::vector<KeyRun>& runs) {
    std::string text;
    for (const KeyRun& run : runs) {
        text += std::to_string(run.steps);
        // Only held keys are written, in kReplayOrder whatever their order in held, with a '+'
        // before each fresh one.
        for (KeyFlag flag : KeyTable::kReplayOrder) {
            if (contains(run.held, flag)) {
                text += contains(run.fresh, flag) ? " +" : " ";
                text += KeyTable::nameOf(flag);
            }
        }
        text += '\n';
    }
    return text;
}
