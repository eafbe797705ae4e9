#pragma once

#include <string>

#include "editor/LiveProof.h"
#include "editor/PlaytestRun.h"
#include "editor/SnapshotFolder.h"

// The editor's use of the designer's tools, found beside its own program: the
// live proof while the bar is shown, F5 to play the grid as it is now in the
// play-test's window and F6 to watch the checker's route there. Both run on a
// snapshot in a private folder; the level file is never written. While a
// play-test window is open the editor waits for it (isPlaying()), drawing its
// picture but taking no input; afterwards its bar tells how the run ended. Each
// new verdict of the live proof and each play-test's outcome is also printed,
// one line each, for a designer who keeps the terminal in view.
class DesignerTools {
public:
    // Grids larger than this (as text) are not proved live: the checker reads
    // no level file larger than 4 MiB.
    static constexpr std::size_t kMaxProvedBytes = std::size_t{4} << 20;

    // Finds the checker and the play-test beside the running program.
    DesignerTools();
    // Finds them in toolFolder instead (empty: nowhere).
    explicit DesignerTools(const std::string& toolFolder);
    DesignerTools(const DesignerTools&) = delete;
    DesignerTools& operator=(const DesignerTools&) = delete;

    // Starts (the bar was shown) or stops (hidden) the live proof of levelText.
    void setLive(bool on, const std::string& levelText, long long nowMs);
    bool isLive() const { return live; }
    // The grid on screen is now levelText; checked again after a pause when live.
    void gridChanged(const std::string& levelText, long long nowMs);
    // F5: plays levelText, named levelName in the play-test's title.
    void play(const std::string& levelText, const std::string& levelName);
    // F6: watches the checker's route through levelText; when the proof of this
    // grid has not arrived yet, it is asked for at once and watched when it comes.
    void watch(const std::string& levelText, const std::string& levelName, long long nowMs);
    // Once a frame, never blocking: the proof's and the play-test's progress.
    void frame(long long nowMs);
    // Ends a play-test still open (the editor is going away).
    void cancel();
    // Ends the play-test window from the editor (Escape there), and says so.
    void stopPlaying();

    // True while a play-test window is open: the editor takes no input then.
    bool isPlaying() const { return run.isRunning(); }
    // The bar's line about the tools: a play-test's outcome (until the grid
    // changes), then the proof's verdict or why there is none.
    std::string statusLine() const;
    // The proof of the grid on screen (or the latest, while stale).
    const LiveProof& proof() const { return liveProof; }

private:
    void startWatch();
    // Prints line unless it was the last printed.
    void announce(const std::string& line);

    SnapshotFolder folder;
    LiveProof liveProof;
    PlaytestRun run;
    bool live = false;
    // A route watch asked for before the proof of the grid arrived, and its grid.
    bool watchWanted = false;
    std::string watchText;
    std::string watchName;
    // What the last play-test or watch came to, until the grid changes.
    std::string message;
    std::string lastText;
    std::string printed;
};
