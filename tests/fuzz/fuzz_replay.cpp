// libFuzzer target: arbitrary bytes as a replay script.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ReplayFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzReplay(data, size);
}
