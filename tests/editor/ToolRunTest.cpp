// The editor's side of its tools: children started without waiting, cancelled
// and reaped, the checker's answers read back, stale until the newest arrives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "editor/ChildProcess.h"
#include "editor/DesignerTools.h"
#include "editor/LiveProof.h"
#include "editor/PlaytestRun.h"
#include "editor/ProofReport.h"
#include "editor/SnapshotFolder.h"
#include "editor/ToolFinder.h"
#include "tests/support/ScratchFolder.h"

using testsupport::ScratchFolder;

namespace {
// Each wait below polls at most this many times, kPollMs apart.
constexpr int kMaxPolls = 1000;
// With kMaxPolls this caps every wait at about ten seconds.
constexpr auto kPollMs = std::chrono::milliseconds(10);

const char* const kAnswer =
    "kestrun_levelcheck machine 1\nverdict completable\nerrors 0\nwarnings 1\n"
    "route 891 14.26 8\ncell 13 2\ncell 13 3\ncoin 13 3\n"
    "finding warning 15 7 2 fallout the player can fall out of the level\nend\n";

// A stand-in checker: hangs on a grid holding 'X', answers garbage for 'Z',
// else the answer above.
std::string writeStandIn(const ScratchFolder& folder) {
    folder.writeFile(
        "checker", std::string("#!/bin/sh\nout=$2\nfile=$6\n"
                               "if grep -q X \"$file\"; then exec sleep 30; fi\n"
                               "if grep -q Z \"$file\"; then echo garbage > \"$out\"; exit 1; fi\n"
                               "printf '") +
                       kAnswer + "' > \"$out\"\n");
    const std::string path = folder.path() + "/checker";
    ::chmod(path.c_str(), 0755);
    // Made executable so that ToolFinder and LiveProof treat it as a program.
    return path;
}

// Polls proof with a clock past every pause until it has no check left.
void settle(LiveProof& proof) {
    for (int i = 0; i < kMaxPolls && (proof.isBusy()); ++i) {
        // The same far-off time on every poll is past any pause, so a pending check starts at
        // once.
        proof.poll(1LL << 40);
        std::this_thread::sleep_for(kPollMs);
    }
}

// Stand-ins for both tools in folder: the checker above, and a play-test that
// keeps its arguments in "args" and ends a run with a death.
void writeStandInTools(const ScratchFolder& folder) {
    const std::string checker = writeStandIn(folder);
    ::rename(checker.c_str(), (folder.path() + "/" + ToolFinder::kChecker).c_str());
    // Appended after the printf, so only the answering case writes "1 Right" to its fourth
    // argument as well.
    folder.writeFile(ToolFinder::kChecker,
                     folder.readFile(ToolFinder::kChecker) + "echo '1 Right' > \"$4\"\n");
    // It writes its arguments to "args" beside itself, prints a death and an ending position, and
    // exits 1, as one finished run would.
    folder.writeFile(ToolFinder::kPlaytest,
                     "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\n"
                     "echo 'died: 1.00 s, score 0'\necho 'ended at 3:4'\nexit 1\n");
    for (const char* tool : {ToolFinder::kChecker, ToolFinder::kPlaytest}) {
        ::chmod((folder.path() + "/" + tool).c_str(), 0755);
    }
}

// Runs tools' frames until no play-test window is open and no check is busy.
void settle(DesignerTools& tools) {
    for (int i = 0; i < kMaxPolls && (tools.isPlaying() || tools.proof().isBusy()); ++i) {
        tools.frame(1LL << 40);
        std::this_thread::sleep_for(kPollMs);
    }
}

bool noChildLeft() {
    // waitpid(-1, …, WNOHANG) fails with ECHILD only when the process has no children at all, so a
    // running or an unreaped child both give false.
    return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}
}  // namespace

TEST(ToolRunTest, ChildEndsWithItsStatusAndOutput) {
    ScratchFolder folder;
    ChildProcess child;
    std::string problem;
    // The shell writes to both stdout and stderr; both end up in the one output file, in that
    // order.
    ASSERT_TRUE(child.start({"/bin/sh", "-c", "echo out; echo err >&2; exit 3"},
                            folder.path() + "/out", problem));
    for (int i = 0; i < kMaxPolls && child.poll(); ++i) {
        std::this_thread::sleep_for(kPollMs);
    }
    EXPECT_TRUE(child.hasEnded());
    EXPECT_EQ(child.exitStatus(), 3);
    EXPECT_EQ(folder.readFile("out"), "out\nerr\n");
    // A path with no program behind it makes start fail rather than give a child that ends at
    // once.
    EXPECT_FALSE(child.start({folder.path() + "/missing"}, folder.path() + "/out", problem));
}

TEST(ToolRunTest, CancelKillsAndReapsAHangingChild) {
    ScratchFolder folder;
    {
        ChildProcess child;
        std::string problem;
        ASSERT_TRUE(child.start({"/bin/sleep", "30"}, folder.path() + "/out", problem));
        ASSERT_TRUE(child.poll());
        // cancel kills and reaps before it returns, so no zombie is left for noChildLeft to find.
        child.cancel();
        EXPECT_FALSE(child.isRunning());
        EXPECT_TRUE(noChildLeft());
        // This second child is never cancelled; leaving the scope must kill and reap it just the
        // same.
        ASSERT_TRUE(child.start({"/bin/sleep", "30"}, folder.path() + "/out", problem));
    }
    EXPECT_TRUE(noChildLeft());
}

TEST(ToolRunTest, ToolsAreFoundBesideTheProgramOnly) {
    ScratchFolder folder;
    // This file has the play-test's name but was never made executable, so it is not found.
    folder.writeFile("kestrun_playtest", "not a program");
    EXPECT_EQ(ToolFinder::find(folder.path(), ToolFinder::kPlaytest), "");
    const std::string checker = writeStandIn(folder);
    EXPECT_EQ(ToolFinder::find(folder.path(), "checker"), checker);
    EXPECT_EQ(ToolFinder::find(folder.path(), ToolFinder::kChecker), "");
    // The tests run from the build folder's tests, not beside the editor.
    EXPECT_NE(ToolFinder::ownFolder(), "");
}

TEST(ToolRunTest, MachineOutputIsReadOrRefusedWhole) {
    ProofReport report;
    ASSERT_TRUE(ProofReport::parse(kAnswer, report));
    EXPECT_EQ(report.summary(), "completable: 14.26 s, 8 coins");
    ASSERT_EQ(report.route.size(), 2u);
    // The route cell "cell 13 3" gives column 2, so cells are read 1-based and held 0-based. The
    // finding at row 15, columns 7–8 is likewise found at (14, 7) but not at (14, 8).
    EXPECT_EQ(report.route[1].column, 2);
    ASSERT_NE(report.markAt(14, 7), nullptr);
    EXPECT_EQ(report.markAt(14, 7)->kind, "fallout");
    EXPECT_EQ(report.markAt(14, 8), nullptr);
    const std::string text(kAnswer);
    // Cutting off the closing "end\n" must refuse the whole report, not keep the lines before it.
    EXPECT_FALSE(ProofReport::parse(text.substr(0, text.size() - 4), report));
    EXPECT_FALSE(ProofReport::parse("garbage\n" + text, report));
    EXPECT_FALSE(ProofReport::parse("kestrun_levelcheck machine 1\ncell -4 x\nend\n", report));
}

TEST(ToolRunTest, ProofWaitsForThePauseAndANewerEditCancelsTheCheck) {
    ScratchFolder folder;
    SnapshotFolder snapshots;
    LiveProof proof(writeStandIn(folder), snapshots);
    ASSERT_TRUE(proof.isAvailable());
    proof.gridChanged("X\n", 1000);
    // No check starts until kPauseMs have passed since the last change; one millisecond short,
    // poll reports nothing.
    EXPECT_FALSE(proof.poll(1000 + LiveProof::kPauseMs - 1));
    EXPECT_TRUE(proof.poll(1000 + LiveProof::kPauseMs));
    // A check that hangs is ended in time, and says so.
    EXPECT_TRUE(proof.poll(1000 + LiveProof::kPauseMs + LiveProof::kMaxCheckMs));
    EXPECT_TRUE(noChildLeft());
    EXPECT_EQ(proof.statusText(), "the checker did not answer within 90 s");
    // The hanging check of the old grid gives way to the newer one.
    proof.gridChanged("E\n", 2000);
    // The new grid's check waits for its own pause, so no child is running yet.
    EXPECT_TRUE(noChildLeft());
    EXPECT_TRUE(proof.isStale());
    settle(proof);
    EXPECT_FALSE(proof.isStale());
    EXPECT_EQ(proof.statusText(), "completable: 14.26 s, 8 coins");
    // Garbage keeps the last answer, marked stale, and says so.
    proof.gridChanged("Z\n", 3000);
    settle(proof);
    EXPECT_TRUE(proof.isStale());
    EXPECT_EQ(proof.report().verdict, ProofReport::Verdict::Completable);
    EXPECT_EQ(proof.statusText(), "the checker gave no answer (exit status 1)");
}

TEST(ToolRunTest, TheRealCheckerProvesAGridAndMarksItsBottomlessPit) {
    ScratchFolder folder;
    folder.linkRepositoryAssets();
    const std::string program(KESTRUN_EDITOR_PROGRAM);
    // The real checker is looked for in the folder of the editor program this build made.
    const std::string checker =
        ToolFinder::find(program.substr(0, program.rfind('/')), ToolFinder::kChecker);
    ASSERT_NE(checker, "");
    SnapshotFolder snapshots;
    LiveProof proof(checker, snapshots);
    proof.gridChanged("G..................G\nG.E.CCCCCCCC....U..G\nGGGGGGGGGGG..GGGGGGG\n", 0);
    settle(proof);
    ASSERT_FALSE(proof.isStale()) << proof.statusText();
    EXPECT_EQ(proof.report().verdict, ProofReport::Verdict::Completable);
    EXPECT_EQ(proof.report().routeCoins, 8);
    // Grid row 2 has its gap at 0-based columns 11–12, and the checker marks the pit as fallout at
    // column 12. The eight C cells give routeCoins 8.
    ASSERT_NE(proof.report().markAt(2, 12), nullptr);
    EXPECT_EQ(proof.report().markAt(2, 12)->kind, "fallout");
    EXPECT_NE(proof.routeReplay(), "");
}

TEST(ToolRunTest, WithoutACheckerTheProofSaysItIsUnavailable) {
    SnapshotFolder snapshots;
    // An empty checker path leaves the proof unavailable; a changed grid then never starts a
    // check.
    LiveProof proof("", snapshots);
    proof.gridChanged("E\n", 0);
    EXPECT_FALSE(proof.poll(1LL << 40));
    EXPECT_EQ(proof.statusText(), "proof unavailable: no kestrun_levelcheck beside the editor");
}

TEST(ToolRunTest, PlayingTheGridWaitsForThePlaytestAndTellsHowTheRunEnded) {
    ScratchFolder folder;
    writeStandInTools(folder);
    DesignerTools tools(folder.path());
    tools.play("E\n", "level.txt");
    EXPECT_TRUE(tools.isPlaying());
    settle(tools);
    EXPECT_FALSE(tools.isPlaying());
    // The status joins the run's death line and the ending line with a comma.
    EXPECT_EQ(tools.statusLine(), "died: 1.00 s, score 0, ended at 3:4");
    EXPECT_EQ(folder.readFile("args").find("--watch"), std::string::npos);
}

TEST(ToolRunTest, WatchingWaitsForTheProofOfTheGridThenPlaysItsRoute) {
    ScratchFolder folder;
    writeStandInTools(folder);
    DesignerTools tools(folder.path());
    // watch first needs a proof of the grid, so nothing plays until the check has answered.
    tools.watch("E\n", "level.txt", 0);
    EXPECT_FALSE(tools.isPlaying());
    settle(tools);
    const std::string args = folder.readFile("args");
    // The play-test gets --watch and the level's path; the trailing space shows --watch takes a
    // following argument.
    EXPECT_NE(args.find("--watch "), std::string::npos) << args;
    EXPECT_NE(args.find("/level.txt"), std::string::npos) << args;
    // Without the tools, the bar says so and nothing starts.
    DesignerTools none("");
    none.play("E\n", "level.txt");
    EXPECT_FALSE(none.isPlaying());
    EXPECT_EQ(none.statusLine(), "play-test unavailable: no kestrun_playtest beside the editor");
}

TEST(ToolRunTest, PlaytestOutcomeIsTheLastRunsEnding) {
    // Of two runs only the last ("completed") is reported, joined to the ending line.
    EXPECT_EQ(PlaytestRun::outcomeOf("died: 1.00 s, score 0\ncompleted: 9.50 s, score 800\n"
                                     "ended at 13:40\n",
                                     0),
              "completed: 9.50 s, score 800, ended at 13:40");
    EXPECT_EQ(PlaytestRun::outcomeOf("", 0), "play-test left before the level ended");
    // A non-zero status is reported with the tool's own output line.
    EXPECT_EQ(PlaytestRun::outcomeOf("cannot open\n", 2),
              "play-test ended with status 2: cannot open");
}
