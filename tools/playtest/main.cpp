// kestrun_playtest LEVEL_FILE [--record OUT | --watch REPLAY]: plays any level
// file in a window with the game's own level code.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "common/AssetFolder.h"
#include "common/PrintableText.h"
#include "common/RegularFile.h"
#include "common/StopSignals.h"
#include "common/VideoDriverCheck.h"
#include "game/world/LevelFile.h"
#include "game/world/PlayableSize.h"
#include "tools/playtest/PlaytestOptions.h"
#include "tools/playtest/PlaytestSession.h"

namespace {
// Exit status for every refusal before play starts, and also for a session that fails to start.
constexpr int kUsage = PlaytestOptions::kUsageStatus;

// Empty when the level file can be played, else what is wrong with it.
std::string levelProblem(const std::string& path) {
    // The read stops at kMaxLevelBytes, and tooLarge is checked before ok() so an oversized file
    // is reported by its size limit rather than by a generic problem.
    const RegularFile::Contents file = RegularFile::read(path, PlaytestSession::kMaxLevelBytes);
    if (file.tooLarge) {
        return "larger than any level (over " + std::to_string(PlaytestSession::kMaxLevelBytes) +
               " bytes)";
    }
    if (!file.ok()) {
        return file.problem;
    }
    // One non-empty row is enough to accept the file; a file made only of blank lines gives "the
    // file holds no cells".
    for (const std::string& row : LevelFile::splitRows(file.bytes)) {
        if (!row.empty()) {
            return "";
        }
    }
    return "the file holds no cells";
}
}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped, and the messages use the fixed program name instead.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string program = "kestrun_playtest";
    const PlaytestOptions options(arguments);
    // Help is printed to stdout with a success status before the options are validated or any file
    // is checked.
    if (options.wantsHelp()) {
        std::fputs(PlaytestOptions::usage(program).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (!options.isValid()) {
        std::printf("%s: %s (--help shows the usage)\n", program.c_str(), options.error().c_str());
        return kUsage;
    }
    if (!AssetFolder::check("assets", "kestrun_playtest",
                            "~/.local/share/kestrun2 once the game is installed")) {
        return kUsage;
    }
    const std::string problem = levelProblem(options.levelPath());
    if (!problem.empty()) {
        std::printf("%s: level %s: %s\n", program.c_str(),
                    PrintableText::of(options.levelPath(), PrintableText::kPathBytes).c_str(),
                    problem.c_str());
        return kUsage;
    }
    // A level beyond what the checker plays through could take seconds a step.
    const RegularFile::Contents level =
        RegularFile::read(options.levelPath(), PlaytestSession::kMaxLevelBytes);
    // An empty excess string means every size limit is met; otherwise it names which limit was
    // exceeded.
    if (const std::string excess = PlayableSize::excess(LevelFile::splitRows(level.bytes));
        !excess.empty()) {
        std::printf("%s: level %s: too large to play through (%s)\n", program.c_str(),
                    PrintableText::of(options.levelPath(), PrintableText::kPathBytes).c_str(),
                    excess.c_str());
        return kUsage;
    }
    PlaytestSetup setup;
    setup.levelPath = options.levelPath();
    setup.recordPath = options.recordPath();
    setup.reportPath = options.reportPath();
    // A replay is loaded only for --watch, and a load failure stops the program before SDL is
    // started.
    if (!options.watchPath().empty()) {
        std::string error;
        if (!ReplayFile::load(options.watchPath(), setup.replay, error)) {
            std::printf("%s: replay %s: %s\n", program.c_str(),
                        PrintableText::of(options.watchPath(), PrintableText::kPathBytes).c_str(),
                        error.c_str());
            return kUsage;
        }
    }
    // Ctrl+C, kill and a closed terminal end the play-test as Escape does, the
    // run so far recorded.
    StopSignals::install();
    SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO);
    // The program refuses to run when the current driver would show no window or when no driver
    // started; SDL_Quit runs first because SDL is already initialised.
    if (const char* driver = VideoDriverCheck::invisibleDriver();
        driver != nullptr || SDL_GetCurrentVideoDriver() == nullptr) {
        std::printf("%s: %s\n", program.c_str(),
                    driver != nullptr ? VideoDriverCheck::reason(driver).c_str()
                                      : "no video driver could start");
        SDL_Quit();
        return kUsage;
    }
    TTF_Init();
    // The status stays kUsage when the session reports it could not start.
    int status = kUsage;
    {
        // The inner block destroys the session before TTF_Quit and SDL_Quit, so whatever it holds
        // is released while both libraries are still running.
        PlaytestSession session(std::move(setup));
        if (session.ok()) {
            status = session.run();
        }
    }
    // The libraries shut down in the reverse of the order they were started.
    TTF_Quit();
    SDL_Quit();
    return status;
}
