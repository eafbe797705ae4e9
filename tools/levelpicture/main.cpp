// kestrun_levelpicture LEVEL OUT.png: draws a whole level file with the game's
// own tiles and sprites and writes it as a PNG picture. Run it from the folder
// that holds assets/; it opens no window.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ProgramWindow.h"
#include "tools/levelpicture/LevelPicture.h"

namespace {
constexpr int kUsageStatus = 2;
}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "kestrun_levelpicture";
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LEVEL_FILE OUT.png\n", program.c_str());
        return kUsageStatus;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: SDL could not start: %s\n", program.c_str(), SDL_GetError());
        return EXIT_FAILURE;
    }
    ProgramWindow window(ProgramWindow::hidden("kestrun_levelpicture", program,
                                               SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    int status = EXIT_SUCCESS;
    if (!window.isOpen()) {
        status = EXIT_FAILURE;
    } else {
        LevelPicture picture(window.renderer());
        if (!picture.draw(argv[1]) || !picture.savePng(argv[2])) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), picture.error().c_str());
            status = EXIT_FAILURE;
        }
    }
    window.close();
    SDL_Quit();
    return status;
}
