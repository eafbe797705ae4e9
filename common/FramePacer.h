#pragma once

#include <SDL.h>

// Paces a program's frames on a millisecond clock. A schedule of fixed-length
// frames has a due time that only ever moves on by exactly one frame, so a late
// frame is followed at once by the next until the schedule has caught up; the
// game spins until a frame is due, presenting meanwhile, and the play-test
// sleeps. A loop without a schedule (the editor's) rests one frame length after
// each picture instead. The clock may wrap past 2^32 ms: the schedule carries on
// across it.
class FramePacer {
public:
    // A millisecond clock; SDL_GetTicks in the programs, a scripted clock in tests.
    using Clock = Uint32 (*)();

    // Frames of frameMilliseconds on clock; the first frame is due at once.
    explicit FramePacer(Uint32 frameMilliseconds, Clock clock = SDL_GetTicks);

    // Makes the next frame due at the clock's current reading.
    void startNow();
    // Whether the next frame is due by now; reads the clock once.
    bool isDue();
    // Calls meanwhile over and over until the next frame is due; never sleeps.
    template <typename Meanwhile>
    void spinUntilDue(Meanwhile meanwhile) {
        while (!isDue()) {
            meanwhile();
        }
    }
    // Sleeps in one-millisecond slices until the next frame is due.
    void sleepUntilDue();
    // Moves the due time on by exactly one frame; never resets it to the clock.
    void advance() { dueTime += frameLength; }
    // Sleeps one frame length, whatever the schedule.
    void rest() const;
    // When the next frame is due, in milliseconds on the clock's time line.
    double nextDueTime() const { return dueTime; }

private:
    // The clock's reading counted on in 64 bits past its wraps.
    double now();

    Uint32 frameMilliseconds;
    double frameLength;
    Clock clock;
    double dueTime = 0.0;
    Uint32 lastReading = 0;
    Uint64 clockMilliseconds = 0;
};
