/*
 * Allocates and frees the fixed chunks of 65,536 three-byte slots behind IdArray's inline push,
 * set and indexing.
 */
#include "tools/levelcheck/IdArray.h"

void IdArray::grow() {
    chunks.push_back(std::make_unique<std::uint8_t[]>((kChunkMask + 1) * kBytes));
}

void IdArray::resize(std::size_t newCount) {
    clear();
    // Rounds up, so 65,537 ids take two chunks.
    const std::size_t chunkCount = (newCount + kChunkMask) >> kChunkShift;
    for (std::size_t i = 0; i < chunkCount; ++i) {
        // make_unique value-initializes the bytes, so every id starts at 0.
        chunks.push_back(std::make_unique<std::uint8_t[]>((kChunkMask + 1) * kBytes));
    }
    count = newCount;
}

void IdArray::clear() {
    chunks.clear();
    chunks.shrink_to_fit();
    count = 0;
}

void IdArray::releaseBefore(std::size_t index) {
    // Walks back from the chunk before index's own and stops at the first already freed, so
    // repeated calls free each chunk once.
    for (std::size_t chunk = index >> kChunkShift; chunk > 0 && chunks[chunk - 1] != nullptr;
         --chunk) {
        chunks[chunk - 1].reset();
    }
}
