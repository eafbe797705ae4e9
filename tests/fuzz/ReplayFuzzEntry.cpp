/*
 * Parses the bytes as a replay script and holds the reader to its rules. A refusal must give a
 * message that is not empty, is at most 400 bytes and has no control bytes. Accepted text must
 * hold no NUL and must not start with a byte-order mark. For text that is not empty and within the
 * file bound, the same bytes are also written to disk and loaded, and the load must agree with the
 * parse. Accepted runs are then checked for shape and written back out with format, and must read
 * back as the same runs. The written text must also be a fixed point of format and parse.
 */
#include "tests/fuzz/ReplayFuzzEntry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/ByteOrderMark.h"
#include "game/shell/KeyTable.h"
#include "game/world/ReplayFile.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The longest refusal: the key list of an unknown key's message and a word cut short.
constexpr std::size_t kMaxErrorBytes = 400;
// Bytes below 0x20 include LF, CR and tab, so a message that passes is one line. Bytes from 0x80
// up pass, because only DEL is refused above this bound.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// One line, no control byte, of a bounded length: safe to print whatever the file held.
bool printsSafely(const std::string& message) {
    return message.size() <= kMaxErrorBytes &&
           std::none_of(message.begin(), message.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < kFirstPrintable || byte == kDelete;
           });
}

// Counts each key across the whole list, so any duplicate fails. An empty list passes.
bool holdsOnce(const std::vector<KeyFlag>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::count(keys.begin(), keys.end(), keys[i]) != 1) {
            return false;
        }
    }
    return true;
}

bool isReplayKey(KeyFlag flag) {
    return std::find(std::begin(KeyTable::kReplayOrder), std::end(KeyTable::kReplayOrder), flag) !=
           std::end(KeyTable::kReplayOrder);
}

// Takes its argument by value and sorts the copy, so callers can compare key lists without regard
// to order.
std::vector<KeyFlag> sorted(std::vector<KeyFlag> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Runs are compared in order, each by its step count and by its held and fresh keys taken as sets.
bool sameRuns(const std::vector<KeyRun>& a, const std::vector<KeyRun>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].steps != b[i].steps || sorted(a[i].held) != sorted(b[i].held) ||
            sorted(a[i].fresh) != sorted(b[i].fresh)) {
            return false;
        }
    }
    return true;
}

// A run may have zero steps, but the total over all runs must be at least one and at most
// kMaxSteps. Every fresh key must also appear among that run's held keys.
void checkRuns(const std::vector<KeyRun>& runs) {
    for (const KeyRun& run : runs) {
        FuzzInput::require(run.steps >= 0, "a run has no negative steps");
        FuzzInput::require(holdsOnce(run.held) && holdsOnce(run.fresh), "each key listed once");
        for (KeyFlag flag : run.held) {
            FuzzInput::require(isReplayKey(flag), "held keys are replay keys");
        }
        for (KeyFlag flag : run.fresh) {
            FuzzInput::require(std::find(run.held.begin(), run.held.end(), flag) != run.held.end(),
                               "a fresh key is held");
        }
    }
    const long long steps = ReplayFile::stepCount(runs);
    FuzzInput::require(steps > 0 && steps <= ReplayFile::kMaxSteps,
                       "a replay read has between one step and the bound");
}

}  // namespace

int fuzzReplay(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<KeyRun> runs;
    std::string error;
    const bool parsed = ReplayFile::parse(text, runs, error);
    FuzzInput::require(parsed || !error.empty(), "a refusal says why");
    FuzzInput::require(parsed || printsSafely(error), "a refusal prints safely");
    FuzzInput::require(!parsed || text.find('\0') == std::string::npos, "no NUL in a replay");
    FuzzInput::require(!parsed || !ByteOrderMark::startsText(text), "no byte-order mark read");

    // The file comparison runs only for text that is not empty and within kMaxFileBytes; other
    // inputs are checked by parse alone.
    if (!text.empty() && static_cast<long long>(text.size()) <= ReplayFile::kMaxFileBytes) {
        const std::string path = FuzzInput::scratchFolder() + "/input.replay";
        FuzzInput::writeFile(path, text);
        std::vector<KeyRun> loaded;
        std::string ignored;
        // Only the result and the runs are compared; the load's message is not checked against the
        // parse's.
        const bool read = ReplayFile::load(path, loaded, ignored);
        FuzzInput::require(read == parsed, "a file reads as its text parses");
        FuzzInput::require(!read || sameRuns(loaded, runs), "a file gives its text's runs");
    }
    // The shape and round-trip rules below apply only to text that was read.
    if (!parsed) {
        return 0;
    }
    checkRuns(runs);

    const std::string written = ReplayFile::format(runs);
    std::vector<KeyRun> again;
    std::string againError;
    FuzzInput::require(ReplayFile::parse(written, again, againError), "written runs read back");
    FuzzInput::require(sameRuns(again, runs), "written runs read back the same");
    FuzzInput::require(ReplayFile::stepCount(again) == ReplayFile::stepCount(runs),
                       "written runs keep their step count");
    // Formatting what was read from the formatted text must give the same text, byte for byte.
    FuzzInput::require(ReplayFile::format(again) == written, "written text is a fixed point");
    return 0;
}
