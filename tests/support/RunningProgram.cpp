#include "tests/support/RunningProgram.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace testsupport {
namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The status a child reports when exec itself fails.
constexpr int kExecFailed = 127;
}  // namespace

RunningProgram::RunningProgram(const std::string& command, const std::string& outputPath) {
    const std::string line = "exec " + command + " > '" + outputPath + "' 2>&1";
    pid = fork();
    if (pid == 0) {
        // As from a terminal: a test run started in the background (or under nohup)
        // must not hand its ignored requests on, which the program would keep ignoring.
        for (int request : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(request, SIG_DFL);
        }
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(kExecFailed);
    }
}

RunningProgram::~RunningProgram() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void RunningProgram::signal(int number) {
    if (pid > 0) {
        ::kill(pid, number);
    }
}

int RunningProgram::waitFor(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    while (pid > 0) {
        int status = 0;
        struct rusage usage {};
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            pid = -1;
            peak = usage.ru_maxrss;
            return WIFEXITED(status) ? WEXITSTATUS(status) : kKilled;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return kStillRunning;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return kStillRunning;
}

}  // namespace testsupport
