/*
 * Paints a stroke into the map as the pointer moves and keeps each changed cell's before and after
 * codes, so finish() hands the whole stroke over as one edit.
 */
#include "editor/PaintStroke.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void PaintStroke::begin(EditorMap& map, char paintCode, int row, int column, int firstRow) {
    changes.clear();
    code = paintCode;
    topRow = firstRow;
    active = true;
    lastRow = row;
    lastColumn = column;
    paintCell(map, row, column);
}

void PaintStroke::paintTo(EditorMap& map, int row, int column) {
    if (!active || (row == lastRow && column == lastColumn)) {
        return;
    }
    // One cell per step along the longer axis, so a fast pointer leaves no gaps.
    const int steps = std::max(std::abs(row - lastRow), std::abs(column - lastColumn));
    for (int i = 1; i <= steps; ++i) {
        // From (0,0) to (2,5), five steps paint (0,1), (0,2), (1,3), (1,4) and (2,5), with the
        // division truncating each row.
        const int r = lastRow + (row - lastRow) * i / steps;
        const int c = lastColumn + (column - lastColumn) * i / steps;
        paintCell(map, r, c);
    }
    lastRow = row;
    lastColumn = column;
}

void PaintStroke::paintCell(EditorMap& map, int row, int column) {
    if (row < topRow || row >= map.rowCount() || column < 0 || column >= map.rowLength(row)) {
        return;
    }
    const char before = map.cell(row, column);
    // A cell that already holds the code adds nothing, and that includes one painted earlier in
    // this stroke, so each cell is recorded once with its original code.
    if (before != code) {
        changes.push_back({row, column, before, code});
        map.setCell(row, column, code);
    }
}

GridEdit PaintStroke::finish() {
    active = false;
    return GridEdit::cells(std::move(changes));
}
