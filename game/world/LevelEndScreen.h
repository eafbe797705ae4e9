#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "game/world/LevelEndHost.h"
#include "game/world/LevelOutcome.h"

class KeyState;
class TextRenderer;

// The screen shown when a level ends: the outcome, the time and the score. Return
// files a completed level's time as a best time and goes to the level select.
class LevelEndScreen {
public:
    static constexpr int kTextBufferSize = 32;
    // The line under the score that says what Return does, in the game.
    static constexpr const char* kGamePrompt = "Press Enter for level select!";

    // game is borrowed and is told of Return (the time filed first for a completed
    // level). prompt is borrowed and must outlive the screen; another program
    // showing this screen (the play-test) says there what its own keys do.
    LevelEndScreen(SDL_Renderer* renderer, int32_t score, float seconds, LevelOutcome outcome,
                   KeyState& keyState, LevelEndHost& game, const char* prompt = kGamePrompt);
    ~LevelEndScreen();
    LevelEndScreen(const LevelEndScreen&) = delete;
    LevelEndScreen& operator=(const LevelEndScreen&) = delete;

    // Once per frame in LevelEnded: draws the lines and handles Return.
    void update();

private:
    LevelOutcome outcome;
    int32_t score;
    float seconds;
    KeyState& keyState;
    LevelEndHost& game;
    std::unique_ptr<TextRenderer> text;
    char timeText[kTextBufferSize] = {};
    char scoreText[kTextBufferSize] = {};
    const char* headline;
};
