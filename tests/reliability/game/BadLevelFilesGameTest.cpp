// Hostile level files through the level play: it creates exactly what the cells
// say (the last player and door in reading order), then plays a few hundred
// steps with the keys pressed, removing but never adding entities, and reports
// only deaths and completions.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/Player.h"
#include "game/world/Door.h"
#include "game/world/TileMap.h"
#include "tests/game/support/LevelHarness.h"
#include "tests/reliability/support/AssetTree.h"
#include "tests/reliability/support/LevelFamilies.h"
#include "tests/support/ScratchFolder.h"

namespace reliability {
namespace {

// Steps each level is played; the falling test below also scales its bound by it: 32 * 300 / 10 =
// 960 pixels.
constexpr int kSteps = 300;
// Shots fall on steps 10, 20, ..., 300, so a full play fires 30.
constexpr int kFireEvery = 10;
// Jumps fall on steps 40, 80, ..., 280: seven in a full play with jumping on.
constexpr int kJumpEvery = 40;
// Pixel size of a cell: the cell at column k and row r sits at (32k, 32r), so column 14 of row 12
// is (448, 384).
constexpr int kCell = 32;
// A relative path, so each test writes, and overwrites, the level in the current working
// directory.
constexpr const char* kLevelPath = "bad.txt";

// What the rows must give, counted independently of the level play.
struct Census {
    int players = 0;
    // Overwritten by every 'E', so it ends as the last player cell in reading order, the one the
    // level play is expected to keep.
    SDL_Point lastPlayer{0, 0};
    size_t enemies = 0;
    size_t pickups = 0;
    int doors = 0;
    SDL_Point lastDoor{0, 0};
};

// Scans rows top to bottom and each row left to right, counting 'E' as players, 'U' as doors, 'D'
// and 'I' as enemies and 'C', 'H' and 'A' as pickups; every other byte counts as nothing. Later
// cells overwrite earlier positions, so "E.E" in row 0 gives two players and lastPlayer (64, 0).
// No rows give an all-zero census.
Census censusOf(const std::vector<std::string>& rows) {
    Census census;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const SDL_Point at{static_cast<int>(k) * kCell, static_cast<int>(r) * kCell};
            switch (rows[r][k]) {
                case 'E':
                    ++census.players;
                    census.lastPlayer = at;
                    break;
                case 'U':
                    ++census.doors;
                    census.lastDoor = at;
                    break;
                case 'D':
                case 'I':
                    ++census.enemies;
                    break;
                case 'C':
                case 'H':
                case 'A':
                    ++census.pickups;
                    break;
                default:
                    break;
            }
        }
    }
    return census;
}

void writeLevel(const std::string& bytes) {
    // Binary mode writes '\r\n' pairs, NUL and high bytes exactly as given, and trunc drops the
    // previous contents. The stream is a temporary, so it is closed and flushed before this
    // statement ends, before any load reads the file.
    std::ofstream(kLevelPath, std::ios::binary | std::ios::trunc) << bytes;
}

// Plays steps with Right held, a shot every kFireEvery steps and (when jumping)
// a jump every kJumpEvery; checks after each step that nothing was added.
// Answers the step of the first level end, or -1.
int play(testsupport::LevelHarness& harness, int steps, bool jumping) {
    LevelPlay& level = harness.level();
    harness.keyDown(KeyRight);
    int shots = 0;
    int firstEnd = -1;
    for (int i = 1; i <= steps; ++i) {
        // Counts taken before the step, so each check after it compares against this step's start.
        const size_t enemies = level.getEnemies().size();
        const size_t pickups = level.getPickups().size();
        const size_t bullets = level.getBullets().size();
        if (i % kFireEvery == 0) {
            harness.keyDown(KeyX);
            ++shots;
        }
        if (jumping && i % kJumpEvery == 0) {
            harness.keyDown(KeyZ);
        }
        harness.step();
        // Released right after the step, so each shot or jump key is held for exactly one step
        // while Right stays held throughout.
        harness.keyUp(KeyX);
        harness.keyUp(KeyZ);
        EXPECT_LE(level.getEnemies().size(), enemies);
        EXPECT_LE(level.getPickups().size(), pickups);
        // At most one new bullet per step, and never more bullets alive than shots pressed so far:
        // before step 10 no bullet may exist.
        EXPECT_LE(level.getBullets().size(), bullets + 1);
        EXPECT_LE(level.getBullets().size(), static_cast<size_t>(shots));
        // Ends only accumulate, so the first step that finds the list non-empty is recorded and
        // later steps leave it alone.
        if (firstEnd < 0 && !harness.ends().empty()) {
            firstEnd = i;
        }
    }
    harness.releaseAll();
    return firstEnd;
}

// One test per family in LevelFamilies::all(), each named by familyName.
class BadLevelFilesGameTest : public ::testing::TestWithParam<LevelFamily> {
protected:
    void SetUp() override {
        AssetTree::build();
        harness = std::make_unique<testsupport::LevelHarness>();
    }
    // Declared before harness, so it is destroyed after it: members are destroyed in reverse
    // order.
    testsupport::ScratchFolder folder;
    std::unique_ptr<testsupport::LevelHarness> harness;
};

TEST_P(BadLevelFilesGameTest, CreatesWhatTheCellsSayAndPlaysOn) {
    const std::string bytes = GetParam().make();
    writeLevel(bytes);
    harness->loadLevelFile(kLevelPath);
    LevelPlay& level = harness->level();
    // Rows are cut from the same bytes by LevelFamilies::rowsOf, so the census does not depend on
    // how the level play splits lines.
    const std::vector<std::string> rows = LevelFamilies::rowsOf(bytes);
    const Census census = censusOf(rows);

    EXPECT_EQ(level.getTileMap().rowCount(), static_cast<int>(rows.size()));
    // A player exists exactly when some cell is 'E'; ASSERT stops the test here, so the position
    // checks below never dereference a null player.
    ASSERT_EQ(level.getPlayer() != nullptr, census.players > 0);
    if (census.players > 0) {
        EXPECT_EQ(level.getPlayer()->getPosition().x, census.lastPlayer.x);
        EXPECT_EQ(level.getPlayer()->getPosition().y, census.lastPlayer.y);
    }
    // The same rule for doors: a door exists exactly when some cell is 'U', and it stands on the
    // last one.
    ASSERT_EQ(level.getDoor() != nullptr, census.doors > 0);
    if (census.doors > 0) {
        EXPECT_EQ(level.getDoor()->getPosition().x, census.lastDoor.x);
        EXPECT_EQ(level.getDoor()->getPosition().y, census.lastDoor.y);
    }
    // Every 'D' or 'I' cell gives one enemy and every 'C', 'H' or 'A' one pickup, duplicates
    // included.
    EXPECT_EQ(level.getEnemies().size(), census.enemies);
    EXPECT_EQ(level.getPickups().size(), census.pickups);

    play(*harness, kSteps, true);
    for (const LevelEnd& end : harness->ends()) {
        // Whatever the bytes, an end reports only a death or a completion.
        EXPECT_TRUE(end.outcome == LevelOutcome::Died || end.outcome == LevelOutcome::Completed);
    }
    if (census.players == 0) {
        // Without a player nothing can end the level.
        EXPECT_TRUE(harness->ends().empty());
    }
}

// Each instance is named after its family, so a failure names the file that caused it.
std::string familyName(const ::testing::TestParamInfo<LevelFamily>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BadLevelFilesGameTest,
                         ::testing::ValuesIn(LevelFamilies::all()), familyName);

// The individual families, each with what the level play does with it.
class BadLevelFileGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetTree::build();
        harness = std::make_unique<testsupport::LevelHarness>();
    }
    // Loads bytes as the level and plays them walking right, without jumps, so
    // that the player picks up every coin on the floor.
    int loadAndPlay(const std::string& bytes) {
        writeLevel(bytes);
        harness->loadLevelFile(kLevelPath);
        // Answers play's result: the step of the first level end, or -1.
        return play(*harness, kSteps, false);
    }
    // Looks a family up by name and builds its bytes; a name no family has gives an empty string,
    // which loads as a level with no rows.
    static std::string family(const std::string& name) {
        for (const LevelFamily& f : LevelFamilies::all()) {
            if (name == f.name) {
                return f.make();
            }
        }
        return "";
    }
    testsupport::ScratchFolder folder;
    std::unique_ptr<testsupport::LevelHarness> harness;
};

TEST_F(BadLevelFileGameTest, CrLfEndsPlayExactlyLikeLineFeeds) {
    const std::string crlf = family("crlf");
    std::string lf = crlf;
    // Erases the '\r' of each "\r\n" pair; the next search starts at the same index, which now
    // holds the '\n', so "a\r\nb\r\n" becomes "a\nb\n" and a lone '\r' is kept.
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        lf.erase(at, 1);
    }
    const int crlfEnd = loadAndPlay(crlf);
    // Copied before the harness is replaced, since the new harness reports only its own ends.
    const std::vector<LevelEnd> crlfEnds = harness->ends();
    // One harness at a time: each starts and quits SDL.
    harness.reset();
    harness = std::make_unique<testsupport::LevelHarness>();
    const int lfEnd = loadAndPlay(lf);
    // The CRLF level must be completed, at the same step and with the same score as its line-feed
    // twin.
    ASSERT_FALSE(crlfEnds.empty());
    EXPECT_EQ(crlfEnds.front().outcome, LevelOutcome::Completed);
    EXPECT_EQ(crlfEnd, lfEnd);
    EXPECT_EQ(harness->ends().front().score, crlfEnds.front().score);
}

TEST_F(BadLevelFileGameTest, TenMegabyteLineHasNoGroundSoThePlayerFallsAndNothingEnds) {
    loadAndPlay(family("ten_megabyte_line"));
    const TileMap& map = harness->level().getTileMap();
    EXPECT_EQ(map.rowCount(), 1);
    // The whole file is one line: one row whose width equals the line's byte count.
    EXPECT_EQ(map.mapWidth(), static_cast<int>(LevelFamilies::kLongLineBytes));
    // With no ground the player keeps falling: after 300 steps its y must exceed 960.
    EXPECT_GT(harness->level().getPlayer()->getPosition().y, kCell * kSteps / 10);
    EXPECT_TRUE(harness->ends().empty());
}

TEST_F(BadLevelFileGameTest, HundredThousandRowsPlayLikeTheirTopFifteen) {
    loadAndPlay(family("hundred_thousand_rows"));
    EXPECT_EQ(harness->level().getTileMap().rowCount(), LevelFamilies::kManyRows);
    // The level play reports the end in every step at the door; a Game would have
    // left the level at the first.
    ASSERT_FALSE(harness->ends().empty());
    EXPECT_EQ(harness->ends().front().outcome, LevelOutcome::Completed);
    // The first end comes at the door with exactly the required score.
    EXPECT_EQ(harness->ends().front().score, Door::kRequiredScore);
}

TEST_F(BadLevelFileGameTest, WithoutADoorEightCoinsEndNothing) {
    loadAndPlay(family("no_door"));
    // Walking right without jumps collects exactly the required score, yet with no door nothing
    // can complete.
    EXPECT_EQ(harness->level().getPlayer()->getScore(), Door::kRequiredScore);
    EXPECT_TRUE(harness->ends().empty());
}

TEST_F(BadLevelFileGameTest, WithSeveralPlayersAndDoorsTheLastOfEachCountsAndEveryDoorIsAWall) {
    writeLevel(family("several_of_each"));
    harness->loadLevelFile(kLevelPath);
    LevelPlay& level = harness->level();
    // Row 12 in pixels is 384; the player is expected at column 14 (x 448) and the door at column
    // 29 (x 928).
    const int row = 12 * kCell;
    EXPECT_EQ(level.getPlayer()->getPosition().x, 14 * kCell);
    EXPECT_EQ(level.getPlayer()->getPosition().y, row);
    EXPECT_EQ(level.getDoor()->getPosition().x, 29 * kCell);
    // Column 29 holds the door kept and must still read as a wall at its cell, as must columns 8
    // and 11.
    for (int column : {8, 11, 29}) {
        EXPECT_TRUE(level.getTileMap().isWall(column * kCell, row)) << column;
    }
}

TEST_F(BadLevelFileGameTest, NulAndHighBytesAreEmptyCells) {
    writeLevel(family("nul_and_high_bytes"));
    harness->loadLevelFile(kLevelPath);
    const TileMap& map = harness->level().getTileMap();
    // Row 15 in pixels is 480; its columns 3 to 5 must be neither wall nor platform.
    const int row = 15 * kCell;
    for (int column : {3, 4, 5}) {
        EXPECT_FALSE(map.isWall(column * kCell, row)) << column;
        EXPECT_FALSE(map.isPlatform(column * kCell, row)) << column;
    }
    // The NUL byte itself is kept in the stored row at column 3, not replaced.
    EXPECT_EQ(map.getRows()[15][3], '\0');
    EXPECT_NE(harness->level().getPlayer(), nullptr);
}

TEST_F(BadLevelFileGameTest, AMissingOrEmptyFileIsAnEmptyLevelWithNothingToPlay) {
    // A path that does not exist loads as zero rows and no player instead of failing.
    harness->loadLevelFile("no such file.txt");
    EXPECT_EQ(harness->level().getTileMap().rowCount(), 0);
    EXPECT_EQ(harness->level().getPlayer(), nullptr);
    // The empty file then plays with nothing to end it, so play answers -1.
    EXPECT_EQ(loadAndPlay(""), -1);
    EXPECT_EQ(harness->level().getTileMap().rowCount(), 0);
    EXPECT_TRUE(harness->level().getEnemies().empty());
}

}  // namespace
}  // namespace reliability
