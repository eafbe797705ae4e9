/*
 * Feeds controllers made with SDL's virtual joystick driver into the event pump and the full game,
 * and checks which game keys they hold in KeyState. ControllerPumpTest polls the pump directly. It
 * covers buttons and d-pad mapped onto keyboard flags, presses latched once, several pads
 * combined, and a left stick that drives arrows only beyond a dead zone. ControllerGameTest runs
 * whole frames, so its pad works the menus, and one plugged in mid-level fires, jumps and walks.
 * Once unplugged, that pad stops holding the direction it pushed.
 */
#include <gtest/gtest.h>

#include "game/characters/Player.h"
#include "game/shell/ControllerInput.h"
#include "game/shell/EventPump.h"
#include "game/shell/Game.h"
#include "game/shell/KeyState.h"
#include "game/world/LevelPlay.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/HeadlessWindow.h"

namespace {

// A controller plugged in through SDL's virtual joystick driver, with every button
// and axis of SDL's standard controller layout. Unplugged on destruction.
class VirtualController {
public:
    VirtualController() {
        // SDL drops controller input while no window has the keyboard focus, and a
        // window of the dummy video driver never gets it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Zero-initialised, so every optional field and callback stays empty. With the controller
        // type and the full button and axis counts, a button or axis enum value can index the
        // device directly.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Gives −1 when attaching fails; opening that index then gives null, and plugged reports
        // false.
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        joystick = SDL_JoystickOpen(deviceIndex);
    }
    ~VirtualController() { unplug(); }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool plugged() const { return joystick != nullptr; }
    // The button's enum value is used as the virtual button index.
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick, which, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void axis(SDL_GameControllerAxis which, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, which, value);
    }
    // A second call does nothing, since joystick is set to null, so an explicit unplug followed by
    // the destructor detaches only once.
    void unplug() {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
            SDL_JoystickDetachVirtual(deviceIndex);
            joystick = nullptr;
        }
    }

private:
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

class ControllerPumpTest : public ::testing::Test {
protected:
    testsupport::HeadlessWindow window;
    KeyState keys;
    // Declared after keys, so keys is already built when the pump takes it.
    EventPump pump{keys};
};

TEST_F(ControllerPumpTest, ButtonsAndDpadHoldTheirGameKeys) {
    VirtualController pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    // The first poll takes in the pad's arrival before any button changes.
    pump.pollEvents();
    const struct {
        SDL_GameControllerButton button;
        KeyFlag flag;
    } mapping[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyZ},
        {SDL_CONTROLLER_BUTTON_X, KeyX},
        {SDL_CONTROLLER_BUTTON_B, KeyX},
        {SDL_CONTROLLER_BUTTON_START, KeyReturn},
        {SDL_CONTROLLER_BUTTON_BACK, KeyEscape},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyDown},
    };
    // For each button: a press sets the held flag and a second poll keeps it. The press latch then
    // gives true once and false after. A release clears the held flag.
    for (const auto& m : mapping) {
        pad.button(m.button, true);
        pump.pollEvents();
        EXPECT_TRUE(keys.isDown(m.flag)) << m.button;
        pump.pollEvents();  // held: no new press, the flag stays
        EXPECT_TRUE(keys.consumePress(m.flag)) << m.button;
        EXPECT_FALSE(keys.consumePress(m.flag)) << m.button;
        pad.button(m.button, false);
        pump.pollEvents();
        EXPECT_FALSE(keys.isDown(m.flag)) << m.button;
    }
    // Y is left pressed, and the check runs over every flag index below kFlagCount.
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);  // drives nothing
    pump.pollEvents();
    for (int i = 0; i < KeyState::kFlagCount; ++i) {
        EXPECT_FALSE(keys.isDown(static_cast<KeyFlag>(i))) << i;
    }
}

TEST_F(ControllerPumpTest, AStickAtRestHoldsNoArrow) {
    VirtualController pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pump.pollEvents();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pump.pollEvents();
    for (int i = 0; i < KeyState::kFlagCount; ++i) {
        // The virtual axes start at 0, inside the dead zone, so only A's Z flag is held.
        EXPECT_EQ(keys.isDown(static_cast<KeyFlag>(i)), i == KeyZ) << i;
    }
}

TEST_F(ControllerPumpTest, TwoControllersHoldTheirKeysTogether) {
    VirtualController first;
    VirtualController second;
    ASSERT_TRUE(first.plugged() && second.plugged()) << SDL_GetError();
    pump.pollEvents();
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pump.pollEvents();
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    // Each pad's key stays held while the other pad's press arrives.
    pump.pollEvents();
    EXPECT_TRUE(keys.isDown(KeyRight));
    EXPECT_TRUE(keys.isDown(KeyZ));
}

TEST_F(ControllerPumpTest, AButtonTappedWithinOnePollIsOnePress) {
    VirtualController pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pump.pollEvents();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickUpdate();  // queues the press before the release
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    SDL_JoystickUpdate();
    pump.pollEvents();
    // The release also came before the poll, so Z is not held, but the latched press survives for
    // one consume.
    EXPECT_FALSE(keys.isDown(KeyZ));
    EXPECT_TRUE(keys.consumePress(KeyZ));
    EXPECT_FALSE(keys.consumePress(KeyZ));
}

TEST_F(ControllerPumpTest, LeftStickHasADeadZone) {
    VirtualController pad;
    pump.pollEvents();
    // A value equal to the dead zone, on either sign, still counts as rest: the threshold is
    // exclusive.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, ControllerInput::kStickDeadZone);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -ControllerInput::kStickDeadZone);
    pump.pollEvents();
    EXPECT_FALSE(keys.isDown(KeyRight));
    EXPECT_FALSE(keys.isDown(KeyUp));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, ControllerInput::kStickDeadZone + 1);
    // One unit past it on each axis gives Right on X and Up on Y, since negative Y points up.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -ControllerInput::kStickDeadZone - 1);
    pump.pollEvents();
    EXPECT_TRUE(keys.isDown(KeyRight));
    EXPECT_TRUE(keys.isDown(KeyUp));
    // Swinging to −20000 must release Right as it sets Left, not leave both held.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);  // straight across to the left
    pump.pollEvents();
    EXPECT_TRUE(keys.isDown(KeyLeft));
    EXPECT_FALSE(keys.isDown(KeyRight));
}

class ControllerGameTest : public testsupport::GameFixture {
protected:
    // Holds a button across one frame, then releases it before the next.
    void pressButton(VirtualController& pad, SDL_GameControllerButton button) {
        // The release comes only after a frame has polled the press, so the game sees a full press
        // and release.
        pad.button(button, true);
        game->runFrame();
        pad.button(button, false);
        game->runFrame();
    }
};

TEST_F(ControllerGameTest, DpadStartAndBackDriveTheMenus) {
    VirtualController pad;
    frames(1);
    // Down moves the main menu to entry 1. Start acts as Return and opens Options, and Back acts
    // as Escape, which ends the program from that screen.
    pressButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pressButton(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(game->getState(), Options);
    pressButton(pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(game->isFinished());
}

TEST_F(ControllerGameTest, PluggedInMidLevelItJumpsShootsAndWalksUntilUnplugged) {
    // Two Returns go from the main menu into the first level.
    pressKey(SDLK_RETURN);
    pressKey(SDLK_RETURN);
    ASSERT_EQ(game->getState(), Playing);
    frames(60);  // the player lands and may shoot
    Player& player = *game->getLevelPlay().getPlayer();
    VirtualController pad;
    frames(1);
    // X, held over one frame, fires exactly one bullet.
    pressButton(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(game->getLevelPlay().getBullets().size(), 1u);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    game->runFrame();
    // A negative vertical velocity means the jump has begun upwards.
    EXPECT_LT(player.getVelocityY(), 0.0f);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    // 60 frames let the jump finish before walking is measured.
    frames(60);
    // Full right on the left stick, far past the dead zone.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    game->runFrame();
    // The position is read after one walking frame and must grow on the next.
    const int walking = player.getPosition().x;
    game->runFrame();
    EXPECT_GT(player.getPosition().x, walking);
    pad.unplug();  // while the stick is still pushed
    // The detach is handled within this frame, and from then on x must not change over 3 more
    // frames.
    game->runFrame();
    const int stopped = player.getPosition().x;
    frames(3);
    EXPECT_EQ(player.getPosition().x, stopped);
    // The Right flag the stick was holding is cleared when the pad leaves, not left stuck.
    EXPECT_FALSE(game->getKeyState().isDown(KeyRight));
}

}  // namespace
