// Runs the level play, best-times, replay and level checker fuzz entries over
// every committed corpus and regression input, so that any input that ever failed stays a test in
// the normal build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/fuzz/BestTimesFuzzEntry.h"
#include "tests/fuzz/FuzzCorpus.h"
#include "tests/fuzz/LevelCheckFuzzEntry.h"
#include "tests/fuzz/LevelPlayFuzzEntry.h"
#include "tests/fuzz/ReplayFuzzEntry.h"

namespace {

// Names each generated test from its input path and its index in the list.
std::string inputName(const ::testing::TestParamInfo<std::string>& info) {
    return FuzzCorpus::testName(info.param, info.index);
}

// Reads the whole input file and hands its bytes to the entry. The entry aborts on a broken rule,
// so a bad input fails the test run, and a return other than 0 fails the EXPECT.
int run(int (*entry)(const std::uint8_t*, std::size_t), const std::string& path) {
    const std::string bytes = FuzzCorpus::bytesOf(path);
    return entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

class LevelPlayFuzzRegression : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelPlayFuzzRegression, RunsClean) {
    EXPECT_EQ(run(fuzzLevelPlay, GetParam()), 0);
}

// One test per file in the corpus named "levelplay". Each suite below reads its own corpus name,
// so adding a file to a corpus adds a test without touching this code.
INSTANTIATE_TEST_SUITE_P(Inputs, LevelPlayFuzzRegression,
                         ::testing::ValuesIn(FuzzCorpus::inputs("levelplay")), inputName);

class BestTimesFuzzRegression : public ::testing::TestWithParam<std::string> {};

TEST_P(BestTimesFuzzRegression, RunsClean) {
    EXPECT_EQ(run(fuzzBestTimes, GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BestTimesFuzzRegression,
                         ::testing::ValuesIn(FuzzCorpus::inputs("besttimes")), inputName);

class ReplayFuzzRegression : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayFuzzRegression, RunsClean) {
    EXPECT_EQ(run(fuzzReplay, GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReplayFuzzRegression,
                         ::testing::ValuesIn(FuzzCorpus::inputs("replay")), inputName);

class LevelCheckFuzzRegression : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelCheckFuzzRegression, RunsClean) {
    EXPECT_EQ(run(fuzzLevelCheck, GetParam()), 0);
}

// The level checker entry skips levels larger than its row and column bounds, so such corpus files
// pass without being checked.
INSTANTIATE_TEST_SUITE_P(Inputs, LevelCheckFuzzRegression,
                         ::testing::ValuesIn(FuzzCorpus::inputs("levelcheck")), inputName);

}  // namespace
