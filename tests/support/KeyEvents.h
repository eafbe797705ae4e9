#pragma once

#include <SDL.h>

namespace testsupport {

// Pushes a real key-down (down = true) or key-up event for a key code onto SDL's queue.
void pushKey(SDL_Keycode key, bool down);

}  // namespace testsupport
