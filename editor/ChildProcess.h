#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// One program run as a child of the editor, without waiting for it: started
// with its standard output and error going to a file and its input from
// /dev/null, in a process group of its own (a Ctrl+C meant for the editor does
// not reach it), asked each frame whether it has ended, and killed and reaped
// when it is no longer wanted, so that no child outlives its owner or stays a
// zombie. Not copyable: the owner is the only one who may reap it.
class ChildProcess {
public:
    ChildProcess() = default;
    // Cancels a child still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts arguments[0] (a path) with arguments, its output to outputPath
    // (created or truncated, mode 0600). A child still running is cancelled
    // first. Answers false, with the reason in problem, when it cannot start.
    bool start(const std::vector<std::string>& arguments, const std::string& outputPath,
               std::string& problem);
    // Never blocks: reaps the child if it has ended; true while it still runs.
    bool poll();
    // True from a successful start until poll() or cancel() has reaped the child.
    bool isRunning() const { return pid > 0; }
    // Kills a running child and waits for it (SIGKILL cannot be held off, so the
    // wait is short); does nothing when none runs. Its exit status is then unset.
    void cancel();
    // True when the last child ended by itself and was reaped by poll().
    bool hasEnded() const { return ended; }
    // How the last child ended: its exit status, or 128 + the signal that ended it.
    int exitStatus() const { return status; }

private:
    void reaped(int waitStatus);

    pid_t pid = 0;
    bool ended = false;
    int status = 0;
};
