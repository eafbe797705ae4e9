// libFuzzer target: arbitrary bytes as a small level file checked by the level checker.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/LevelCheckFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzLevelCheck(data, size);
}
