#pragma once

#include <vector>

#include "editor/EditorMap.h"
#include "editor/GridEdit.h"

// One drag of the mouse that paints a code (or '.', erasing) into every cell the
// pointer passes, gathered into one edit. Cells are painted as the pointer moves,
// so the grid shows the stroke at once; finish() hands over the edit for undo.
class PaintStroke {
public:
    // Starts a stroke of code at cell (row, column), which is painted; rows above
    // firstRow (hidden under the designer's bar) are never painted.
    void begin(EditorMap& map, char code, int row, int column, int firstRow);
    // True between begin() and finish().
    bool isActive() const { return active; }
    // Paints every cell on the straight line from the last cell painted to (row,
    // column); cells the grid does not have are skipped.
    void paintTo(EditorMap& map, int row, int column);
    // Ends the stroke: the cells it changed, before and after, as one edit.
    GridEdit finish();

private:
    void paintCell(EditorMap& map, int row, int column);

    std::vector<CellChange> changes;
    char code = '.';
    int lastRow = 0;
    int lastColumn = 0;
    int topRow = 0;
    bool active = false;
};
