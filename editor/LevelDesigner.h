#pragma once

#include <SDL.h>

#include "editor/DesignerBar.h"
#include "editor/DesignerTools.h"
#include "editor/EditHistory.h"
#include "editor/EditorInput.h"
#include "editor/EditorMap.h"
#include "editor/PaintStroke.h"

// The designer's additions to the editor, each driven only by keys and buttons the
// editor's original keys leave alone: the bar (Tab), undo and redo (Ctrl + Z,
// Ctrl + Y, Ctrl + Shift + Z), painting (Shift + left drag) and erasing (right
// button), moving by screens (Home, End, Page Up, Page Down) and reshaping the level
// (Insert, Delete, with Ctrl for rows), and the designer's tools: the live proof
// while the bar is shown, F5 to play the grid and F6 to watch the checker's route.
// Every change of the grid, a plain click's toggle included, goes through its edit
// history as one step.
//
// The bar takes events before the grid: a click on it selects a code or nothing,
// never a cell, and the rows under it are neither painted nor reshaped.
class LevelDesigner {
public:
    // Narrowest and lowest a level may be reshaped to: one window of cells.
    static constexpr int kMinColumns = 20;
    static constexpr int kMinRows = 15;

    // The input, the map and the renderer are borrowed and must outlive the designer.
    LevelDesigner(EditorInput& input, EditorMap& map, SDL_Renderer* renderer);

    // Takes a left click at window pixel at before the grid does: on the bar it
    // selects the code clicked; with Shift held it starts a paint stroke of
    // selectedCode. Answers true when the click is taken.
    bool takeClick(EditorPoint at, char& selectedCode);
    // The plain click: toggles the cell at window pixel at, as one edit.
    void toggle(EditorPoint at, char code);
    // Once per frame after the click: strokes, erasing, Tab, undo and redo,
    // inserting and removing columns and rows, F5 and F6, the tools' progress.
    void step();
    // True while a play-test window is open: the editor then takes no input and
    // calls waitFrame() instead of its editing steps.
    bool isWaiting() const { return tools.isPlaying(); }
    // One frame of waiting for the play-test, never blocking; Escape pressed in the
    // editor's window meanwhile ends the play-test rather than the editor.
    void waitFrame();
    // The scroll focus after Home, End, Page Up or Page Down; scrollX otherwise.
    int moveView(int scrollX);
    // Draws the bar when it is shown.
    void draw(char selectedCode);
    // The grid is now the file's.
    void markSaved() { history.markSaved(); }
    // True when the grid differs from the file last saved.
    bool isModified() const { return history.isModified(); }
    // The bar, for its state.
    const DesignerBar& getBar() const { return bar; }
    // The designer's tools, for their state.
    const DesignerTools& getTools() const { return tools; }

private:
    // The cell under window pixel at, when the grid has one there and the bar
    // does not cover it.
    bool cellAt(EditorPoint at, int& row, int& column) const;
    bool ctrlHeld() const;
    void continueStroke();
    void undoKeys();
    void reshapeKeys();
    // Tab's effect on the live proof, F5, F6 and a changed grid told to the tools.
    void toolKeys();
    // The line of the tools for the bar: the finding under the pointer, else theirs.
    std::string toolsLine() const;
    void insertColumn(int column);
    void removeColumn(int column);
    void insertRow(int row);
    void removeRow(int row);

    EditorInput& input;
    EditorMap& map;
    DesignerBar bar;
    EditHistory history;
    PaintStroke stroke;
    DesignerTools tools;
    SDL_Renderer* renderer;
    // The history's revision the tools last saw.
    std::size_t toldRevision = 0;
    // The mouse button that drives the running stroke.
    Uint8 strokeButton = SDL_BUTTON_LEFT;
};
