// Draws the level select as it should look, headless, from label texts given on
// the command line, and saves the picture as a BMP. Window tests compare the
// real program's screen against it, so the labels are read off the screen. It
// also draws the items alone on a canvas wider than the window, prints where each
// one's last lit pixel is and fails (status 3) when one runs into the right edge.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "game/media/Sprite.h"
#include "game/media/TextRenderer.h"
#include "game/menu/Menu.h"
#include "game/world/TileMap.h"

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kItemY[4] = {180, 230, 280, 330};
constexpr int kTileSize = 32;
constexpr int kItemCount = 4;
// Items may run past the window, so they are measured on a canvas twice as wide.
constexpr int kCanvasWidth = 2 * kWidth;
// The item spacing: the rows from one item's y to the next hold that item alone.
constexpr int kItemRows = 50;
// An item must end at least this many pixels inside the window's right edge.
constexpr int kEdgeMargin = 8;
constexpr int kRunsIntoEdge = 3;

// Reads a width x kHeight part of the canvas, from its left edge, as ARGB8888.
SDL_Surface* readCanvas(SDL_Renderer* renderer, int width) {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect part{0, 0, width, kHeight};
    SDL_RenderReadPixels(renderer, &part, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    return shot;
}

// The x of the rightmost pixel that is not black in rows [top, top + kItemRows); -1 if none.
int rightmostLit(const SDL_Surface* shot, int top) {
    int right = -1;
    for (int y = top; y < top + kItemRows && y < shot->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                          y * shot->pitch);
        for (int x = shot->w - 1; x > right; --x) {
            if ((row[x] & 0x00FFFFFFu) != 0) {
                right = x;
                break;
            }
        }
    }
    return right;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::printf("usage: %s OUT.bmp LABEL1 LABEL2 LABEL3\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("reference", 0, 0, kCanvasWidth, kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int status = 0;
    {
        SDL_RenderClear(renderer);
        TileMap background(renderer, "assets/levels/mainMenu.txt", kTileSize, kTileSize);
        TextRenderer text(renderer);
        Sprite arrow(renderer, "assets/sprites/menu/arrow.bmp");
        for (int i = 0; i < 3; ++i) {
            text.addTitleText(argv[2 + i], Menu::kItemX, kItemY[i]);
        }
        text.addTitleText("Back to main menu", Menu::kItemX, kItemY[3]);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        text.renderAll();
        SDL_Surface* items = readCanvas(renderer, kCanvasWidth);
        for (int i = 0; i < kItemCount; ++i) {
            const int right = rightmostLit(items, kItemY[i]);
            std::printf("item %d ends at x=%d of %d\n", i + 1, right, kWidth);
            if (right >= kWidth - kEdgeMargin) {
                std::printf("item %d runs into the window's right edge\n", i + 1);
                status = kRunsIntoEdge;
            }
        }
        SDL_FreeSurface(items);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        background.render();
        text.renderAll();
        arrow.draw(Menu::kItemX - Menu::kArrowGap, kItemY[0]);
        SDL_Surface* shot = readCanvas(renderer, kWidth);
        SDL_SaveBMP(shot, argv[1]);
        SDL_FreeSurface(shot);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return status;
}
