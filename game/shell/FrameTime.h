#pragma once

#include <cstdint>

// Process-wide frame timing. deltaTime: seconds between the starts of the two
// latest frames (0.0 before the first measurement), written by the Game at the
// start of each frame; a LevelSession, which plays without the Game's clock,
// sets it to its fixed 16 ms before each step. Characters' timers and the HUD's
// level timer read it.
extern double deltaTime;
// The millisecond clock reading of the previous measurement.
extern int32_t lastClockValue;
