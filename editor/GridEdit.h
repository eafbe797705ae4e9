#pragma once

#include <string>
#include <vector>

#include "editor/EditorMap.h"

// One cell an edit changes, with its code before and after.
struct CellChange {
    int row;
    int column;
    char before;
    char after;
};

// One undoable edit of the grid, holding the cells before and after it: a set of
// changed cells (a click, a paint stroke), or a column or row added or removed
// with the cells it held. apply() does it (and redoes it), revert() undoes it; both
// expect the grid exactly as the other left it.
class GridEdit {
public:
    // Changed cells, in the order they changed.
    static GridEdit cells(std::vector<CellChange> changes);
    // A column at column, cells[r] being row r's new cell (negative: the row has none).
    static GridEdit insertColumn(int column, std::vector<int> cells);
    // The column at column removed, cells[r] being row r's old cell (negative: none).
    static GridEdit removeColumn(int column, std::vector<int> cells);
    // A row inserted at row with text.
    static GridEdit insertRow(int row, std::string text);
    // The row at row, holding text, removed.
    static GridEdit removeRow(int row, std::string text);

    // Makes the edit on the grid.
    void apply(EditorMap& map) const;
    // Takes the edit back.
    void revert(EditorMap& map) const;
    // True for a set of cells that changes nothing.
    bool isEmpty() const { return kind == Kind::Cells && changes.empty(); }

private:
    enum class Kind { Cells, InsertColumn, RemoveColumn, InsertRow, RemoveRow };

    void insert(EditorMap& map) const;
    void remove(EditorMap& map) const;

    Kind kind = Kind::Cells;
    std::vector<CellChange> changes;
    int index = 0;
    std::vector<int> columnCells;
    std::string rowText;
};
