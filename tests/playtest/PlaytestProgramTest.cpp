// The play-test program on files it cannot use: one line naming the cause and
// exit status 2 at once, before any window opens, whatever the file holds (a
// level beyond the playable size too); and a stop request on the slowest level.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/game/support/TestLevels.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/ScratchFolder.h"

namespace {
using testsupport::ProgramRun;
using testsupport::ScratchFolder;

constexpr int kUnusable = 2;
// A refusal comes at once; a run that waits on a file fails after this long.
constexpr int kRefusalSeconds = 20;
// A refusal that echoes a long word stays far shorter than this.
constexpr size_t kLongestLine = 300;
constexpr int kSignalStatusBase = 128;
// How long the play-test gets to end after a stop request before the test calls
// it hung: a bound that names the failing step, not a measure of speed.
constexpr double kStopBoundSeconds = 10.0;
// Time for the play-test to open its window and get into the level.
constexpr auto kStartUp = std::chrono::milliseconds(1500);

// With drivers asked for, a file wrongly accepted starts a headless session
// (and shows as another status) instead of failing for want of a display.
ProgramRun runPlaytest(const std::string& arguments) {
    return ProgramRun::of(std::string("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                              KESTRUN_PLAYTEST_PROGRAM + " " + arguments,
                          kRefusalSeconds);
}

class PlaytestProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.linkRepositoryAssetsExceptBestTimes();
        folder.writeFile("walk.txt", "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    }

    ScratchFolder folder;
};

TEST_F(PlaytestProgramTest, SpecialFilesAndEmptyNamesAreRefusedAtOnceInOneLine) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    const struct {
        const char* arguments;
        const char* printed;
    } cases[] = {
        {"pipe.txt", "kestrun_playtest: level pipe.txt: it is a named pipe (FIFO)\n"},
        {"/dev/zero", "kestrun_playtest: level /dev/zero: it is a device\n"},
        {"walk.txt --watch pipe.txt",
         "kestrun_playtest: replay pipe.txt: it is a named pipe (FIFO)\n"},
        {"''", "kestrun_playtest: the level file name is empty (--help shows the usage)\n"},
        {"walk.txt --watch ''",
         "kestrun_playtest: the --watch file name is empty (--help shows the usage)\n"},
    };
    for (const auto& bad : cases) {
        const ProgramRun run = runPlaytest(bad.arguments);
        EXPECT_EQ(run.status, kUnusable) << bad.arguments;
        EXPECT_EQ(run.output, bad.printed) << bad.arguments;
    }
}

TEST_F(PlaytestProgramTest, NamesAndArgumentsAreShownEscapedInOneLine) {
    // A terminal escape that clears the screen and a line break, in each name.
    const std::string level = "w\x1b[2J\n.txt";
    folder.writeFile(level, "E.CCCCCCCC.U\nGGGGGGGGGGGG\n");
    folder.writeFile("walk.replay", "200 Right\n");
    const std::string shownLevel = "w\\x1b[2J\\x0a.txt";
    const struct {
        std::string arguments;
        std::string lineStart;  // the start of one line of the output
    } cases[] = {
        {"walk.txt " + testsupport::shellWord("--\x1b[2J\nx"),
         "kestrun_playtest: unknown option '--\\x1b[2J\\x0ax' (--help shows the usage)\n"},
        {testsupport::shellWord(level) + " --record " + testsupport::shellWord("./" + level),
         "kestrun_playtest: --record ./" + shownLevel +
             " would write over the level file itself (--help shows the usage)\n"},
        {"walk.txt --watch walk.replay --report " + testsupport::shellWord(level + "/report.txt"),
         "kestrun_playtest: cannot write the report " + shownLevel + "/report.txt: "},
    };
    for (const auto& bad : cases) {
        const ProgramRun run = runPlaytest(bad.arguments);
        const size_t at = run.output.find(bad.lineStart);
        EXPECT_TRUE(at != std::string::npos && (at == 0 || run.output[at - 1] == '\n'))
            << bad.lineStart << " in\n"
            << run.output;
        EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << "no raw escape: " << run.output;
    }
}

TEST_F(PlaytestProgramTest, ReplayThatIsNoPlainTextIsRefusedWithItsInputShownSafely) {
    const std::string longKey(100000, 'K');
    const struct {
        std::string replay;
        const char* says;
    } cases[] = {
        {std::string("5\0junk Right\n", 13), "line 1: a NUL byte at column 2: "},
        {std::string("32 Right\n\0\n", 11), "line 2: a NUL byte at column 1: "},
        {std::string("Right\0junk\n", 11), "line 1: a NUL byte at column 6: "},
        {"\xEF\xBB\xBF"
         "100 Right\n",
         "line 1: the file starts with a UTF-8 byte-order mark"},
        {"5 \x1B[2JRight\n", "line 1: unknown key '\\x1b[2JRight' (keys: "},
        {"5 " + longKey + "\n", "line 1: unknown key 'KKKKKKKKKK"},
    };
    for (const auto& bad : cases) {
        folder.writeFile("bad.replay", bad.replay);
        const ProgramRun run = runPlaytest("walk.txt --watch bad.replay");
        EXPECT_EQ(run.status, kUnusable) << run.output;
        EXPECT_EQ(
            run.output.rfind(std::string("kestrun_playtest: replay bad.replay: ") + bad.says, 0),
            0u)
            << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
        EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << "no raw escape: " << run.output;
        EXPECT_LT(run.output.size(), kLongestLine) << run.output;
    }
}

TEST_F(PlaytestProgramTest, LevelBeyondThePlayableSizeIsRefusedInOneLine) {
    // Were the level played, this replay would end the program within seconds.
    folder.writeFile("step.replay", "1 Right\n");
    for (const testsupport::OversizeLevel& level : testsupport::oversizeLevels()) {
        folder.writeFile("level.txt", testsupport::levelText(level.rows));
        const ProgramRun run = runPlaytest("level.txt --watch step.replay");
        EXPECT_EQ(run.status, kUnusable) << level.name << ": " << run.output;
        EXPECT_EQ(
            run.output.rfind("kestrun_playtest: level level.txt: too large to play through (", 0),
            0u)
            << level.name << ": " << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line only: " << run.output;
    }
}

TEST_F(PlaytestProgramTest, StopRequestEndsAPlaytestOfTheSlowestLevel) {
    folder.writeFile("level.txt", testsupport::levelText(testsupport::slowestPlayableLevel()));
    // Running along the corridor: every flying enemy searches the whole grid
    // again whenever the player enters another cell.
    folder.writeFile("run.replay", "10000 Right\n");
    testsupport::RunningProgram playtest(
        std::string("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + KESTRUN_PLAYTEST_PROGRAM +
            " level.txt --watch run.replay",
        "out.txt");
    std::this_thread::sleep_for(kStartUp);
    playtest.signal(SIGTERM);
    EXPECT_EQ(playtest.waitFor(kStopBoundSeconds), kSignalStatusBase + SIGTERM)
        << folder.readFile("out.txt");
}

}  // namespace
