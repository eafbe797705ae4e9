#pragma once

#include <cstddef>
#include <cstdint>

// Feeds bytes as a small level file (at most kLevelCheckFuzzMaxRows rows of
// kLevelCheckFuzzMaxColumns cells; larger inputs are skipped) to the level
// checker, headless with real assets and a small search bound. Aborts when the exit status is not
// one the checker documents, when the verdict disagrees with the status or the route, when a
// finding is not one line, or when a finding stands at or names a row or column outside the level;
// sanitizers catch the rest. Returns 0.
int fuzzLevelCheck(const std::uint8_t* data, std::size_t size);

// The largest level the entry checks: a few rows more than the window shows,
// so that the findings about rows below it are reached.
constexpr int kLevelCheckFuzzMaxRows = 20;
constexpr int kLevelCheckFuzzMaxColumns = 40;
