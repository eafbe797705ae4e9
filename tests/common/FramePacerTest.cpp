#include <gtest/gtest.h>

#include "common/FramePacer.h"

namespace {

// A scripted clock that moves on one millisecond per reading.
Uint32 scriptedNow = 0;
Uint32 scriptedClock() {
    return scriptedNow++;
}

TEST(FramePacerTest, ASleepingWaitEndsAtTheDueTimeAndALateScheduleIsNotReset) {
    scriptedNow = 100;
    FramePacer pacer(16, scriptedClock);
    pacer.startNow();
    EXPECT_TRUE(pacer.isDue());  // the first frame is due at once
    pacer.advance();
    EXPECT_FALSE(pacer.isDue());
    pacer.sleepUntilDue();
    EXPECT_EQ(scriptedNow, 117u);  // the reading of 116 ended the wait
    scriptedNow += 100;            // a frame far behind its time
    pacer.advance();
    EXPECT_DOUBLE_EQ(pacer.nextDueTime(), 132.0);
    EXPECT_TRUE(pacer.isDue());
}

}  // namespace
