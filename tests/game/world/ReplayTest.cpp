/*
 * Plays the recorded replay scripts of the shipped levels and checks the outcome of each, that
 * runs repeat exactly, that undrawn steps match drawn ones, and how each death replay dies. It
 * also covers the script parser and the bound on total steps. The parameterised cases pair a level
 * index with a file under tests/replays and the outcome of its first end. Each harness brings SDL
 * up and down by itself, so harnesses are created one after another, never side by side.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "game/characters/Character.h"
#include "game/characters/Player.h"
#include "game/world/ReplayFile.h"
#include "tests/game/support/LevelHarness.h"
#include "tests/game/support/ReplayScript.h"
#include "tests/support/ScratchFolder.h"

using testsupport::LevelHarness;
using testsupport::ReplayScript;

namespace {

// Each shipped level keeps recorded replays in tests/replays: one that completes
// it and one that dies. A change to the physics or to a level that breaks one
// fails here.
struct ReplayCase {
    // The index passed to loadLevel; 0 is the level recorded in the level1 files.
    int level;
    const char* file;
    // The outcome expected of the first recorded end.
    LevelOutcome outcome;
};

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, ReachesItsRecordedOutcome) {
    const ReplayCase& c = GetParam();
    const std::string path = testsupport::repositoryRoot() + "/tests/replays/" + c.file;
    LevelHarness harness;
    harness.loadLevel(c.level);
    ASSERT_NE(harness.level().getPlayer(), nullptr);
    // run stops after the first step that records an end, because stopAtEnd defaults to true.
    harness.run(ReplayScript::load(path));
    ASSERT_FALSE(harness.ends().empty())
        << c.file << " ended nothing after " << harness.steps() << " steps";
    // Only the first end is checked, because one step can record two ends, as when dying at the
    // door records Died and then Completed.
    EXPECT_EQ(harness.ends().front().outcome, c.outcome) << c.file;
    std::printf("%s: outcome %d after %d steps, score %d\n", c.file,
                static_cast<int>(harness.ends().front().outcome), harness.ends().front().step,
                harness.ends().front().score);
    if (c.outcome == LevelOutcome::Completed) {
        // A completion needs at least 800 points, which is what the door requires.
        EXPECT_GE(harness.ends().front().score, 800);
    }
}

TEST_P(ReplayTest, IsDeterministic) {
    const ReplayCase& c = GetParam();
    const std::string path = testsupport::repositoryRoot() + "/tests/replays/" + c.file;
    std::vector<LevelEnd> ends[2];
    for (auto& end : ends) {
        LevelHarness harness;  // one harness at a time: each owns SDL and the mixer
        harness.loadLevel(c.level);
        harness.run(ReplayScript::load(path));
        end = harness.ends();
    }
    ASSERT_FALSE(ends[0].empty());
    ASSERT_EQ(ends[0].size(), ends[1].size());
    // Only the first end's step, score and seconds are compared between the two runs.
    EXPECT_EQ(ends[0][0].step, ends[1][0].step);
    EXPECT_EQ(ends[0][0].score, ends[1][0].score);
    EXPECT_FLOAT_EQ(ends[0][0].seconds, ends[1][0].seconds);
}

// The undrawn steps that sessions nobody watches take play exactly as the drawn
// ones: two sessions follow the replay side by side and never differ.
TEST_P(ReplayTest, PlaysTheSameUndrawn) {
    const ReplayCase& c = GetParam();
    LevelHarness harness;
    // The second session borrows the harness's renderer and audio manager; it is declared later,
    // so it is destroyed before the harness.
    LevelSession undrawn(harness.window().renderer(), &harness.audio());
    harness.loadLevel(c.level);
    undrawn.loadLevel(c.level);
    const auto runs =
        ReplayScript::load(testsupport::repositoryRoot() + "/tests/replays/" + c.file);
    harness.session().follow(runs);
    undrawn.follow(runs);
    // The loop follows the drawn session until its first end or the end of the script, and the
    // undrawn session must have a step whenever the drawn one does.
    while (harness.ends().empty() && harness.session().nextReplayStep()) {
        ASSERT_TRUE(undrawn.nextReplayStep());
        harness.step();
        undrawn.step(LevelSession::Drawing::Undrawn);
        const Player& drawn = *harness.level().getPlayer();
        const Player& other = *undrawn.level().getPlayer();
        ASSERT_EQ(drawn.getPosition().x, other.getPosition().x) << "step " << harness.steps();
        ASSERT_EQ(drawn.getPosition().y, other.getPosition().y) << "step " << harness.steps();
        // The frame index is compared as well, so animation must also advance the same way in
        // undrawn steps.
        ASSERT_EQ(drawn.getFrameIndex(), other.getFrameIndex()) << "step " << harness.steps();
        ASSERT_EQ(drawn.getHealth(), other.getHealth()) << "step " << harness.steps();
        ASSERT_EQ(drawn.getScore(), other.getScore()) << "step " << harness.steps();
        const auto& enemies = harness.level().getEnemies();
        ASSERT_EQ(enemies.size(), undrawn.level().getEnemies().size());
        for (size_t i = 0; i < enemies.size(); ++i) {
            const SDL_Point at = undrawn.level().getEnemies()[i]->getPosition();
            ASSERT_EQ(enemies[i]->getPosition().x, at.x) << "step " << harness.steps();
            ASSERT_EQ(enemies[i]->getPosition().y, at.y) << "step " << harness.steps();
        }
        // Bullets are compared only by count.
        ASSERT_EQ(harness.level().getBullets().size(), undrawn.level().getBullets().size());
    }
    ASSERT_EQ(harness.ends().size(), undrawn.ends().size());
    ASSERT_FALSE(harness.ends().empty());
    EXPECT_EQ(harness.ends()[0].step, undrawn.ends()[0].step);
    EXPECT_EQ(harness.ends()[0].outcome, undrawn.ends()[0].outcome);
    EXPECT_FLOAT_EQ(harness.ends()[0].seconds, undrawn.ends()[0].seconds);
}

// Six cases, a completion and a death for each of the level indices 0 to 2.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ReplayTest,
                         ::testing::Values(ReplayCase{0, "level1.replay", LevelOutcome::Completed},
                                           ReplayCase{0, "level1-death.replay", LevelOutcome::Died},
                                           ReplayCase{1, "level2.replay", LevelOutcome::Completed},
                                           ReplayCase{1, "level2-death.replay", LevelOutcome::Died},
                                           ReplayCase{2, "level3.replay", LevelOutcome::Completed},
                                           ReplayCase{2, "level3-death.replay",
                                                      LevelOutcome::Died}),
                         [](const ::testing::TestParamInfo<ReplayCase>& param) {
                             // Test names may contain only letters, digits and underscores, so for
                             // example "level1-death.replay" becomes "level1_death_replay".
                             std::string name = param.param.file;
                             for (char& ch : name) {
                                 // The cast to unsigned char keeps isalnum defined for bytes above
                                 // 127.
                                 if (!isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// How a run died, told by where the player lies and what touches it at the end:
// lower than it started (it fell into a pit), or reached by an enemy of one kind.
enum class Death { Fall, WalkingEnemy, FlyingEnemy, Unknown };

// Reports Fall when the player ends at least one cell below where it started, since y grows
// downward. Otherwise the first enemy that overlaps the player decides the kind, with every kind
// other than flying reported as walking. With no such enemy the result is Unknown.
Death deathOf(LevelPlay& level, int startY) {
    const Player& player = *level.getPlayer();
    if (player.getPosition().y >= startY + LevelPlay::kCellSize) {
        return Death::Fall;
    }
    for (const auto& enemy : level.getEnemies()) {
        if (enemy->overlaps(player)) {
            return enemy->getKind() == Character::kFlyingEnemy ? Death::FlyingEnemy
                                                               : Death::WalkingEnemy;
        }
    }
    return Death::Unknown;
}

TEST(DeathReplayTest, TheLevelsKillInDifferentWays) {
    const struct {
        int level;
        const char* file;
        Death way;
    } cases[] = {{0, "level1-death.replay", Death::Fall},
                 {1, "level2-death.replay", Death::WalkingEnemy},
                 {2, "level3-death.replay", Death::FlyingEnemy}};
    for (const auto& c : cases) {
        LevelHarness harness;
        harness.loadLevel(c.level);
        // The start height is read after loading and before any step.
        const int startY = harness.level().getPlayer()->getPosition().y;
        harness.run(ReplayScript::load(testsupport::repositoryRoot() + "/tests/replays/" + c.file));
        ASSERT_FALSE(harness.ends().empty()) << c.file;
        EXPECT_EQ(harness.ends().front().outcome, LevelOutcome::Died) << c.file;
        EXPECT_EQ(deathOf(harness.level(), startY), c.way) << c.file;
    }
}

TEST(ReplayScriptTest, ParsesRunsHeldAndFreshKeys) {
    // The input has a whole-line comment, a blank line, a trailing comment and a run with no keys;
    // "+Z" makes Z both held and fresh in its run.
    const auto runs = ReplayScript::parse("# start\n10 Right\n\n5 Right +Z  # jump\n3\n");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].steps, 10);
    EXPECT_EQ(runs[1].held, (std::vector<KeyFlag>{KeyRight, KeyZ}));
    EXPECT_EQ(runs[1].fresh, (std::vector<KeyFlag>{KeyZ}));
    EXPECT_TRUE(runs[2].held.empty());
    EXPECT_EQ(ReplayScript::parse(ReplayScript::format(runs)).size(), 3u);
    // format writes one canonical line per run, dropping the comments and the extra space.
    EXPECT_EQ(ReplayScript::format(runs), "10 Right\n5 Right +Z\n3\n");
    // A step count that is not a number and an unknown key name each throw.
    EXPECT_THROW(ReplayScript::parse("x Right\n"), std::runtime_error);
    EXPECT_THROW(ReplayScript::parse("4 Jump\n"), std::runtime_error);
}

TEST(ReplayScriptTest, RunsTogetherLongerThanTheBoundAreRefused) {
    // The two runs add up to exactly kMaxSteps and are accepted; one more step in a third run is
    // refused, so the bound applies to the total across all runs.
    const long long first = ReplayFile::kMaxSteps / 2;
    const std::string bound =
        std::to_string(first) + " Right\n" + std::to_string(ReplayFile::kMaxSteps - first) + "\n";
    std::vector<KeyRun> runs;
    std::string error;
    EXPECT_TRUE(ReplayFile::parse(bound, runs, error)) << error;
    EXPECT_FALSE(ReplayFile::parse(bound + "1\n", runs, error));
}

}  // namespace
