#pragma once

// One key's or button's state between polls of the event queue: held from its
// down event until its up event or until a reader consumes the press.
//
// A press released again within one poll reads as released, but the press is kept
// until the next poll begins, so that a quick tap still counts once for
// consumePress (and isDownOrTapped). Each down event, auto-repeats included, is a
// new press. The game's KeyState and the editor's EditorInput keep one per flag.
class PressLatch {
public:
    // Called before a poll drains the queue: drops a kept press nobody took.
    void beginPoll();
    // A down event: held, and one more press to take.
    void press();
    // An up event: no longer held; a press not yet taken stays until the next poll.
    void release();
    // Held now; changes nothing.
    bool isDown() const;
    // Held now, or pressed during the latest poll with the press not yet taken;
    // changes nothing.
    bool isDownOrTapped() const;
    // True once per press, a quick tap included; clears both held and kept.
    bool consumePress();

private:
    bool held = false;
    // A press since the latest poll began that no reader has consumed yet.
    bool pressKept = false;
};
