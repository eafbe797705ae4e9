/*
 * Runs a child process through posix_spawn and tracks it with waitpid: start() builds the argument
 * array and file actions, poll() reaps without blocking, and cancel() kills and reaps at once. pid
 * is positive only while an unreaped child exists; reaped() and cancel() zero it, while ended and
 * status record how the last child finished. Exit statuses follow the shell's rule, so a child
 * ended by signal 9 reports 137.
 */
#include "editor/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {
// Exit status of a program ended by a signal, as shells report it.
constexpr int kSignalStatusBase = 128;
// Mode of the output file: the designer's alone.
constexpr mode_t kOutputMode = 0600;

// pid_t waitpid that retries when a signal interrupts it.
pid_t waitFor(pid_t pid, int& waitStatus, int options) {
    pid_t got = 0;
    // EINTR only means a signal arrived during the wait; retrying keeps poll and cancel from
    // mistaking it for a lost child.
    do {
        got = ::waitpid(pid, &waitStatus, options);
    } while (got < 0 && errno == EINTR);
    return got;
}
}  // namespace

ChildProcess::~ChildProcess() {
    cancel();
}

bool ChildProcess::start(const std::vector<std::string>& arguments, const std::string& outputPath,
                         std::string& problem) {
    // Cancelling first means a second start never leaves the earlier child unreaped.
    cancel();
    ended = false;
    status = 0;
    if (arguments.empty()) {
        problem = "no program to run";
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // posix_spawn takes non-const char pointers; they stay valid because arguments outlives
        // the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, kOutputMode);
    // Order matters: stdout is opened onto the file before stderr is duplicated from it, so both
    // go to the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Process group 0 makes the child lead a new group of its own, so signals sent to the editor's
    // group miss it.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        problem = std::strerror(failure);
        return false;
    }
    pid = child;
    return true;
}

bool ChildProcess::poll() {
    if (pid <= 0) {
        return false;
    }
    int waitStatus = 0;
    const pid_t got = waitFor(pid, waitStatus, WNOHANG);
    if (got == 0) {
        return true;
    }
    if (got < 0) {
        // Someone else reaped it: it has ended, how is unknown.
        status = kSignalStatusBase;
        pid = 0;
        ended = true;
        return false;
    }
    reaped(waitStatus);
    return false;
}

void ChildProcess::cancel() {
    if (pid <= 0) {
        return;
    }
    ::kill(pid, SIGKILL);
    int waitStatus = 0;
    waitFor(pid, waitStatus, 0);
    pid = 0;
    // A killed child does not count as having ended by itself, so hasEnded stays false.
    ended = false;
}

void ChildProcess::reaped(int waitStatus) {
    pid = 0;
    ended = true;
    if (WIFEXITED(waitStatus)) {
        status = WEXITSTATUS(waitStatus);
    } else if (WIFSIGNALED(waitStatus)) {
        status = kSignalStatusBase + WTERMSIG(waitStatus);
    } else {
        status = kSignalStatusBase;
    }
}
