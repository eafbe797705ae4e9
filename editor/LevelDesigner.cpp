/*
 * Adds the designer's features to the editor: a bar with a code palette and status, undoable cell,
 * column and row edits kept by history, Shift paint strokes and right-button emptying, view jumps,
 * and the play-test and checker tools. step runs once per frame and takes the tab, right button,
 * stroke, undo, reshape and tool keys in that order. Comparing history's revision with
 * toldRevision decides when the tools hear of a changed grid, and an active stroke holds back
 * reshaping, right clicks and those notices.
 */
#include "editor/LevelDesigner.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/CellTable.h"
#include "editor/EditorLevelFile.h"
#include "editor/ProofOverlay.h"

namespace {
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// The view's width, and the scroll focus less the camera: the map places its
// camera at focus - (kHalfView - one cell) while the view lies inside the level.
constexpr int kHalfView = kWindowWidth / 2;

// The code a copied column or row holds in place of cell: no second player,
// enemy, pickup or door.
char copyOf(char cell) {
    return CellTable::of(cell).spawn == CellSpawn::Nothing ? cell : CellTable::kEmptyCode;
}

// Milliseconds on a clock that only moves forward.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The grid as the file would hold it.
std::string levelText(const EditorMap& map) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(map.rowCount()));
    for (int r = 0; r < map.rowCount(); ++r) {
        rows.push_back(map.rowText(r));
    }
    return EditorLevelFile::join(rows);
}

// The level file's name without its folders, for the play-test's title.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

LevelDesigner::LevelDesigner(EditorInput& input_, EditorMap& map_, SDL_Renderer* renderer_)
    : input(input_), map(map_), bar(renderer_), renderer(renderer_) {}

bool LevelDesigner::cellAt(EditorPoint at, int& row, int& column) const {
    // cellUnder checks only the grid, so the window's right and bottom edges and the bar are
    // checked here.
    return at.x < kWindowWidth && at.y < kWindowHeight && !bar.covers(at) &&
           map.cellUnder(at.x, at.y, row, column);
}

bool LevelDesigner::ctrlHeld() const {
    return input.isDownOrTapped(FlagLeftCtrl) || input.isDownOrTapped(FlagRightCtrl);
}

int LevelDesigner::moveView(int scrollX) {
    const int tile = map.tileWidth();
    const int levelWidth = map.rowLength(0) * tile;
    // The focus that shows the level's last 20 columns; further right moves nothing.
    const int lastFocus = std::max(levelWidth - kHalfView, 0);
    // The focus that puts the camera at a given x inside the level.
    const auto focusFor = [&](int cameraX) {
        return cameraX <= 0 ? 0 : std::min(cameraX + kHalfView - tile, lastFocus);
    };
    // Only the first of Home, End, PageDown and PageUp pressed is handled in a frame, in that
    // order. For 100 columns (3200 pixels) lastFocus is 2880; PageDown with the camera at 352 asks
    // focusFor(992), which gives 1280, and the map then puts the camera at 992; PageUp from 352
    // gives 0.
    if (input.consumePress(FlagHome)) {
        return 0;
    }
    if (input.consumePress(FlagEnd)) {
        return lastFocus;
    }
    if (input.consumePress(FlagPageDown)) {
        return focusFor(map.getCameraX() + kWindowWidth);
    }
    if (input.consumePress(FlagPageUp)) {
        return focusFor(map.getCameraX() - kWindowWidth);
    }
    return scrollX;
}

bool LevelDesigner::takeClick(EditorPoint at, char& selectedCode) {
    // A click on the bar is always taken, picking the CellTable row's code when it lands on one.
    if (bar.covers(at)) {
        const int code = bar.codeAt(at);
        if (code >= 0) {
            selectedCode = CellTable::at(code).code;
        }
        return true;
    }
    // Without Shift the click is left to the caller; with Shift it is taken even off the grid,
    // where no stroke starts.
    if (!input.isDownOrTapped(FlagShift)) {
        return false;
    }
    int row = 0;
    int column = 0;
    if (cellAt(at, row, column)) {
        // Remembered so continueStroke ends the stroke when this button, not the other, goes up.
        strokeButton = SDL_BUTTON_LEFT;
        stroke.begin(map, selectedCode, row, column, 0);
    }
    return true;
}

void LevelDesigner::toggle(EditorPoint at, char code) {
    int row = 0;
    int column = 0;
    if (!cellAt(at, row, column)) {
        return;
    }
    const char before = map.cell(row, column);
    const char after = before == CellTable::kEmptyCode ? code : CellTable::kEmptyCode;
    // Unlike EditorMap::toggleCell this goes through history, so the one-cell change can be
    // undone.
    history.perform(map, GridEdit::cells({{row, column, before, after}}));
}

void LevelDesigner::step() {
    if (input.consumePress(FlagTab)) {
        bar.toggle();
    }
    // The press is consumed even during a stroke, so it cannot fire once the stroke ends.
    if (input.consumePress(FlagMouseRight) && !stroke.isActive()) {
        int row = 0;
        int column = 0;
        if (cellAt(input.rightClickPosition(), row, column)) {
            strokeButton = SDL_BUTTON_RIGHT;
            stroke.begin(map, CellTable::kEmptyCode, row, column, 0);
            // Without Shift the right button empties the one cell it was pressed on.
            if (!input.isDownOrTapped(FlagShift)) {
                history.record(stroke.finish());
            }
        }
    }
    continueStroke();
    undoKeys();
    reshapeKeys();
    toolKeys();
}

void LevelDesigner::toolKeys() {
    const long long now = nowMs();
    // Switching live on or off sends the whole level text and counts the current revision as told.
    if (bar.isShown() != tools.isLive()) {
        tools.setLive(bar.isShown(), levelText(map), now);
        toldRevision = history.revision();
    } else if (history.revision() != toldRevision && !stroke.isActive()) {
        // A stroke is told once, when it ends.
        tools.gridChanged(levelText(map), now);
        toldRevision = history.revision();
    }
    if (input.consumePress(FlagF5)) {
        tools.play(levelText(map), fileName(map.filePath()));
    }
    if (input.consumePress(FlagF6)) {
        tools.watch(levelText(map), fileName(map.filePath()), now);
    }
    tools.frame(now);
}

void LevelDesigner::waitFrame() {
    // Escape in the editor's own window ends a play-test that will not end itself.
    if (input.isDownOrTapped(FlagEscape)) {
        tools.stopPlaying();
    }
    // Runs every call, since the play-test window takes the keyboard and its key releases never
    // reach the editor's queue.
    input.releaseAll();
    tools.frame(nowMs());
}

std::string LevelDesigner::toolsLine() const {
    int row = 0;
    int column = 0;
    // Over a cell with a checker mark, that mark replaces the status line: row 3, column 41
    // counted from zero show as "4:42: warning: " and the mark's text; a severity other than 'e'
    // or 'w' reads as note.
    if (tools.isLive() && !tools.isPlaying() && cellAt(input.pointerPosition(), row, column)) {
        const ProofMark* mark = tools.proof().report().markAt(row, column);
        if (mark != nullptr) {
            const char* severity = mark->severity == 'e'   ? "error"
                                   : mark->severity == 'w' ? "warning"
                                                           : "note";
            return std::to_string(row + 1) + ":" + std::to_string(column + 1) + ": " + severity +
                   ": " + mark->text;
        }
    }
    return tools.statusLine();
}

void LevelDesigner::continueStroke() {
    if (!stroke.isActive()) {
        return;
    }
    int row = 0;
    int column = 0;
    if (cellAt(input.pointerPosition(), row, column)) {
        // Positions off the grid or on the bar paint nothing but keep the stroke going; painting
        // comes before the release check so the cell under the pointer at release is still
        // painted.
        stroke.paintTo(map, row, column);
    }
    if (!input.buttonHeld(strokeButton)) {
        history.record(stroke.finish());
    }
}

void LevelDesigner::undoKeys() {
    if (!ctrlHeld()) {
        return;
    }
    if (input.consumePress(FlagZ)) {
        if (input.isDownOrTapped(FlagShift)) {
            history.redo(map);
        } else {
            history.undo(map);
        }
    }
    if (input.consumePress(FlagY)) {
        history.redo(map);
    }
}

void LevelDesigner::reshapeKeys() {
    // Both presses are consumed every frame, so one made during a stroke or off the grid is
    // dropped rather than kept.
    const bool insert = input.consumePress(FlagInsert);
    const bool remove = input.consumePress(FlagDelete);
    int row = 0;
    int column = 0;
    if ((!insert && !remove) || stroke.isActive() ||
        !cellAt(input.pointerPosition(), row, column)) {
        return;
    }
    const bool rows = ctrlHeld();
    if (insert) {
        rows ? insertRow(row) : insertColumn(column);
    } else {
        rows ? removeRow(row) : removeColumn(column);
    }
}

void LevelDesigner::insertColumn(int column) {
    // -1 marks rows too short to reach column; they get no new cell. The new column copies the one
    // under the pointer, which then moves right.
    std::vector<int> cells(static_cast<std::size_t>(map.rowCount()), -1);
    for (int r = 0; r < map.rowCount(); ++r) {
        if (column < map.rowLength(r)) {
            // Through unsigned char, so a code above 127 stays non-negative and is not taken for a
            // missing cell.
            cells[static_cast<std::size_t>(r)] =
                static_cast<unsigned char>(copyOf(map.cell(r, column)));
        }
    }
    history.perform(map, GridEdit::insertColumn(column, std::move(cells)));
}

void LevelDesigner::removeColumn(int column) {
    // Refused once row 0 has kMinColumns cells or fewer.
    if (map.rowLength(0) <= kMinColumns) {
        return;
    }
    std::vector<int> cells(static_cast<std::size_t>(map.rowCount()), -1);
    for (int r = 0; r < map.rowCount(); ++r) {
        if (column < map.rowLength(r)) {
            // The codes are kept as they are, without copyOf, so reverting restores the column
            // exactly.
            cells[static_cast<std::size_t>(r)] = static_cast<unsigned char>(map.cell(r, column));
        }
    }
    history.perform(map, GridEdit::removeColumn(column, std::move(cells)));
}

void LevelDesigner::insertRow(int row) {
    std::string copy = map.rowText(row);
    std::transform(copy.begin(), copy.end(), copy.begin(), copyOf);
    history.perform(map, GridEdit::insertRow(row, std::move(copy)));
}

void LevelDesigner::removeRow(int row) {
    if (map.rowCount() <= kMinRows) {
        return;
    }
    history.perform(map, GridEdit::removeRow(row, map.rowText(row)));
}

void LevelDesigner::draw(char selectedCode) {
    if (!bar.isShown()) {
        return;
    }
    if (tools.isLive() && tools.proof().hasReport()) {
        // Drawn before the bar so the bar lies over it; the last argument is the bar's height in
        // whole cell rows.
        ProofOverlay::draw(renderer, tools.proof().report(), tools.proof().isStale(),
                           map.getCameraX(), DesignerBar::kHeight / map.tileHeight());
    }
    BarStatus status;
    status.selectedCode = selectedCode;
    const EditorPoint pointer = input.pointerPosition();
    if (!cellAt(pointer, status.pointerRow, status.pointerColumn)) {
        status.pointerRow = -1;
        status.pointerColumn = -1;
    }
    status.columns = map.rowLength(0);
    status.rows = map.rowCount();
    status.firstColumn = map.getCameraX() / map.tileWidth();
    status.modified = history.isModified();
    status.tools = toolsLine();
    bar.draw(status);
}
