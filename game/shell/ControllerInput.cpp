/*
 * Turns game-controller events into the key events the keyboard path uses. Each open pad keeps its
 * button states and left-stick axes. After any change, publish ORs the keys held across all pads.
 * It then sends KeyState a synthetic event only for keys whose held state differs from the last
 * published mask.
 */
#include "game/shell/ControllerInput.h"

#include "game/shell/KeyState.h"
#include "game/shell/KeyTable.h"

namespace {

// The KeyFlag's bit in a held-keys mask.
unsigned bit(KeyFlag flag) {
    return 1u << static_cast<unsigned>(flag);
}

}  // namespace

ControllerInput::ControllerInput(KeyState& keyState_) : keyState(keyState_) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

ControllerInput::~ControllerInput() {
    // Every pad still open is closed before the subsystem quits.
    for (Pad& pad : pads) {
        SDL_GameControllerClose(pad.controller);
    }
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            // A new pad changes no held key, so it returns without publishing.
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            // Removal falls through to publish, so keys the pad held are released unless another
            // pad still holds them.
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = find(event.cbutton.which);
            // Events from unknown pads or out-of-range buttons are dropped before buttons is
            // indexed.
            if (pad == nullptr || event.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) {
                return;
            }
            pad->buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = find(event.caxis.which);
            if (pad == nullptr) {
                return;
            }
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                pad->stickX = event.caxis.value;
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                pad->stickY = event.caxis.value;
            }
            break;
        }
        default:
            return;
    }
    publish();
}

void ControllerInput::open(int deviceIndex) {
    // SDL announces a controller once at start and once per plug-in; never open twice.
    if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    Pad pad;
    pad.controller = controller;
    // Later events are matched against this instance ID, not the device index.
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pads.push_back(pad);
}

void ControllerInput::close(SDL_JoystickID id) {
    for (auto it = pads.begin(); it != pads.end(); ++it) {
        if (it->id == id) {
            SDL_GameControllerClose(it->controller);
            // It returns right after erase, which invalidates the iterator.
            pads.erase(it);
            return;
        }
    }
}

ControllerInput::Pad* ControllerInput::find(SDL_JoystickID id) {
    for (Pad& pad : pads) {
        if (pad.id == id) {
            return &pad;
        }
    }
    return nullptr;
}

unsigned ControllerInput::heldKeys(const Pad& pad) {
    const auto& b = pad.buttons;
    unsigned held = 0;
    const auto hold = [&held](KeyFlag flag, bool on) {
        if (on) {
            held |= bit(flag);
        }
    };
    // The stick counts only beyond the dead zone on either side, and the d-pad and stick merge
    // into one arrow key. For example, stickX = -20000 holds Left whenever the dead zone is below
    // 20000.
    hold(KeyLeft, b[SDL_CONTROLLER_BUTTON_DPAD_LEFT] || pad.stickX < -kStickDeadZone);
    hold(KeyRight, b[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] || pad.stickX > kStickDeadZone);
    hold(KeyUp, b[SDL_CONTROLLER_BUTTON_DPAD_UP] || pad.stickY < -kStickDeadZone);
    hold(KeyDown, b[SDL_CONTROLLER_BUTTON_DPAD_DOWN] || pad.stickY > kStickDeadZone);
    hold(KeyZ, b[SDL_CONTROLLER_BUTTON_A]);
    // Both X and B map to KeyX.
    hold(KeyX, b[SDL_CONTROLLER_BUTTON_X] || b[SDL_CONTROLLER_BUTTON_B]);
    hold(KeyReturn, b[SDL_CONTROLLER_BUTTON_START]);
    hold(KeyEscape, b[SDL_CONTROLLER_BUTTON_BACK]);
    return held;
}

void ControllerInput::publish() {
    unsigned held = 0;
    for (const Pad& pad : pads) {
        held |= heldKeys(pad);
    }
    for (int i = 0; i < KeyState::kFlagCount; ++i) {
        const auto flag = static_cast<KeyFlag>(i);
        // Only changed bits produce events: if the published mask was Left|Z and the held mask is
        // Z, one Left release is sent.
        if (((held ^ published) & bit(flag)) != 0) {
            keyState.handleKeyEvent(KeyTable::eventOf(flag, (held & bit(flag)) != 0));
        }
    }
    // Remembered so the next publish sends only differences.
    published = held;
}
