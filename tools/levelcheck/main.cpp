// kestrun_levelcheck [--replay OUT] [--seconds N] FILE...: checks level files and prints what
// it finds as FILE:ROW:COLUMN: error|warning|note: message lines and a summary.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/AssetFolder.h"
#include "common/FileIdentity.h"
#include "common/PrintableText.h"
#include "common/ProgramWindow.h"
#include "common/SafeFileWriter.h"
#include "common/StopSignals.h"
#include "tools/levelcheck/CommandLine.h"
#include "tools/levelcheck/JumpLimits.h"
#include "tools/levelcheck/LevelChecker.h"
#include "tools/levelcheck/MachineReport.h"
#include "tools/levelcheck/RouteReplay.h"

namespace {
constexpr int kErrorsFound = 1;
constexpr int kFileError = 2;
constexpr int kNotDecided = 3;

// The most serious of two exit statuses: 2 (file), 1 (errors), 3 (not decided), 0.
int worse(int a, int b) {
    constexpr int kRank[] = {0, 2, 3, 1};
    return kRank[a] >= kRank[b] ? a : b;
}

bool writeReplay(const std::string& out, const std::string& level, const std::vector<Move>& route,
                 std::string& problem) {
    std::ostringstream text;
    // The path shown escaped, so that a line break in it cannot end the comment.
    text << "# Route through " << PrintableText::of(level, PrintableText::kPathBytes)
         << " found by kestrun_levelcheck: " << route.size() << " steps.\n"
         << RouteReplay::format(route);
    return SafeFileWriter::write(out, text.str(), problem);
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The program's name as started, and every path below, shown escaped: a name
    // can hold a line break or a terminal escape.
    const std::string program =
        PrintableText::of(argc > 0 ? argv[0] : "kestrun_levelcheck", PrintableText::kPathBytes);
    const auto shown = [](const std::string& path) {
        return PrintableText::of(path, PrintableText::kPathBytes);
    };
    const CommandLine line(arguments);
    if (line.wantsHelp()) {
        std::fputs(CommandLine::usage(program).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (line.namesEmptyFile()) {
        std::printf("%s: %s\n", program.c_str(), line.error().c_str());
        return kFileError;
    }
    if (!line.isValid()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), line.error().c_str(),
                     CommandLine::usage(program).c_str());
        return CommandLine::kUsageStatus;
    }
    for (const std::string& file : line.files()) {
        for (const auto& [option, out] :
             {std::pair<const char*, const std::string&>{"--replay", line.replayPath()},
              {"--machine", line.machinePath()}}) {
            if (!out.empty() && FileIdentity::same(out, file)) {
                std::fprintf(stderr, "%s: %s %s would write over the level file %s\n",
                             program.c_str(), option, shown(out).c_str(), shown(file).c_str());
                return CommandLine::kUsageStatus;
            }
        }
    }
    if (!AssetFolder::check("assets", "kestrun_levelcheck",
                            "~/.local/share/kestrun2 once the game is installed")) {
        return kFileError;
    }
    // Ctrl+C, kill and a closed terminal end the check within moments: the long
    // loops of a check read the request (SDL would otherwise swallow it).
    StopSignals::install();
    // Headless unless the caller chose drivers: nothing is shown or heard.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: SDL could not start: %s\n", program.c_str(), SDL_GetError());
        return kErrorsFound;
    }
    TTF_Init();
    ProgramWindow window(
        ProgramWindow::hidden("kestrun_levelcheck", program, SDL_RENDERER_SOFTWARE));
    int status = EXIT_SUCCESS;
    if (!window.isOpen()) {
        status = kErrorsFound;
    } else {
        if (line.wantsJumpLimits()) {
            std::fputs(JumpLimits(window.renderer()).table().c_str(), stdout);
        }
        CheckLimits limits;
        if (line.timeLimitSeconds() > 0) {
            limits.time = std::chrono::seconds(line.timeLimitSeconds());
        }
        LevelChecker checker(window.renderer(), limits);
        for (const std::string& file : line.files()) {
            const LevelReport report = checker.check(file);
            if (StopSignals::received() != 0) {
                // What a stopped check found is incomplete: neither printed nor written.
                std::printf("%s: stopped by a signal while checking %s\n", program.c_str(),
                            shown(file).c_str());
                status = StopSignals::exitStatus();
                break;
            }
            std::fputs(report.formatLines().c_str(), stdout);
            std::fputs(report.summaryLine().c_str(), stdout);
            std::fflush(stdout);
            status = worse(status, report.exitStatus());
            if (std::string problem;
                !line.machinePath().empty() &&
                !SafeFileWriter::write(line.machinePath(),
                                       MachineReport::format(report, checker.tracedRoute()),
                                       problem)) {
                std::fprintf(stderr, "%s: cannot write %s: %s\n", program.c_str(),
                             shown(line.machinePath()).c_str(), problem.c_str());
                status = worse(status, kErrorsFound);
            }
            if (!line.replayPath().empty()) {
                if (checker.route().empty()) {
                    const bool undecided = report.exitStatus() == kNotDecided;
                    std::fprintf(stderr, "%s: %s, %s not written\n", program.c_str(),
                                 checker.routeTimedOut()
                                     ? "the route found was not confirmed within the time limit"
                                 : undecided ? "completion was not decided"
                                             : "no route found",
                                 shown(line.replayPath()).c_str());
                    // An undecided level stays undecided (status 3); an impossible
                    // or unreadable one has its own status already.
                    if (!undecided) {
                        status = worse(status, kErrorsFound);
                    }
                } else if (std::string problem;
                           !writeReplay(line.replayPath(), file, checker.route(), problem)) {
                    std::fprintf(stderr, "%s: cannot write %s: %s\n", program.c_str(),
                                 shown(line.replayPath()).c_str(), problem.c_str());
                    status = worse(status, kErrorsFound);
                }
            }
        }
    }
    window.close();
    TTF_Quit();
    SDL_Quit();
    return status;
}
