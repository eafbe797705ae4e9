/*
 * Keeps the level's rows, one texture per drawable CellTable kind and a camera x, and serves both
 * drawing and editing. The constructor reads the file through EditorLevelFile and sets loaded only
 * for a complete read with at least one row; save and saveRecovery refuse to write otherwise.
 * render, cellUnder and toggleCell turn window pixels into cells through the camera x that
 * updateCamera sets, while setCell and the column and row methods make the raw changes GridEdit
 * carries out.
 */
#include "editor/EditorMap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/BitmapSource.h"
#include "common/CellTable.h"
#include "common/SafeFileWriter.h"
#include "editor/EditorLevelFile.h"

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// Within this distance of the level's left or right edge the camera stops.
constexpr int kHalfView = kWindowWidth / 2;
// The cell code of an empty cell.
constexpr char kEmptyCell = CellTable::kEmptyCode;

// A lasting empty string, so rowText can answer a reference for rows the grid does not have.
const std::string kNoRow;

// Where a level that could not be saved goes when TMPDIR does not say, and the
// end of its name before the unique part.
constexpr const char* kTemporaryFolder = "/tmp";
constexpr const char* kRecoverySuffix = ".save-";

}  // namespace

EditorMap::EditorMap(SDL_Renderer* renderer_, const std::string& path_)
    : renderer(renderer_), path(path_) {
    std::string problem;
    // A failed or empty read leaves loaded false but the constructor goes on, so textures still
    // load and the map can still be drawn.
    if (!EditorLevelFile::read(path, rows, problem)) {
        std::printf(
            "Could not read %s: %s. The editor needs a readable level file; "
            "nothing was changed.\n",
            path.c_str(), problem.c_str());
    } else if (rows.empty()) {
        std::printf(
            "%s is empty. The editor needs a level file with at least one row; "
            "nothing was changed.\n",
            path.c_str());
    } else {
        loaded = true;
    }
    std::fflush(stdout);
    loadTextures();
    cameraX = 0;
}

EditorMap::~EditorMap() {
    for (SDL_Texture* texture : textures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

void EditorMap::loadTextures() {
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        const char* bitmap = CellTable::at(i).editorPicture;
        if (bitmap == nullptr) {
            continue;
        }
        SDL_RWops* source = BitmapSource::open(bitmap);
        // Passing 1 lets SDL close the source once the bitmap is read; a kind whose picture is
        // missing or unreadable keeps a null texture and draws as nothing.
        SDL_Surface* surface = source != nullptr ? SDL_LoadBMP_RW(source, 1) : nullptr;
        if (surface == nullptr) {
            continue;
        }
        if (renderer != nullptr) {
            textures[i] = SDL_CreateTextureFromSurface(renderer, surface);
        }
        SDL_FreeSurface(surface);
    }
}

SDL_Texture* EditorMap::textureFor(char code) const {
    const int kind = CellTable::indexOf(code);
    return kind >= 0 ? textures[kind] : nullptr;
}

int EditorMap::rowLength(int i) const {
    return static_cast<int>(rowText(i).size());
}

const std::string& EditorMap::rowText(int i) const {
    if (i < 0 || i >= rowCount()) {
        return kNoRow;
    }
    return rows[static_cast<std::size_t>(i)];
}

void EditorMap::render() {
    // With cameraX 288 and 32-pixel cells, columns 9 up to but not including 29 are drawn: column
    // 9 at x 0 and column 28 at x 608.
    const int firstColumn = cameraX / tileWidthPixels;
    const int endColumn = (cameraX + kWindowWidth - 1) / tileWidthPixels + 1;
    // Rows below the window would be drawn off screen; they are skipped so that a
    // file of many rows costs no more per frame than one of fifteen.
    const int endRow = std::min(rowCount(), (kWindowHeight - 1) / tileHeightPixels + 1);
    for (int i = 0; i < endRow; ++i) {
        const std::string& currentRowString = rows[static_cast<std::size_t>(i)];
        const int y = i * tileHeightPixels;
        const int rowEnd = std::min(endColumn, static_cast<int>(currentRowString.size()));
        for (int j = firstColumn; j < rowEnd; ++j) {
            SDL_Texture* texture = textureFor(currentRowString[static_cast<std::size_t>(j)]);
            if (texture == nullptr) {
                continue;
            }
            SDL_Rect destRect{j * tileWidthPixels - cameraX, y, tileWidthPixels, tileHeightPixels};
            SDL_RenderCopy(renderer, texture, nullptr, &destRect);
        }
    }
}

bool EditorMap::cellUnder(int x, int y, int& row, int& column) const {
    // Checked before dividing because integer division rounds toward zero: x = -10 at camera 0
    // would otherwise give column 0 and hit a cell left of the window.
    if (x < 0 || y < 0) {
        return false;
    }
    column = (x + cameraX) / tileWidthPixels;
    row = y / tileHeightPixels;
    // row and column are written even when the answer is false; the row's own length decides, so
    // short rows take no clicks past their end.
    return row < rowCount() && column < rowLength(row);
}

char EditorMap::cell(int row, int column) const {
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void EditorMap::setCell(int row, int column, char code) {
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = code;
}

void EditorMap::insertColumn(int column, const std::vector<int>& cells) {
    // Stops at the shorter of the grid and cells; a negative entry leaves its row as it is, which
    // keeps rows too short for the column unchanged.
    for (std::size_t r = 0; r < rows.size() && r < cells.size(); ++r) {
        if (cells[r] >= 0) {
            rows[r].insert(static_cast<std::size_t>(column), 1, static_cast<char>(cells[r]));
        }
    }
}

// Uses the same entries as insertColumn, so removing with the vector an insert used undoes exactly
// that insert.
void EditorMap::removeColumn(int column, const std::vector<int>& cells) {
    for (std::size_t r = 0; r < rows.size() && r < cells.size(); ++r) {
        if (cells[r] >= 0) {
            rows[r].erase(static_cast<std::size_t>(column), 1);
        }
    }
}

void EditorMap::insertRow(int row, const std::string& text) {
    rows.insert(rows.begin() + row, text);
}

void EditorMap::removeRow(int row) {
    rows.erase(rows.begin() + row);
}

void EditorMap::toggleCell(int x, int y, char code) {
    if (x < 0 || y < 0) {
        return;
    }
    const int column = (x + cameraX) / tileWidthPixels;
    const int row = y / tileHeightPixels;
    if (row >= rowCount() || column >= rowLength(row)) {
        return;
    }
    char& cell = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // Any code other than the empty one, even one unlike code, empties the cell.
    cell = cell == kEmptyCell ? code : kEmptyCell;
}

bool EditorMap::save() {
    // An unloaded map never writes, so a file it could not fully read is never replaced by a
    // partial grid.
    if (!loaded) {
        return false;
    }
    std::string problem;
    if (!EditorLevelFile::write(path, rows, problem)) {
        std::printf("Could not save %s: %s\n", path.c_str(), problem.c_str());
        std::fflush(stdout);
        return false;
    }
    return true;
}

bool EditorMap::saveRecovery() {
    if (!loaded) {
        return false;
    }
    // An empty TMPDIR counts as unset; HOME, when set and not empty, is tried second.
    const char* temporary = std::getenv("TMPDIR");
    const char* home = std::getenv("HOME");
    std::vector<std::string> folders{
        temporary != nullptr && temporary[0] != '\0' ? temporary : kTemporaryFolder};
    if (home != nullptr && home[0] != '\0') {
        folders.push_back(home);
    }
    // Only the file name is kept: "levels/one.txt" gives the prefix "one.txt.save-".
    const std::size_t slash = path.find_last_of('/');
    const std::string prefix =
        (slash == std::string::npos ? path : path.substr(slash + 1)) + kRecoverySuffix;
    const std::string text = EditorLevelFile::join(rows);
    std::string problem;
    for (const std::string& folder : folders) {
        // writeNew answers the path it wrote, empty when it failed, so the next folder is then
        // tried.
        const std::string saved = SafeFileWriter::writeNew(folder, prefix, text, problem);
        if (!saved.empty()) {
            std::printf("The edited level was written to %s instead.\n", saved.c_str());
            std::fflush(stdout);
            return true;
        }
    }
    std::printf("Could not write the edited level anywhere else either: %s. The edits are lost.\n",
                problem.c_str());
    std::fflush(stdout);
    return false;
}

void EditorMap::updateCamera(int focus) {
    // Wide enough for a row of EditorLevelFile::kMaxBytes cells.
    const long long levelWidth = static_cast<long long>(rowLength(0)) * tileWidthPixels;
    // For a level of 100 columns (3200 pixels): focus 320 gives camera 0, focus 640 gives 352, and
    // focus 2880 takes the last branch and gives 2560, the same camera focus 2848 gives. A level
    // of 15 columns is narrower than the window and always shows from 0.
    if (focus <= kHalfView) {
        cameraX = 0;
    } else if (focus < levelWidth - kHalfView) {
        cameraX = focus - kHalfView + tileWidthPixels;
    } else {
        // The scroll step is not a multiple of a cell, so the focus can jump over the
        // one value that shows the last columns: past the end, show them directly.
        // Reachable only while focus >= levelWidth - 320, so this fits an int.
        cameraX = static_cast<int>(std::max(levelWidth - kWindowWidth, 0LL));
    }
}
