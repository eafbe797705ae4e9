/*
 * Runs a shell command under timeout(1) with its error output merged into the pipe, collects all
 * it prints, and quotes any text as one shell word.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

ProgramRun ProgramRun::of(const std::string& command, int seconds) {
    // The signal after the bound is TERM, then KILL for a program that ignores it.
    const std::string bounded =
        "timeout --kill-after=5 " + std::to_string(seconds) + " " + command + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(bounded.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    // A run ended by a signal rather than an exit answers -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) {
        // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
        // 'it'\''s'.
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace testsupport
