#include "editor/LevelEditor.h"

namespace {

constexpr const char* kTitle = "The Grellik Level Editor";
constexpr int kWindowWidth = ProgramWindow::kWidth;
constexpr int kWindowHeight = ProgramWindow::kHeight;
// Holds the editor to about 60 pictures a second and keeps it from spinning.
constexpr Uint32 kFrameDelayMs = 16;
// Level pixels per arrow press; not a multiple of the tile width on purpose, so the
// view moves one or two columns per press.
constexpr int kScrollStep = 39;
// The background is white and the cursor square black, both opaque.
constexpr Uint8 kWhite = 255;
constexpr Uint8 kBlack = 0;
constexpr Uint8 kOpaque = 255;

}  // namespace

LevelEditor::LevelEditor(EditorInput& input_, const std::string& levelPath)
    : input(input_), pacer(kFrameDelayMs) {
    SDL_Init(SDL_INIT_VIDEO);
    window = std::make_unique<ProgramWindow>(ProgramWindow::shown(kTitle));
    if (!window->isOpen()) {
        return;
    }
    fullscreen = std::make_unique<FullscreenToggle>(window->window(), window->renderer(),
                                                    kWindowWidth, kWindowHeight);
    map = std::make_unique<EditorMap>(window->renderer(), levelPath);
    designer = std::make_unique<LevelDesigner>(input, *map, window->renderer());
    scrollX = 0;
    selectedCode = 'G';
}

LevelEditor::~LevelEditor() {
    // The grid is the only copy of the edits: when the file will not take it, it
    // goes to a recovery file rather than away with the program.
    if (map != nullptr && map->isLoaded() && !map->save()) {
        map->saveRecovery();
    }
    designer.reset();
    map.reset();
    fullscreen.reset();
    window.reset();
}

bool LevelEditor::isReady() const {
    return window->isOpen() && map != nullptr && map->isLoaded();
}

bool LevelEditor::runLoopPass() {
    // A quick Escape, pressed and released within the last poll, quits too.
    if (input.isDownOrTapped(FlagEscape)) {
        return false;
    }
    input.pollEvents();
    if (designer != nullptr && designer->isWaiting()) {
        // A play-test window has the keyboard: the picture stays drawn, and
        // nothing typed here meanwhile acts once it ends.
        designer->waitFrame();
        render();
        return true;
    }
    // Left Ctrl + S typed quickly may be down and up again within one poll.
    if (input.isDownOrTapped(FlagLeftCtrl) && input.consumePress(FlagS)) {
        saveLevel();
    }
    if (input.consumeFullscreenRequest() && fullscreen != nullptr) {
        fullscreen->toggle();
    }
    update();
    return true;
}

void LevelEditor::update() {
    render();
    scrollKeys();
    if (designer != nullptr) {
        scrollX = designer->moveView(scrollX);
    }
    click();
    if (designer != nullptr) {
        designer->step();
    }
    selectCellCode();
    if (map != nullptr) {
        // Division truncates toward zero, so a focus left of the level start cuts to 0.
        map->updateCamera((scrollX / map->tileWidth()) * map->tileWidth());
    }
}

void LevelEditor::render() {
    SDL_Renderer* renderer = window->renderer();
    if (renderer != nullptr) {
        SDL_SetRenderDrawColor(renderer, kWhite, kWhite, kWhite, kOpaque);
    }
    SDL_RenderClear(renderer);
    if (fullscreen != nullptr) {
        fullscreen->paintBars();
    }
    if (map != nullptr) {
        map->render();
    }
    drawCursor();
    if (designer != nullptr) {
        designer->draw(selectedCode);
    }
    SDL_RenderPresent(renderer);
    pacer.rest();
}

bool LevelEditor::saveLevel() {
    if (map == nullptr || !map->save()) {
        return false;
    }
    designer->markSaved();
    return true;
}

void LevelEditor::scrollKeys() {
    if (input.consumePress(FlagLeft)) {
        scrollX -= kScrollStep;
    }
    if (input.consumePress(FlagRight)) {
        scrollX += kScrollStep;
    }
}

void LevelEditor::click() {
    if (input.consumePress(FlagMouseLeft) && map != nullptr) {
        const EditorPoint at = input.clickPosition();
        if (at.x >= kWindowWidth || at.y >= kWindowHeight) {
            return;
        }
        // The bar, or a paint stroke, takes the click before the grid.
        if (!designer->takeClick(at, selectedCode)) {
            designer->toggle(at, selectedCode);
        }
    }
}

void LevelEditor::selectCellCode() {
    for (int i = 0; i < CellTable::kPlacedCount; ++i) {
        if (input.consumePress(FlagFirstCode + i)) {
            selectedCode = CellTable::at(i).code;
            return;
        }
    }
}

void LevelEditor::drawCursor() {
    if (map == nullptr) {
        return;
    }
    const EditorPoint pointer = input.pointerPosition();
    const int w = map->tileWidth();
    const int h = map->tileHeight();
    const SDL_Rect rectToDraw{(pointer.x / w) * w, (pointer.y / h) * h, w, h};
    SDL_Renderer* renderer = window->renderer();
    SDL_SetRenderDrawColor(renderer, kBlack, kBlack, kBlack, kOpaque);
    SDL_RenderDrawRect(renderer, &rectToDraw);
}
