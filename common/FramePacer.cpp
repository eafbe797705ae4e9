#include "common/FramePacer.h"

namespace {
// Short enough that a sleeping wait ends within a millisecond of the due time.
constexpr Uint32 kSleepSliceMilliseconds = 1;
}  // namespace

FramePacer::FramePacer(Uint32 frameMilliseconds_, Clock clock_)
    : frameMilliseconds(frameMilliseconds_),
      frameLength(static_cast<double>(frameMilliseconds_)),
      clock(clock_) {}

void FramePacer::startNow() {
    dueTime = now();
}

bool FramePacer::isDue() {
    return !(dueTime > now());
}

void FramePacer::sleepUntilDue() {
    while (!isDue()) {
        SDL_Delay(kSleepSliceMilliseconds);
    }
}

void FramePacer::rest() const {
    SDL_Delay(frameMilliseconds);
}

double FramePacer::now() {
    const Uint32 reading = clock();
    // Unsigned subtraction stays right across the 32-bit clock's wrap.
    clockMilliseconds += static_cast<Uint32>(reading - lastReading);
    lastReading = reading;
    return static_cast<double>(clockMilliseconds);
}
