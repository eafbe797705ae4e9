/*
 * Holds a level's rows as a grid of cells. It draws the cells that have a tile picture through a
 * horizontal camera, answers by world pixel which cell lies where, and finds the first step of a
 * path for flying enemies. Loading rows always rebuilds the PathNode grid and resets the
 * PathSearch, which borrows nodes, to the grid's size. findPath turns pixels into node indices for
 * the search, and turns its answer back into the corner of a cell. Textures are loaded once by the
 * constructor and kept across later loads.
 */
#include "game/world/TileMap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/BitmapSource.h"
#include "common/CellTable.h"
#include "game/world/LevelFile.h"

namespace {
// What a cell missing from a shorter row holds for path-finding.
constexpr char kEmptyCode = CellTable::kEmptyCode;

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// The camera keeps the player this far from the window's left edge.
constexpr int kCameraLead = kWindowWidth / 2;
// Cost of stepping onto a cell that is not solid, and onto a solid one.
constexpr int kOpenStepCost = 100;
constexpr int kSolidStepCost = 0;

// Sizes beyond int's range read as int's largest value rather than wrapping to a negative count.
int clampToInt(std::size_t value) {
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

TileMap::TileMap(SDL_Renderer* renderer_, const std::string& path, std::uint8_t tileWidth_,
                 std::uint8_t tileHeight_)
    : renderer(renderer_),
      tileWidth(std::max<int>(tileWidth_, 1)),
      tileHeight(std::max<int>(tileHeight_, 1)) {
    load(path);
    // The map draws the cells that spawn nothing but have a game picture.
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        const CellKind& kind = CellTable::at(i);
        if (kind.spawn == CellSpawn::Nothing && kind.gamePicture != nullptr) {
            loadTexture(tileTextures[i], kind.gamePicture);
        }
    }
}

TileMap::~TileMap() {
    nodes.clear();
    for (SDL_Texture* texture : tileTextures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

void TileMap::loadTexture(SDL_Texture*& texture, const char* path) {
    SDL_RWops* source = BitmapSource::open(path);
    // SDL_LoadBMP_RW closes the stream itself (freesrc 1); without a renderer the surface is only
    // freed and the texture stays null.
    SDL_Surface* surface = source != nullptr ? SDL_LoadBMP_RW(source, 1) : nullptr;
    if (surface == nullptr) {
        return;
    }
    if (renderer != nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
    }
    SDL_FreeSurface(surface);
}

void TileMap::load(const std::string& path) {
    loadRows(LevelFile::readRows(path));
}

void TileMap::loadRows(std::vector<std::string> newRows) {
    rows = std::move(newRows);
    buildNodes();
}

void TileMap::buildNodes() {
    // Release the old grid's memory, not just its contents.
    std::vector<PathNode>().swap(nodes);
    gridWidth = 0;
    gridHeight = 0;
    // The search is emptied first, so a grid refused below leaves it with nothing to search.
    search.reset(0, 0);
    const std::int64_t width = rows.empty() ? 0 : static_cast<std::int64_t>(rows[0].size());
    const std::int64_t height = static_cast<std::int64_t>(rows.size());
    // Products are taken in 64 bits. For example, 2,000 columns by 600 rows is 1,200,000 cells,
    // over the 1,048,576 limit, so that level gets no path grid; a first row of length 0 gives
    // none either.
    if (width == 0 || width > kMaxPathCells || height > kMaxPathCells ||
        width * height > kMaxPathCells) {
        return;
    }
    gridWidth = static_cast<int>(width);
    gridHeight = static_cast<int>(height);
    // One allocation for the whole grid.
    nodes.reserve(static_cast<std::size_t>(width * height));
    for (int r = 0; r < gridHeight; ++r) {
        const std::string& line = rows[r];
        for (int k = 0; k < gridWidth; ++k) {
            const char code = static_cast<std::size_t>(k) < line.size() ? line[k] : kEmptyCode;
            PathNode node;
            // Nodes are row-major, with cell (k, r) at r * gridWidth + k, as nodeAt reads them; x
            // and y are the cell's top-left pixel.
            node.x = k * tileWidth;
            node.y = r * tileHeight;
            node.solid = CellTable::of(code).solid;
            node.cost = node.solid ? kSolidStepCost : kOpenStepCost;
            nodes.push_back(node);
        }
    }
    // Sized only once nodes are filled, so it matches the grid it borrows.
    search.reset(gridWidth, gridHeight);
}

int TileMap::rowCount() const {
    return clampToInt(rows.size());
}

int TileMap::rowLength(int r) const {
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) {
        return 0;
    }
    return clampToInt(rows[r].size());
}

int TileMap::mapWidth() const {
    return rows.empty() ? 0 : clampToInt(rows[0].size());
}

void TileMap::render() {
    if (renderer == nullptr) {
        return;
    }
    // Columns in view, end excluded: with cameraX 100 and 32-pixel tiles, columns 3 to 23, as (100
    // + 639) / 32 + 1 = 24. 64-bit sums keep a camera near int's limit from overflowing.
    const std::int64_t firstColumn = cameraX / tileWidth;
    const std::int64_t endColumn =
        (static_cast<std::int64_t>(cameraX) + kWindowWidth - 1) / tileWidth + 1;
    // Rows below the window would be drawn where nothing can see them.
    for (std::size_t r = 0;
         r < rows.size() && static_cast<std::int64_t>(r) * tileHeight < kWindowHeight; ++r) {
        const std::string& line = rows[r];
        // A shorter row ends its drawing at its own length.
        const std::int64_t end = std::min<std::int64_t>(endColumn, line.size());
        for (std::int64_t k = firstColumn; k < end; ++k) {
            // Codes outside CellTable, and cells with no picture, are left undrawn.
            const int kind = CellTable::indexOf(line[k]);
            SDL_Texture* texture = kind >= 0 ? tileTextures[kind] : nullptr;
            if (texture == nullptr) {
                continue;
            }
            const SDL_Rect destination{static_cast<int>(k * tileWidth - cameraX),
                                       static_cast<int>(r) * tileHeight, tileWidth, tileHeight};
            SDL_RenderCopy(renderer, texture, nullptr, &destination);
        }
    }
}

// With a map of 3,200 pixels, x up to 320 puts the camera at 0 and x below 2,880 puts it at x -
// 320; beyond that the camera is left where it was.
void TileMap::updateCamera(int x, int /*y*/) {
    const std::int64_t mapPixels = static_cast<std::int64_t>(mapWidth()) * tileWidth;
    if (x <= kCameraLead) {
        cameraX = 0;
    } else if (x < mapPixels - kCameraLead) {
        cameraX = x - kCameraLead;
    }
}

void TileMap::showAtStart(int x) {
    const std::int64_t mapPixels = static_cast<std::int64_t>(mapWidth()) * tileWidth;
    // With a 3,200-pixel map, x at 3,000 gives 2,680, which is cut to 2,560 to show the last
    // window; a map narrower than the window yields a negative value, raised to 0 below.
    std::int64_t camera = std::int64_t{x} - kCameraLead;
    if (x < mapPixels) {
        camera = std::min(camera, mapPixels - kWindowWidth);
    }
    cameraX = static_cast<int>(std::max<std::int64_t>(camera, 0));
}

char TileMap::cellAt(int x, int y) const {
    const int column = x / tileWidth;
    const int row = y / tileHeight;
    if (column < 0 || row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        // 0 stands for no cell: left of or above the grid, below the last row, or past the end of
        // this row.
        return 0;
    }
    const std::string& line = rows[row];
    return static_cast<std::size_t>(column) < line.size() ? line[column] : 0;
}

bool TileMap::isWall(int x, int y) const {
    return CellTable::of(cellAt(x, y)).wall;
}

bool TileMap::isPlatform(int x, int y) const {
    return CellTable::of(cellAt(x, y)).platform;
}

bool TileMap::isSameRow(int y1, int y2) const {
    return y1 / tileHeight == y2 / tileHeight;
}

const PathNode* TileMap::nodeAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= gridWidth || row >= gridHeight) {
        return nullptr;
    }
    return &nodes[static_cast<std::size_t>(row) * gridWidth + column];
}

void TileMap::findPath(int startX, int startY, int goalX, int goalY, int& outX, int& outY) {
    // The last search's state is cleared even when the call ends early below.
    search.clearLastSearch();
    // Pixel positions are truncated to cells, so any point in a cell searches from that cell.
    const PathNode* goal = nodeAt(goalX / tileWidth, goalY / tileHeight);
    const PathNode* start = nodeAt(startX / tileWidth, startY / tileHeight);
    if (goal == nullptr || start == nullptr) {
        outX = kNoPath;
        outY = kNoPath;
        return;
    }
    // Start and goal are one cell: outX and outY keep whatever the caller had in them.
    if (start == goal) {
        return;
    }
    // The search works on node indices, taken as offsets into nodes, and answers the index of the
    // node to step onto first.
    const int step = search.firstStep(static_cast<int>(start - nodes.data()),
                                      static_cast<int>(goal - nodes.data()));
    if (step == PathSearch::kUnreachable) {
        outX = kNoPath;
        outY = kNoPath;
        return;
    }
    outX = nodes[step].x;
    outY = nodes[step].y;
}
