/*
 * Drives the game's menu screens through GameFixture by pressing keys and running frames, then
 * checks the cursor, the screen state, the best-time labels, the volume and the sounds. The main
 * menu has three entries and the level select has four, the last being Back. Both cursors wrap at
 * either end, while the options screen holds its cursor on Back. Labels show the times loaded at
 * start. A completed level's time is filed when Return leaves the end screen, and the tests run
 * one more frame before reading the updated label.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/media/AudioManager.h"
#include "game/menu/Menu.h"
#include "game/world/LevelPlay.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/KeyEvents.h"

namespace {

class MenuTest : public testsupport::GameFixture {
protected:
    Menu& menu() { return game->getMenu(); }
};

TEST_F(MenuTest, MainMenuCursorWrapsAtBothEnds) {
    EXPECT_EQ(menu().getCursor(), 0);
    pressKey(SDLK_UP);
    // Up from entry 0 wraps to the last main-menu entry, index 2.
    EXPECT_EQ(menu().getCursor(), 2);
    pressKey(SDLK_DOWN);
    EXPECT_EQ(menu().getCursor(), 0);
}

TEST_F(MenuTest, LevelSelectCursorWrapsThroughBack) {
    // Return on entry 0, Start Game, opens the level select.
    pressKey(SDLK_RETURN);
    ASSERT_EQ(game->getState(), LevelSelect);
    EXPECT_EQ(menu().getCursor(), 0);
    pressKey(SDLK_UP);
    // Three levels plus Back give four entries, so Up from 0 wraps to 3.
    EXPECT_EQ(menu().getCursor(), 3);
    pressKey(SDLK_DOWN);
    EXPECT_EQ(menu().getCursor(), 0);
}

TEST_F(MenuTest, LabelsShowTheBestTimesAndFollowChanges) {
    pressKey(SDLK_RETURN);
    // The fixture starts with stored times of 12, 34 and 56 seconds.
    EXPECT_STREQ(menu().getLevelLabel(0), "Level 1 - Best Time: 12S");
    EXPECT_STREQ(menu().getLevelLabel(1), "Level 2 - Best Time: 34S");
    EXPECT_STREQ(menu().getLevelLabel(2), "Level 3 - Best Time: 56S");
    game->startLevel(1);
    // 20 s beats level 2's 34 s, so it replaces that time.
    game->showLevelEnd(800, 20.0f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);  // files 20 and returns to the level select
    frames(1);
    EXPECT_STREQ(menu().getLevelLabel(1), "Level 2 - Best Time: 20S");
}

TEST_F(MenuTest, AFreshInstallShowsNoTimeUntilAFirstCompletionIsRecorded) {
    // Replaces the scratch copy with the repository's best-times file, which stands for an install
    // where no level has been completed.
    std::filesystem::copy_file(testsupport::repositoryRoot() + "/assets/highscores.txt",
                               "assets/highscores.txt",
                               std::filesystem::copy_options::overwrite_existing);
    game->loadBestTimes();
    pressKey(SDLK_RETURN);
    for (int i = 0; i < 3; ++i) {
        // Comparing with a std::string compares the text, not pointers.
        EXPECT_EQ(menu().getLevelLabel(i), "Level " + std::to_string(i + 1) + " - Best Time: --");
    }
    game->startLevel(2);
    // 125.7 is truncated to 125 when filed.
    game->showLevelEnd(800, 125.7f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);
    game->startLevel(1);  // a first completion counts however long it took
    // 100000 is above the 99999 that an unset level holds, yet it is stored because the level had
    // no time.
    game->showLevelEnd(800, 100000.0f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);
    frames(1);
    // Level 1 was never completed, so its line keeps 99999, which the label shows as --.
    EXPECT_EQ(bestTimesFile(), "99999\n100000\n125");
    EXPECT_STREQ(menu().getLevelLabel(0), "Level 1 - Best Time: --");
    EXPECT_STREQ(menu().getLevelLabel(1), "Level 2 - Best Time: 100000S");
    EXPECT_STREQ(menu().getLevelLabel(2), "Level 3 - Best Time: 125S");
}

TEST_F(MenuTest, OptionsHoldTheCursorOnBackAndChangeTheVolume) {
    pressKey(SDLK_DOWN);
    pressKey(SDLK_RETURN);
    ASSERT_EQ(game->getState(), Options);
    // Options opens with the cursor on Back, index 3, and neither Up nor Down moves it.
    EXPECT_EQ(menu().getCursor(), 3);
    pressKey(SDLK_UP);
    EXPECT_EQ(menu().getCursor(), 3);
    pressKey(SDLK_DOWN);
    EXPECT_EQ(menu().getCursor(), 3);
    testsupport::pushKey(SDLK_LEFT, true);
    // Held Left lowers the volume by 1 per frame, so 100 − 30 = 70 after 30 frames. It stops at 0
    // however long the key stays down.
    frames(30);
    EXPECT_EQ(game->getAudio().getVolume(), 70);
    frames(200);
    EXPECT_EQ(game->getAudio().getVolume(), 0);
    testsupport::pushKey(SDLK_LEFT, false);
    testsupport::pushKey(SDLK_RIGHT, true);
    frames(30);
    // Right raises it by the same step, from 0 to 30, and 120 more frames stop it at the top, 100.
    EXPECT_EQ(game->getAudio().getVolume(), 30);
    frames(120);
    EXPECT_EQ(game->getAudio().getVolume(), 100);
    // Mix_VolumeMusic(-1) only reads the value, showing the new volume reached SDL_mixer's music.
    EXPECT_EQ(Mix_VolumeMusic(-1), 100);
    testsupport::pushKey(SDLK_RIGHT, false);
    // Return on the options screen goes back to the main menu, arrow on "Start Game".
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getState(), MainMenu);
    EXPECT_EQ(menu().getCursor(), 0);
}

TEST_F(MenuTest, ChoosingALevelStopsTheMusicWithoutTheNavigationSound) {
    pressKey(SDLK_RETURN);
    // The navigation sound of Start Game is still playing. Halting it leaves only sounds started
    // by choosing a level for the later check.
    ASSERT_EQ(Mix_Playing(-1), 1);  // navigation sound of "Start Game"
    Mix_HaltChannel(-1);
    pressKey(SDLK_DOWN);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getState(), Playing);
    // Down then Return chose the second level, index 1.
    EXPECT_EQ(game->getLevelPlay().getLevelIndex(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MenuTest, OneKeyActionPerFrameInTheOrderUpDownReturn) {
    // Both keys go in before a single frame runs.
    testsupport::pushKey(SDLK_RETURN, true);
    testsupport::pushKey(SDLK_DOWN, true);
    frames(1);
    EXPECT_EQ(menu().getCursor(), 1);  // Down acted; Return waits
    EXPECT_EQ(game->getState(), MainMenu);
    frames(1);
    // The waiting Return acts on the next frame, on entry 1, and opens Options.
    EXPECT_EQ(game->getState(), Options);
}

TEST_F(MenuTest, QuitGameEndsTheProgram) {
    // Two Downs reach entry 2, the quit entry.
    pressKey(SDLK_DOWN);
    pressKey(SDLK_DOWN);
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(game->isFinished());
}

}  // namespace
