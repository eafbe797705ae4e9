/*
 * Tests LevelPlay through LevelHarness. Each test writes a level text into a scratch folder, loads
 * it, runs drawn steps while pressing keys, and checks positions, pickups, enemies, bullets, level
 * ends, mixer channels or the pixels drawn. Cells measure 32 pixels, so column c sits at x = c ×
 * 32. Sounds are counted with Mix_Playing(-1) after every channel has been halted with
 * Mix_HaltChannel(-1), so only the sounds of the steps that follow are counted.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "game/characters/Bullet.h"
#include "game/characters/Pickup.h"
#include "game/characters/Player.h"
#include "game/world/Door.h"
#include "game/world/TileMap.h"
#include "tests/game/support/LevelHarness.h"
#include "tests/game/support/TestLevels.h"
#include "tests/support/ScratchFolder.h"

using testsupport::LevelHarness;
using testsupport::levelText;
using testsupport::ScratchFolder;

namespace {

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets are linked before the harness is built, because the harness expects assets/ in
        // the working directory.
        folder.linkRepositoryAssetsExceptBestTimes();
        harness = std::make_unique<LevelHarness>();
    }
    void load(const std::vector<std::string>& rows) {
        folder.writeFile("level.txt", levelText(rows));
        harness->loadLevelFile("level.txt");
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            harness->step();
        }
    }
    Player& player() { return *harness->level().getPlayer(); }
    ScratchFolder folder;
    std::unique_ptr<LevelHarness> harness;
};

// Row 1 yields pickups C, H, A and enemies I, D in column order. Rows 0 and 2 each contain an E,
// and row 2 contains two U's, so the test shows that the last of each in reading order is the one
// that is kept.
TEST_F(LevelPlayTest, EntitiesSpawnAtTheirCellsAndTheLastPlayerAndDoorWin) {
    load({"E...................", "...C.H.A..I.D.......", "............E..U.U..",
          "GGGGGGGGGGGGGGGGGGGG"});
    ASSERT_NE(harness->level().getPlayer(), nullptr);
    // The kept E sits at row 2, column 12, which gives (384, 64).
    EXPECT_EQ(player().getPosition().x, 12 * 32);
    EXPECT_EQ(player().getPosition().y, 2 * 32);
    ASSERT_NE(harness->level().getDoor(), nullptr);
    EXPECT_EQ(harness->level().getDoor()->getPosition().x, 17 * 32);
    const auto& pickups = harness->level().getPickups();
    ASSERT_EQ(pickups.size(), 3u);
    EXPECT_EQ(pickups[0]->getKind(), Pickup::kCoin);
    EXPECT_EQ(pickups[1]->getKind(), Pickup::kHealthPack);
    EXPECT_EQ(pickups[2]->getKind(), Pickup::kAttackCharge);
    const auto& enemies = harness->level().getEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->getKind(), Character::kFlyingEnemy);
    EXPECT_EQ(enemies[1]->getKind(), Character::kWalkingEnemy);
    // The D at row 1, column 12 becomes the walking enemy, at (384, 32).
    EXPECT_EQ(enemies[1]->getPosition().x, 12 * 32);
    EXPECT_EQ(enemies[1]->getPosition().y, 32);
}

TEST_F(LevelPlayTest, RightAndLeftTogetherStepRightThenLeft) {
    // The wall cell G at column 5 is directly right of the start at column 4.
    load({"....................", "....EG..............", "GGGGGGGGGGGGGGGGGGGG"});
    steps(30);
    // Push against the wall on the right until touching it.
    harness->keyDown(KeyRight);
    steps(10);
    harness->keyUp(KeyRight);
    const int x = player().getPosition().x;
    harness->keyDown(KeyRight);
    harness->keyDown(KeyLeft);
    harness->step();
    // +3 is blocked by the wall, -3 is not: right first, then left.
    EXPECT_EQ(player().getPosition().x, x - 3);
    // A facing of 0 is expected here because the last move in the step went left.
    EXPECT_EQ(player().getFacing(), 0);
}

TEST_F(LevelPlayTest, AShotWithoutChargesPlaysNothingAndAddsNoBullet) {
    load({"....................", "..E.................", "GGGGGGGGGGGGGGGGGGGG"});
    steps(13);
    int fired = 0;
    // Fires once per step until no charges remain; the 200-iteration cap ends the loop even if the
    // charges never reach zero.
    for (int i = 0; i < 200 && player().getCharges() > 0; ++i) {
        harness->keyDown(KeyX);
        harness->step();
        harness->keyUp(KeyX);
        ++fired;
    }
    ASSERT_EQ(player().getCharges(), 0);
    steps(100);  // every bullet expires
    ASSERT_TRUE(harness->level().getBullets().empty());
    // Halting every channel first means a sound playing afterwards could only have come from the
    // shot.
    Mix_HaltChannel(-1);
    harness->keyDown(KeyX);
    harness->step();
    EXPECT_TRUE(harness->level().getBullets().empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(LevelPlayTest, EveryJumpPressPlaysTheSoundEvenInMidAir) {
    load({"....................", "..E.................", "GGGGGGGGGGGGGGGGGGGG"});
    steps(30);
    Mix_HaltChannel(-1);
    harness->keyDown(KeyZ);
    harness->step();
    harness->keyUp(KeyZ);
    // One channel is playing after the jump from the ground.
    EXPECT_EQ(Mix_Playing(-1), 1);
    // keyUp came first, so this is a fresh press rather than a held key.
    harness->keyDown(KeyZ);  // in the air now
    harness->step();
    // The count rises to two, which shows that a press in mid-air also starts the jump sound.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

// With 700 points, 30 steps of walking into the door end nothing; after 100 more points, the very
// next step records Completed with score 800 and the player's time.
TEST_F(LevelPlayTest, TheDoorNeedsEightHundredPoints) {
    load({"....................", "..EU................", "GGGGGGGGGGGGGGGGGGGG"});
    player().addScore(700);
    harness->keyDown(KeyRight);  // walk into the door and keep pushing
    steps(30);
    EXPECT_TRUE(harness->ends().empty());
    player().addScore(100);
    harness->step();
    ASSERT_EQ(harness->ends().size(), 1u);
    EXPECT_EQ(harness->ends()[0].outcome, LevelOutcome::Completed);
    EXPECT_EQ(harness->ends()[0].score, 800);
    EXPECT_FLOAT_EQ(harness->ends()[0].seconds, player().getTime());
}

TEST_F(LevelPlayTest, DyingAtTheDoorReportsDeathFirst) {
    load({"....................", "..EU................", "GGGGGGGGGGGGGGGGGGGG"});
    harness->keyDown(KeyRight);
    steps(30);
    player().addScore(800);
    player().changeHealth(-100);
    harness->step();
    // Both ends are recorded in the same step, with Died listed before Completed.
    ASSERT_EQ(harness->ends().size(), 2u);
    EXPECT_EQ(harness->ends()[0].outcome, LevelOutcome::Died);
    EXPECT_EQ(harness->ends()[1].outcome, LevelOutcome::Completed);
}

// Four walking enemies stand at columns 2, 5, 8 and 11. The middle two are killed; after one step
// the outer two must stay in order and each must have moved exactly 1 pixel, which shows that
// removing the dead did not skip or repeat an update.
TEST_F(LevelPlayTest, TwoEnemiesDyingInOneStepAreRemovedAndTheRestUpdateOnce) {
    load({"....................", "..D..D..D..D........", "GGGGGGGGGGGGGGGGGGGG"});
    steps(30);
    const auto& enemies = harness->level().getEnemies();
    ASSERT_EQ(enemies.size(), 4u);
    Character* survivor1 = enemies[0].get();
    Character* survivor2 = enemies[3].get();
    const int x1 = survivor1->getPosition().x;
    const int x2 = survivor2->getPosition().x;
    enemies[1]->changeHealth(-100);
    enemies[2]->changeHealth(-100);
    Mix_HaltChannel(-1);
    harness->step();
    // enemies refers to the level's own vector, so it shows the removal without fetching it again.
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].get(), survivor1);
    EXPECT_EQ(enemies[1].get(), survivor2);
    EXPECT_EQ(std::abs(survivor1->getPosition().x - x1), 1);
    EXPECT_EQ(std::abs(survivor2->getPosition().x - x2), 1);
    // Mix_Playing counts channels in use, and here that means one enemy-death sound for each of
    // the two enemies killed.
    EXPECT_EQ(Mix_Playing(-1), 2);  // two enemy-death sounds
}

TEST_F(LevelPlayTest, ABulletInFlightSurvivesLoadingTheNextLevel) {
    load({"....................", "..E.................", "GGGGGGGGGGGGGGGGGGGG"});
    steps(13);
    harness->keyDown(KeyX);
    harness->step();
    ASSERT_EQ(harness->level().getBullets().size(), 1u);
    // Loading a level by index keeps the bullet list, so the bullet fired on the old map carries
    // over.
    harness->loadLevel(1);
    EXPECT_EQ(harness->level().getBullets().size(), 1u);
    EXPECT_EQ(harness->level().getLevelIndex(), 1);
    harness->loadLevel(7);  // not a level: map and index stay
    EXPECT_EQ(harness->level().getLevelIndex(), 1);
}

// A 100-cell map is 3200 pixels wide and the view is 640 pixels, so the camera stops at 2560. The
// player at column 95 (x = 3040) is then drawn at 3040 − 2560 = 480, in row 3 (y = 96), and the
// ground row at y = 128 covers the full width.
TEST_F(LevelPlayTest, TheFirstFrameShowsThePlayerAndTheTilesThroughOneCamera) {
    const std::string sky(100, '.');
    std::string start = sky;
    start[95] = 'E';
    load({sky, sky, sky, start, std::string(100, 'G')});
    // Counts the pure white pixels of a rectangle in the latest picture; since step clears to
    // white first, any count below the rectangle's area means something was drawn there.
    const auto whiteIn = [&](int x, int y, int w, int h) {
        return harness->window().countPixels(SDL_Rect{x, y, w, h}, 255, 255, 255);
    };
    harness->step();
    // The view ends at the map's right end, with the player in it.
    EXPECT_EQ(harness->level().getTileMap().getCameraX(), 3200 - 640);
    EXPECT_LT(whiteIn(480, 96, 22, 30), 22 * 30);
    EXPECT_EQ(whiteIn(0, 128, 640, 32), 0);
    // A narrow level after a wide one starts at the left edge, tiles included.
    const std::string narrowSky(20, '.');
    // This level is 20 cells or 640 pixels wide, so the camera must return to 0 and the player at
    // column 2 is drawn at x = 64.
    load({narrowSky, narrowSky, narrowSky, "..E", std::string(20, 'G')});
    harness->step();
    EXPECT_EQ(harness->level().getTileMap().getCameraX(), 0);
    EXPECT_LT(whiteIn(64, 96, 22, 30), 22 * 30);
    EXPECT_EQ(whiteIn(0, 128, 640, 32), 0);
}

// The level has no E, so no player exists; fifty steps must still end nothing.
TEST_F(LevelPlayTest, ALevelWithoutPlayerOrFileStillRuns) {
    load({"....................", "...C..D..I..........", "GGGGGGGGGGGGGGGGGGGG"});
    steps(50);
    EXPECT_TRUE(harness->ends().empty());
    // Loading a missing file must leave the session steppable and the enemy list empty.
    harness->loadLevelFile("no-such-file.txt");
    steps(5);
    EXPECT_TRUE(harness->level().getEnemies().empty());
}

}  // namespace
