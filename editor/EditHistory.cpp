/*
 * Keeps the edits in order with done as the count in effect, so edits before done are applied and
 * the rest can be redone; savedAt is the done value at the last save.
 */
#include "editor/EditHistory.h"

#include <utility>

void EditHistory::perform(EditorMap& map, GridEdit edit) {
    if (edit.isEmpty()) {
        return;
    }
    edit.apply(map);
    record(std::move(edit));
}

void EditHistory::record(GridEdit edit) {
    if (edit.isEmpty()) {
        return;
    }
    // Recording past an undone save point drops the saved grid's branch, so no later done value
    // can match it.
    if (savedAt > done && savedAt != kLost) {
        savedAt = kLost;
    }
    edits.erase(edits.begin() + static_cast<std::ptrdiff_t>(done), edits.end());
    edits.push_back(std::move(edit));
    ++done;
    ++changes;
}

bool EditHistory::undo(EditorMap& map) {
    if (done == 0) {
        return false;
    }
    --done;
    edits[done].revert(map);
    ++changes;
    return true;
}

bool EditHistory::redo(EditorMap& map) {
    if (done == edits.size()) {
        return false;
    }
    edits[done].apply(map);
    ++done;
    ++changes;
    return true;
}

void EditHistory::markSaved() {
    savedAt = done;
}
