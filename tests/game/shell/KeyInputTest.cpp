/*
 * Checks that the event pump turns SDL key events into KeyState flags and a one-shot fullscreen
 * request. Each test pushes events onto the real SDL queue, drains them with a single pollEvents
 * call, and then reads the result through isDown, consumePress or consumeFullscreenRequest. The
 * pump is bound to the fixture's own KeyState, so what it writes is what the test reads.
 */
#include <gtest/gtest.h>

#include "game/shell/EventPump.h"
#include "game/shell/KeyState.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/KeyEvents.h"

using testsupport::pushKey;

namespace {

class KeyInputTest : public ::testing::Test {
protected:
    testsupport::HeadlessWindow window;  // SDL video is needed for the event queue
    KeyState keys;
    // Members are built in declaration order, so the window and keys already exist when the pump
    // is constructed with a reference to keys.
    EventPump pump{keys};
};

TEST_F(KeyInputTest, EveryGameKeyIsHeldFromDownToUp) {
    // Entry i is paired with flag i, so these keycodes must follow the order of the KeyFlag values
    // and cover at least kFlagCount of them.
    const SDL_Keycode codes[] = {SDLK_ESCAPE, SDLK_x,  SDLK_z,    SDLK_LEFT,
                                 SDLK_RIGHT,  SDLK_UP, SDLK_DOWN, SDLK_RETURN};
    for (int i = 0; i < KeyState::kFlagCount; ++i) {
        auto flag = static_cast<KeyFlag>(i);
        pushKey(codes[i], true);
        pump.pollEvents();
        EXPECT_TRUE(keys.isDown(flag)) << i;
        // Reading the flag a second time shows that isDown has no side effect on the held state.
        EXPECT_TRUE(keys.isDown(flag)) << "isDown must not clear " << i;
        pushKey(codes[i], false);
        pump.pollEvents();
        EXPECT_FALSE(keys.isDown(flag)) << i;
    }
}

TEST_F(KeyInputTest, QuitMouseAndOtherKeysChangeNothing) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // These keys are not in the game's key table above; keypad Enter in particular must not count
    // as SDLK_RETURN.
    pushKey(SDLK_KP_ENTER, true);
    pushKey(SDLK_a, true);
    pushKey(SDLK_RCTRL, true);
    pump.pollEvents();
    for (int i = 0; i < KeyState::kFlagCount; ++i) {
        EXPECT_FALSE(keys.isDown(static_cast<KeyFlag>(i))) << i;
    }
    // The quit event was drained and dropped, not left in the queue.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0);
}

TEST_F(KeyInputTest, HeldF11AsksForFullscreenOnceDespiteItsRepeats) {
    constexpr int kRepeats = 3;
    pushKey(SDLK_F11, true);
    pump.pollEvents();
    EXPECT_TRUE(pump.consumeFullscreenRequest());
    for (int i = 0; i < kRepeats; ++i) {
        // Built by hand so that key.repeat can be set, which marks the event as an auto-repeat of
        // the key already held.
        SDL_Event repeat{};
        repeat.type = SDL_KEYDOWN;
        repeat.key.state = SDL_PRESSED;
        repeat.key.repeat = 1;
        repeat.key.keysym.sym = SDLK_F11;
        repeat.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&repeat);
        pump.pollEvents();
        EXPECT_FALSE(pump.consumeFullscreenRequest()) << i;
    }
}

// -1 and 8 lie outside the flag range; both queries must answer false.
TEST_F(KeyInputTest, OutOfRangeFlagsAnswerFalse) {
    EXPECT_FALSE(keys.isDown(static_cast<KeyFlag>(-1)));
    EXPECT_FALSE(keys.consumePress(static_cast<KeyFlag>(8)));
}

}  // namespace
