/*
 * Draws text lines for the designer's bar by rendering each distinct string once with SDL_ttf into
 * a texture and keeping it in a map keyed by the string. open() starts the font library and opens
 * the font on the first draw and never tries again after a failure, so a missing font costs one
 * printed line. When the map reaches kMaxLines strings, forget() destroys every texture and the
 * cache starts empty; the destructor does the same before closing the font.
 */
#include "editor/BarText.h"

#include <cstdio>

namespace {
constexpr const char* kFontPath = "assets/DejaVuSans.ttf";
// Points: small enough for "a  attack charge" beside its picture, large enough to
// read at 640 x 480.
constexpr int kFontSize = 13;
// Lines kept before the cache starts again; the status line changes as the pointer
// moves, the labels stay.
constexpr std::size_t kMaxLines = 64;
constexpr SDL_Color kInk{0, 0, 0, 255};
}  // namespace

BarText::BarText(SDL_Renderer* renderer_) : renderer(renderer_) {}

BarText::~BarText() {
    forget();
    if (font != nullptr) {
        TTF_CloseFont(font);
    }
    // TTF_Quit is paired only with a TTF_Init that succeeded.
    if (started) {
        TTF_Quit();
    }
}

void BarText::forget() {
    for (auto& entry : lines) {
        SDL_DestroyTexture(entry.second.texture);
    }
    lines.clear();
}

bool BarText::open() {
    if (!tried) {
        // Set before trying, so a failed TTF_Init or font is never retried on later frames.
        tried = true;
        started = TTF_Init() == 0;
        font = started ? TTF_OpenFont(kFontPath, kFontSize) : nullptr;
        if (font == nullptr) {
            std::printf("The designer's bar shows no text: %s could not be opened: %s\n", kFontPath,
                        TTF_GetError());
            std::fflush(stdout);
        }
    }
    return font != nullptr;
}

void BarText::draw(const std::string& text, int x, int y) {
    if (text.empty() || renderer == nullptr || !open()) {
        return;
    }
    auto found = lines.find(text);
    if (found == lines.end()) {
        if (lines.size() >= kMaxLines) {
            forget();
        }
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), kInk);
        if (surface == nullptr) {
            return;
        }
        Line line{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (line.texture == nullptr) {
            return;
        }
        found = lines.emplace(text, line).first;
    }
    const SDL_Rect where{x, y, found->second.width, found->second.height};
    SDL_RenderCopy(renderer, found->second.texture, nullptr, &where);
}
