/*
 * Keeps a press latch for each game key: handleKeyEvent maps key events through KeyTable onto the
 * latches, readers query them by flag, and beginPoll runs before each queue drain.
 */
#include "game/shell/KeyState.h"

#include "game/shell/KeyTable.h"

namespace {

bool validFlag(KeyFlag flag) {
    const int index = static_cast<int>(flag);
    return index >= 0 && index < KeyState::kFlagCount;
}

}  // namespace

void KeyState::handleKeyEvent(SDL_Event event) {
    KeyFlag flag = KeyEscape;
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) ||
        !KeyTable::flagOf(event.key.keysym.sym, flag)) {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        latches[flag].press();
    } else {
        latches[flag].release();
    }
}

bool KeyState::isDown(KeyFlag flag) const {
    // Any int can arrive as a KeyFlag, so the range check comes first and keeps the latch index in
    // bounds.
    return validFlag(flag) && latches[flag].isDown();
}

bool KeyState::consumePress(KeyFlag flag) {
    return validFlag(flag) && latches[flag].consumePress();
}

void KeyState::beginPoll() {
    for (PressLatch& latch : latches) {
        latch.beginPoll();
    }
}
