#pragma once

// Tells when the player of a play-test has fallen out of the level. The map has
// no walls below its last row, so a player who gets there falls for ever and the
// game never ends the run; the play-test ends it as a death instead, once the
// player's box has been wholly below the level for a short while.
class FallOutWatch {
public:
    // Steps in a row the box must be below the level: about one second of 16 ms
    // steps, so that a player who merely dips below a short level's last row and
    // comes back (there is nothing to come back onto) is not cut short either.
    static constexpr int kStepsBelow = 60;

    // levelBottom is the level's height in pixels: its rows times the cell size.
    explicit FallOutWatch(int levelBottom) : bottom(levelBottom) {}

    // One level step in which the player's box spans y from top down: true from
    // the kStepsBelow-th step in a row with top below the level's bottom on.
    bool step(int top);
    // Starts counting again, for a new run.
    void restart() { below = 0; }
    // Steps in a row so far with the box below the level; 1 at the step it left.
    int stepsBelow() const { return below; }

private:
    int bottom;
    int below = 0;
};
