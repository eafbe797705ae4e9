#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/KeyState.h"
#include "game/world/LevelPlay.h"
#include "game/world/LevelSession.h"
#include "tests/game/support/ReplayScript.h"
#include "tests/support/HeadlessWindow.h"

class AudioManager;

namespace testsupport {

// A level session on a headless window (software renderer, dummy audio), stepped
// as the game draws it: the picture of the latest step can be read back. The same
// script always gives the same result.
class LevelHarness {
public:
    // Window, audio and an empty level play; the working directory must hold assets/.
    LevelHarness();
    ~LevelHarness();

    void loadLevel(int index) { levelSession->loadLevel(index); }
    void loadLevelFile(const std::string& path) { levelSession->loadLevelFile(path); }
    // Key events as the event pump would deliver them.
    void keyDown(KeyFlag flag) { levelSession->keyDown(flag); }
    void keyUp(KeyFlag flag) { levelSession->keyUp(flag); }
    void releaseAll() { levelSession->releaseAll(); }
    // Clears the picture to white and runs one drawn level step.
    void step();
    // Runs drawn steps with the keys of each run; stops early after the first level
    // end when stopAtEnd is set. Returns the number of steps run.
    int run(const std::vector<ReplayRun>& runs, bool stopAtEnd = true);

    LevelSession& session() { return *levelSession; }
    LevelPlay& level() { return levelSession->level(); }
    KeyState& keys() { return levelSession->keys(); }
    AudioManager& audio() { return *audioManager; }
    HeadlessWindow& window() { return headless; }
    const std::vector<LevelEnd>& ends() const { return levelSession->ends(); }
    int steps() const { return levelSession->steps(); }

private:
    HeadlessWindow headless;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<LevelSession> levelSession;
};

}  // namespace testsupport
