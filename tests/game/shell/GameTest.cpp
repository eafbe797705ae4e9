/*
 * Runs the whole Game under GameFixture's fake clock and checks the start state, the 16 ms frame
 * schedule and delta time, and Escape and Return on each screen. It also covers how best times are
 * filed, what happens when saving fails, and the end screen's picture. Completion times are
 * truncated to whole seconds and kept only when faster or first, yet each Return on a completed
 * end screen writes the whole file again. Two plain tests build their own Game: one with a
 * scripted clock crossing the 2^31 and 2^32 wrap of the 32-bit millisecond clock, one with a short
 * or missing best-times file.
 */
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "game/media/TextRenderer.h"
#include "game/menu/Menu.h"
#include "game/shell/FrameTime.h"
#include "game/shell/Game.h"
#include "game/world/LevelEndScreen.h"
#include "game/world/LevelPlay.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/ScratchFolder.h"

using testsupport::fakeClock;
using testsupport::ScratchFolder;

namespace {

class GameTest : public testsupport::GameFixture {};

TEST_F(GameTest, StartsOnTheMainMenuWithMusicAndTheStoredTimes) {
    EXPECT_TRUE(game->hasDisplay());
    EXPECT_EQ(game->getState(), MainMenu);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(game->getBestTime(0), 12);
    EXPECT_EQ(game->getBestTime(1), 34);
    EXPECT_EQ(game->getBestTime(2), 56);
    // Index 3 and −1 lie outside the three levels and give −1.
    EXPECT_EQ(game->getBestTime(3), -1);
    EXPECT_EQ(game->getBestTime(-1), -1);
    EXPECT_FALSE(game->isFinished());
}

TEST_F(GameTest, ScheduleAdvancesExactly16MillisecondsAndNeverResets) {
    const double first = game->getNextTickTime();
    game->runFrame();  // the first frame is already due: no wait
    EXPECT_EQ(game->getPresentCount(), 0);
    for (int i = 1; i <= 5; ++i) {
        game->runFrame();
        // The due time moves by exactly 16 ms per frame from the first value: after frame i it is
        // first + 16 × (i + 1).
        EXPECT_DOUBLE_EQ(game->getNextTickTime(), first + 16.0 * (i + 1));
        // The fake clock has reached each frame's due time, so runFrame waited for it.
        EXPECT_GE(static_cast<double>(testsupport::fakeClockNow()),
                  first + 16.0 * i);  // waited for the due time
    }
    EXPECT_GT(game->getPresentCount(), 0);
    // A late frame is followed at once by the next: no present in between.
    testsupport::advanceFakeClock(100);
    const int presents = game->getPresentCount();
    const double due = game->getNextTickTime();
    // After a 100 ms jump both frames are already overdue and run without presenting. The due time
    // still moves 16 ms each, so lost time is made up rather than the schedule starting over from
    // now.
    game->runFrame();
    game->runFrame();
    EXPECT_EQ(game->getPresentCount(), presents);
    EXPECT_DOUBLE_EQ(game->getNextTickTime(), due + 32.0);
}

TEST_F(GameTest, DeltaTimeIsMeasuredFromTheClock) {
    game->runFrame();
    testsupport::advanceFakeClock(250);
    const Uint32 before = testsupport::fakeClockNow();
    game->runFrame();
    // lastClockValue holds this frame's clock reading, and deltaTime is in seconds. The 250 ms
    // jump gives at least 0.25, and the upper bound leaves room for the frame's own milliseconds.
    EXPECT_EQ(static_cast<Uint32>(lastClockValue), before);
    EXPECT_GE(deltaTime, 0.25);
    EXPECT_LT(deltaTime, 0.30);
}

TEST_F(GameTest, EscapeEndsTheProgramOnMenuScreens) {
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(game->isFinished());
}

TEST_F(GameTest, EscapeFromOptionsEndsTheProgramToo) {
    // Switches the menu to the options screen directly; Escape must still end the program there.
    game->getMenu().buildOptions();
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(game->isFinished());
}

TEST_F(GameTest, EscapeLeavesALevelForTheLevelSelectWithMusic) {
    game->getMenu().buildLevelSelect();
    // Return on the level select's first entry starts level 1, which stops the menu music.
    pressKey(SDLK_RETURN);
    ASSERT_EQ(game->getState(), Playing);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(game->getState(), LevelSelect);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The level select comes back with its cursor on the first entry.
    EXPECT_EQ(game->getMenu().getCursor(), 0);
    EXPECT_FALSE(game->isFinished());
}

TEST_F(GameTest, EscapeIsIgnoredOnTheEndScreen) {
    // The end screen is shown directly, without playing a level.
    game->showLevelEnd(100, 3.0f, LevelOutcome::Died);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(game->getState(), LevelEnded);
    EXPECT_FALSE(game->isFinished());
}

TEST_F(GameTest, ReturnOnACompletedLevelFilesTheTruncatedTimeOnce) {
    // Level 1 starts at 99999, so 59 replaces it.
    folder.writeFile("assets/highscores.txt", "99999\n34\n56");
    game->loadBestTimes();
    game->startLevel(0);
    game->showLevelEnd(900, 59.99f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getState(), LevelSelect);
    // 59.99 is truncated, not rounded, to 59.
    EXPECT_EQ(game->getBestTime(0), 59);
    EXPECT_EQ(bestTimesFile(), "59\n34\n56");
    // Removing the file shows whether the next Return writes it again.
    remove("assets/highscores.txt");
    // The second Return reaches the menu, not the end screen: nothing is filed again.
    pressKey(SDLK_RETURN);
    // The file stays absent, so this Return filed nothing.
    EXPECT_EQ(bestTimesFile(), "");
}

TEST_F(GameTest, CompletingLevelTwoFasterStoresTheNewTime) {
    game->startLevel(1);
    game->showLevelEnd(800, 33.9f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getBestTime(1), 33);
    // 33.9 truncates to 33, under 34, and the whole file is written with the other levels
    // unchanged.
    EXPECT_EQ(bestTimesFile(), "12\n33\n56");
    // A slower time rewrites the same values.
    remove("assets/highscores.txt");
    // The file was removed, so its return proves a save happened even though 40 is slower.
    game->startLevel(1);
    game->showLevelEnd(800, 40.0f, LevelOutcome::Completed);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(bestTimesFile(), "12\n33\n56");
    // The same time is kept too.
    game->showLevelEnd(800, 33.2f, LevelOutcome::Completed);
    // 33.2 truncates to 33, equal to the stored time, which stays.
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getBestTime(1), 33);
}

TEST_F(GameTest, ADeathFilesNothing) {
    game->startLevel(2);
    game->showLevelEnd(300, 5.0f, LevelOutcome::Died);
    // Removed after the end screen is shown, so only the Return could create it again.
    remove("assets/highscores.txt");
    pressKey(SDLK_RETURN);
    EXPECT_EQ(game->getState(), LevelSelect);
    EXPECT_EQ(bestTimesFile(), "");
}

TEST_F(GameTest, TheEndScreenShowsTheOutcomeTimeAndScore) {
    SDL_Renderer* renderer = game->getRenderer();
    // Clears to white, runs the drawing, and reads back the 640 × 480 picture as ARGB pixels, 640
    // × 4 bytes per row.
    const auto picture = [&](const std::function<void()>& draw) {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        draw();
        std::vector<Uint32> pixels(640 * 480);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             640 * sizeof(Uint32));
        return pixels;
    };
    game->showLevelEnd(900, 12.345f, LevelOutcome::Completed);
    // The end screen draws itself inside update.
    const std::vector<Uint32> shown = picture([&] { game->getLevelEndScreen()->update(); });
    TextRenderer expected(renderer);
    const SDL_Color black{0, 0, 0, 0};
    expected.addText("You completed the level!", black, 200, 170);
    // 12.345 is shown with two decimals.
    expected.addText("Game Finished in: 12.35", black, 200, 200);
    expected.addText("Score: 900", black, 200, 230);
    expected.addText("Press Enter for level select!", black, 200, 300);
    // The picture must match, pixel for pixel, four black lines drawn at x = 200 by a separate
    // TextRenderer, so text, order and position are all checked.
    EXPECT_TRUE(shown == picture([&] { expected.renderAll(); }));
}

TEST_F(GameTest, AFailedSaveKeepsTheTimeInMemory) {
    game->startLevel(2);
    game->showLevelEnd(800, 20.5f, LevelOutcome::Completed);
    // A link to itself: no file can be found behind it, so the save fails.
    remove("assets/highscores.txt");
    ASSERT_EQ(symlink("highscores.txt", "assets/highscores.txt"), 0);
    testing::internal::CaptureStdout();
    pressKey(SDLK_RETURN);
    const std::string out = testing::internal::GetCapturedStdout();
    // The failure is reported on stdout, and the 20.5 s run stays in memory as 20.
    EXPECT_NE(out.find("Could not save best times"), std::string::npos) << out;
    EXPECT_EQ(game->getBestTime(2), 20);
    struct stat link {};
    EXPECT_EQ(lstat("assets/highscores.txt", &link), 0);
    // lstat shows the link is still there; the failed save did not replace it with a file.
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}

TEST_F(GameTest, AMissingFolderKeepsTheTimeInMemory) {
    game->startLevel(0);
    game->showLevelEnd(800, 9.5f, LevelOutcome::Completed);
    // With the assets folder renamed, assets/highscores.txt cannot be opened for writing.
    ASSERT_EQ(rename("assets", "assets-away"), 0);
    testing::internal::CaptureStdout();
    pressKey(SDLK_RETURN);
    const std::string out = testing::internal::GetCapturedStdout();
    // Restored before any check, so a failing assertion cannot leave the folder renamed.
    ASSERT_EQ(rename("assets-away", "assets"), 0);
    EXPECT_NE(out.find("Could not save best times to assets/highscores.txt"), std::string::npos)
        << out;
    EXPECT_EQ(game->getBestTime(0), 9);
    // The file still holds the old times, while memory holds 9.
    EXPECT_EQ(bestTimesFile(), "12\n34\n56");
}

// A scripted clock for runs across the clock's wrap points: one millisecond per
// reading, and an exception instead of an endless wait when a frame never ends.
Uint32 wrapClockNow = 0;
// Reset before each frame, so a frame may read the clock at most this many times.
int wrapClockReadsLeft = 0;
Uint32 wrapClock() {
    if (--wrapClockReadsLeft < 0) {
        throw std::runtime_error("the frame waits for ever");
    }
    // Returns the current value, then moves on by 1 ms, so time passes only through reads.
    return wrapClockNow++;
}

TEST(GameClockTest, RunsOnAcrossTheSignedAndTheUnsignedWrapOfTheClock) {
    constexpr int kReadsPerFrame = 1000;
    constexpr int kFrames = 40;  // about 640 ms, half of them past the point
    ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    // This is a plain test, so it starts and stops SDL and SDL_ttf itself.
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    TTF_Init();
    for (const Uint64 point : {Uint64{1} << 31, Uint64{1} << 32}) {
        // Starts 40 × 8 = 320 ms before the point, half of the run's 640 ms. For 2^32 the cast
        // wraps the start to 2^32 − 320, near the top of Uint32.
        wrapClockNow = static_cast<Uint32>(point - kFrames * 8);
        // The first budget leaves room for any reads made while the Game is built.
        wrapClockReadsLeft = kReadsPerFrame * kFrames;
        Game game(wrapClock);
        int oddFrames = 0;
        for (int i = 0; i < kFrames; ++i) {
            wrapClockReadsLeft = kReadsPerFrame;
            const int presents = game.getPresentCount();
            ASSERT_NO_THROW(game.runFrame()) << point << " frame " << i;
            // A frame counts as having waited when the present count rose, except the first, which
            // is due at once.
            const bool waited = i == 0 || game.getPresentCount() > presents;
            // A frame is odd if delta time is negative, over 50 ms, or it did not wait; at most
            // one such frame is allowed around each wrap.
            oddFrames += deltaTime < 0.0 || deltaTime > 0.05 || !waited ? 1 : 0;
        }
        EXPECT_LE(oddFrames, 1) << point;
    }
    TTF_Quit();
    SDL_Quit();
}

TEST(GameStartTest, MissingOrShortBestTimesFileKeepsStartValues) {
    ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("assets/highscores.txt", "12\n34");
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    TTF_Init();
    {
        Game game(fakeClock);
        EXPECT_EQ(game.getBestTime(1), 34);
        // The two-line file sets levels 1 and 2, and level 3 keeps kNoTime.
        EXPECT_EQ(game.getBestTime(2), BestTimeFile::kNoTime);
    }
    remove("assets/highscores.txt");
    {
        Game game(fakeClock);
        // With no file at all, level 1 starts at kNoTime.
        EXPECT_EQ(game.getBestTime(0), BestTimeFile::kNoTime);
    }
    TTF_Quit();
    SDL_Quit();
}

}  // namespace
