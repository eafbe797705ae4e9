/*
 * Drives a Player through a flat one-screen level by stepping it with LevelHarness. The tests
 * check standing height, the jump arc, walking speed, firing permission and charges, where a
 * bullet starts, hurt protection with blinking, death, and the play timer. Each test gets a new
 * scratch folder holding the asset links and the level file, plus a new harness that loads it, so
 * no state carries from one test to the next. Most tests call settle first so the player rests on
 * the ground before any key goes down. The firing tests count steps from the start instead,
 * because permission builds from the first step.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "game/characters/Bullet.h"
#include "game/characters/Player.h"
#include "game/world/Hud.h"
#include "tests/game/support/LevelHarness.h"
#include "tests/game/support/TestLevels.h"
#include "tests/support/ScratchFolder.h"

using testsupport::LevelHarness;
using testsupport::levelText;
using testsupport::ScratchFolder;

namespace {

// Flat ground along row 5; the player starts at column 2 of row 4.
const std::vector<std::string> kFlat = {
    "..............................", "..............................",
    "..............................", "..............................",
    "..E...........................", "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Links everything the level needs except the best-times file. The level is then written
        // as text into the scratch folder and loaded by its relative name.
        folder.linkRepositoryAssetsExceptBestTimes();
        folder.writeFile("flat.txt", levelText(kFlat));
        harness = std::make_unique<LevelHarness>();
        harness->loadLevelFile("flat.txt");
        // A fatal failure here stops SetUp, and gtest then skips the test body, so the bodies can
        // call player() without a null check.
        ASSERT_NE(player(), nullptr);
    }
    Player* player() { return harness->level().getPlayer(); }
    // Lets the player fall onto the ground and settle.
    void settle() {
        // 40 steps are enough for the fall from row 4 onto row 5 to end; the standing test checks
        // that a second round no longer moves the player.
        for (int i = 0; i < 40; ++i) {
            harness->step();
        }
    }
    ScratchFolder folder;
    std::unique_ptr<LevelHarness> harness;
};

TEST_F(PlayerTest, StandsWithItsFeetOnTheGround) {
    settle();
    // Row 5 at 32 pixels per row starts at y = 160, so the player's bottom edge must sit exactly
    // there.
    const int groundTop = 5 * 32;
    EXPECT_EQ(player()->getPosition().y + player()->getHeight(), groundTop);
    const int y = player()->getPosition().y;
    // A second round of steps must leave y unchanged: the player rests rather than sinking or
    // bouncing.
    settle();
    EXPECT_EQ(player()->getPosition().y, y);
}

TEST_F(PlayerTest, JumpRisesExactly136PixelsAndLandsOnTheSameRow) {
    settle();
    const int ground = player()->getPosition().y;
    // Z stays held for all 80 steps. Screen y grows downwards, so the peak is tracked as the
    // smallest y seen.
    harness->keyDown(KeyZ);
    int highest = ground;
    for (int i = 0; i < 80; ++i) {
        harness->step();
        highest = std::min(highest, player()->getPosition().y);
    }
    EXPECT_EQ(ground - highest, 136);
    // After 80 steps the jump is over and the player is back at its starting height.
    EXPECT_EQ(player()->getPosition().y, ground);
}

TEST_F(PlayerTest, HeldZJumpsOnceAndRightMovesThreePixelsPerStep) {
    settle();
    const int ground = player()->getPosition().y;
    harness->keyDown(KeyZ);
    for (int i = 0; i < 80; ++i) {
        harness->step();
    }
    // Still holding z after landing: no second jump.
    for (int i = 0; i < 20; ++i) {
        // Every one of these steps must keep the player at ground height, so a Z still held after
        // landing starts no new jump.
        harness->step();
        EXPECT_EQ(player()->getPosition().y, ground);
    }
    harness->keyUp(KeyZ);
    harness->keyDown(KeyRight);
    for (int i = 0; i < 10; ++i) {
        const int x = player()->getPosition().x;
        harness->step();
        // Each step moves the player exactly 3 pixels right, starting from a standstill, with no
        // build-up.
        EXPECT_EQ(player()->getPosition().x, x + 3);
    }
}

TEST_F(PlayerTest, FiresOncePerPermissionAndOnlyWithCharges) {
    // No permission in the first 0.2 s.
    for (int i = 0; i < 12; ++i) {
        // 12 steps of 16 ms reach only 192 ms, short of the 0.2 s the first permission needs.
        EXPECT_EQ(player()->fire(), nullptr);
        harness->step();
    }
    harness->step();  // 13 steps of 16 ms pass 0.2 s
    ASSERT_TRUE(player()->canFireNow());
    auto first = player()->fire();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(player()->fire(), nullptr);  // second press in the same period
    // One shot leaves 4, so the player starts here with 5 charges.
    EXPECT_EQ(player()->getCharges(), 4);
    // Spend the rest, one per permission.
    int spent = 0;
    // Each new permission comes 13 steps after the last, so 4 × 13 = 52 steps. The cap of 100 ends
    // the loop if firing never comes back.
    for (int step = 0; step < 100 && spent < 4; ++step) {  // 4 permissions take 52 steps
        harness->step();
        if (player()->fire() != nullptr) {
            ++spent;
        }
    }
    ASSERT_EQ(spent, 4);
    EXPECT_EQ(player()->getCharges(), 0);
    // Twenty idle steps with no charges let a new permission build up.
    for (int i = 0; i < 20; ++i) {
        harness->step();
    }
    EXPECT_TRUE(player()->canFireNow());
    // With 0 charges the shot is refused and null comes back.
    EXPECT_EQ(player()->fire(), nullptr);
    EXPECT_TRUE(player()->canFireNow());  // a refused shot costs nothing
    // Adding 5 to an empty stock lets the same permission fire, which leaves 4.
    player()->addCharges(5);
    EXPECT_NE(player()->fire(), nullptr);
    EXPECT_EQ(player()->getCharges(), 4);
}

TEST_F(PlayerTest, BulletStartsAtTheTopLeftAlongTheFacing) {
    // 13 steps of 16 ms give the first firing permission.
    for (int i = 0; i < 13; ++i) {
        harness->step();
    }
    player()->move(-3, 0);  // face left
    // The position is read after the move, so the bullet must start at the player's top-left
    // corner as it stands now.
    const SDL_Point at = player()->getPosition();
    auto bullet = player()->fire();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getPosition().x, at.x);
    EXPECT_EQ(bullet->getPosition().y, at.y);
    bullet->update();
    // One bullet update moves it 8 pixels in the facing direction, here to the left.
    EXPECT_EQ(bullet->getPosition().x, at.x - 8);
}

TEST_F(PlayerTest, ProtectionLimitsDamageAndThePlayerBlinks) {
    settle();
    // Halting every channel first means Mix_Playing counts only sounds started by the hits.
    Mix_HaltChannel(-1);
    player()->adjustHealth(-25);
    EXPECT_EQ(Mix_Playing(-1), 1);  // the hurt sound
    // The second hit falls inside the protection window and is ignored: 100 − 25 = 75, not 50.
    player()->adjustHealth(-25);
    EXPECT_EQ(player()->getHealth(), 75);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Healing is not blocked by the protection.
    player()->adjustHealth(20);
    EXPECT_EQ(player()->getHealth(), 95);
    // 75 + 20 = 95, then 95 + 20 is held at 100.
    player()->adjustHealth(20);
    EXPECT_EQ(player()->getHealth(), 100);
    // Drawn on blink updates 8, 16, 24 only.
    std::vector<int> drawnOn;
    // Runs until the protection ends, at most 30 updates, and records each update in which the
    // draw count rose.
    for (int update = 1; update <= 30 && !player()->isVulnerable(); ++update) {
        const int before = player()->getDrawCount();
        harness->step();
        if (player()->getDrawCount() > before) {
            drawnOn.push_back(update);
        }
    }
    EXPECT_EQ(drawnOn, (std::vector<int>{8, 16, 24}));
}

TEST_F(PlayerTest, FourHitsHalfASecondApartKill) {
    settle();
    // Each hit is followed by 32 steps, just over half a second, so the previous hit's protection
    // has run out. Four hits of 25 take health from 100 to 0.
    for (int hit = 0; hit < 4; ++hit) {
        EXPECT_FALSE(player()->isDead());
        player()->adjustHealth(-25);
        for (int i = 0; i < 32; ++i) {  // 0.512 s
            harness->step();
            // Stops stepping once the player dies, so the last wait ends early.
            if (player()->isDead()) {
                break;
            }
        }
    }
    EXPECT_TRUE(player()->isDead());
    EXPECT_EQ(player()->getHealth(), 0);
    // The death must reach the harness as a level end with the Died outcome.
    ASSERT_FALSE(harness->ends().empty());
    EXPECT_EQ(harness->ends().front().outcome, LevelOutcome::Died);
}

TEST_F(PlayerTest, TimerFollowsDeltaTime) {
    for (int i = 0; i < 100; ++i) {
        harness->step();
    }
    // 100 steps of 16 ms add up to 1.6 s. The tolerance covers float rounding in the summed
    // deltas.
    EXPECT_NEAR(player()->getTime(), 1.6f, 1e-4);
}

}  // namespace
