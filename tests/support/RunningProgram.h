#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// A program started in the background through the shell (its output to a file),
// for tests that signal it and wait for it within a bound. The destructor kills
// and reaps a program still running, so that no test leaves one behind.
class RunningProgram {
public:
    // What waitFor answers when the program did not end within the bound.
    static constexpr int kStillRunning = -1;
    // What waitFor answers when the program was ended by a signal it did not handle.
    static constexpr int kKilled = -2;

    // Runs `exec COMMAND > OUTPUT 2>&1` in the current working directory; the
    // program replaces the shell, so that a signal reaches it.
    RunningProgram(const std::string& command, const std::string& outputPath);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Sends signal to the program.
    void signal(int number);
    // Polls until the program ends or `seconds` pass; its exit status, kKilled or
    // kStillRunning.
    int waitFor(double seconds);
    // The program's peak resident memory in kilobytes, once waitFor saw it end.
    long peakKilobytes() const { return peak; }

private:
    pid_t pid = -1;
    long peak = 0;
};

}  // namespace testsupport
