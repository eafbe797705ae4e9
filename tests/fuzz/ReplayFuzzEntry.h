#pragma once

#include <cstddef>
#include <cstdint>

// Feeds bytes as a replay script to the replay reader. Reading the same bytes
// from a file gives what parsing them gives; a refusal is one short line without
// control bytes, and text holding a NUL or starting with a byte-order mark is
// refused. Runs read have 0 or more steps, at
// least one step in all and no more than the reader's bound, each key held once
// and every fresh key held; written out again, they read back as the same runs
// (keys compared as sets) and the written text is a fixed point. Aborts on any
// difference. Returns 0.
int fuzzReplay(const std::uint8_t* data, std::size_t size);
