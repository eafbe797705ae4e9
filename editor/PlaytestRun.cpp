/*
 * Starts the play-test program on a snapshot written to the private folder, with its output and a
 * report file kept there too. Once the program exits, those texts and its exit status are turned
 * into one outcome line for the editor.
 */
#include "editor/PlaytestRun.h"

#include <unistd.h>

#include <sstream>
#include <utility>
#include <vector>

namespace {
constexpr const char* kOutputName = "playtest.out";
// Each run's end line and where it ended, written by the play-test.
constexpr const char* kReportName = "playtest.report";
// The play-test's lines that tell how a run ended and where.
constexpr const char* kEndings[] = {"completed: ", "died: ", "replay ran out: "};
constexpr const char* kWhere = "ended at ";

bool startsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}
}  // namespace

PlaytestRun::PlaytestRun(std::string program_, const SnapshotFolder& folder_)
    : program(std::move(program_)), folder(folder_) {}

bool PlaytestRun::start(const std::string& levelText, const std::string& levelName,
                        const std::string& replayPath, std::string& problem) {
    if (!isAvailable()) {
        problem = "no kestrun_playtest beside the editor";
        return false;
    }
    if (!folder.write(levelName, levelText, problem)) {
        return false;
    }
    ::unlink(folder.pathOf(kReportName).c_str());
    // The old report was removed just before, so a run that writes no report cannot be read as
    // ending the way the previous run did.
    std::vector<std::string> arguments{program, "--report", folder.pathOf(kReportName), "--",
                                       folder.pathOf(levelName)};
    if (!replayPath.empty()) {
        // With a route the arguments become: program, --watch, route, --report, report, --, level.
        arguments.insert(arguments.begin() + 1, {"--watch", replayPath});
    }
    return child.start(arguments, folder.pathOf(kOutputName), problem);
}

std::string PlaytestRun::outcome() const {
    // The report, read last, adds where the last run ended to its end line.
    return outcomeOf(folder.read(kOutputName, kMaxOutputBytes) + "\n" +
                         folder.read(kReportName, kMaxOutputBytes),
                     child.exitStatus());
}

std::string PlaytestRun::outcomeOf(const std::string& output, int exitStatus) {
    std::istringstream lines(output);
    std::string line;
    std::string ending;
    std::string where;
    std::string last;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        last = line;
        // A newer ending line replaces the older one and drops its place, so an ended at line
        // belongs only to the latest ending: died, ended at 3, completed gives the completed line
        // alone.
        for (const char* prefix : kEndings) {
            if (startsWith(line, prefix)) {
                ending = line;
                where.clear();
            }
        }
        // An ended at line that comes before any ending line is ignored.
        if (startsWith(line, kWhere) && !ending.empty()) {
            where = line;
        }
    }
    if (!ending.empty()) {
        return where.empty() ? ending : ending + ", " + where;
    }
    if (exitStatus == 0) {
        return "play-test left before the level ended";
    }
    // A run that failed with no ending line shows its status and its last non-empty line.
    return "play-test ended with status " + std::to_string(exitStatus) +
           (last.empty() ? "" : ": " + last);
}
