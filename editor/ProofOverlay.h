#pragma once

#include <SDL.h>

#include "editor/ProofReport.h"

// Draws the live proof over the grid: the checker's route as a line through the
// centres of the cells it passes, a ring around each coin it takes, and a mark
// on each cell with a finding (a cross where the player gets stuck, a frame on a
// coin that cannot count, a crossed frame on a cell in a wall, an arrow down
// where the player can fall out of the level). A stale proof's route is grey.
class ProofOverlay {
public:
    // Level pixels of a cell, as the editor's grid draws them.
    static constexpr int kCell = 32;

    // Draws report for a view whose left edge is level x cameraX, over the rows
    // from firstRow on (the rows above are under the bar). The renderer is borrowed.
    static void draw(SDL_Renderer* renderer, const ProofReport& report, bool stale, int cameraX,
                     int firstRow);

private:
    static void drawRoute(SDL_Renderer* renderer, const ProofReport& report, bool stale,
                          int cameraX, int firstRow);
    static void drawMark(SDL_Renderer* renderer, const ProofMark& mark, int cameraX, int firstRow);
};
