/*
 * Draws a parsed proof report onto the editor's SDL renderer in screen pixels. draw first lays
 * down the route and the coin rings through drawRoute, then one mark per drawn finding through
 * drawMark, so marks sit on top of the route. Each cell maps to a kCell-pixel square shifted left
 * by the camera. Anything wholly outside the 640 by 480 view, or above the first shown row, is
 * skipped. use sets the colour before each group of lines, since the renderer keeps a single draw
 * colour.
 */
#include "editor/ProofOverlay.h"

namespace {
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
// Offset from a cell's corner to its centre, 16 for 32-pixel cells; route lines join these
// centres.
constexpr int kHalf = ProofOverlay::kCell / 2;
// The route's line is this many pixels thick; marks are inset from the cell's edge.
constexpr int kLineThickness = 3;
constexpr int kMarkInset = 3;
constexpr int kRingInset = 1;
constexpr Uint8 kOpaque = 255;

struct Colour {
    Uint8 r, g, b;
};
constexpr Colour kRoute{0, 120, 255};
constexpr Colour kStaleRoute{150, 150, 150};
constexpr Colour kCoinRing{0, 170, 0};
constexpr Colour kStuck{220, 0, 0};
constexpr Colour kLostCoin{255, 130, 0};
constexpr Colour kInWall{220, 0, 0};
constexpr Colour kFallOut{150, 0, 200};
constexpr Colour kOther{255, 130, 0};

void use(SDL_Renderer* renderer, Colour c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, kOpaque);
}

// A line kLineThickness pixels thick, as parallel one-pixel lines.
void thickLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2) {
    // Steep segments are thickened by shifting in x and flat ones by shifting in y, so the band
    // always widens across the line. With thickness 3, d runs -1, 0, 1.
    const bool steep = (y2 - y1) * (y2 - y1) > (x2 - x1) * (x2 - x1);
    for (int d = -kLineThickness / 2; d <= kLineThickness / 2; ++d) {
        if (steep) {
            SDL_RenderDrawLine(renderer, x1 + d, y1, x2 + d, y2);
        } else {
            SDL_RenderDrawLine(renderer, x1, y1 + d, x2, y2 + d);
        }
    }
}

void frame(SDL_Renderer* renderer, const SDL_Rect& cell, int inset, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        // Each pass draws one pixel further in. With inset 1 and thickness 2 on a 32-pixel cell,
        // this draws a 30-pixel square and then a 28-pixel square.
        const SDL_Rect r{cell.x + inset + i, cell.y + inset + i, cell.w - 2 * (inset + i),
                         cell.h - 2 * (inset + i)};
        SDL_RenderDrawRect(renderer, &r);
    }
}

SDL_Rect cellRect(const ProofCell& cell, int cameraX) {
    return SDL_Rect{cell.column * ProofOverlay::kCell - cameraX, cell.row * ProofOverlay::kCell,
                    ProofOverlay::kCell, ProofOverlay::kCell};
}

// A cell counts if any part of it is in the view horizontally, but vertically only rows from
// firstRow on count. With firstRow 1, a cell at y 0 is hidden under the bar.
bool visible(const SDL_Rect& r, int firstRow) {
    return r.x + r.w > 0 && r.x < kViewWidth && r.y >= firstRow * ProofOverlay::kCell &&
           r.y < kViewHeight;
}
}  // namespace

void ProofOverlay::draw(SDL_Renderer* renderer, const ProofReport& report, bool stale, int cameraX,
                        int firstRow) {
    if (renderer == nullptr) {
        return;
    }
    drawRoute(renderer, report, stale, cameraX, firstRow);
    for (const ProofMark& mark : report.marks) {
        if (ProofReport::isMarked(mark)) {
            drawMark(renderer, mark, cameraX, firstRow);
        }
    }
}

void ProofOverlay::drawRoute(SDL_Renderer* renderer, const ProofReport& report, bool stale,
                             int cameraX, int firstRow) {
    use(renderer, stale ? kStaleRoute : kRoute);
    const int top = firstRow * kCell;
    for (std::size_t i = 1; i < report.route.size(); ++i) {
        const SDL_Rect a = cellRect(report.route[i - 1], cameraX);
        const SDL_Rect b = cellRect(report.route[i], cameraX);
        // A segment is drawn unless both ends lie past the same side edge, or either end is above
        // the first shown row. A segment with just one end off screen is still drawn, and the
        // renderer keeps only what lies in the view.
        const bool offScreen = (a.x + a.w <= 0 && b.x + b.w <= 0) ||
                               (a.x >= kViewWidth && b.x >= kViewWidth) || a.y < top || b.y < top;
        if (!offScreen) {
            thickLine(renderer, a.x + kHalf, a.y + kHalf, b.x + kHalf, b.y + kHalf);
        }
    }
    // A stale report gets only its grey line, with no coin rings.
    if (stale) {
        return;
    }
    use(renderer, kCoinRing);
    for (const ProofCell& coin : report.coins) {
        const SDL_Rect r = cellRect(coin, cameraX);
        if (visible(r, firstRow)) {
            frame(renderer, r, kRingInset, 2);
        }
    }
}

void ProofOverlay::drawMark(SDL_Renderer* renderer, const ProofMark& mark, int cameraX,
                            int firstRow) {
    // A mark spans columns cells to the right. Once a cell starts past the right edge, the later
    // ones lie further right still, so the loop stops.
    for (int c = 0; c < mark.columns; ++c) {
        const SDL_Rect r = cellRect(ProofCell{mark.cell.row, mark.cell.column + c}, cameraX);
        if (r.x >= kViewWidth) {
            return;
        }
        if (!visible(r, firstRow)) {
            continue;
        }
        const int left = r.x + kMarkInset;
        const int right = r.x + r.w - 1 - kMarkInset;
        const int topY = r.y + kMarkInset;
        const int bottom = r.y + r.h - 1 - kMarkInset;
        // Each kind has its own shape: an arrow down for fallout, an X for stuck, and a frame
        // crossed by one diagonal for wall. Every other kind gets a thicker plain frame, with coin
        // and other sharing the same orange.
        if (mark.kind == "fallout") {
            use(renderer, kFallOut);
            thickLine(renderer, r.x + kHalf, topY, r.x + kHalf, bottom);
            thickLine(renderer, left, r.y + kHalf, r.x + kHalf, bottom);
            thickLine(renderer, right, r.y + kHalf, r.x + kHalf, bottom);
        } else if (mark.kind == "stuck") {
            use(renderer, kStuck);
            thickLine(renderer, left, topY, right, bottom);
            thickLine(renderer, left, bottom, right, topY);
        } else if (mark.kind == "wall") {
            use(renderer, kInWall);
            frame(renderer, r, kRingInset, 2);
            thickLine(renderer, left, topY, right, bottom);
        } else {
            use(renderer, mark.kind == "coin" ? kLostCoin : kOther);
            frame(renderer, r, kRingInset, kLineThickness);
        }
    }
}
