// Files that are missing, huge, binary or hostile to the search: the checker
// answers each with findings, quickly, and never stops.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/levelcheck/LevelCheckFixture.h"

namespace levelchecktest {
namespace {

// A walled room whose third row holds the start, eight coins and the door on the floor. The bound
// and enemy tests change copies of it.
const std::vector<std::string> kFlatRoom = {
    "GGGGGGGGGGGGGGGGGGGG",
    "G..................G",
    "G.E.CCCCCCCC....U..G",
    "GGGGGGGGGGGGGGGGGGGG",
};

using CheckerRobustnessTest = LevelCheckFixture;

TEST_F(CheckerRobustnessTest, MissingFileAndFolderAreErrors) {
    // The checker is built on the harness window's renderer, so SetUp must have created the
    // harness first.
    LevelChecker checker(harness->window().renderer());
    const LevelReport missing = checker.check("no-such-level.txt");
    EXPECT_TRUE(missing.has(Severity::Error, 1, 1, "no such file"));
    // Writing a file inside creates the folder "levels", which is then checked as if it were a
    // level.
    folder.writeFile("levels/inside.txt", "x");
    const LevelReport directory = checker.check("levels");
    EXPECT_TRUE(directory.has(Severity::Error, 1, 1, "it is a folder"));
}

TEST_F(CheckerRobustnessTest, HugeFileIsRefusedUnread) {
    // One byte over the limit is enough for a refusal.
    folder.writeFile("level.txt", std::string(LevelChecker::kMaxFileBytes + 1, 'G'));
    LevelChecker checker(harness->window().renderer());
    const LevelReport report = checker.check("level.txt");
    EXPECT_TRUE(report.has(Severity::Error, 1, 1, "more than any level"));
    // Exactly one finding, because the content is never read and so gives no cell findings.
    EXPECT_EQ(report.diagnostics().size(), 1u);
}

TEST_F(CheckerRobustnessTest, BinaryNoiseGivesFindingsNotACrash) {
    // A fixed seed makes the noise the same on every run, so a failure repeats.
    std::mt19937 noise(7);
    std::string bytes(1 << 16, '\0');
    for (char& byte : bytes) {
        // Only the low eight bits of each draw are kept, so every byte value from 0 to 255 can
        // appear.
        byte = static_cast<char>(noise() & 0xFF);
    }
    folder.writeFile("level.txt", bytes);
    LevelChecker checker(harness->window().renderer());
    const LevelReport report = checker.check("level.txt");
    EXPECT_GT(report.errorCount() + report.warningCount(), 0);
    // The zero byte is shown escaped, as \x00.
    EXPECT_TRUE(report.has(Severity::Note, "'\\x00' is not a cell code"));
    EXPECT_TRUE(report.has(Severity::Note, "more characters are not cell codes"));
    // Every kind of finding is listed a few times at most, then counted.
    EXPECT_LT(report.diagnostics().size(), 100u) << report.formatLines();
}

TEST_F(CheckerRobustnessTest, LevelTooLargeToSearchIsWarnedNotPlayed) {
    // 1100 rows of 1000 cells: more cells than the checker plays through.
    std::vector<std::string> rows(1100, std::string(1000, '.'));
    // The start, eight coins and the door are placed in the first row; the other 1,099 rows are
    // empty.
    rows.front().replace(0, 11, "E.CCCCCCCCU");
    const auto started = std::chrono::steady_clock::now();
    const LevelReport report = check(rows);
    // The 20-second bound shows that the size alone decides the warning, with no attempt at a
    // search.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_TRUE(report.has(Severity::Warning, 1, 1, "too large to play through"));
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
}

TEST_F(CheckerRobustnessTest, PlayerFallingOutOfTheLevelEndsTheSearch) {
    // Nothing holds the player: it falls out of the level at once.
    const LevelReport report = check({
        "....CCCCCCCC........",
        "....................",
        "....................",
        "..E.............U...",
        "....................",
    });
    EXPECT_TRUE(report.has(Severity::Error, 1, 5, "coin cannot be reached"));
    EXPECT_TRUE(report.has(Severity::Error, 4, 17, "door cannot be reached"));
    // The count of reachable coins is reported at the start cell, 4:3.
    EXPECT_TRUE(report.has(Severity::Error, 4, 3, "0 of 8 coins can be reached"))
        << report.formatLines();
}

TEST_F(CheckerRobustnessTest, SearchBoundsLeaveCompletionUndecided) {
    CheckLimits fewStates;
    // With only 100 states the search stops before it reaches the door.
    fewStates.statesPerSearch = 100;
    const LevelReport bounded = check(kFlatRoom, fewStates);
    EXPECT_TRUE(bounded.has(Severity::Warning, 3, 3, "stopped at the limit of 100 states"))
        << bounded.formatLines();
    EXPECT_EQ(bounded.errorCount(), 0);
    // Exit status 3 means no errors, but completion was not decided.
    EXPECT_EQ(bounded.exitStatus(), 3);
    EXPECT_TRUE(route.empty());

    CheckLimits noTime;
    // A zero time limit stops the search at once.
    noTime.time = std::chrono::milliseconds(0);
    const LevelReport late = check(kFlatRoom, noTime);
    EXPECT_TRUE(late.has(Severity::Warning, "not decided: the search stopped at the time limit"))
        << late.formatLines();
    EXPECT_TRUE(route.empty());
}

TEST_F(CheckerRobustnessTest, EnemiesAreLeftOutAndANoteSaysSo) {
    std::vector<std::string> rows = kFlatRoom;
    // Row index 1, column index 8 is reported 1-based as 2:9, the first enemy in reading order.
    rows[1][8] = 'I';
    rows[1][12] = 'D';
    const LevelReport report = check(rows);
    EXPECT_TRUE(report.has(Severity::Note, 2, 9, "leaves out the 2 enemies"));
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    // The enemies are left out, so the route past them is still found.
    EXPECT_FALSE(route.empty());
}

TEST_F(CheckerRobustnessTest, RouteThroughAPackOfEnemiesIsNotedAsDeadly) {
    // Walking enemies every three cells along the only way: each touch costs 25
    // health, so the route that ignores them meets its death.
    const LevelReport report = check({
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        "G......................................G",
        "G.E.CCCCCCCC..D..D..D..D..D..D..D..D.U.G",
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    });
    // A deadly route is told in notes, not errors, because the search plays without enemies.
    EXPECT_EQ(report.errorCount(), 0) << report.formatLines();
    EXPECT_TRUE(report.has(Severity::Note, 3, 3, "a player on this route dies at step"))
        << report.formatLines();
    // Each of the four hits is noted where it happens, the last one fatal.
    EXPECT_TRUE(report.has(Severity::Note, 3, 20, "a hit from a walking enemy 'D' at step"));
    // Four hits of 25 each bring health from 100 down through 75, 50 and 25 to 0.
    EXPECT_TRUE(report.has(Severity::Note, "; 75 health left"));
    EXPECT_TRUE(report.has(Severity::Note, "; 0 health left"));
    EXPECT_FALSE(route.empty());
}

// The same repository assets, except a player whose run frames are 40 x 40
// pixels (one of them 38 wide): too big for one cell.
class BigPlayerTest : public LevelCheckFixture {
protected:
    // 40 pixels is wider than a cell; a cell is 32 pixels, since a 4-cell climb is 128.
    static constexpr int kSize = 40;
    static constexpr int kNarrowFrame = 5;

    void prepareAssets() override;
};

// Every asset except the player's sprites is linked from the repository. The sprites folder is
// rebuilt from links to its other entries, plus 27 generated run frames.
void BigPlayerTest::prepareAssets() {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(testsupport::repositoryRoot()) / "assets";
    const fs::path target = fs::path(folder.path()) / "assets";
    fs::create_directories(target / "sprites" / "player");
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "sprites") {
            fs::create_symlink(entry.path(), target / entry.path().filename());
        }
    }
    for (const auto& entry : fs::directory_iterator(source / "sprites")) {
        if (entry.path().filename() != "player") {
            fs::create_symlink(entry.path(), target / "sprites" / entry.path().filename());
        }
    }
    for (int number = 1; number <= 27; ++number) {
        const int width = number == kNarrowFrame ? kSize - 2 : kSize;
        // Only the size of each frame is used, so the surfaces are left blank.
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, width, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        const std::string name = "player_anim_run_" + std::to_string(number) + ".bmp";
        SDL_SaveBMP(frame, (target / "sprites" / "player" / name).c_str());
        SDL_FreeSurface(frame);
    }
}

// The wall right beside the start overlaps a 40-pixel box that stands at the start cell.
TEST_F(BigPlayerTest, PlayerBoxInAWallAtTheStartIsAnError) {
    const LevelReport report = check({
        "GGGGGGGGGGGGGGGGGGGG",
        "G.EG...............G",
        "G..................G",
        "G...CCCCCCCC....U..G",
        "GGGGGGGGGGGGGGGGGGGG",
    });
    EXPECT_TRUE(report.has(Severity::Error, 2, 3, "the player starts stuck: its 40x40 box"))
        << report.formatLines();
    // Frame 5 is 38 wide and the others are 40, so a note reports that the frames differ in size.
    EXPECT_TRUE(report.has(Severity::Note, 2, 3, "run frames differ in size"));
}

}  // namespace
}  // namespace levelchecktest
