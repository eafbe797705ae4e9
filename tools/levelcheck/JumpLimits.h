#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "tools/levelcheck/MoveSimulator.h"

// How far the player gets by jumping and falling, measured with the player's own
// step on small made-up maps: the widest gap a standing and a running jump
// clear, the highest wall a jump gets onto, and how far a drop carries. The
// findings that name a gap or a wall compare with these.
class JumpLimits {
public:
    // The largest gap or wall (in cells) still made, and the frames of timing
    // that make it: the run-up steps at which the press may come, or for the
    // standing jump, the run steps back from the edge it may start from.
    struct Limit {
        int cells = 0;
        int windowFrames = 0;
    };
    // A drop of `cells` rows while running: the frames in the air and how far
    // the fall carries the player past the ledge, in pixels.
    struct Drop {
        int cells = 0;
        int frames = 0;
        int carriedPixels = 0;
    };
    // Drops measured, 1 to this many cells.
    static constexpr int kDrops = 4;

    // Measures with a player whose bitmaps renderer loads (borrowed, not kept).
    explicit JumpLimits(SDL_Renderer* renderer);

    const Limit& standingGap() const { return standing; }
    const Limit& runningGap() const { return running; }
    const Limit& wall() const { return climb; }
    const std::vector<Drop>& drops() const { return falls; }
    // The limits as a table of text lines, for designers.
    std::string table() const;

private:
    Limit standing;
    Limit running;
    Limit climb;
    std::vector<Drop> falls;
};
