#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

// Black text lines for the designer's bar, in the game's font
// "assets/DejaVuSans.ttf". The font library is started and the font opened at the
// first line drawn, so an editor whose bar is never shown never touches them. A
// font that cannot be opened prints one line; the bar then shows no text.
class BarText {
public:
    // The renderer is borrowed and must outlive the text.
    explicit BarText(SDL_Renderer* renderer);
    // Destroys the line textures, closes the font and stops the font library.
    ~BarText();
    BarText(const BarText&) = delete;
    BarText& operator=(const BarText&) = delete;

    // Draws text with its top-left corner at window pixel (x, y).
    void draw(const std::string& text, int x, int y);

private:
    struct Line {
        SDL_Texture* texture;
        int width;
        int height;
    };

    bool open();
    void forget();

    SDL_Renderer* renderer;
    TTF_Font* font = nullptr;
    bool tried = false;
    bool started = false;
    // Lines drawn before, kept as textures: the bar's labels never change.
    std::map<std::string, Line> lines;
};
