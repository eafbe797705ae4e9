/*
 * Brings up the font and audio libraries around one LevelSession on the headless window, and
 * drives that session one drawn step at a time.
 */
#include "tests/game/support/LevelHarness.h"

#include <SDL_ttf.h>

#include "game/media/AudioManager.h"

namespace testsupport {

LevelHarness::LevelHarness() {
    // TTF is initialised before the session is created, and the session is built on the window's
    // renderer and the harness's audio manager.
    TTF_Init();
    audioManager = std::make_unique<AudioManager>();
    levelSession = std::make_unique<LevelSession>(headless.renderer(), audioManager.get());
}

// Teardown runs in reverse order: the session, which holds the audio manager's pointer, goes
// first, and TTF_Quit comes last.
LevelHarness::~LevelHarness() {
    levelSession.reset();
    audioManager.reset();
    TTF_Quit();
}

void LevelHarness::step() {
    headless.clear(255, 255, 255);
    levelSession->step(LevelSession::Drawing::Drawn);
}

// nextReplayStep advances the followed script and answers false when it is exhausted; ran counts
// only the steps actually drawn, so the count stops at the first end when stopAtEnd is set.
int LevelHarness::run(const std::vector<ReplayRun>& runs, bool stopAtEnd) {
    int ran = 0;
    levelSession->follow(runs);
    while (levelSession->nextReplayStep()) {
        step();
        ++ran;
        if (stopAtEnd && !ends().empty()) {
            break;
        }
    }
    return ran;
}

}  // namespace testsupport
