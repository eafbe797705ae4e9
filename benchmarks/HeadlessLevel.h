#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "game/shell/KeyState.h"

class AudioManager;
class LevelPlay;
class LevelSession;

// A level played without a screen: a 640 x 480 window on SDL's dummy driver with
// the renderer the Game would create there (the software one), dummy audio, and a
// level session with keys held as told. SDL and the font library must be started.
class HeadlessLevel {
public:
    // Creates the window, renderer, audio manager and a session with an empty level.
    HeadlessLevel();
    // Destroys the session and audio before the renderer and the window.
    ~HeadlessLevel();
    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    // Loads a level file (relative to the working directory or absolute).
    void load(const std::string& path);
    // Holds a key down from now on, as its key-down event would.
    void holdKey(KeyFlag flag);
    // One frame of play as the Game runs it: clear, the session's drawn step (which
    // moves and draws everything) and the present that shows the picture.
    void step();

    // The level play being stepped.
    LevelPlay& level();
    // The renderer everything draws with; valid for the object's life.
    SDL_Renderer* getRenderer() const { return renderer; }
    // How many level ends were reported; the level keeps running, as nothing stops it here.
    int endCount() const;

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<LevelSession> session;
};
