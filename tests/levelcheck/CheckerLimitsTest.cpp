// The checker program at its limits: levels beyond the playable size, levels the
// player falls out of, stop requests, the time limit and the memory of a search
// at its state limit.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/game/support/TestLevels.h"
#include "tests/levelcheck/LevelCheckFixture.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/ScratchFolder.h"

namespace levelchecktest {
namespace {

constexpr int kUndecided = 3;
constexpr int kSignalStatusBase = 128;
// How long a program gets to end after a stop request before the test calls it
// hung: a bound that names the failing step, not a measure of speed.
constexpr double kStopBoundSeconds = 10.0;
// A check with a time limit of 3 s that takes this long has overrun it.
constexpr int kTimeLimitBoundSeconds = 20;
// Time for the checker to start and get into its long work before a signal.
constexpr auto kStartUp = std::chrono::milliseconds(1500);

// Every row and column a printed line names, at its start and in its message,
// as (row, column) pairs with 0 for the one not named.
std::vector<std::pair<int, int>> namedCells(const std::string& output) {
    static const std::regex kNamed(
        "^[^:]+:(\\d+):(\\d+):|\\brows? (\\d+)(?:\u2013(\\d+))?|\\bcolumns? "
        "(\\d+)(?:\u2013(\\d+))?| (\\d+):(\\d+)\\b");
    std::vector<std::pair<int, int>> cells;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kNamed);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            const auto number = [&](int group) {
                return m[group].matched ? std::stoi(m[group]) : 0;
            };
            for (const auto& [row, column] : {std::pair{1, 2}, std::pair{7, 8}}) {
                if (m[row].matched) {
                    cells.emplace_back(number(row), number(column));
                }
            }
            for (int group : {3, 4}) {
                if (m[group].matched) {
                    cells.emplace_back(number(group), 0);
                }
            }
            for (int group : {5, 6}) {
                if (m[group].matched) {
                    cells.emplace_back(0, number(group));
                }
            }
        }
    }
    return cells;
}

TEST(CheckerLimitsTest, LevelTooLargeToPlayThroughIsUndecided) {
    for (const testsupport::OversizeLevel& level : testsupport::oversizeLevels()) {
        testsupport::ScratchFolder folder;
        folder.linkRepositoryAssetsExceptBestTimes();
        folder.writeFile("level.txt", testsupport::levelText(level.rows));
        // A route asked for and not found leaves the level undecided all the same.
        const ProgramRun run = runChecker("--replay out.replay level.txt");
        EXPECT_EQ(run.status, kUndecided) << level.name << "\n" << run.output;
        EXPECT_NE(run.output.find("completion was not decided, out.replay not written"),
                  std::string::npos)
            << level.name;
        EXPECT_NE(run.output.find("level.txt:1:1: warning: the level is too large to play through"),
                  std::string::npos)
            << level.name << "\n"
            << run.output;
        EXPECT_NE(run.output.find("level.txt: 0 errors"), std::string::npos) << level.name;
    }
}

TEST(CheckerLimitsTest, NoFindingNamesACellOutsideALevelThePlayerFallsOutOf) {
    // Levels where the player gets past the left edge and falls below the level.
    const std::vector<std::vector<std::string>> levels = {
        {".GGCGGG.GGG.GGG..CG.G.G.", ".C.GGG..E.GG....PP..P.G.", "GCGGCG.CU..GC......G.GGG",
         "GG....G..G........G.C..."},
        {"..C..P.GC..GG.G", ".......GG.G.G.G", ".G..G.G.....GPG", "..UP.GGGG..GG.G",
         "G.G.PC.G.G..G..", "GG.GCG.G.GG..G.", "GG..GG...G..G..", "........G......",
         ".G..GG..GG.....", "..GGG..GG..G..C", "...C........C.E", ".GG.GC..GGGGGGG"},
    };
    for (const std::vector<std::string>& rows : levels) {
        testsupport::ScratchFolder folder;
        folder.linkRepositoryAssetsExceptBestTimes();
        folder.writeFile("level.txt", testsupport::levelText(rows));
        const ProgramRun run = runChecker("level.txt");
        EXPECT_NE(run.output.find("the player gets no further left than the level's left edge"),
                  std::string::npos)
            << run.output;
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        for (const auto& [row, column] : namedCells(run.output)) {
            EXPECT_TRUE(row >= 0 && row <= height && column >= 0 && column <= width &&
                        row + column > 0)
                << "row " << row << ", column " << column << " in\n"
                << run.output;
        }
    }
}

TEST(CheckerLimitsTest, StopRequestEndsTheCheckWithinMoments) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("level.txt", testsupport::levelText(testsupport::slowestPlayableLevel()));
    for (int request : {SIGINT, SIGTERM, SIGHUP}) {
        testsupport::RunningProgram checker(checkerCommand("level.txt"), "out.txt");
        std::this_thread::sleep_for(kStartUp);
        checker.signal(request);
        EXPECT_EQ(checker.waitFor(kStopBoundSeconds), kSignalStatusBase + request)
            << strsignal(request) << ": " << folder.readFile("out.txt");
        EXPECT_EQ(folder.readFile("out.txt"),
                  std::string(KESTRUN_LEVELCHECK_PROGRAM) +
                      ": stopped by a signal while checking level.txt\n");
    }
}

TEST(CheckerLimitsTest, TimeLimitCoversTheRunWithTheEnemies) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("level.txt", testsupport::levelText(testsupport::slowestPlayableLevel()));
    // The route is found at once; played with the enemies it takes minutes.
    const ProgramRun run = runChecker(
        "--seconds 3 --machine out.machine --replay out.replay level.txt", kTimeLimitBoundSeconds);
    EXPECT_EQ(run.status, kUndecided) << run.output;
    EXPECT_NE(run.output.find("warning: completion is not decided: the run that confirms the route "
                              "in the game, enemies included, stopped at the time limit of 3 s"),
              std::string::npos)
        << run.output;
    EXPECT_NE(folder.readFile("out.machine").find("\nverdict undecided\n"), std::string::npos);
    EXPECT_NE(run.output.find(": the route found was not confirmed within the time limit, "
                              "out.replay not written\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(folder.readFile("out.replay"), "");
}

// A tall level where the search runs to its state limit: platforms of 3 cells
// in every third row, the start at the bottom and the door at the top. The index
// of states by position once grew with the square of the height (346 MB here);
// the whole check now stays near the documented 70 to 80 MB.
TEST(CheckerLimitsTest, ASearchToTheStateLimitOnATallLevelStaysWithinItsMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checks' own memory hides the checker's";
#endif
    constexpr int kColumns = 20;
    constexpr int kRows = 3000;
    constexpr long kBoundKilobytes = 160 * 1024;
    std::vector<std::string> rows(kRows, "G" + std::string(kColumns - 2, '.') + "G");
    rows.front() = rows.back() = std::string(kColumns, 'G');
    for (int row = 3; row < kRows - 1; row += 3) {
        for (int column = 1; column < kColumns - 1; ++column) {
            if ((column / 3) % 2 == (row / 3) % 2) {
                rows[row][column] = 'P';
            }
        }
    }
    rows[1][10] = 'U';
    rows[2].replace(2, 8, "CCCCCCCC");
    rows[kRows - 2][2] = 'E';
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("level.txt", testsupport::levelText(rows));
    testsupport::RunningProgram checker(checkerCommand("level.txt"), "out.txt");
    EXPECT_EQ(checker.waitFor(kTimeLimitBoundSeconds), kUndecided) << folder.readFile("out.txt");
    EXPECT_NE(folder.readFile("out.txt").find("at the limit of 2,000,000 states"),
              std::string::npos)
        << folder.readFile("out.txt");
    EXPECT_LT(checker.peakKilobytes(), kBoundKilobytes);
}

}  // namespace
}  // namespace levelchecktest
