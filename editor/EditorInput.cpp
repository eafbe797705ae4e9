/*
 * Turns the SDL event queue into per-flag press latches, mouse-button held states, click and
 * pointer positions and a pending fullscreen request. pollEvents starts each latch's poll and then
 * feeds every queued event through handle, which maps keys to flags with flagForKey. Readers then
 * query or consume flags by index, each index checked against FlagAllCount, and releaseAll resets
 * all of this state at once.
 */
#include "editor/EditorInput.h"

#include "common/FullscreenToggle.h"

namespace {

bool validFlag(int flag) {
    // Covers the designer's flags past FlagCount as well; any other index reads as not pressed and
    // changes nothing.
    return flag >= 0 && flag < FlagAllCount;
}

}  // namespace

void EditorInput::pollEvents() {
    for (PressLatch& latch : latches) {
        // Done before draining, so a press that this poll's events produce is never dropped by the
        // same poll.
        latch.beginPoll();
    }
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

void EditorInput::handle(const SDL_Event& polled) {
    // Checked before the switch, so F11 and Alt+Return never reach flagForKey and drive no flag.
    if (FullscreenToggle::isToggleKey(polled)) {
        // Or-ed in so a later event of the same poll that asks for nothing cannot cancel a request
        // already seen.
        fullscreenRequested = fullscreenRequested || FullscreenToggle::asksForToggle(polled);
        return;
    }
    switch (polled.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int flag = flagForKey(polled.key.keysym.sym);
            // flagForKey answers -1 for keys that drive nothing; both branches skip those.
            if (flag >= 0 && polled.type == SDL_KEYDOWN) {
                latches[flag].press();
            } else if (flag >= 0) {
                latches[flag].release();
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (polled.button.button == SDL_BUTTON_LEFT) {
                // Several left clicks in one poll leave the last one's position, stored before the
                // press so a reader that consumes it sees where it landed.
                clickX = polled.button.x;
                clickY = polled.button.y;
                latches[FlagMouseLeft].press();
                // Kept apart from the latch so buttonHeld stays true after the press has been
                // consumed.
                leftHeld = true;
            } else if (polled.button.button == SDL_BUTTON_RIGHT) {
                rightX = polled.button.x;
                rightY = polled.button.y;
                latches[FlagMouseRight].press();
                rightHeld = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (polled.button.button == SDL_BUTTON_LEFT) {
                latches[FlagMouseLeft].release();
                leftHeld = false;
            } else if (polled.button.button == SDL_BUTTON_RIGHT) {
                latches[FlagMouseRight].release();
                rightHeld = false;
            }
            break;
        case SDL_MOUSEMOTION:
            pointerX = polled.motion.x;
            pointerY = polled.motion.y;
            break;
        default:
            // SDL_QUIT lands here too: only Escape ends the editor.
            break;
    }
}

bool EditorInput::isDown(int flag) const {
    return validFlag(flag) && latches[flag].isDown();
}

bool EditorInput::isDownOrTapped(int flag) const {
    return validFlag(flag) && latches[flag].isDownOrTapped();
}

bool EditorInput::consumePress(int flag) {
    return validFlag(flag) && latches[flag].consumePress();
}

bool EditorInput::buttonHeld(Uint8 button) const {
    return button == SDL_BUTTON_LEFT ? leftHeld : button == SDL_BUTTON_RIGHT && rightHeld;
}

bool EditorInput::consumeFullscreenRequest() {
    const bool requested = fullscreenRequested;
    fullscreenRequested = false;
    return requested;
}

void EditorInput::releaseAll() {
    for (PressLatch& latch : latches) {
        latch.release();
        // Consuming after the release also drops a press kept from a tap, so nothing seen before
        // the pause fires afterwards.
        latch.consumePress();
    }
    leftHeld = false;
    rightHeld = false;
    fullscreenRequested = false;
}

int EditorInput::flagForKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return FlagEscape;
        case SDLK_LCTRL:
            return FlagLeftCtrl;
        case SDLK_s:
            return FlagS;
        case SDLK_LEFT:
            return FlagLeft;
        case SDLK_RIGHT:
            return FlagRight;
        case SDLK_TAB:
            return FlagTab;
        case SDLK_z:
            return FlagZ;
        case SDLK_y:
            return FlagY;
        case SDLK_HOME:
            return FlagHome;
        case SDLK_END:
            return FlagEnd;
        case SDLK_PAGEUP:
            return FlagPageUp;
        case SDLK_PAGEDOWN:
            return FlagPageDown;
        case SDLK_INSERT:
            return FlagInsert;
        case SDLK_DELETE:
            return FlagDelete;
        case SDLK_RCTRL:
            return FlagRightCtrl;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return FlagShift;
        case SDLK_F5:
            return FlagF5;
        case SDLK_F6:
            return FlagF6;
        default: {
            // Every key not listed above may be a cell-code key: CellTable row 2, for example,
            // drives flag FlagFirstCode + 2, which is 8.
            const int row = CellTable::indexOfEditorKey(key);
            return row >= 0 ? FlagFirstCode + row : -1;
        }
    }
}
