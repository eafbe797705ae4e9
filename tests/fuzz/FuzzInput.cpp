/*
 * Helpers shared by the fuzz entries: a byte source that cycles through the input, an invariant
 * check that aborts, and file read and write. It also gives a scratch folder and a hidden software
 * renderer. The folder and renderer are each made on first use through function-local statics and
 * then kept for the life of the process, so all entries share them.
 */
#include "tests/fuzz/FuzzInput.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
constexpr int kBitsPerByte = 8;
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr std::size_t kReadChunk = 4096;
}  // namespace

std::uint8_t FuzzInput::nextByte() {
    if (size_ == 0) {
        return 0;
    }
    // The modulo makes the input repeat. A 3-byte input {1, 2, 3} gives 1, 2, 3, 1, 2, …
    return data_[position_++ % size_];
}

std::uint32_t FuzzInput::next() {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        // Bytes are shifted in high-first. From {1, 2, 3}, the first call gives 0x01020301,
        // because the fourth byte wraps back to the first.
        value = (value << kBitsPerByte) | nextByte();
    }
    return value;
}

void FuzzInput::require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant failed: %s\n", what);
        // abort, not exit, so the fuzzer records the input as a crash.
        std::abort();
    }
}

const std::string& FuzzInput::scratchFolder() {
    // Removed with everything in it when the process ends normally.
    struct Folder {
        std::string path;
        Folder() {
            char pattern[] = "/tmp/kestrun-fuzz-XXXXXX";
            // mkdtemp replaces the six X's in place with a unique name and creates the folder.
            require(mkdtemp(pattern) != nullptr, "a scratch folder can be made");
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    // Built on first call; its destructor runs at normal exit only, so a run ended by require's
    // abort leaves the folder behind.
    static const Folder folder;
    return folder.path;
}

void FuzzInput::writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr, "the input file can be written");
    require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(),
            "the whole input is written");
    std::fclose(file);
}

std::string FuzzInput::readFile(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    char chunk[kReadChunk];
    std::size_t got = 0;
    // fread returns 0 at end of file or on error, which ends the loop.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
    }
    std::fclose(file);
    return bytes;
}

SDL_Renderer* FuzzInput::hiddenRenderer() {
    // The lambda runs once, so SDL_Init and the window are made by whichever entry first asks for
    // the renderer.
    static SDL_Renderer* renderer = [] {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* window =
            SDL_CreateWindow("fuzz", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN);
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }();
    return renderer;
}
