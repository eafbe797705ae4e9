#pragma once

#include <string>

#include "editor/ChildProcess.h"
#include "editor/SnapshotFolder.h"

// One play-test of the grid as it is now, in the play-test's own window: a
// snapshot of the grid in the private folder (the level file is not written),
// played from the keyboard or, with a route, watched. The editor waits for it
// without blocking and, when it ends, shows how the run ended.
class PlaytestRun {
public:
    // Largest output of the play-test read back.
    static constexpr std::size_t kMaxOutputBytes = 1u << 20;

    // program is the play-test (empty: unavailable); folder is borrowed.
    PlaytestRun(std::string program, const SnapshotFolder& folder);

    bool isAvailable() const { return !program.empty() && folder.isReady(); }
    // Starts the play-test on levelText, saved as levelName in the private
    // folder (the window's title names it); watches replayPath when given.
    // Answers false with the reason in problem.
    bool start(const std::string& levelText, const std::string& levelName,
               const std::string& replayPath, std::string& problem);
    // Never blocks; true while the play-test runs.
    bool poll() { return child.poll(); }
    bool isRunning() const { return child.isRunning(); }
    // Ends the play-test (the editor is going away).
    void cancel() { child.cancel(); }
    // After the end: the last run's outcome line ("completed: ..." or
    // "died: ...") and where it ended, or what else happened.
    std::string outcome() const;
    // The same from the play-test's output text and exit status.
    static std::string outcomeOf(const std::string& output, int exitStatus);

private:
    std::string program;
    const SnapshotFolder& folder;
    ChildProcess child;
};
