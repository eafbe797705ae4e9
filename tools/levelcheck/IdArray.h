#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A growing array of node numbers below 2^24, three bytes each, kept in chunks
// so that growing never copies what is stored nor holds it twice. The state
// graph of a large level holds millions of them.
class IdArray {
public:
    static constexpr std::uint32_t kLargest = (1u << 24) - 1;

    IdArray() = default;
    IdArray(const IdArray&) = delete;
    IdArray& operator=(const IdArray&) = delete;

    // Appends id (at most kLargest).
    void push(std::uint32_t id) {
        if ((count & kChunkMask) == 0 && (count >> kChunkShift) == chunks.size()) {
            grow();
        }
        ++count;
        set(count - 1, id);
    }
    // Makes the array count ids long, every one 0.
    void resize(std::size_t count);
    std::uint32_t operator[](std::size_t index) const {
        const std::uint8_t* p = chunks[index >> kChunkShift].get() + (index & kChunkMask) * kBytes;
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16;
    }
    // Overwrites the id at index (below size()).
    void set(std::size_t index, std::uint32_t id) {
        std::uint8_t* p = chunks[index >> kChunkShift].get() + (index & kChunkMask) * kBytes;
        p[0] = static_cast<std::uint8_t>(id);
        p[1] = static_cast<std::uint8_t>(id >> 8);
        p[2] = static_cast<std::uint8_t>(id >> 16);
    }
    std::size_t size() const { return count; }
    // Frees the chunks that hold only ids before index, which must not be read
    // again: a queue read from the front needs only its unread part.
    void releaseBefore(std::size_t index);
    // Empties the array and frees its memory.
    void clear();

private:
    void grow();

    static constexpr int kBytes = 3;
    static constexpr int kChunkShift = 16;
    static constexpr std::size_t kChunkMask = (std::size_t{1} << kChunkShift) - 1;

    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    std::size_t count = 0;
};
