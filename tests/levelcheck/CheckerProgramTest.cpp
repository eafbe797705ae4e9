// The checker program as designers run it: its command line, its exit status,
// and the shipped levels, whose routes must replay to the door in the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/game/support/LevelHarness.h"
#include "tests/game/support/ReplayScript.h"
#include "tests/game/support/TestLevels.h"
#include "tests/levelcheck/LevelCheckFixture.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/ScratchFolder.h"

namespace levelchecktest {
namespace {

constexpr int kUsageError = 2;
constexpr int kErrorsFound = 1;
// A refusal comes at once; a run that waits on a file fails after this long.
constexpr int kRefusalSeconds = 20;
constexpr const char* kWalk = "E.CCCCCCCC.U\nGGGGGGGGGGGG\n";
constexpr int kUndecided = 3;
constexpr int kSignalStatusBase = 128;
// How long a program gets to end after a stop request before the test calls it
// hung: a bound that names the failing step, not a measure of speed.
constexpr double kStopBoundSeconds = 10.0;
// A check with a time limit of 3 s that takes this long has overrun it.
constexpr int kTimeLimitBoundSeconds = 20;
// Time for the checker to start and get into its long work before a signal.
constexpr auto kStartUp = std::chrono::milliseconds(1500);

// Runs the command that follows as user and group nobody, with no other groups.
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// The checker program as runChecker starts it, for RunningProgram.
std::string checkerCommand(const std::string& arguments) {
    return std::string("env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER ") + KESTRUN_LEVELCHECK_PROGRAM +
           " " + arguments;
}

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

TEST(CheckerProgramTest, WrongCommandLinesExitWithUsage) {
    const char* wrong[] = {"",
                           "--frobnicate level.txt",
                           "--replay",
                           "--replay out a.txt b.txt",
                           "--seconds",
                           "--seconds 0 level.txt",
                           "--seconds soon level.txt"};
    for (const char* arguments : wrong) {
        const ProgramRun run = runChecker(arguments);
        EXPECT_EQ(run.status, kUsageError) << arguments;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << arguments << run.output;
    }
    const ProgramRun limits = runChecker("--jump-limits");
    EXPECT_EQ(limits.status, 0) << limits.output;
    EXPECT_NE(limits.output.find("widest gap a running jump clears: 4 cells"), std::string::npos)
        << limits.output;
    const ProgramRun help = runChecker("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--replay OUT"), std::string::npos);
}

TEST(CheckerProgramTest, NamesAndArgumentsAreShownEscapedInOneLine) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    // A terminal escape that clears the screen and a line break, in each name.
    const std::string level = "w\x1b[2J\n.txt";
    folder.writeFile(level, kWalk);
    folder.writeFile("seven.txt", "E.CCCCCCC.U\nGGGGGGGGGGG\n");
    const std::string shownLevel = "w\\x1b[2J\\x0a.txt";
    const std::string program = KESTRUN_LEVELCHECK_PROGRAM;
    const struct {
        std::string arguments;
        std::string lineStart;  // the start of one line of the output
    } cases[] = {
        {testsupport::shellWord("--\x1b[2J\nx") + " walk.txt",
         program + ": unknown option '--\\x1b[2J\\x0ax'\n"},
        {"--replay " + testsupport::shellWord("./" + level) + " " + testsupport::shellWord(level),
         program + ": --replay ./" + shownLevel + " would write over the level file " + shownLevel +
             "\n"},
        {"--replay " + testsupport::shellWord(level) + " seven.txt",
         program + ": no route found, " + shownLevel + " not written\n"},
        {"--machine " + testsupport::shellWord(level + "/out.txt") + " seven.txt",
         program + ": cannot write " + shownLevel + "/out.txt: "},
    };
    for (const auto& bad : cases) {
        const ProgramRun run = runChecker(bad.arguments, kRefusalSeconds);
        const size_t at = run.output.find(bad.lineStart);
        EXPECT_TRUE(at != std::string::npos && (at == 0 || run.output[at - 1] == '\n'))
            << bad.lineStart << " in\n"
            << run.output;
        EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << "no raw escape: " << run.output;
    }
}

TEST(CheckerProgramTest, MissingFileIsAnErrorAndTheOtherFilesAreStillChecked) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("seven.txt", "E.CCCCCCC.U\nGGGGGGGGGGG\n");
    folder.writeFile("clean.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    // A clean file after the faulty ones leaves the status as it was; a file that
    // cannot be read outranks errors.
    EXPECT_EQ(runChecker("seven.txt clean.txt").status, kErrorsFound);
    const ProgramRun run = runChecker("no-such.txt seven.txt clean.txt");
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.output.find("no-such.txt:1:1: error: cannot open the level file: no such file\n"
                              "no-such.txt: 1 error, 0 warnings\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("seven.txt:1:1: error: only 7 coins"), std::string::npos);
    EXPECT_NE(run.output.find("seven.txt: 1 error, "), std::string::npos);
    EXPECT_NE(run.output.find("clean.txt: 0 errors"), std::string::npos) << run.output;
}

TEST(CheckerProgramTest, UnusableFilesAndEmptyNamesAreRefusedAtOnceNamingTheCause) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("walk.txt", kWalk);
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::filesystem::create_symlink("loop.txt", "loop.txt");
    const struct {
        const char* arguments;
        const char* printed;  // the whole output, after the program's path for a command line
    } cases[] = {
        {"pipe.txt",
         "pipe.txt:1:1: error: cannot open the level file: it is a named pipe (FIFO)\n"
         "pipe.txt: 1 error, 0 warnings\n"},
        {"/dev/zero",
         "/dev/zero:1:1: error: cannot open the level file: it is a device\n"
         "/dev/zero: 1 error, 0 warnings\n"},
        {"loop.txt",
         "loop.txt:1:1: error: cannot open the level file: too many levels of "
         "symbolic links (a symbolic-link loop)\nloop.txt: 1 error, 0 warnings\n"},
        {"walk.txt ''", ": the level file name is empty\n"},
        {"--replay '' walk.txt", ": the --replay file name is empty\n"},
    };
    for (const auto& bad : cases) {
        const ProgramRun run = runChecker(bad.arguments, kRefusalSeconds);
        EXPECT_EQ(run.status, kUsageError) << bad.arguments << "\n" << run.output;
        const std::string printed = bad.printed;
        const std::string program = printed[0] == ':' ? KESTRUN_LEVELCHECK_PROGRAM : "";
        EXPECT_EQ(run.output, program + printed) << bad.arguments;
    }
}

TEST(CheckerProgramTest, LevelInAFolderWithoutSearchPermissionNamesThePermission) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("locked/walk.txt", kWalk);
    std::string command = checkerCommand("locked/walk.txt");
    if (geteuid() == 0) {
        // Root may search any folder: the checker runs as nobody, who may enter
        // the scratch folder but not search the folder in it that root owns.
        if (system("command -v setpriv >/dev/null") != 0) {
            GTEST_SKIP() << "root may search any folder, and setpriv is missing to run as nobody";
        }
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(chmod("locked", 0700), 0);
        command = std::string(kAsNobody) + command;
        const std::string reach = std::string(kAsNobody) +
                                  "sh -c 'test -x \"$0\" && test -r assets/levels/level1.txt' " +
                                  KESTRUN_LEVELCHECK_PROGRAM;
        if (ProgramRun::of(reach, kRefusalSeconds).status != 0) {
            GTEST_SKIP() << "user nobody cannot reach the checker or the assets in "
                         << testsupport::repositoryRoot() << " (a build tree closed to others)";
        }
    } else {
        ASSERT_EQ(chmod("locked", 0600), 0);
    }
    const ProgramRun run = ProgramRun::of(command, kRefusalSeconds);
    chmod("locked", 0700);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.output.find("cannot open the level file: permission denied\n"), std::string::npos)
        << run.output;
}

TEST(CheckerProgramTest, RouteOfALevelWithALineBreakInItsNameIsWatchedInThePlaytest) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    const std::string level = "two\nlines.txt";
    folder.writeFile(level, kWalk);
    const ProgramRun run = runChecker("--replay route.replay " + testsupport::shellWord(level));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("two\\x0alines.txt:", 0), 0u) << run.output;
    const std::string route = folder.readFile("route.replay");
    EXPECT_EQ(route.rfind("# Route through two\\x0alines.txt found by kestrun_levelcheck", 0), 0u)
        << route;
    const ProgramRun watched = ProgramRun::of(
        std::string("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + KESTRUN_PLAYTEST_PROGRAM +
        " " + testsupport::shellWord(level) + " --watch route.replay");
    EXPECT_EQ(watched.status, 0) << watched.output << route;
    EXPECT_EQ(watched.output.rfind("completed: ", 0), 0u) << watched.output;
}

TEST(CheckerProgramTest, NoReplayIsWrittenWithoutARoute) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("seven.txt", "E.CCCCCCC.U\nGGGGGGGGGGG\n");
    const ProgramRun run = runChecker("--replay out.replay seven.txt");
    EXPECT_EQ(run.status, kErrorsFound);
    EXPECT_NE(run.output.find("no route found, out.replay not written"), std::string::npos);
    EXPECT_EQ(folder.readFile("out.replay"), "");
}

TEST(CheckerProgramTest, RefusesToWriteTheReplayOverTheLevel) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    const std::string level = "E.CCCCCCCC.U\nGGGGGGGGGGGG\n";
    folder.writeFile("walk.txt", level);
    const ProgramRun run = runChecker("--replay ./walk.txt walk.txt");
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.output.find("would write over the level file"), std::string::npos) << run.output;
    EXPECT_EQ(folder.readFile("walk.txt"), level);
}

TEST(CheckerProgramTest, MachineOutputHoldsTheVerdictTheRouteAndTheFindings) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("walk.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    folder.writeFile("seven.txt", "E.CCCCCCC.U\nGGGGGGGGGGG\n");
    EXPECT_EQ(runChecker("--machine out.txt walk.txt").status, 0);
    const std::string walk = folder.readFile("out.txt");
    EXPECT_EQ(walk.rfind("kestrun_levelcheck machine 1\nverdict completable\nerrors 0\n", 0), 0u)
        << walk;
    EXPECT_NE(walk.find("\ncell 1 1\ncell 1 2\n"), std::string::npos) << walk;
    EXPECT_NE(walk.find("\ncoin 1 3\n"), std::string::npos) << walk;
    EXPECT_NE(walk.find("\nfinding warning 2 1 1 fallout the player can fall out"),
              std::string::npos)
        << walk;
    EXPECT_EQ(walk.substr(walk.size() - 4), "end\n");
    EXPECT_EQ(runChecker("--machine out.txt seven.txt").status, kErrorsFound);
    EXPECT_NE(folder.readFile("out.txt").find("verdict unchecked\nerrors 1\n"), std::string::npos);
}

TEST(CheckerProgramTest, FolderWithoutAssetsGivesOneLine) {
    testsupport::ScratchFolder folder;
    folder.writeFile("walk.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    const ProgramRun run = runChecker("walk.txt");
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.output.rfind("Asset folder \"assets\" not found in ", 0), 0u) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line only: " << run.output;
}

TEST(CheckerProgramTest, LevelTooLargeToPlayThroughIsUndecided) {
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

TEST(CheckerProgramTest, NoFindingNamesACellOutsideALevelThePlayerFallsOutOf) {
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

TEST(CheckerProgramTest, StopRequestEndsTheCheckWithinMoments) {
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

TEST(CheckerProgramTest, TimeLimitCoversTheRunWithTheEnemies) {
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
TEST(CheckerProgramTest, ASearchToTheStateLimitOnATallLevelStaysWithinItsMemory) {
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

// Each shipped level: no errors, and the route written with --replay completes
// the level in the game's level harness. The checker leaves the enemies out of
// its search, so the route is played on the level with its enemy cells emptied;
// the recorded replays in tests/replays/ prove completion with the enemies.
class ShippedLevelTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLevelTest, HasNoErrorsAndItsRouteReplaysToTheDoor) {
    const std::string level = GetParam();
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    const ProgramRun run = runChecker("--replay route.replay " + level);
#if defined(__SANITIZE_ADDRESS__)
    // An AddressSanitizer build searches several times slower and can reach the
    // search's time bound first; the normal build decides these levels.
    if (run.output.find("completion is not decided") != std::string::npos) {
        GTEST_SKIP() << "route search bound reached under AddressSanitizer";
    }
#endif
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(level + ": 0 errors"), std::string::npos) << run.output;

    std::string withoutEnemies = folder.readFile(level);
    for (char& cell : withoutEnemies) {
        if (cell == 'D' || cell == 'I') {
            cell = '.';
        }
    }
    folder.writeFile("without-enemies.txt", withoutEnemies);
    const std::string script = folder.readFile("route.replay");
    testsupport::LevelHarness harness;
    harness.loadLevelFile(folder.path() + "/without-enemies.txt");
    harness.run(testsupport::ReplayScript::parse(script));
    ASSERT_FALSE(harness.ends().empty()) << "the route does not end the level:\n" << script;
    const LevelEnd& end = harness.ends().front();
    EXPECT_EQ(end.outcome, LevelOutcome::Completed) << "died at step " << end.step;
    EXPECT_GE(end.score, 800);
}

// Test names: the file name without its extension and folders.
std::string levelName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string path = info.param;
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1, path.rfind('.') - slash - 1);
    return name == "level" ? "editorLevel" : name;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest,
                         ::testing::Values("assets/levels/level1.txt", "assets/levels/level2.txt",
                                           "assets/levels/level3.txt", "Assets/level.txt"),
                         levelName);

}  // namespace
}  // namespace levelchecktest
