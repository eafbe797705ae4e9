/*
 * Builds edit records through factories and carries them out on an EditorMap in either direction.
 * apply and revert choose by kind; insert and remove are shared by each kind's pair, so reverting
 * an insertion removes the same column or row and reverting a removal puts back the stored cells
 * or text.
 */
#include "editor/GridEdit.h"

#include <utility>

GridEdit GridEdit::cells(std::vector<CellChange> changes) {
    GridEdit edit;
    edit.changes = std::move(changes);
    return edit;
}

GridEdit GridEdit::insertColumn(int column, std::vector<int> cells) {
    GridEdit edit;
    edit.kind = Kind::InsertColumn;
    edit.index = column;
    edit.columnCells = std::move(cells);
    return edit;
}

GridEdit GridEdit::removeColumn(int column, std::vector<int> cells) {
    // Built as an insertion and relabelled, since both kinds keep the same index and cells.
    GridEdit edit = insertColumn(column, std::move(cells));
    edit.kind = Kind::RemoveColumn;
    return edit;
}

GridEdit GridEdit::insertRow(int row, std::string text) {
    GridEdit edit;
    edit.kind = Kind::InsertRow;
    edit.index = row;
    edit.rowText = std::move(text);
    return edit;
}

GridEdit GridEdit::removeRow(int row, std::string text) {
    GridEdit edit = insertRow(row, std::move(text));
    edit.kind = Kind::RemoveRow;
    return edit;
}

void GridEdit::apply(EditorMap& map) const {
    if (kind == Kind::Cells) {
        for (const CellChange& change : changes) {
            map.setCell(change.row, change.column, change.after);
        }
    } else if (kind == Kind::InsertColumn || kind == Kind::InsertRow) {
        insert(map);
    } else {
        remove(map);
    }
}

void GridEdit::revert(EditorMap& map) const {
    if (kind == Kind::Cells) {
        // Backwards, so a cell changed twice ends as it was first.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            map.setCell(change->row, change->column, change->before);
        }
    } else if (kind == Kind::InsertColumn || kind == Kind::InsertRow) {
        remove(map);
    } else {
        insert(map);
    }
}

void GridEdit::insert(EditorMap& map) const {
    // Only whether the edit concerns a column or a row matters here, not its direction.
    if (kind == Kind::InsertColumn || kind == Kind::RemoveColumn) {
        map.insertColumn(index, columnCells);
    } else {
        map.insertRow(index, rowText);
    }
}

void GridEdit::remove(EditorMap& map) const {
    if (kind == Kind::InsertColumn || kind == Kind::RemoveColumn) {
        map.removeColumn(index, columnCells);
    } else {
        // The stored text is not needed here; reverting a removal uses it to put the row back.
        map.removeRow(index);
    }
}
