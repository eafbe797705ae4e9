#pragma once

#include <SDL.h>

#include "common/CellTable.h"
#include "common/PressLatch.h"

// Indices of the editor's input flags and the key or button that drives each.
enum EditorFlag : int {
    FlagEscape = 0,     // quit, read as held
    FlagMouseLeft = 1,  // left mouse button: toggles a cell, consumed
    FlagLeftCtrl = 2,   // save modifier, read as held
    FlagS = 3,          // save, consumed only while Left Ctrl is held
    FlagLeft = 4,       // scroll left, consumed
    FlagRight = 5,      // scroll right, consumed
    // The cell-code selection keys, consumed: the flag of CellTable row i is
    // FlagFirstCode + i, driven by that row's editor key.
    FlagFirstCode = 6,
    FlagCount = FlagFirstCode + CellTable::kPlacedCount,
    // The designer's keys and buttons, none of which the editor's original keys use.
    FlagTab = FlagCount,  // shows and hides the designer's bar, consumed
    FlagZ,                // undo with Ctrl (redo with Ctrl + Shift), consumed
    FlagY,                // redo with Ctrl, consumed
    FlagHome,             // first 20 columns, consumed
    FlagEnd,              // last 20 columns, consumed
    FlagPageUp,           // 20 columns left, consumed
    FlagPageDown,         // 20 columns right, consumed
    FlagInsert,           // adds a column (a row with Ctrl), consumed
    FlagDelete,           // removes a column (a row with Ctrl), consumed
    FlagRightCtrl,        // the other Ctrl, read as held
    FlagShift,            // either Shift, read as held: paints and redoes
    FlagMouseRight,       // right mouse button: empties a cell, consumed
    FlagF5,               // plays the grid in the play-test, consumed
    FlagF6,               // watches the checker's route in the play-test, consumed
    FlagAllCount
};

// A window pixel position.
struct EditorPoint {
    int x = 0;
    int y = 0;
};

// SDL events turned into FlagCount flags plus the last click and pointer positions.
// Created by the program entry and lent to the LevelEditor. Each flag is a
// PressLatch, so a quick tap or click (down and up within one poll) still counts
// once for consumePress (and isDownOrTapped).
class EditorInput {
public:
    // All FlagCount flags start released; both positions start at (0, 0).
    EditorInput() = default;

    // Drains the SDL event queue: key and mouse-button presses set flags, their
    // releases clear them, motion moves the pointer; every other event (quit
    // included) is dropped. Presses kept from the previous poll are dropped first.
    void pollEvents();
    // The flag's value, left unchanged; false for an index out of range.
    bool isDown(int flag) const;
    // True while the flag is set, or when its key went down during the latest poll
    // and nobody consumed that press; for held readers that a quick tap or a quick
    // chord (Left Ctrl + S) must still reach. Changes nothing.
    bool isDownOrTapped(int flag) const;
    // True once per press, a quick tap included: answers the flag (or the kept
    // press) and clears both.
    bool consumePress(int flag);
    // Window position of the last left-button press.
    EditorPoint clickPosition() const { return {clickX, clickY}; }
    // Window position of the last right-button press.
    EditorPoint rightClickPosition() const { return {rightX, rightY}; }
    // True from a mouse button's down event to its up event, whether or not its
    // press was consumed; button is SDL_BUTTON_LEFT or SDL_BUTTON_RIGHT.
    bool buttonHeld(Uint8 button) const;
    // Window position of the last pointer motion.
    EditorPoint pointerPosition() const { return {pointerX, pointerY}; }
    // True once per F11 or Alt+Return press polled since the last call; those keys
    // drive no flag.
    bool consumeFullscreenRequest();
    // Forgets every press and held key or button, as if all were released
    // unseen: for the time the editor took no input (a play-test window had the
    // keyboard, and its releases never came here).
    void releaseAll();

private:
    // The flag a key drives, or -1 for keys that drive nothing.
    static int flagForKey(SDL_Keycode key);
    void handle(const SDL_Event& polled);

    SDL_Event event{};
    PressLatch latches[FlagAllCount] = {};
    int rightX = 0;
    int rightY = 0;
    bool leftHeld = false;
    bool rightHeld = false;
    int clickX = 0;
    int clickY = 0;
    int pointerX = 0;
    int pointerY = 0;
    bool fullscreenRequested = false;
};
