/*
 * Coordinates the live proof, the play-test runner and the messages shown and printed about them.
 * gridChanged is the entry for new grid text: it skips identical text, clears the last message and
 * either asks LiveProof for a new check or stops it. F6 either starts a watch at once from a
 * current, settled proof, or sets watchWanted and lets frame() start it when a poll brings a
 * settled answer. announce drops a line equal to the last printed one, so per-frame calls print
 * each verdict once.
 */
#include "editor/DesignerTools.h"

#include <cstdio>

#include "editor/ToolFinder.h"

namespace {
constexpr const char* kNoPlaytest = "play-test unavailable: no kestrun_playtest beside the editor";
}  // namespace

DesignerTools::DesignerTools() : DesignerTools(ToolFinder::ownFolder()) {}

// folder is declared before liveProof and run, so it is built first and can be handed to both.
DesignerTools::DesignerTools(const std::string& toolFolder)
    : liveProof(ToolFinder::find(toolFolder, ToolFinder::kChecker), folder),
      run(ToolFinder::find(toolFolder, ToolFinder::kPlaytest), folder) {}

void DesignerTools::setLive(bool on, const std::string& levelText, long long nowMs) {
    live = on;
    if (!on) {
        liveProof.stop();
        return;
    }
    // A play-test's outcome stays in view when the bar is shown after it.
    const std::string kept = message;
    // Clearing lastText makes gridChanged treat the same text as new and start a proof even when
    // the grid did not change while hidden.
    lastText.clear();
    gridChanged(levelText, nowMs);
    message = kept;
    if (!liveProof.isAvailable()) {
        announce(liveProof.statusText());
    }
}

void DesignerTools::gridChanged(const std::string& levelText, long long nowMs) {
    if (levelText == lastText) {
        return;
    }
    lastText = levelText;
    message.clear();
    // A pending watch keeps proving even with the bar hidden; text over 4 MiB is never sent.
    if ((live || watchWanted) && levelText.size() <= kMaxProvedBytes) {
        liveProof.gridChanged(levelText, nowMs);
    } else {
        // The last answer no longer fits the grid.
        liveProof.stop();
    }
    // A watch asked for an older grid waits for the new one's proof.
    watchText = levelText;
}

void DesignerTools::play(const std::string& levelText, const std::string& levelName) {
    std::string problem;
    if (!run.isAvailable()) {
        message = kNoPlaytest;
    } else if (!run.start(levelText, levelName, "", problem)) {
        message = "the play-test could not start: " + problem;
    } else {
        message = "play-test running: Escape in its window comes back here";
    }
}

void DesignerTools::watch(const std::string& levelText, const std::string& levelName,
                          long long nowMs) {
    watchName = levelName;
    watchText = levelText;
    if (!run.isAvailable()) {
        message = kNoPlaytest;
        return;
    }
    if (!liveProof.isAvailable()) {
        message = liveProof.statusText();
        return;
    }
    // The proof on hand is reused only when it is for this exact text, current and finished.
    if (lastText == levelText && !liveProof.isStale() && !liveProof.isBusy()) {
        startWatch();
        return;
    }
    watchWanted = true;
    lastText.clear();
    gridChanged(levelText, nowMs);
    liveProof.hurry();
    message = "finding the route to watch...";
}

void DesignerTools::startWatch() {
    watchWanted = false;
    const std::string route = liveProof.routeReplay();
    if (route.empty()) {
        message = "no route to watch: " + liveProof.statusText();
        return;
    }
    std::string problem;
    if (!run.start(watchText, watchName, route, problem)) {
        message = "the play-test could not start: " + problem;
        return;
    }
    message = "watching the checker's route: Escape in its window comes back here";
}

void DesignerTools::frame(long long nowMs) {
    if (run.isRunning() && !run.poll()) {
        message = run.outcome();
        announce(message);
    }
    const bool changed = liveProof.poll(nowMs);
    if (changed && live && !liveProof.isBusy()) {
        announce("proof: " + liveProof.statusText());
    }
    if (watchWanted && changed && !liveProof.isBusy()) {
        startWatch();
    }
    // With the bar hidden and no watch pending, a proof still running is no longer wanted.
    if (!live && !watchWanted && liveProof.isBusy()) {
        liveProof.stop();
    }
}

void DesignerTools::stopPlaying() {
    if (run.isRunning()) {
        run.cancel();
        message = "play-test ended from the editor";
        announce(message);
    }
}

void DesignerTools::cancel() {
    run.cancel();
    liveProof.stop();
}

std::string DesignerTools::statusLine() const {
    if (!live) {
        return message;
    }
    const std::string proof =
        liveProof.isAvailable() ? "proof: " + liveProof.statusText() : liveProof.statusText();
    // The tools' message, when there is one, comes first and the proof follows.
    return message.empty() ? proof : message + "     " + proof;
}

void DesignerTools::announce(const std::string& line) {
    if (line == printed) {
        return;
    }
    printed = line;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
