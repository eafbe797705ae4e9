// The level checker on its generated worst cases (CheckerLevels), in this process;
// tools/run-benchmarks.sh also times the checker program against an older one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "benchmarks/Benchmarks.h"
#include "benchmarks/CheckerLevels.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {
void checkLevel(benchmark::State& state, CheckerLevels::Rows (*make)()) {
    const std::string path = "/tmp/kestrun-checker-bench.txt";
    {
        std::ofstream file(path, std::ios::trunc);
        for (const std::string& row : make()) {
            file << row << '\n';
        }
    }
    SDL_Window* window = SDL_CreateWindow("checker", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    std::string verdict;
    for (auto _ : state) {
        LevelChecker checker(renderer);
        const LevelReport report = checker.check(path);
        verdict = report.exitStatus() == 0   ? "completable"
                  : report.exitStatus() == 1 ? "impossible"
                                             : "undecided";
    }
    state.SetLabel(verdict);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    std::remove(path.c_str());
}
}  // namespace

void registerCheckerBenchmarks() {
    for (const CheckerLevels::Named& level : CheckerLevels::all()) {
        benchmark::RegisterBenchmark((std::string("LevelCheck/") + level.name).c_str(), checkLevel,
                                     level.make)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
}
