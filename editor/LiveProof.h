#pragma once

#include <string>

#include "editor/ChildProcess.h"
#include "editor/ProofReport.h"
#include "editor/SnapshotFolder.h"

// The proof of the grid on screen, kept up to date in the background: a short
// pause after the last change, then the checker runs on a snapshot of the grid
// in the private folder while the editor goes on; a newer change cancels a
// check still running. The report shown is always the latest that arrived;
// until one for the grid on screen arrives it is marked stale. Without the
// checker the proof is unavailable and says so.
class LiveProof {
public:
    // The pause after the last change before a check starts.
    static constexpr long long kPauseMs = 250;
    // A check still running after this long is ended: the checker gives up by
    // itself after 60 s, so one still running has hung.
    static constexpr long long kMaxCheckMs = 90000;
    // Largest machine output read back.
    static constexpr std::size_t kMaxOutputBytes = 64u << 20;

    // checkerPath is the checker program (empty: unavailable); folder is
    // borrowed and must outlive the proof.
    LiveProof(std::string checkerPath, const SnapshotFolder& folder);

    // False when there is no checker to run, or no private folder to run it in.
    bool isAvailable() const;
    // The grid is now levelText (its rows, each followed by "\n"): a check of an
    // older grid is cancelled, and one of this grid starts kPauseMs after nowMs
    // unless another change comes first.
    void gridChanged(const std::string& levelText, long long nowMs);
    // Starts the waiting check at once instead of after the pause.
    void hurry() { dueAtMs = 0; }
    // Once a frame, never blocking: starts a check that is due and reads one
    // that has ended. True when report(), isStale() or the status changed.
    bool poll(long long nowMs);
    // Ends a running check and forgets a waiting one (the bar was hidden).
    void stop();

    // True while the report is not about the grid on screen.
    bool isStale() const { return stale; }
    // True once some check has answered.
    bool hasReport() const { return answered; }
    const ProofReport& report() const { return latest; }
    // The text the bar shows: the verdict, marked stale, or why there is none.
    std::string statusText() const;
    // The route of the current report as a replay script, when the grid on
    // screen is completable; empty otherwise.
    std::string routeReplay() const;
    // True while a check runs or waits for its pause to pass.
    bool isBusy() const { return checker.isRunning() || waiting; }

private:
    void startCheck(long long nowMs);
    void readAnswer();

    std::string program;
    const SnapshotFolder& folder;
    ChildProcess checker;
    std::string pendingText;
    bool waiting = false;
    long long dueAtMs = 0;
    long long startedAtMs = 0;
    bool stale = true;
    bool answered = false;
    std::string failure;
    ProofReport latest;
};
