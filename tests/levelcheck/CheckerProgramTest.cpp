// The checker program as designers run it: its command line, its exit status,
// and the shipped levels, whose routes must replay to the door in the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/support/LevelHarness.h"
#include "tests/game/support/ReplayScript.h"
#include "tests/levelcheck/LevelCheckFixture.h"
#include "tests/support/ScratchFolder.h"

namespace levelchecktest {
namespace {

// Expected both for a refused command line and for a level file that cannot be opened or an asset
// folder that is missing; the tests below check each case.
constexpr int kUsageError = 2;
// Expected when a checked file has an error and no file is unreadable. A clean file checked after
// it does not set the status back to 0.
constexpr int kErrorsFound = 1;
// A refusal comes at once; a run that waits on a file fails after this long.
constexpr int kRefusalSeconds = 20;
// The start, a gap, eight coins, a gap and the door, over one row of ground with no wall at either
// end. The checker finds a route, and the only finding is a fall-out warning, so a run on it exits
// 0.
constexpr const char* kWalk = "E.CCCCCCCC.U\nGGGGGGGGGGGG\n";

// Runs the command that follows as user and group nobody, with no other groups.
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// Cover an empty argument list, an unknown option, --replay without a value or with two level
// files, and --seconds without a value, with zero, or with text that is not a number. Each must
// exit 2 and print a usage text.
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
    // --jump-limits and --help only print text, and both exit 0. The 4-cell gap printed here is
    // the same limit that the gap errors in RouteVerdictTest report.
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
    // The expected escaping of the name: the escape byte becomes \x1b and the line break becomes
    // \x0a, while "[2J" stays as plain text.
    const std::string shownLevel = "w\\x1b[2J\\x0a.txt";
    const std::string program = KESTRUN_LEVELCHECK_PROGRAM;
    // Each case must produce one line beginning with lineStart. Messages about the command line
    // start with the program's path.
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
    // The four cases are an unknown option; a --replay path that names the level by another
    // spelling; a level with no route, so no replay is written; and a --machine path under the
    // level file, which cannot be a folder. For that last case, only the text up to the error's
    // cause is matched.
    for (const auto& bad : cases) {
        const ProgramRun run = runChecker(bad.arguments, kRefusalSeconds);
        const size_t at = run.output.find(bad.lineStart);
        // The match must begin the output or follow a newline. A raw line break inside the name
        // would move the escaped name away from a line start.
        EXPECT_TRUE(at != std::string::npos && (at == 0 || run.output[at - 1] == '\n'))
            << bad.lineStart << " in\n"
            << run.output;
        // No escape byte may appear anywhere in the output, not even outside the matched line.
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
    // The missing file comes first, yet seven.txt and clean.txt are still checked. The unreadable
    // file raises the status to 2 over the errors in seven.txt.
    const ProgramRun run = runChecker("no-such.txt seven.txt clean.txt");
    EXPECT_EQ(run.status, kUsageError);
    // A file that cannot be opened gets one error at 1:1, followed by its count line, just as a
    // file with findings does.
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
    // Opening a named pipe for reading blocks until some process writes to it. The kRefusalSeconds
    // bound therefore shows that the checker refuses the pipe before it tries to read it.
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    // A link that points at itself, so following it never ends in a file.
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
    // "walk.txt ''" shows that an empty name is refused even when a valid file comes before it.
    for (const auto& bad : cases) {
        const ProgramRun run = runChecker(bad.arguments, kRefusalSeconds);
        EXPECT_EQ(run.status, kUsageError) << bad.arguments << "\n" << run.output;
        const std::string printed = bad.printed;
        // Printed text that starts with ':' is a command-line refusal, which follows the program's
        // path. A file finding starts with the file name and needs no prefix.
        const std::string program = printed[0] == ':' ? KESTRUN_LEVELCHECK_PROGRAM : "";
        // The whole output is compared, so nothing else may be printed.
        EXPECT_EQ(run.output, program + printed) << bad.arguments;
    }
}

TEST(CheckerProgramTest, LevelInAFolderWithoutSearchPermissionNamesThePermission) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("locked/walk.txt", kWalk);
    std::string command = checkerCommand("locked/walk.txt");
    // The test runs as nobody, because a folder whose search bit is cleared would not stop root.
    if (geteuid() == 0) {
        // Root may search any folder: the checker runs as nobody, who may enter
        // the scratch folder but not search the folder in it that root owns.
        if (system("command -v setpriv >/dev/null") != 0) {
            GTEST_SKIP() << "root may search any folder, and setpriv is missing to run as nobody";
        }
        // The scratch folder becomes enterable by others, so nobody can reach locked, which root
        // owns with mode 0700 and nobody cannot search.
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(chmod("locked", 0700), 0);
        command = std::string(kAsNobody) + command;
        // Inside sh, $0 is the checker's path. The test skips unless nobody can execute the
        // checker and read an asset through the linked folder, so an unrelated refusal cannot pass
        // for the one under test.
        const std::string reach = std::string(kAsNobody) +
                                  "sh -c 'test -x \"$0\" && test -r assets/levels/level1.txt' " +
                                  KESTRUN_LEVELCHECK_PROGRAM;
        if (ProgramRun::of(reach, kRefusalSeconds).status != 0) {
            GTEST_SKIP() << "user nobody cannot reach the checker or the assets in "
                         << testsupport::repositoryRoot() << " (a build tree closed to others)";
        }
    } else {
        // Mode 0600 clears the search bit. The file inside stays readable, but no path through the
        // folder can be opened.
        ASSERT_EQ(chmod("locked", 0600), 0);
    }
    const ProgramRun run = ProgramRun::of(command, kRefusalSeconds);
    // Search permission is restored right after the run. Without it, walk.txt inside the folder
    // could not be deleted later.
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
    // shellWord quotes the name so that the shell passes its line break through unchanged.
    const ProgramRun run = runChecker("--replay route.replay " + testsupport::shellWord(level));
    ASSERT_EQ(run.status, 0) << run.output;
    // rfind with position 0 tests for a prefix: the first finding begins with the escaped name.
    EXPECT_EQ(run.output.rfind("two\\x0alines.txt:", 0), 0u) << run.output;
    const std::string route = folder.readFile("route.replay");
    // The route file's # header carries the name escaped too. A raw line break there would end the
    // comment line, and the rest of the name would be read as script.
    EXPECT_EQ(route.rfind("# Route through two\\x0alines.txt found by kestrun_levelcheck", 0), 0u)
        << route;
    // The playtest program opens the level by its raw name with dummy SDL drivers and watches the
    // route. It must exit 0 with "completed: " as the first output.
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
    // The run with no route must leave no replay content behind.
    EXPECT_EQ(folder.readFile("out.replay"), "");
}

TEST(CheckerProgramTest, RefusesToWriteTheReplayOverTheLevel) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    const std::string level = "E.CCCCCCCC.U\nGGGGGGGGGGGG\n";
    folder.writeFile("walk.txt", level);
    // "./walk.txt" and "walk.txt" are different strings for the same file, so the refusal has to
    // come from comparing the files themselves.
    const ProgramRun run = runChecker("--replay ./walk.txt walk.txt");
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.output.find("would write over the level file"), std::string::npos) << run.output;
    // The level must be unchanged byte for byte after the refusal.
    EXPECT_EQ(folder.readFile("walk.txt"), level);
}

TEST(CheckerProgramTest, MachineOutputHoldsTheVerdictTheRouteAndTheFindings) {
    testsupport::ScratchFolder folder;
    folder.linkRepositoryAssetsExceptBestTimes();
    folder.writeFile("walk.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    folder.writeFile("seven.txt", "E.CCCCCCC.U\nGGGGGGGGGGG\n");
    EXPECT_EQ(runChecker("--machine out.txt walk.txt").status, 0);
    const std::string walk = folder.readFile("out.txt");
    // The machine format starts with a version line, the verdict and the error count, in that
    // order.
    EXPECT_EQ(walk.rfind("kestrun_levelcheck machine 1\nverdict completable\nerrors 0\n", 0), 0u)
        << walk;
    // Route cells follow as row and column counted from 1: the start at 1 1, then 1 2, then the
    // first coin at 1 3.
    EXPECT_NE(walk.find("\ncell 1 1\ncell 1 2\n"), std::string::npos) << walk;
    EXPECT_NE(walk.find("\ncoin 1 3\n"), std::string::npos) << walk;
    EXPECT_NE(walk.find("\nfinding warning 2 1 1 fallout the player can fall out"),
              std::string::npos)
        << walk;
    // A final "end" line lets a reader tell a whole file from a cut-off one.
    EXPECT_EQ(walk.substr(walk.size() - 4), "end\n");
    // The second run rewrites out.txt. seven.txt fails the coin count before any search, so its
    // verdict is "unchecked".
    EXPECT_EQ(runChecker("--machine out.txt seven.txt").status, kErrorsFound);
    EXPECT_NE(folder.readFile("out.txt").find("verdict unchecked\nerrors 1\n"), std::string::npos);
}

TEST(CheckerProgramTest, FolderWithoutAssetsGivesOneLine) {
    testsupport::ScratchFolder folder;
    // No assets are linked, so the checker finds no assets folder.
    folder.writeFile("walk.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    const ProgramRun run = runChecker("walk.txt");
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.output.rfind("Asset folder \"assets\" not found in ", 0), 0u) << run.output;
    // The only newline is the last character, so the message is exactly one line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line only: " << run.output;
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
    // Under a normal build a shipped level must be decided; an undecided search gives a nonzero
    // status.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(level + ": 0 errors"), std::string::npos) << run.output;

    std::string withoutEnemies = folder.readFile(level);
    // 'D' and 'I' cells are emptied to match the level that the checker searched.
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
    // No end means the script ran out before the player died or reached the door.
    ASSERT_FALSE(harness.ends().empty()) << "the route does not end the level:\n" << script;
    const LevelEnd& end = harness.ends().front();
    EXPECT_EQ(end.outcome, LevelOutcome::Completed) << "died at step " << end.step;
    // 800 is the score of the eight-coin flat room in RouteVerdictTest.
    EXPECT_GE(end.score, 800);
}

// Test names: the file name without its extension and folders.
std::string levelName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string path = info.param;
    const size_t slash = path.rfind('/');
    // For "assets/levels/level1.txt" the slash is at index 13 and the dot at index 20, so the
    // substring starts at 14 with length 20 − 13 − 1 = 6, giving "level1". A path with no slash
    // gives npos, and npos + 1 wraps to 0.
    const std::string name = path.substr(slash + 1, path.rfind('.') - slash - 1);
    // "Assets/level.txt" would give "level", so it is renamed to set it apart from the numbered
    // levels.
    return name == "level" ? "editorLevel" : name;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest,
                         ::testing::Values("assets/levels/level1.txt", "assets/levels/level2.txt",
                                           "assets/levels/level3.txt", "Assets/level.txt"),
                         levelName);

}  // namespace
}  // namespace levelchecktest
