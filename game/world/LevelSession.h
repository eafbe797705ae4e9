#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/KeyState.h"
#include "game/world/LevelEndListener.h"
#include "game/world/ReplayFile.h"

class AudioManager;
class LevelPlay;

// One end of a level reported to a session, with the step it came in.
struct LevelEnd {
    int score = 0;
    float seconds = 0.0f;
    LevelOutcome outcome = LevelOutcome::Died;
    int step = 0;  // 1-based number of the session's step that reported it
};

// Play this level with these keys: a LevelPlay and its KeyState, driven on fixed
// 16 ms steps by held keys and fresh presses as the keyboard would give them.
// The play-test, the checker's route replay, the test harness, the benchmarks
// and the fuzz entry all play through it; a replayed run is the same wherever
// it is played. Each step sets deltaTime to 16 ms: apart from the Game's frame
// clock, nothing else writes it. A drawn step is the Game's level update; an
// undrawn step runs the same logic and draws nothing, for runs nobody watches.
class LevelSession : public LevelEndListener {
public:
    static constexpr double kStepSeconds = 0.016;

    // Whether a step draws the level with the renderer.
    enum class Drawing { Drawn, Undrawn };
    // Where play stops: never, after the step of the first end of any kind, or
    // after the step of the first completion (deaths before it are recorded).
    enum class StopAt { Never, FirstEnd, Completion };

    // renderer (which loads every picture) and audio are borrowed; audio may be
    // null (silent). The level play starts empty.
    LevelSession(SDL_Renderer* renderer, AudioManager* audio);
    ~LevelSession() override;
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Game level index 0..2, as the Game loads it (bullets in flight carry over).
    void loadLevel(int index);
    // Any level file, the same way.
    void loadLevelFile(const std::string& path);
    // A level from rows already read (by a reader that refuses special files),
    // the same way.
    void loadLevelRows(const std::vector<std::string>& rows);
    // A fresh level play of the rows: nothing of the previous play carries over,
    // and the ends and steps counted so far are forgotten; held keys stay held.
    void restart(const std::vector<std::string>& rows);

    // A key-down or key-up event of flag's key, as the keyboard sends it.
    void keyDown(KeyFlag flag);
    void keyUp(KeyFlag flag);
    // Key-ups for every key this session holds down.
    void releaseAll();
    // The keys of a replay run's first step: key-ups of the held keys the run does
    // not hold, key-downs of those it holds newly or presses afresh.
    void applyRun(const KeyRun& run);

    // Follows runs from their first step on: see nextReplayStep.
    void follow(std::vector<KeyRun> runs);
    // Sets the keys of the followed replay's next step (at a run's first step,
    // applyRun) and answers true; false once every step has been taken.
    bool nextReplayStep();
    // Follows runs and steps through them until the replay runs out or stop says.
    // Returns the number of steps taken.
    int play(std::vector<KeyRun> runs, StopAt stop, Drawing drawing);

    // One step of the level: deltaTime = 16 ms, then the level's update (drawn)
    // or step (undrawn). Ends reported during it carry its number.
    void step(Drawing drawing);

    // Records the end; a step may report more than one.
    void showLevelEnd(int score, float seconds, LevelOutcome outcome) override;

    // The level play being stepped; replaced by restart.
    LevelPlay& level() { return *levelPlay; }
    // The keys the level reads; a play-test feeds the keyboard's events into it.
    KeyState& keys() { return keyState; }
    // Every end reported since the session began or restarted, in order.
    const std::vector<LevelEnd>& ends() const { return levelEnds; }
    // Steps taken since the session began or restarted.
    int steps() const { return stepCount; }

private:
    bool stopsAfterStep(StopAt stop) const;

    SDL_Renderer* renderer;
    AudioManager* audio;
    KeyState keyState;
    std::unique_ptr<LevelPlay> levelPlay;
    std::vector<LevelEnd> levelEnds;
    std::vector<KeyFlag> heldKeys;
    int stepCount = 0;
    // The followed replay, its run and the step within that run that comes next.
    std::vector<KeyRun> replay;
    size_t replayRun = 0;
    int replayStep = 0;
};
