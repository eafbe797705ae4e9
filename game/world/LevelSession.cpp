/*
 * Drives a LevelPlay one fixed step at a time from key events or replayed key runs, and records
 * every level end the play reports back. The session owns the LevelPlay and hands it this
 * session's KeyState and the session itself as the end listener, so the play reads the keys set
 * here and calls showLevelEnd. keyDown and keyUp send events to the KeyState and keep heldKeys up
 * to date. follow and nextReplayStep walk the runs and apply each run's keys at its first step.
 * play alternates them with step until the replay ends or the stop condition holds.
 */
#include "game/world/LevelSession.h"

#include <algorithm>
#include <utility>

#include "game/shell/FrameTime.h"
#include "game/shell/KeyTable.h"
#include "game/world/LevelPlay.h"

namespace {
bool contains(const std::vector<KeyFlag>& keys, KeyFlag flag) {
    return std::find(keys.begin(), keys.end(), flag) != keys.end();
}
}  // namespace

LevelSession::LevelSession(SDL_Renderer* renderer_, AudioManager* audio_)
    : renderer(renderer_),
      audio(audio_),
      levelPlay(std::make_unique<LevelPlay>(renderer_, keyState, nullptr, audio_, *this)) {}

LevelSession::~LevelSession() = default;

void LevelSession::loadLevel(int index) {
    levelPlay->loadLevel(index);
}

void LevelSession::loadLevelFile(const std::string& path) {
    levelPlay->loadLevelFile(path);
}

void LevelSession::loadLevelRows(const std::vector<std::string>& rows) {
    levelPlay->loadLevelRows(rows);
}

void LevelSession::restart(const std::vector<std::string>& rows) {
    // The old play is destroyed before the new one is built, so the two never exist at once;
    // keyState is kept, so keys still held stay pressed for the new play.
    levelPlay.reset();
    levelPlay = std::make_unique<LevelPlay>(renderer, keyState, nullptr, audio, *this);
    levelPlay->loadLevelRows(rows);
    levelEnds.clear();
    stepCount = 0;
}

void LevelSession::keyDown(KeyFlag flag) {
    keyState.handleKeyEvent(KeyTable::eventOf(flag, true));
    // heldKeys holds each key once: a repeated keyDown still sends its event but adds no second
    // entry, so releaseAll sends one key-up per key.
    if (!contains(heldKeys, flag)) {
        heldKeys.push_back(flag);
    }
}

void LevelSession::keyUp(KeyFlag flag) {
    keyState.handleKeyEvent(KeyTable::eventOf(flag, false));
    heldKeys.erase(std::remove(heldKeys.begin(), heldKeys.end(), flag), heldKeys.end());
}

void LevelSession::releaseAll() {
    // A copy, since each keyUp erases its key from heldKeys while the loop runs.
    const std::vector<KeyFlag> held = heldKeys;
    for (KeyFlag flag : held) {
        keyUp(flag);
    }
}

void LevelSession::applyRun(const KeyRun& run) {
    // Key-ups come before key-downs. For example, with Left and Z held and a run holding Right and
    // +Z, Left gets a key-up, Right gets a key-down as a new key, and Z gets a second key-down
    // with no key-up between.
    const std::vector<KeyFlag> before = heldKeys;
    for (KeyFlag flag : before) {
        if (!contains(run.held, flag)) {
            keyUp(flag);
        }
    }
    for (KeyFlag flag : run.held) {
        if (!contains(before, flag) || contains(run.fresh, flag)) {
            keyDown(flag);
        }
    }
}

void LevelSession::follow(std::vector<KeyRun> runs) {
    replay = std::move(runs);
    replayRun = 0;
    replayStep = 0;
}

bool LevelSession::nextReplayStep() {
    while (replayRun < replay.size()) {
        const KeyRun& run = replay[replayRun];
        // A run's keys are applied once, before its first step; a run of 0 steps still applies its
        // keys, then passes straight to the next run without a step.
        if (replayStep == 0) {
            applyRun(run);
        }
        // replayStep counts the steps of this run already given out: a run of 3 answers true at 0,
        // 1 and 2, and the fourth call moves on to the next run.
        if (replayStep < run.steps) {
            ++replayStep;
            return true;
        }
        ++replayRun;
        replayStep = 0;
    }
    return false;
}

int LevelSession::play(std::vector<KeyRun> runs, StopAt stop, Drawing drawing) {
    follow(std::move(runs));
    int taken = 0;
    while (nextReplayStep()) {
        step(drawing);
        ++taken;
        // Checked after the step, so the step that reports the stopping end is counted in taken.
        if (stopsAfterStep(stop)) {
            break;
        }
    }
    return taken;
}

bool LevelSession::stopsAfterStep(StopAt stop) const {
    switch (stop) {
        case StopAt::FirstEnd:
            return !levelEnds.empty();
        case StopAt::Completion:
            return std::any_of(levelEnds.begin(), levelEnds.end(), [](const LevelEnd& end) {
                return end.outcome == LevelOutcome::Completed;
            });
        case StopAt::Never:
            break;
    }
    return false;
}

void LevelSession::step(Drawing drawing) {
    deltaTime = kStepSeconds;
    ++stepCount;  // ends reported during this step carry its number
    if (drawing == Drawing::Drawn) {
        levelPlay->update();
    } else {
        levelPlay->step();
    }
}

void LevelSession::showLevelEnd(int score, float seconds, LevelOutcome outcome) {
    // stepCount is the number of the step running now; an end reported outside step carries the
    // last step's number, or 0 before the first step.
    levelEnds.push_back(LevelEnd{score, seconds, outcome, stepCount});
}
