// The search must move the player exactly as the game does, and remember every
// state it has seen without mixing up neighbours.
#include <random>
#include <string>
#include <vector>

#include "game/characters/Pickup.h"
#include "game/characters/Player.h"
#include "game/media/Sprite.h"
#include "game/world/LevelPlay.h"
#include "tests/game/support/ReplayScript.h"
#include "tests/game/support/TestLevels.h"
#include "tests/levelcheck/LevelCheckFixture.h"
#include "tools/levelcheck/JumpLimits.h"
#include "tools/levelcheck/RouteReplay.h"
#include "tools/levelcheck/RouteTargets.h"
#include "tools/levelcheck/StepMemo.h"
#include "tools/levelcheck/VisitedSet.h"

namespace levelchecktest {
namespace {

// Walls, ceilings, a low gap and platforms at several heights.
const std::vector<std::string> kCourse = {
    "GGGGGGGGGGGGGGGGGGGGGGGGG", "G.......................G", "G.......PPPP............G",
    "G...............GG......G", "G....PPP........GG..PPP.G", "G.E.....GG..............G",
    "G.......GG.....PPPP.....G", "GGGGGGGGGGGGGGGGGGGGGGGGG",
};

using SearchPhysicsTest = LevelCheckFixture;

// Runs a seeded random walk of 4000 moves. Each move is stepped once by the simulator and once by
// the real game through a one-move replay, and the position and vertical speed must agree after
// every step.
TEST_F(SearchPhysicsTest, SimulatedStepsMatchTheGameStepForStep) {
    folder.writeFile("level.txt", testsupport::levelText(kCourse));
    harness->loadLevelFile("level.txt");
    RouteReplay model(harness->window().renderer(), kCourse);
    MoveSimulator simulator(*model.levelPlay().getPlayer());
    Player& real = *harness->level().getPlayer();
    // Both players come from the same kCourse text, so they begin at the same start point; state
    // holds the simulator's running copy of it.
    PlayerState state = simulator.current();

    // The fixed seed makes the walk the same on every run, so a failing step index can be
    // reproduced.
    std::mt19937 random(2024);
    const int kSteps = 4000;
    int jumps = 0;
    int drops = 0;
    for (int i = 0; i < kSteps; ++i) {
        const Move move = kAllMoves[random() % std::size(kAllMoves)];
        PlayerState next;
        // When the simulator refuses the move, the same move without its jump is stepped instead.
        // The replay still sends the original move, so the game must land exactly where the
        // jump-less step does.
        if (!simulator.step(state, move, next)) {
            simulator.step(state, withoutJump(move), next);
        } else {
            // A jump is counted only when the move carried a jump part (it differs from
            // withoutJump(move)) and the simulator accepted it.
            jumps += move != withoutJump(move) ? 1 : 0;
        }
        // A drop is a Down move that really moved the player to a larger y, not one blocked by
        // solid ground.
        drops += move == Move::Down && next.y > state.y ? 1 : 0;
        // Formatting the one move as a replay and parsing it back gives the game the same input
        // path a replay file takes.
        harness->run(testsupport::ReplayScript::parse(RouteReplay::format({move})));
        state = next;
        const SDL_Point p = real.getPosition();
        ASSERT_EQ(p.x, state.x) << "step " << i;
        ASSERT_EQ(p.y, state.y) << "step " << i;
        // Vertical speed is a float compared exactly, so any rounding drift between simulator and
        // game fails here.
        ASSERT_EQ(real.getVelocityY(), state.velocityY) << "step " << i;
    }
    // These lower bounds show the walk reached jumps and step-downs, rather than only walking
    // where both sides agree trivially.
    EXPECT_GT(jumps, 50) << "the walk should jump often";
    EXPECT_GT(drops, 10) << "the walk should step down often";
}

// Checks that every successor StepMemo reports matches stepping the simulator directly. The memo
// is checked for validity per move and for x, y and vertical speed, along a 20000-step walk driven
// by the memo's own answers.
TEST_F(SearchPhysicsTest, KeptStepsAreTheStepsThePlayerTakes) {
    // Every state of a long random walk, asked twice (stepped, then from the
    // table), against stepping the player directly.
    folder.writeFile("level.txt", testsupport::levelText(kCourse));
    RouteReplay model(harness->window().renderer(), kCourse);
    LevelPlay& play = model.levelPlay();
    MoveSimulator simulator(*play.getPlayer(), &play.getTileMap());
    StepMemo memo(simulator, play.getTileMap(), true);
    PlayerState state = simulator.current();
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        StepMemo::Successors kept;
        for (int ask = 0; ask < 2; ++ask) {
            memo.successors(state, kept);
            for (int m = 0; m < StepMemo::Successors::kMoves; ++m) {
                PlayerState direct;
                // Down counts as possible only when mayStepDown allows it; otherwise the memo must
                // mark it invalid even where step would succeed.
                const bool made = (kAllMoves[m] != Move::Down || simulator.mayStepDown(state)) &&
                                  simulator.step(state, kAllMoves[m], direct);
                ASSERT_EQ(kept.valid[m], made) << "step " << i << " move " << m;
                if (made) {
                    ASSERT_EQ(kept.to[m].x, direct.x) << "step " << i << " move " << m;
                    ASSERT_EQ(kept.to[m].y, direct.y) << "step " << i << " move " << m;
                    ASSERT_EQ(kept.to[m].velocityY, direct.velocityY) << "step " << i;
                }
            }
        }
        // A random starting move, then a cyclic scan to the first valid one. For example, if moves
        // m and m+1 are invalid, m+2 is taken, wrapping from the last index back to 0.
        int m = static_cast<int>(random() % StepMemo::Successors::kMoves);
        while (!kept.valid[m]) {
            m = (m + 1) % StepMemo::Successors::kMoves;
        }
        state = kept.to[m];
    }
    // More than 100 kept entries shows the table actually stored many distinct states during the
    // walk.
    EXPECT_GT(memo.kept(), 100u);
}

// The coin sits in cell column 2, row 1, which is pixel (64, 32) with 32-pixel cells. Every player
// position around it must get one touched coin from the search exactly when Pickup::tryCollect
// collects.
TEST_F(SearchPhysicsTest, CoinsCountAsTouchedExactlyWhereTheGameCollectsThem) {
    const LevelCells level({"....", "..C.", "...."});
    SDL_Renderer* renderer = harness->window().renderer();
    Player player(renderer, "assets/sprites/player/player_anim_run_1.bmp", 0, 0, nullptr, nullptr);
    MoveSimulator simulator(player);
    const Sprite coinSprite(renderer, "assets/sprites/coin.bmp");
    const RouteTargets targets(level, coinSprite.getWidth(), coinSprite.getHeight(), nullptr,
                               simulator);
    // x runs from the player's right edge 2 pixels short of the coin's left edge (64 - width - 2 +
    // width = 62) to 2 pixels past the coin's right edge.
    for (int y = -player.getHeight() - 2; y <= 32 + coinSprite.getHeight() + 2; ++y) {
        for (int x = 64 - player.getWidth() - 2; x <= 64 + coinSprite.getWidth() + 2; ++x) {
            player.setPosition(x, y);
            // A new Pickup at each position, so each position is judged on its own.
            Pickup coin(renderer, "assets/sprites/coin.bmp", 64, 32, nullptr, Pickup::kCoin,
                        nullptr);
            std::vector<int> touched;
            targets.coinsTouched(PlayerState{x, y, 0.0f}, touched);
            ASSERT_EQ(touched.size() == 1, coin.tryCollect(player)) << x << "," << y;
        }
    }
}

TEST_F(SearchPhysicsTest, JumpLimitsAreWhatTheSearchCrossesAndWhatTheGuideSays) {
    const JumpLimits limits(harness->window().renderer());
    // docs/levelcheck.md gives these; a physics change must update the guide.
    EXPECT_EQ(limits.standingGap().cells, 3);
    EXPECT_EQ(limits.runningGap().cells, 4);
    EXPECT_EQ(limits.runningGap().windowFrames, 3);
    EXPECT_EQ(limits.wall().cells, 4);
    // The widest gap a running jump clears is crossed by the search too.
    std::vector<std::string> rows(4, std::string(30, '.'));
    rows.push_back("..E.CCCCCCCC..........U.......");
    rows.push_back(std::string(14, 'G') + std::string(4, '.') + std::string(12, 'G'));
    const LevelReport report = check(rows);
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    // Only two of the three frames that clear this gap are open to this route.
    EXPECT_TRUE(report.has(Severity::Note, 5, 15,
                           "a tight jump: the route's press at step 127 (2.03 s) makes it only "
                           "within a window of 2 frames (32 ms)"))
        << report.formatLines();
    // Column 17 becomes ground, narrowing the hole to columns 14 to 16, the 3-cell standing gap.
    rows.back().replace(14, 4, "...G");
    EXPECT_FALSE(check(rows).has(Severity::Note, "a tight jump")) << "a gap of 3 leaves time";
}

// Ten columns by five rows is 320 by 160 pixels, so 319 and 159 are the last covered pixels.
// Negative positions, x past 320 such as 520, and speeds in half pixels from -32 to 31.5 are all
// covered.
TEST(VisitedSetTest, NeighbouringStatesAreToldApartAndRememberedOnce) {
    const int kColumns = 10;
    const int kRows = 5;
    VisitedSet visited(kColumns, kRows);
    const std::vector<PlayerState> states = {
        {0, 0, 0.0f},   {1, 0, 0.0f},      {0, 1, 0.0f},      {0, 0, 0.5f},   {0, 0, -0.5f},
        {31, 31, 8.0f}, {32, 31, 8.0f},    {31, 32, 8.0f},    {-1, -1, 0.0f}, {-32, -33, -17.0f},
        {319, 159, 0},  {-200, -256, -32}, {520, 100, 31.5f}, {96, 64, 1.5f},
    };
    for (const PlayerState& s : states) {
        // Each listed state must be within range, and its first insert must report it as new even
        // when it differs from another by one pixel or half a pixel of speed.
        ASSERT_TRUE(visited.covers(s)) << s.x << "," << s.y << "," << s.velocityY;
        EXPECT_TRUE(visited.insert(s)) << s.x << "," << s.y << "," << s.velocityY;
    }
    for (const PlayerState& s : states) {
        // A second insert of the same state reports it as already present.
        EXPECT_FALSE(visited.insert(s)) << s.x << "," << s.y << "," << s.velocityY;
    }
    // y = 160 is the first pixel row below five 32-pixel rows.
    EXPECT_FALSE(visited.covers({0, kRows * 32, 0.0f})) << "below the level is lost";
    EXPECT_FALSE(visited.covers({0, -VisitedSet::kCellsAbove * 32 - 1, 0.0f}));
    EXPECT_FALSE(visited.covers({-5000, 0, 0.0f}));
    EXPECT_FALSE(visited.covers({0, 0, 0.25f})) << "speeds come in half pixels";
    // 32.0 is not covered, although -32 in the list above is.
    EXPECT_FALSE(visited.covers({0, 0, 32.0f}));
}

}  // namespace
}  // namespace levelchecktest
