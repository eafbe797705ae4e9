// Hand-made levels that the route search must judge right, and whose routes
// must complete the level when the game replays them.
#include <string>
#include <vector>

#include "tests/levelcheck/LevelCheckFixture.h"
#include "tools/levelcheck/RouteReplay.h"

namespace levelchecktest {
namespace {

// A flat room: start, eight coins in a row, the door near the right wall.
const std::vector<std::string> kFlatRoom = {
    "GGGGGGGGGGGGGGGGGGGG", "G..................G", "G..................G",
    "G.E.CCCCCCCC....U..G", "GGGGGGGGGGGGGGGGGGGG",
};

// Start, eight coins, then a one-cell wall wallCells high standing on the floor,
// and the door behind it. The jump rises 136 pixels: 4 cells (128) can be
// climbed, 5 (160) cannot. There is no ceiling over the wall.
std::vector<std::string> wallRoom(int wallCells) {
    const int floorRow = 7;
    const int wallColumn = 13;
    std::vector<std::string> rows(floorRow, "G....................G");
    rows.push_back(std::string(rows.front().size(), 'G'));
    rows[floorRow - 1] = "G.E.CCCCCCCC.......U.G";
    for (int r = floorRow - wallCells; r < floorRow; ++r) {
        rows[r][wallColumn] = 'G';
    }
    return rows;
}

// The player starts on a floor of one-way platforms spanning the room; coins and
// door lie below it, reachable only by stepping down through a platform.
const std::vector<std::string> kBelowPlatforms = {
    "GGGGGGGGGGGGGGGGGGGG", "G..................G", "G.E................G", "GPPPPPPPPPPPPPPPPPPG",
    "G..................G", "G..................G", "G.CCCCCCCC.....U...G", "GGGGGGGGGGGGGGGGGGGG",
};

using RouteVerdictTest = LevelCheckFixture;

TEST_F(RouteVerdictTest, FlatRoomIsCompletedAndItsRouteReplaysToTheDoor) {
    const LevelReport report = check(kFlatRoom);
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    EXPECT_EQ(report.warningCount(), 0) << report.formatLines();
    EXPECT_TRUE(report.has(Severity::Note, 4, 17, "route found")) << report.formatLines();
    ASSERT_FALSE(route.empty());

    const std::vector<LevelEnd> ends = replay(RouteReplay::format(route));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.front().outcome, LevelOutcome::Completed);
    EXPECT_EQ(ends.front().score, 800);
    EXPECT_EQ(harness->steps(), static_cast<int>(route.size())) << "ends at the route's end";
}

TEST_F(RouteVerdictTest, WallOfFourCellsIsClimbedButFiveCellsHideTheDoor) {
    const LevelReport climbable = check(wallRoom(4));
    EXPECT_EQ(climbable.errorCount(), 0) << climbable.formatLines();
    ASSERT_TRUE(routeUses(Move::RightJump) || routeUses(Move::Jump));
    const std::vector<LevelEnd> ends = replay(RouteReplay::format(route));
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front().outcome, LevelOutcome::Completed);

    const LevelReport blocked = check(wallRoom(5));
    EXPECT_TRUE(blocked.has(Severity::Error, 3, 14,
                            "the wall at column 14, rows 3\u20137, is 5 cells high; a jump gets "
                            "onto at most 4 cells; it cuts off the door at 7:20"))
        << blocked.formatLines();
    EXPECT_EQ(blocked.errorCount(), 1) << "the cause, not each thing it cuts off";
    EXPECT_TRUE(blocked.has(Severity::Note, "8 of 8 coins can be reached, the door cannot"));
    EXPECT_TRUE(route.empty());
}

TEST_F(RouteVerdictTest, CoinsBelowPlatformsNeedTheDownKey) {
    const LevelReport report = check(kBelowPlatforms);
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    EXPECT_TRUE(routeUses(Move::Down));

    const std::string script = RouteReplay::format(route);
    EXPECT_NE(script.find("+Down"), std::string::npos) << script;
    const std::vector<LevelEnd> ends = replay(script);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front().outcome, LevelOutcome::Completed);
}

TEST_F(RouteVerdictTest, SevenCoinsAreAnErrorWithoutASearch) {
    std::vector<std::string> rows = kFlatRoom;
    rows[3][4] = '.';
    const LevelReport report = check(rows);
    EXPECT_TRUE(report.has(Severity::Error, 1, 1, "only 7 coins")) << report.formatLines();
    EXPECT_FALSE(report.has(Severity::Note, "route found"));
    EXPECT_TRUE(route.empty());
}

TEST_F(RouteVerdictTest, BottomlessPitIsAWarningWithItsColumns) {
    std::vector<std::string> rows = kFlatRoom;
    rows[4][13] = '.';
    rows[4][14] = '.';
    const LevelReport report = check(rows);
    EXPECT_EQ(report.exitStatus(), 0) << report.formatLines();
    EXPECT_TRUE(
        report.has(Severity::Warning, 5, 14, "a pit without a bottom at columns 14\u201315"))
        << report.formatLines();
    EXPECT_EQ(report.warningCount(), 1);
    EXPECT_FALSE(route.empty());
}

TEST_F(RouteVerdictTest, SealedSpareCoinIsOnlyAWarning) {
    std::vector<std::string> rows = kFlatRoom;
    rows.push_back(rows.back());
    rows.push_back("GGGGGGGGGGCGGGGGGGGG");
    rows.push_back(rows.back());
    rows.back()[10] = 'G';
    const LevelReport report = check(rows);
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    EXPECT_TRUE(report.has(Severity::Warning, 7, 11, "coin cannot be reached"))
        << report.formatLines();
    EXPECT_FALSE(route.empty());
}

TEST_F(RouteVerdictTest, UnreachableCoinsAreNamedWhenTooFewRemain) {
    // Two of the eight coins are sealed in pockets under the floor.
    std::vector<std::string> rows = kFlatRoom;
    rows[3][4] = '.';
    rows[3][11] = '.';
    rows.push_back("GGGGCGGGGGGCGGGGGGGG");
    rows.push_back(std::string(20, 'G'));
    const LevelReport report = check(rows);
    EXPECT_TRUE(report.has(Severity::Error, 6, 5, "coin cannot be reached"))
        << report.formatLines();
    EXPECT_TRUE(report.has(Severity::Error, 6, 12, "coin cannot be reached"));
    EXPECT_TRUE(report.has(Severity::Error, 4, 3, "6 of 8 coins can be reached, the door can"));
    EXPECT_EQ(report.errorCount(), 3);
}

TEST_F(RouteVerdictTest, NearestCoinsInATrapAreLeftForOthers) {
    // The nearest coins lie at the bottom of a pit too deep to jump out of; the
    // route must jump the pit and take the other eight.
    std::vector<std::string> rows = {
        "G..................G", "G..................G", "G..................G",
        "G..................G", "G.E.....CCCCCCCC.U.G", "GGGG..GGGGGGGGGGGGGG",
    };
    for (int i = 0; i < 5; ++i) {
        rows.push_back("GGGG..GGGGGGGGGGGGGG");
    }
    rows.push_back("GGGGCCGGGGGGGGGGGGGG");
    rows.push_back(std::string(20, 'G'));
    const LevelReport report = check(rows);
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    EXPECT_TRUE(report.has(Severity::Note, "coins at 5:9,")) << report.formatLines();
    EXPECT_FALSE(report.has(Severity::Note, "12:5")) << report.formatLines();
    const std::vector<LevelEnd> ends = replay(RouteReplay::format(route));
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front().outcome, LevelOutcome::Completed);
}

// A room whose row 5 (entityRow, given) stands on ground with a pit six cells
// deep from column pitFrom to pitTo; a jump leaves no pit deeper than four.
std::vector<std::string> pitRoom(const std::string& entityRow, int pitFrom, int pitTo) {
    std::vector<std::string> rows(4, "G" + std::string(entityRow.size() - 2, '.') + "G");
    rows.push_back(entityRow);
    for (int i = 0; i < 7; ++i) {
        std::string row(entityRow.size(), 'G');
        for (int k = pitFrom; k <= pitTo && i < 6; ++k) {
            row[k] = '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(RouteVerdictTest, PitTooWideIsOneErrorNamingTheGapNotItsFarWall) {
    // The player falls into the pit and meets its far wall; the gap above is named.
    const LevelReport report = check(pitRoom("G.E.CCCCCCCC.......U...G", 13, 18));
    EXPECT_TRUE(
        report.has(Severity::Error, 6, 14,
                   "the gap at columns 14\u201319 is 6 cells wide; a running jump clears at "
                   "most 4; it cuts off the door at 5:20"))
        << report.formatLines();
    EXPECT_EQ(report.errorCount(), 1) << report.formatLines();
    EXPECT_EQ(report.exitStatus(), 1);
}

TEST_F(RouteVerdictTest, GapOneCellTooWideCutsOffTheDoorAndCoinsInOneErrorInsideTheLevel) {
    std::vector<std::string> rows(4, std::string(40, '.'));
    std::string entities(40, '.');
    entities.replace(2, 1, "E").replace(5, 4, "CCCC").replace(28, 4, "CCCC").replace(36, 1, "U");
    rows.push_back(entities);
    rows.push_back(std::string(20, 'G') + std::string(5, '.') + std::string(15, 'G'));
    const LevelReport report = check(rows);
    EXPECT_TRUE(
        report.has(Severity::Error, 6, 21,
                   "the gap at columns 21\u201325 is 5 cells wide; a running jump clears at "
                   "most 4; it cuts off the door at 5:37 and the 4 coins at 5:29, 5:30, "
                   "5:31, 5:32"))
        << report.formatLines();
    EXPECT_EQ(report.errorCount(), 1) << report.formatLines();
    for (const Diagnostic& d : report.diagnostics()) {
        EXPECT_LE(d.row, 6) << d.message;
        EXPECT_LE(d.column, 40) << d.message;
    }
}

TEST_F(RouteVerdictTest, FloorThatEndsForGoodIsNamedWithTheDoorBeyond) {
    // The door stands on a ledge six rows above the floor, past the floor's end.
    std::vector<std::string> rows(11, std::string(40, '.'));
    rows[1][35] = 'U';
    rows[2].replace(33, 5, "GGGGG");
    rows[8].replace(2, 10, "E.CCCCCCCC");
    rows[9] = std::string(20, 'G') + std::string(20, '.');
    const LevelReport report = check(rows);
    EXPECT_TRUE(report.has(Severity::Error, 10, 21,
                           "the floor of row 10 ends at column 20: beyond it there is nothing to "
                           "land on; it cuts off the door at 2:36"))
        << report.formatLines();
    EXPECT_EQ(report.errorCount(), 1) << report.formatLines();
}

TEST_F(RouteVerdictTest, CoinsInAPitWithNoWayOutAreProvenImpossible) {
    // The door lies behind the start; every coin lies at the bottom of a pit
    // six cells deep that no jump leaves.
    std::vector<std::string> rows = pitRoom("G.U.....E...............G", 12, 21);
    rows[10].replace(12, 8, "CCCCCCCC");
    const LevelReport trapped = check(rows);
    EXPECT_TRUE(trapped.has(Severity::Error, 11, 13, "then the door cannot be reached: a trap"))
        << trapped.formatLines();
    EXPECT_TRUE(trapped.has(Severity::Error, "8 of 8 coins can be reached, the door can; 0 coins"));
    EXPECT_FALSE(trapped.has(Severity::Warning, "not decided"));
    EXPECT_EQ(trapped.exitStatus(), 1);
    EXPECT_TRUE(route.empty());
}

TEST_F(RouteVerdictTest, ACoinDownAOneWayDropIsLeftForTheOthersFirst) {
    // The nearest coin lies down the drop, from where the seven behind the start
    // cannot be reached again: the planner must try the next nearest instead.
    const std::vector<std::string> rows = {
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG", "G............................G",
        "G............................G", "G.CCCCCCC.....E..............G",
        "GGGGGGGGGGGGGGGG.............G", "GGGGGGGGGGGGGGGG.............G",
        "GGGGGGGGGGGGGGGG.............G", "GGGGGGGGGGGGGGGG.............G",
        "GGGGGGGGGGGGGGGG.............G", "GGGGGGGGGGGGGGGG.C........U..G",
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    };
    const LevelReport report = check(rows);
    EXPECT_EQ(report.exitStatus(), 0) << report.formatLines();
    EXPECT_FALSE(route.empty());
}

TEST_F(RouteVerdictTest, RunningOutOfCoinChoicesLeavesCompletionUndecided) {
    // Each shaft drops past two coins and a one-way platform into the door's room;
    // the six coins above must come first, and the nearest-first choices fail in
    // more ways than the planner may try.
    const std::string shafts = "GGGGGG..GGGGGGGGGG..GGGGGGGGGG..GGGGGGGG";
    const std::string room = "G......................................G";
    const std::vector<std::string> rows = {
        room,
        room,
        room,
        "G.C........C..C......E..C..........C...G",
        shafts,
        shafts,
        "GGGGGGCCGGGGGGGGGGCCGGGGGGGGGGCCGGGGGGGG",
        shafts,
        shafts,
        "GGGGGGPPGGGGGGGGGGPPGGGGGGGGGGPPGGGGGGGG",
        room,
        room,
        room,
        "G....................................U.G",
        std::string(room.size(), 'G'),
    };
    const LevelReport report = check(rows);
    EXPECT_EQ(report.exitStatus(), 3) << report.formatLines();
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
}

TEST_F(RouteVerdictTest, StuckGoingLeftNamesTheCellsLeftOfThePlayer) {
    // The door lies behind a wall that closes the corridor up to its thin ceiling:
    // three cells of wall, low enough to jump, so only where the player stops is told.
    const std::vector<std::string> rows = {
        "....................", "GGGGGGGGGGGGGGGGGGGG", "G...G..............G",
        "G.U.G.E.CCCCCCCC...G", "GGGGGGGGGGGGGGGGGGGG",
    };
    const LevelReport report = check(rows);
    EXPECT_EQ(report.exitStatus(), 1) << report.formatLines();
    // The player stops in column 6; the wall in its way stands in column 5.
    EXPECT_TRUE(report.has(Severity::Note, "4:5")) << report.formatLines();
}

}  // namespace
}  // namespace levelchecktest
