/*
 * Lays out and draws the designer's bar: a grid of code slots, four to a row, then a status line
 * and the tools' line drawn through BarText. slotRect maps a CellTable row index to its slot, and
 * both drawing and codeAt use it, so pictures and the hit test agree. Pictures load on the first
 * draw while shown and live until the bar is destroyed; a code whose bitmap is missing or fails to
 * load keeps a null texture and is drawn as an empty white cell.
 */
#include "editor/DesignerBar.h"

#include "common/BitmapSource.h"

namespace {
constexpr int kWidth = 640;
// Codes sit in rows of four slots, each a picture and "key  name".
constexpr int kSlotsPerRow = 4;
// 640 / 4 gives 160 pixels per slot.
constexpr int kSlotWidth = kWidth / kSlotsPerRow;
constexpr int kSlotHeight = 36;
constexpr int kSlotTop = 2;
constexpr int kPicture = 32;
constexpr int kPictureInset = 4;
constexpr int kLabelLeft = kPictureInset + kPicture + 6;
constexpr int kLabelTop = 9;
constexpr int kStatusTop = 110;
constexpr int kStatusLeft = 6;
// The tools' line, and where a long one goes on in a second row.
constexpr int kToolsTop = 128;
constexpr int kToolsSecondTop = 144;
// About the characters of the bar's font that fit across the window.
constexpr std::size_t kToolsRowChars = 92;
constexpr Uint8 kPaper = 224;  // the bar's light grey
constexpr Uint8 kWhite = 255;
constexpr Uint8 kGrey = 160;
constexpr Uint8 kBlack = 0;
constexpr Uint8 kOpaque = 255;
// The transparent colour of the pictures: magenta.
constexpr Uint8 kKeyRed = 255;
constexpr Uint8 kKeyGreen = 0;
constexpr Uint8 kKeyBlue = 255;

// Index 5: column 5 % 4 = 1, so x = 160; row 5 / 4 = 1, so y = 2 + 36 = 38; the slot is 160 by 36.
SDL_Rect slotRect(int index) {
    return SDL_Rect{(index % kSlotsPerRow) * kSlotWidth,
                    kSlotTop + (index / kSlotsPerRow) * kSlotHeight, kSlotWidth, kSlotHeight};
}
}  // namespace

DesignerBar::DesignerBar(SDL_Renderer* renderer_) : renderer(renderer_), text(renderer_) {}

DesignerBar::~DesignerBar() {
    for (SDL_Texture* picture : pictures) {
        if (picture != nullptr) {
            SDL_DestroyTexture(picture);
        }
    }
}

bool DesignerBar::covers(EditorPoint at) const {
    return shown && at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
}

int DesignerBar::codeAt(EditorPoint at) const {
    if (!covers(at)) {
        return -1;
    }
    // Only placed codes have slots; a pixel in the bar outside all of them, such as the status
    // rows, gives -1.
    for (int i = 0; i < CellTable::kPlacedCount; ++i) {
        const SDL_Rect slot = slotRect(i);
        if (at.x >= slot.x && at.x < slot.x + slot.w && at.y >= slot.y && at.y < slot.y + slot.h) {
            return i;
        }
    }
    return -1;
}

void DesignerBar::loadPictures() {
    // Set up front so a bitmap that fails to load is not tried again every frame.
    loaded = true;
    for (int i = 0; i < CellTable::kPlacedCount; ++i) {
        const char* bitmap = CellTable::at(i).editorPicture;
        SDL_RWops* source = bitmap != nullptr ? BitmapSource::open(bitmap) : nullptr;
        // The argument 1 has SDL close the source whether or not loading succeeds.
        SDL_Surface* surface = source != nullptr ? SDL_LoadBMP_RW(source, 1) : nullptr;
        if (surface == nullptr) {
            continue;
        }
        SDL_SetColorKey(surface, SDL_TRUE,
                        SDL_MapRGB(surface->format, kKeyRed, kKeyGreen, kKeyBlue));
        pictures[i] = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
}

void DesignerBar::draw(const BarStatus& status) {
    if (!shown || renderer == nullptr) {
        return;
    }
    if (!loaded) {
        loadPictures();
    }
    const SDL_Rect paper{0, 0, kWidth, kHeight};
    SDL_SetRenderDrawColor(renderer, kPaper, kPaper, kPaper, kOpaque);
    SDL_RenderFillRect(renderer, &paper);
    SDL_SetRenderDrawColor(renderer, kBlack, kBlack, kBlack, kOpaque);
    // One black line on the bar's last row, y = 159, marks its lower edge.
    SDL_RenderDrawLine(renderer, 0, kHeight - 1, kWidth - 1, kHeight - 1);
    for (int i = 0; i < CellTable::kPlacedCount; ++i) {
        // Compared by code character, since the status carries the selected code rather than its
        // index.
        drawCode(i, CellTable::at(i).code == status.selectedCode);
    }
    text.draw(statusLine(status), kStatusLeft, kStatusTop);
    if (!status.tools.empty()) {
        std::string first = status.tools;
        std::string second;
        // A long tools line is cut at the last space at or before character 92 and that space
        // dropped; with no space it is cut at 92 exactly. For 100 characters with a space at 80,
        // the first row keeps characters 0 to 79 and the second starts at 81.
        if (first.size() > kToolsRowChars) {
            const std::size_t space = first.rfind(' ', kToolsRowChars);
            const std::size_t cut = space == std::string::npos ? kToolsRowChars : space;
            second = first.substr(cut + (space == std::string::npos ? 0 : 1));
            first.resize(cut);
        }
        text.draw(first, kStatusLeft, kToolsTop);
        if (!second.empty()) {
            text.draw(second, kStatusLeft, kToolsSecondTop);
        }
    }
}

void DesignerBar::drawCode(int index, bool selected) {
    const SDL_Rect slot = slotRect(index);
    if (selected) {
        // White inside a two-pixel black frame, like a cell under the cursor.
        const SDL_Rect inner{slot.x + 1, slot.y, slot.w - 2, slot.h};
        SDL_SetRenderDrawColor(renderer, kWhite, kWhite, kWhite, kOpaque);
        SDL_RenderFillRect(renderer, &inner);
        SDL_SetRenderDrawColor(renderer, kBlack, kBlack, kBlack, kOpaque);
        // Two one-pixel rectangles, one just inside the other, make the two-pixel frame.
        const SDL_Rect inset{inner.x + 1, inner.y + 1, inner.w - 2, inner.h - 2};
        SDL_RenderDrawRect(renderer, &inner);
        SDL_RenderDrawRect(renderer, &inset);
    }
    // The 32-pixel picture is centred in the 36-pixel slot: (36 - 32) / 2 = 2 pixels below its
    // top.
    const SDL_Rect picture{slot.x + kPictureInset, slot.y + (slot.h - kPicture) / 2, kPicture,
                           kPicture};
    if (pictures[index] != nullptr) {
        SDL_RenderCopy(renderer, pictures[index], nullptr, &picture);
    } else {
        // A code drawn as nothing in the grid: an empty white cell.
        SDL_SetRenderDrawColor(renderer, kWhite, kWhite, kWhite, kOpaque);
        SDL_RenderFillRect(renderer, &picture);
        SDL_SetRenderDrawColor(renderer, kGrey, kGrey, kGrey, kOpaque);
        SDL_RenderDrawRect(renderer, &picture);
    }
    const CellKind& kind = CellTable::at(index);
    text.draw(std::string(1, kind.editorKey) + "  " + kind.name, slot.x + kLabelLeft,
              slot.y + kLabelTop);
}

std::string DesignerBar::statusLine(const BarStatus& status) {
    // Row and column print 1-based; a pointer off the grid (row -1) shows a dash.
    const std::string cell = status.pointerRow < 0 ? "-"
                                                   : std::to_string(status.pointerRow + 1) + ":" +
                                                         std::to_string(status.pointerColumn + 1);
    return "cell " + cell + "     level " + std::to_string(status.columns) + " x " +
           std::to_string(status.rows) + "     view from column " +
           std::to_string(status.firstColumn + 1) + (status.modified ? "     * unsaved" : "");
}
