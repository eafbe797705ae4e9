/*
 * Helpers shared by the checker tests: shell commands that start the built checker, and a fixture
 * that prepares assets before it makes the level harness. check writes rows to level.txt, runs the
 * checker library on it and keeps the route it found; replay then plays a script on that same
 * level.txt. A second check overwrites both the file and route.
 */
#include "tests/levelcheck/LevelCheckFixture.h"

#include <algorithm>

#include "tests/game/support/ReplayScript.h"
#include "tests/game/support/TestLevels.h"

namespace levelchecktest {

std::string checkerCommand(const std::string& arguments) {
    // Without SDL driver settings: the program must choose headless drivers itself.
    return std::string("env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER ") + KESTRUN_LEVELCHECK_PROGRAM +
           " " + arguments;
}

ProgramRun runChecker(const std::string& arguments, int seconds) {
    return ProgramRun::of(checkerCommand(arguments), seconds);
}

void LevelCheckFixture::SetUp() {
    // Assets must be in place before the harness is made, and the harness must exist before check
    // uses its renderer.
    prepareAssets();
    harness = std::make_unique<testsupport::LevelHarness>();
}

void LevelCheckFixture::TearDown() {
    // The harness is freed before the fixture's members are destroyed, so it ends while the
    // scratch folder still exists.
    harness.reset();
}

void LevelCheckFixture::prepareAssets() {
    folder.linkRepositoryAssetsExceptBestTimes();
}

LevelReport LevelCheckFixture::check(const std::vector<std::string>& rows, CheckLimits limits) {
    folder.writeFile("level.txt", testsupport::levelText(rows));
    LevelChecker checker(harness->window().renderer(), limits);
    LevelReport report = checker.check("level.txt");
    // Copied after every check, so a level with no route leaves route empty rather than holding
    // the previous one.
    route = checker.route();
    return report;
}

std::vector<LevelEnd> LevelCheckFixture::replay(const std::string& script) {
    harness->loadLevelFile("level.txt");
    harness->run(testsupport::ReplayScript::parse(script));
    return harness->ends();
}

bool LevelCheckFixture::routeUses(Move move) const {
    return std::find(route.begin(), route.end(), move) != route.end();
}

}  // namespace levelchecktest
