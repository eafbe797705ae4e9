/*
 * One constant table ties each KeyFlag to its key code and its replay name. Lookups by code or by
 * name scan the table, while lookups by flag index it directly, which works only because the
 * entries sit in KeyFlag order.
 */
#include "game/shell/KeyTable.h"

namespace {

struct KeyEntry {
    KeyFlag flag;
    SDL_Keycode code;
    const char* name;
};

// In KeyFlag order.
constexpr KeyEntry kKeys[KeyState::kFlagCount] = {
    {KeyEscape, SDLK_ESCAPE, "Escape"},
    {KeyX, SDLK_x, "X"},
    {KeyZ, SDLK_z, "Z"},
    {KeyLeft, SDLK_LEFT, "Left"},
    {KeyRight, SDLK_RIGHT, "Right"},
    {KeyUp, SDLK_UP, "Up"},
    {KeyDown, SDLK_DOWN, "Down"},
    {KeyReturn, SDLK_RETURN, "Return"},
};

bool validFlag(KeyFlag flag) {
    return flag >= 0 && flag < KeyState::kFlagCount;
}

}  // namespace

bool KeyTable::flagOf(SDL_Keycode code, KeyFlag& flag) {
    for (const KeyEntry& key : kKeys) {
        if (key.code == code) {
            flag = key.flag;
            return true;
        }
    }
    return false;
}

SDL_Keycode KeyTable::codeOf(KeyFlag flag) {
    // Indexing by flag is right because kKeys lists its entries in KeyFlag order; the range check
    // keeps out ints outside 0..7.
    return validFlag(flag) ? kKeys[flag].code : SDLK_UNKNOWN;
}

SDL_Event KeyTable::eventOf(KeyFlag flag, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = codeOf(flag);
    // The scancode is derived from the key code, so the event matches the one the keyboard would
    // send.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    return event;
}

bool KeyTable::flagNamed(const std::string& name, KeyFlag& flag) {
    for (const KeyEntry& key : kKeys) {
        if (name == key.name) {
            flag = key.flag;
            return true;
        }
    }
    return false;
}

const char* KeyTable::nameOf(KeyFlag flag) {
    return validFlag(flag) ? kKeys[flag].name : "?";
}

std::string KeyTable::allNames() {
    std::string names;
    for (KeyFlag flag : kReplayOrder) {
        // No space goes before the first name, so the result is "Left Right Up Down Z X Return
        // Escape".
        names += names.empty() ? "" : " ";
        names += nameOf(flag);
    }
    return names;
}
