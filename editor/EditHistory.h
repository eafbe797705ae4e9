#pragma once

#include <cstddef>
#include <vector>

#include "editor/EditorMap.h"
#include "editor/GridEdit.h"

// The session's edits in order, for undo and redo, and the point where the grid
// was last saved, which answers whether it differs from the file.
class EditHistory {
public:
    // Applies edit to the grid and records it; the edits undone before it can no
    // longer be redone. An empty edit is neither applied nor recorded.
    void perform(EditorMap& map, GridEdit edit);
    // Records an edit already applied to the grid (a paint stroke, cell by cell).
    void record(GridEdit edit);
    // Takes the latest edit back; false when there is none.
    bool undo(EditorMap& map);
    // Makes the latest undone edit again; false when there is none.
    bool redo(EditorMap& map);
    // The grid as it now stands is the one in the file.
    void markSaved();
    // True when the grid differs from the file last saved (or loaded) by edits.
    bool isModified() const { return savedAt != done; }
    // Edits that undo can take back.
    std::size_t undoCount() const { return done; }
    // Counts every change of the grid through the history (edits, undos and
    // redos): a reader that saw the same count has seen the same grid.
    std::size_t revision() const { return changes; }

private:
    // No save point: the saved grid lay in a branch of edits that was dropped.
    static constexpr std::size_t kLost = static_cast<std::size_t>(-1);

    std::vector<GridEdit> edits;
    std::size_t done = 0;
    std::size_t savedAt = 0;
    std::size_t changes = 0;
};
