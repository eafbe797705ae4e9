/*
 * Runs the checker in the background on snapshots of the grid: gridChanged() records the text and
 * a due time, and poll(), called once a frame, starts the check when it is due, watches it, ends
 * one that runs past kMaxCheckMs and reads its answer file into the latest report. startCheck()
 * and readAnswer() set the failure line, the answered flag and the stale mark that statusText()
 * and routeReplay() read. stop() and each newer change cancel a running check.
 */
#include "editor/LiveProof.h"

#include <unistd.h>

#include <utility>

namespace {
// The files of a check in the private folder.
constexpr const char* kSnapshotName = "proof.txt";
constexpr const char* kAnswerName = "proof.machine";
constexpr const char* kRouteName = "route.replay";
constexpr const char* kOutputName = "proof.out";
}  // namespace

LiveProof::LiveProof(std::string checkerPath, const SnapshotFolder& folder_)
    : program(std::move(checkerPath)), folder(folder_) {}

bool LiveProof::isAvailable() const {
    return !program.empty() && folder.isReady();
}

// Each change pushes the start back: changes at 1000 ms and 1100 ms leave one check, due at 1350
// ms.
void LiveProof::gridChanged(const std::string& levelText, long long nowMs) {
    checker.cancel();
    pendingText = levelText;
    waiting = true;
    dueAtMs = nowMs + kPauseMs;
    stale = true;
}

bool LiveProof::poll(long long nowMs) {
    if (!isAvailable()) {
        return false;
    }
    if (checker.isRunning()) {
        // A check that times out keeps the last report and its stale mark; only the failure line
        // changes.
        if (checker.poll() && nowMs - startedAtMs >= kMaxCheckMs) {
            checker.cancel();
            failure =
                "the checker did not answer within " + std::to_string(kMaxCheckMs / 1000) + " s";
            return true;
        }
        if (checker.isRunning()) {
            return false;
        }
        readAnswer();
        return true;
    }
    if (waiting && nowMs >= dueAtMs) {
        startCheck(nowMs);
        return true;
    }
    return false;
}

void LiveProof::stop() {
    checker.cancel();
    waiting = false;
    stale = true;
}

void LiveProof::startCheck(long long nowMs) {
    waiting = false;
    startedAtMs = nowMs;
    std::string problem;
    ::unlink(folder.pathOf(kAnswerName).c_str());
    ::unlink(folder.pathOf(kRouteName).c_str());
    // The answer and route of an earlier check were removed just before, so a checker that writes
    // nothing cannot be read as answering this grid.
    if (!folder.write(kSnapshotName, pendingText, problem) ||
        !checker.start({program, "--machine", folder.pathOf(kAnswerName), "--replay",
                        folder.pathOf(kRouteName), "--", folder.pathOf(kSnapshotName)},
                       folder.pathOf(kOutputName), problem)) {
        failure = "the checker could not start: " + problem;
        answered = false;
        return;
    }
    failure.clear();
}

void LiveProof::readAnswer() {
    ProofReport parsed;
    if (ProofReport::parse(folder.read(kAnswerName, kMaxOutputBytes), parsed)) {
        latest = std::move(parsed);
        answered = true;
        stale = false;
        failure.clear();
        return;
    }
    // A crash, a kill from outside or garbage: the last good answer stays,
    // marked stale, and the bar says what happened.
    failure =
        "the checker gave no answer (exit status " + std::to_string(checker.exitStatus()) + ")";
}

std::string LiveProof::statusText() const {
    if (!isAvailable()) {
        return "proof unavailable: no kestrun_levelcheck beside the editor";
    }
    if (!failure.empty()) {
        return failure;
    }
    if (!answered) {
        return "proving...";
    }
    return stale ? latest.summary() + " (stale)" : latest.summary();
}

std::string LiveProof::routeReplay() const {
    // Only a fresh report on a completable grid offers its route, and only while the route file
    // can be read.
    if (stale || !answered || latest.verdict != ProofReport::Verdict::Completable) {
        return "";
    }
    const std::string path = folder.pathOf(kRouteName);
    return ::access(path.c_str(), R_OK) == 0 ? path : "";
}
