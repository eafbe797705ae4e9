/*
 * Shows a level's result and waits for Return. The constructor formats the time and the score once
 * into fixed buffers and registers four lines. update renders those lines every frame and, on
 * Return, files a completed level's time through the host before switching the host to
 * LevelSelect.
 */
#include "game/world/LevelEndScreen.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/media/TextRenderer.h"
#include "game/shell/Game.h"
#include "game/shell/KeyState.h"

namespace {
constexpr SDL_Color kBlack{0, 0, 0, 0};
constexpr int kTextX = 200;
constexpr int kHeadlineY = 170;
constexpr int kTimeY = 200;
constexpr int kScoreY = 230;
constexpr int kPromptY = 300;

// Whole seconds, truncated toward zero; a time beyond 32 bits files the largest value.
int32_t wholeSeconds(float seconds) {
    // The test is a negated less-than, so NaN also lands here. The float limit is 2^31, so any
    // value below it converts without overflow. For example, 12.9 gives 12 and -0.5 gives 0.
    if (!(seconds < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::numeric_limits<int32_t>::max();
    }
    if (seconds < static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(std::trunc(seconds));
}
}  // namespace

LevelEndScreen::LevelEndScreen(SDL_Renderer* renderer, int32_t score_, float seconds_,
                               LevelOutcome outcome_, KeyState& keyState_, LevelEndHost& game_,
                               const char* prompt)
    : outcome(outcome_),
      score(score_),
      seconds(seconds_),
      keyState(keyState_),
      game(game_),
      text(std::make_unique<TextRenderer>(renderer)),
      headline(outcome_ == LevelOutcome::Completed ? "You completed the level!" : "You died!") {
    // For example, 65.237 seconds shows as "Game Finished in: 65.24".
    std::snprintf(timeText, sizeof timeText, "Game Finished in: %.2f",
                  static_cast<double>(seconds));
    std::snprintf(scoreText, sizeof scoreText, "Score: %i", score);
    text->addText(headline, kBlack, kTextX, kHeadlineY);
    text->addText(timeText, kBlack, kTextX, kTimeY);
    text->addText(scoreText, kBlack, kTextX, kScoreY);
    text->addText(prompt, kBlack, kTextX, kPromptY);
}

LevelEndScreen::~LevelEndScreen() = default;

void LevelEndScreen::update() {
    text->renderAll();
    if (keyState.consumePress(KeyReturn)) {
        // A death files no time, so only completed runs compete for the best time.
        if (outcome == LevelOutcome::Completed) {
            game.saveBestTime(wholeSeconds(seconds));
        }
        game.setState(LevelSelect);
    }
}
