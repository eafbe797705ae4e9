#pragma once

#include <SDL.h>

#include <string>

#include "game/shell/KeyState.h"

// The game's eight keys in one table: each KeyFlag with the SDL key code that
// drives it (the layout-dependent symbol; keypad Enter is not Return) and its name
// in replay files. The key state, the controller input, the play-test, its
// recorder, the level checker and the level sessions all read their keys here.
class KeyTable {
public:
    // The flags in the order replay files write them: Left Right Up Down Z X Return Escape.
    static constexpr KeyFlag kReplayOrder[KeyState::kFlagCount] = {
        KeyLeft, KeyRight, KeyUp, KeyDown, KeyZ, KeyX, KeyReturn, KeyEscape};

    // The flag that code drives; false, flag unchanged, for every other key.
    static bool flagOf(SDL_Keycode code, KeyFlag& flag);
    // The key code that drives flag; SDLK_UNKNOWN for an index out of range.
    static SDL_Keycode codeOf(KeyFlag flag);
    // A key-down (down) or key-up event of flag's key, as the keyboard sends it.
    static SDL_Event eventOf(KeyFlag flag, bool down);
    // The flag that name stands for in replay files ("Left", "Z", ...); false,
    // flag unchanged, for any other word.
    static bool flagNamed(const std::string& name, KeyFlag& flag);
    // flag's name in replay files; "?" for an index out of range.
    static const char* nameOf(KeyFlag flag);
    // Every name in replay order, separated by spaces, for messages.
    static std::string allNames();
};
