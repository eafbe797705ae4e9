/*
 * Two flags carry the state: held follows down and up events, and pressKept remembers a press
 * until the next beginPoll or consumePress clears it.
 */
#include "common/PressLatch.h"

void PressLatch::beginPoll() {
    pressKept = false;
}

void PressLatch::press() {
    held = true;
    pressKept = true;
}

void PressLatch::release() {
    held = false;
}

bool PressLatch::isDown() const {
    return held;
}

bool PressLatch::isDownOrTapped() const {
    return held || pressKept;
}

bool PressLatch::consumePress() {
    if (!isDownOrTapped()) {
        return false;
    }
    held = false;
    pressKept = false;
    return true;
}
