#pragma once

#include <SDL.h>

#include <array>

#include "common/PressLatch.h"

// The eight keys the game reads, as indices into the KeyState. The underlying
// type is fixed so that any int is a KeyFlag value: a flag out of range reaches
// the range checks instead of being assumed away by the compiler.
enum KeyFlag : int {
    KeyEscape = 0,
    KeyX = 1,
    KeyZ = 2,
    KeyLeft = 3,
    KeyRight = 4,
    KeyUp = 5,
    KeyDown = 6,
    KeyReturn = 7,
};

// One flag per game key: true from its key-down event until its key-up event or
// until a reader consumes the press. Screens read a flag as held (isDown) or as
// pressed once (consumePress). Each flag is a PressLatch, so a quick tap (down
// and up within one poll) still counts once for consumePress.
class KeyState {
public:
    static constexpr int kFlagCount = 8;

    // All flags false.
    KeyState() = default;

    // Key-down of a game key sets its flag, key-up clears it; every other key or
    // event type changes nothing. Auto-repeated key-downs set the flag again.
    void handleKeyEvent(SDL_Event event);
    // The flag, unchanged.
    bool isDown(KeyFlag flag) const;
    // True once per key-down, a quick tap included: answers the flag (or the
    // tap's kept press) and clears both.
    bool consumePress(KeyFlag flag);
    // Called by the event pump before it drains the queue: drops the presses of
    // quick taps that no reader took during the previous frame.
    void beginPoll();

private:
    std::array<PressLatch, kFlagCount> latches{};
};
