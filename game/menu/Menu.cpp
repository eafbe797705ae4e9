/*
 * The title menus: main (three items), level select (three levels plus Back) and options (volume
 * plus Back), chosen through the Game's state. Each build function removes the other screen's text
 * items, adds its own and sets the cursor range. update refreshes the level labels, draws the
 * background, text and arrow, then acts on one key press. On the options screen it also handles
 * the held Left and Right volume keys.
 */
#include "game/menu/Menu.h"

#include <cstdio>

#include "game/media/AudioManager.h"
#include "game/media/Sprite.h"
#include "game/media/TextRenderer.h"
#include "game/shell/BestTimeFile.h"
#include "game/shell/Game.h"
#include "game/shell/KeyState.h"
#include "game/world/TileMap.h"

namespace {
constexpr const char* kArrowBitmap = "assets/sprites/menu/arrow.bmp";
constexpr const char* kMainBackground = "assets/levels/mainMenu.txt";
constexpr const char* kOptionsBackground = "assets/levels/optionsMenu.txt";
constexpr const char* kMainItems[3] = {"Start Game", "Options Game", "Quit Game"};
constexpr const char* kBackItem = "Back to main menu";
constexpr const char* kVolumePrefix = "Audio Volume: ";
constexpr const char* kLevelLabelFormat = "Level %d - Best Time: %iS";
// A level not completed yet says so rather than showing the file's start value.
constexpr const char* kNoTimeLabelFormat = "Level %d - Best Time: --";
constexpr int kTileSize = 32;
// The item rows, indexed by cursor; drawArrow and the build functions read them.
constexpr int kItemY[4] = {180, 230, 280, 330};
constexpr int kVolumeY = 250;
constexpr int kMainLastIndex = 2;
constexpr int kLevelSelectLastIndex = 3;
}  // namespace

Menu::Menu(SDL_Renderer* renderer_, KeyState& keyState_, Game& game_, AudioManager& audio_)
    : renderer(renderer_),
      text(std::make_unique<TextRenderer>(renderer_)),
      keyState(keyState_),
      game(game_),
      audio(audio_) {
    arrow = std::make_unique<Sprite>(renderer, kArrowBitmap);
    background = std::make_unique<TileMap>(renderer, kMainBackground, kTileSize, kTileSize);
    audio.playMusic();
}

Menu::~Menu() = default;

// kNoId marks an absent item, so removing an id twice does nothing, and the reset readies it for
// the next build.
void Menu::removeItem(int& id) {
    if (id != kNoId) {
        text->removeText(id);
        id = kNoId;
    }
}

void Menu::buildMainMenu() {
    // Asking for the current screen again returns early, so no item is added twice.
    if (game.getState() == MainMenu) {
        return;
    }
    game.setState(MainMenu);
    for (int& id : levelItemIds) {
        removeItem(id);
    }
    removeItem(backItemId);
    removeItem(volumeItemId);
    lastIndex = kMainLastIndex;
    for (int i = 0; i < 3; ++i) {
        mainItemIds[i] = text->addTitleText(kMainItems[i], itemX, kItemY[i]);
    }
    cursor = 0;
    // Reloaded because the options screen replaces it; level select keeps whatever background is
    // loaded.
    background->load(kMainBackground);
}

void Menu::buildLevelSelect() {
    if (game.getState() == LevelSelect) {
        return;
    }
    game.setState(LevelSelect);
    for (int& id : mainItemIds) {
        removeItem(id);
    }
    lastIndex = kLevelSelectLastIndex;
    for (int i = 0; i < kLevelCount; ++i) {
        levelItemIds[i] = text->addTitleText(levelLabels[i].data(), itemX, kItemY[i]);
    }
    backItemId = text->addTitleText(kBackItem, itemX, kItemY[kBackIndex]);
}

void Menu::buildOptions() {
    if (game.getState() == Options) {
        return;
    }
    game.setState(Options);
    // Only Back is selectable on this screen; moveCursor keeps the cursor there.
    cursor = kBackIndex;
    for (int& id : mainItemIds) {
        removeItem(id);
    }
    background->load(kOptionsBackground);
    volumeItemId = text->addTitleText(kVolumePrefix, itemX, kVolumeY);
    backItemId = text->addTitleText(kBackItem, itemX, kItemY[kBackIndex]);
}

void Menu::moveCursor(int step) {
    if (game.getState() == Options) {
        cursor = kBackIndex;
        return;
    }
    // The cursor wraps both ways: on the main menu (lastIndex 2), Up from 0 lands on 2 and Down
    // from 2 lands on 0.
    cursor += step;
    if (cursor < 0) {
        cursor = lastIndex;
    } else if (cursor > lastIndex) {
        cursor = 0;
    }
}

void Menu::selectItem() {
    if (game.getState() == LevelSelect) {
        // A level index starts that level and stops the menu music, without the navigate sound.
        if (cursor >= 0 && cursor < kLevelCount) {
            game.startLevel(cursor);
            audio.stopMusic();
        } else if (cursor == kBackIndex) {
            buildMainMenu();
            audio.playSound(AudioManager::kMenuNavigateSound);
        }
        return;
    }
    // Every case, Quit included, plays the navigate sound after its action. A cursor outside the
    // cases returns silently.
    switch (cursor) {
        case 0:
            buildLevelSelect();
            break;
        case 1:
            buildOptions();
            break;
        case 2:
            game.quit();
            break;
        case kBackIndex:
            buildMainMenu();
            break;
        default:
            return;
    }
    audio.playSound(AudioManager::kMenuNavigateSound);
}

void Menu::update() {
    // The labels are rebuilt every frame from the Game's best times. Level index 0 with best 42
    // reads "Level 1 - Best Time: 42S".
    for (int i = 0; i < kLevelCount; ++i) {
        const int32_t best = game.getBestTime(i);
        if (BestTimeFile::isRecorded(best)) {
            std::snprintf(levelLabels[i].data(), kLabelSize, kLevelLabelFormat, i + 1, best);
        } else {
            std::snprintf(levelLabels[i].data(), kLabelSize, kNoTimeLabelFormat, i + 1);
        }
    }
    background->render();
    text->renderAll();
    drawArrow();
    // At most one press is consumed per frame, in the order Up, Down, Return.
    if (keyState.consumePress(KeyUp)) {
        moveCursor(-1);
    } else if (keyState.consumePress(KeyDown)) {
        moveCursor(1);
    } else if (keyState.consumePress(KeyReturn)) {
        selectItem();
    }
    // The label shows the volume before this frame's change. Left and Right act while held, one
    // step per frame.
    if (game.getState() == Options) {
        std::snprintf(volumeLabel.data(), kLabelSize, "Audio Volume: %i", audio.getVolume());
        text->setText(volumeItemId, volumeLabel.data());
        if (keyState.isDown(KeyLeft)) {
            audio.changeVolume(-1);
        } else if (keyState.isDown(KeyRight)) {
            audio.changeVolume(1);
        }
    }
}

void Menu::drawArrow() {
    // The arrow sits arrowGap pixels left of the items, on the cursor's row.
    if (cursor >= 0 && cursor <= kBackIndex) {
        arrow->draw(itemX - arrowGap, kItemY[cursor]);
    }
}
