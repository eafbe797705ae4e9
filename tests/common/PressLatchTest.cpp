/*
 * Specifies PressLatch. isDown holds from press to release across polls, and consumePress answers
 * true once per press, auto-repeats included. A press and release inside one poll is a tap, which
 * isDownOrTapped and consumePress see but isDown does not. beginPoll discards a tap that nobody
 * took.
 */
#include <gtest/gtest.h>

#include "common/PressLatch.h"

namespace {

TEST(PressLatchTest, HeldFromPressToReleaseAndReadingLeavesIt) {
    PressLatch latch;
    EXPECT_FALSE(latch.isDown());
    latch.press();
    EXPECT_TRUE(latch.isDown());
    EXPECT_TRUE(latch.isDown());
    latch.beginPoll();  // a held key stays held across polls
    EXPECT_TRUE(latch.isDown());
    latch.release();
    EXPECT_FALSE(latch.isDown());
}

TEST(PressLatchTest, ConsumeAnswersOncePerPressIncludingRepeats) {
    PressLatch latch;
    latch.press();
    latch.beginPoll();
    EXPECT_TRUE(latch.consumePress());
    EXPECT_FALSE(latch.consumePress());  // still held, but the press is taken
    // Taking the press also makes isDown report false while the key is still physically held.
    EXPECT_FALSE(latch.isDown());
    latch.beginPoll();
    latch.press();  // an auto-repeat of the held key
    EXPECT_TRUE(latch.consumePress());
}

TEST(PressLatchTest, TapWithinOnePollIsOnePressButNeverHeld) {
    PressLatch latch;
    latch.beginPoll();
    latch.press();
    latch.release();
    EXPECT_FALSE(latch.isDown());
    EXPECT_TRUE(latch.isDownOrTapped());
    EXPECT_TRUE(latch.consumePress());
    EXPECT_FALSE(latch.consumePress());
    EXPECT_FALSE(latch.isDownOrTapped());
}

TEST(PressLatchTest, TapNobodyTookIsGoneAtTheNextPoll) {
    PressLatch latch;
    latch.press();
    latch.release();
    latch.beginPoll();
    EXPECT_FALSE(latch.isDownOrTapped());
    EXPECT_FALSE(latch.consumePress());
}

}  // namespace
