/*
 * Counts the steps in a row in which the box's top is at or below the level bottom.
 */
#include "tools/playtest/FallOutWatch.h"

bool FallOutWatch::step(int top) {
    below = top >= bottom ? below + 1 : 0;
    return below >= kStepsBelow;
}
