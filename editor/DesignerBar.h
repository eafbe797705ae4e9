#pragma once

#include <SDL.h>

#include <string>

#include "common/CellTable.h"
#include "editor/BarText.h"
#include "editor/EditorInput.h"

// What the bar reports besides the codes.
struct BarStatus {
    char selectedCode = '.';
    int pointerRow = -1;  // the cell under the pointer, 0-based; -1 when none
    int pointerColumn = -1;
    int columns = 0;  // the level's size: row 0's length and the row count
    int rows = 0;
    int firstColumn = 0;  // the view's first column, 0-based
    bool modified = false;
    // The designer's tools: the proof's verdict, a play-test's outcome, or the
    // finding under the pointer; empty draws nothing.
    std::string tools;
};

// The designer's bar over the window's top rows, shown and hidden by Tab: every
// code the editor places with its picture (magenta transparent), key and name, the
// selected one outlined; below them the cell under the pointer as row:column
// (1-based, as kestrun_levelcheck prints it), the level's size, the view's first
// column and a mark for unsaved edits; last the line of the designer's tools, in
// two rows when it is long. Its pictures and font load when first shown.
class DesignerBar {
public:
    // Height in pixels: the window's top five rows of cells.
    static constexpr int kHeight = 160;

    // The renderer is borrowed and must outlive the bar. Hidden at start.
    explicit DesignerBar(SDL_Renderer* renderer);
    // Destroys the pictures; the renderer must still exist.
    ~DesignerBar();
    DesignerBar(const DesignerBar&) = delete;
    DesignerBar& operator=(const DesignerBar&) = delete;

    // Shows a hidden bar and hides a shown one.
    void toggle() { shown = !shown; }
    // True while the bar is shown.
    bool isShown() const { return shown; }
    // True when the bar is shown and window pixel at lies on it.
    bool covers(EditorPoint at) const;
    // The CellTable row of the code drawn at window pixel at, or -1.
    int codeAt(EditorPoint at) const;
    // Draws the bar when it is shown; nothing otherwise.
    void draw(const BarStatus& status);

private:
    void loadPictures();
    void drawCode(int index, bool selected);
    static std::string statusLine(const BarStatus& status);

    SDL_Renderer* renderer;
    BarText text;
    SDL_Texture* pictures[CellTable::kKindCount] = {};
    bool loaded = false;
    bool shown = false;
};
