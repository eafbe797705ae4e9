/*
 * Holds the window, the renderer, an audio manager and a level session, which are created in that
 * order and torn down in reverse. load, holdKey, level and endCount simply forward to the session,
 * while step wraps the session's drawn step in a clear and a present, so each step is one whole
 * frame.
 */
#include "benchmarks/HeadlessLevel.h"

#include "game/media/AudioManager.h"
#include "game/world/LevelPlay.h"
#include "game/world/LevelSession.h"

namespace {
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr Uint8 kClearShade = 255;
}  // namespace

HeadlessLevel::HeadlessLevel() {
    window = SDL_CreateWindow("benchmark", 0, 0, kWindowWidth, kWindowHeight, 0);
    // Flags of 0 leave the choice of renderer to SDL.
    renderer = SDL_CreateRenderer(window, -1, 0);
    audio = std::make_unique<AudioManager>();
    session = std::make_unique<LevelSession>(renderer, audio.get());
}

HeadlessLevel::~HeadlessLevel() {
    // The session was given the renderer and the audio manager, so it goes first; then audio, the
    // renderer, and the window last.
    session.reset();
    audio.reset();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}

void HeadlessLevel::load(const std::string& path) {
    session->loadLevelFile(path);
}

void HeadlessLevel::holdKey(KeyFlag flag) {
    session->keyDown(flag);
}

void HeadlessLevel::step() {
    // Clears to opaque white before each frame.
    SDL_SetRenderDrawColor(renderer, kClearShade, kClearShade, kClearShade, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    session->step(LevelSession::Drawing::Drawn);
    SDL_RenderPresent(renderer);
}

LevelPlay& HeadlessLevel::level() {
    return session->level();
}

int HeadlessLevel::endCount() const {
    // Counts every end the session has reported so far; the list is never cleared here.
    return static_cast<int>(session->ends().size());
}
