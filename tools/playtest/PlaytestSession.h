#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/FramePacer.h"
#include "common/ProgramWindow.h"
#include "game/shell/KeyState.h"
#include "game/world/LevelEndHost.h"
#include "game/world/LevelSession.h"
#include "game/world/ReplayFile.h"
#include "tools/playtest/FallOutWatch.h"
#include "tools/playtest/RunRecorder.h"

class AudioManager;
class LevelEndScreen;

// What a play-test session is asked to do.
struct PlaytestSetup {
    std::string levelPath;
    std::string recordPath;      // write each finished run here; empty: no recording
    std::vector<KeyRun> replay;  // watch these runs; empty: play from the keyboard
    std::string reportPath;      // write each run's end and where it ended; empty: none
};

// One play-test of a level file in its own window: a level session drawn with
// the HUD, sounds and end screen on the game's 16 ms frame schedule, every step
// advancing exactly 16 ms of game time so that runs are reproducible. It never
// files a best time. Return on the end screen plays the level again (not when
// watching), as the screen says; Escape quits. A run whose player has fallen
// out of the level (the map has no floor below its rows) ends by itself as a
// death, "fell out of the level", instead of falling for ever.
class PlaytestSession : public LevelEndHost {
public:
    // Exit statuses of run(); not the values of a LevelOutcome.
    static constexpr int kExitCompleted = 0;
    static constexpr int kExitDied = 1;
    static constexpr int kExitUnusable = 2;
    static constexpr int kExitReplayRanOut = 3;
    // Level files larger than this are not played (no level comes near it).
    static constexpr std::size_t kMaxLevelBytes = std::size_t{4} << 20;

    // SDL (video, audio) and the font library must be initialised. Opens the
    // window; on failure prints one line and ok() answers false.
    explicit PlaytestSession(PlaytestSetup setup);
    ~PlaytestSession() override;
    PlaytestSession(const PlaytestSession&) = delete;
    PlaytestSession& operator=(const PlaytestSession&) = delete;

    bool ok() const { return renderer != nullptr; }
    // Plays until Escape, the window's close button or a stop request (or the end
    // of a watched replay); returns the exit status: 0 when played from the
    // keyboard, the watched run's outcome, or 128 + the signal after a request.
    int run();

    // One frame of run(): wait for its due time, poll the keyboard, one step of
    // the active screen. Tests drive a session frame by frame with it.
    void frame();
    bool isFinished() const { return finished; }

    void saveBestTime(int32_t seconds) override;
    void setState(GameState newState) override;

private:
    void startRun();
    void pollKeyboard();
    void playStep();
    void finishRun(const LevelEnd& end, const char* reason = nullptr);
    // The cell, counted from 1 and kept inside the level, of the player's centre.
    std::string whereEnded();
    void writeRecording(const char* ending);
    void present();

    PlaytestSetup setup;
    ProgramWindow window;
    // The window's renderer, borrowed; null when the window could not open.
    SDL_Renderer* renderer = nullptr;
    RunRecorder recorder;
    std::unique_ptr<AudioManager> audio;
    // The level and its keys; a fresh level play each run.
    std::unique_ptr<LevelSession> session;
    std::unique_ptr<LevelEndScreen> endScreen;
    // The game's 16 ms schedule, slept through rather than spun.
    FramePacer pacer;
    bool playing = true;
    bool finished = false;
    bool restartWanted = false;
    // Why the play-test is to end before the next frame (Escape, the close
    // button, a stop request), or nullptr.
    const char* leaveReason = nullptr;
    bool recordingWritten = false;
    int status = kExitCompleted;
    int endScreenFramesLeft = 0;
    // Below the level's last row for too long: fallen out.
    FallOutWatch fall{0};
    // Where the player's box was at the step it left the level through its bottom.
    SDL_Point leftLevelAt{0, 0};
    bool fellOut = false;
    int levelRows = 0;
    int levelColumns = 0;
    // The level's rows as the last run read them.
    std::vector<std::string> lastRows;
};
