/*
 * Owns the window, input, audio, menu and level screens, and the best times, and runs one frame at
 * a time. Each frame measures deltaTime from the clock, waits on the pacer with present as its
 * callback, then clears, polls events and updates the screen that the state selects. The state
 * moves between the menu states, Playing and LevelEnded through startLevel, showLevelEnd, Escape
 * and the menu.
 */
#include "game/shell/Game.h"

#include <cstdio>

#include "common/FullscreenToggle.h"
#include "common/ProgramWindow.h"
#include "game/media/AudioManager.h"
#include "game/menu/Menu.h"
#include "game/shell/EventPump.h"
#include "game/shell/FrameTime.h"
#include "game/shell/KeyState.h"
#include "game/world/LevelEndScreen.h"
#include "game/world/LevelPlay.h"

namespace {
constexpr double kMillisecondsPerSecond = 1000.0;
}  // namespace

Game::Game(Clock clock_) : pacer(kFrameMilliseconds, clock_), clock(clock_) {
    window = std::make_unique<ProgramWindow>(ProgramWindow::shown("Kestrun 2"));
    if (hasDisplay()) {
        // Fullscreen handling exists only when the window is open.
        fullscreen = std::make_unique<FullscreenToggle>(
            window->window(), window->renderer(), ProgramWindow::kWidth, ProgramWindow::kHeight);
    }
    // Seeding here makes the first frame's deltaTime the time since construction.
    lastClockValue = static_cast<int32_t>(clock());
    deltaTime = 0.0;
    keyState = std::make_unique<KeyState>();
    audio = std::make_unique<AudioManager>();
    eventPump = std::make_unique<EventPump>(*keyState);
    menu = std::make_unique<Menu>(getRenderer(), *keyState, *this, *audio);
    levelPlay =
        std::make_unique<LevelPlay>(getRenderer(), *keyState, eventPump.get(), audio.get(), *this);
    menu->buildMainMenu();
    pacer.startNow();
    levelEndScreen.reset();
    finished = false;
    loadBestTimes();
}

Game::~Game() {
    // The event pump is released first and the window last, after every object that draws through
    // its renderer.
    eventPump.reset();
    menu.reset();
    audio.reset();
    levelPlay.reset();
    keyState.reset();
    levelEndScreen.reset();
    fullscreen.reset();
    window.reset();
}

void Game::runFrame() {
    const Uint32 reading = clock();
    // Unsigned subtraction stays right when the 32-bit clock wraps (after 49.7
    // days) and cannot overflow the way a signed one would at 2^31 ms.
    const Uint32 elapsed = reading - static_cast<Uint32>(lastClockValue);
    // Readings of 1000 and then 1016 give 0.016 s.
    deltaTime = static_cast<double>(elapsed) / kMillisecondsPerSecond;
    lastClockValue = static_cast<int32_t>(reading);
    pacer.spinUntilDue([this] { present(); });
    updateActiveScreen();
    pacer.advance();
}

bool Game::hasDisplay() const {
    return window != nullptr && window->isOpen();
}

SDL_Renderer* Game::getRenderer() const {
    return window != nullptr ? window->renderer() : nullptr;
}

void Game::present() {
    SDL_Renderer* renderer = getRenderer();
    // Set to white before presenting, so the next RenderClear fills white unless the color changes
    // in between.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderPresent(renderer);
    ++presentCount;
}

void Game::updateActiveScreen() {
    if (SDL_RenderClear(getRenderer()) != 0) {
        std::printf("renderclear stopped wotrking for some reason \n");
        std::printf("%s\n", SDL_GetError());
        std::fflush(stdout);
    }
    if (fullscreen != nullptr) {
        fullscreen->paintBars();
    }
    eventPump->pollEvents();
    if (eventPump->consumeFullscreenRequest() && fullscreen != nullptr) {
        fullscreen->toggle();
    }
    // Relies on every menu state ordering before Playing.
    if (state < Playing) {
        menu->update();
    } else if (state == Playing) {
        levelPlay->update();
    } else if (state == LevelEnded && levelEndScreen != nullptr) {
        levelEndScreen->update();
    }
    // Escape during play returns to level select with music. On a menu it finishes the game, and
    // on the end screen it does nothing here.
    if (keyState->consumePress(KeyEscape)) {
        if (state == Playing) {
            state = LevelSelect;
            audio->playMusic();
        } else if (state != LevelEnded) {
            finished = true;
        }
    }
}

void Game::startLevel(int32_t index) {
    state = Playing;
    levelPlay->loadLevel(index);
}

void Game::showLevelEnd(int score, float seconds, LevelOutcome outcome) {
    state = LevelEnded;
    levelEndScreen =
        std::make_unique<LevelEndScreen>(getRenderer(), score, seconds, outcome, *keyState, *this);
}

int32_t Game::getBestTime(int32_t index) const {
    // Indices outside 0..2 give -1.
    if (index < 0 || index >= BestTimeFile::kLevelCount) {
        return -1;
    }
    return bestTimes[index];
}

void Game::saveBestTime(int32_t seconds) {
    const int level = levelPlay->getLevelIndex();
    if (level >= 0 && level < BestTimeFile::kLevelCount &&
        BestTimeFile::replaces(seconds, bestTimes[level])) {
        bestTimes[level] = seconds;
    }
    // The file is written even when the time does not replace the best.
    BestTimeFile::write(kBestTimesPath, bestTimes);
}

void Game::loadBestTimes() {
    // If the file cannot be opened, the best times keep their current values.
    BestTimeFile::read(kBestTimesPath, bestTimes);
}
