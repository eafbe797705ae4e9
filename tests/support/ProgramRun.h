#pragma once

#include <string>

namespace testsupport {

// What a program printed (standard output and error) and its exit status.
struct ProgramRun {
    // Exit status of a run that the time bound ended (as timeout(1) reports it).
    static constexpr int kTimedOut = 124;
    // A run is ended after this long: a program that hangs fails its test
    // instead of holding up the whole suite.
    static constexpr int kDefaultSeconds = 240;

    int status = -1;
    std::string output;

    // Runs command (a shell command line, arguments already quoted) in the
    // current working directory and waits at most seconds for it to end.
    static ProgramRun of(const std::string& command, int seconds = kDefaultSeconds);
};

// text quoted for the shell as one word, whatever bytes it holds.
std::string shellWord(const std::string& text);

}  // namespace testsupport
