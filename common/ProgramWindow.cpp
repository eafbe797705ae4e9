/*
 * Fills in the two kinds of window request and carries one out. It first runs the invisible-driver
 * check when asked, then SDL_CreateWindow at 640 x 480, then SDL_CreateRenderer on that window. A
 * failing step prints through fail() and stops, leaving the handles it did not get as null.
 * isOpen() then reports false, and close() releases only what exists.
 */
#include "common/ProgramWindow.h"

#include "common/VideoDriverCheck.h"

namespace {
// Where the game and the editor open their windows on the screen.
constexpr int kShownX = 250;
constexpr int kShownY = 50;
}  // namespace

ProgramWindow::Request ProgramWindow::shown(const std::string& title) {
    Request request;
    request.title = title;
    request.x = kShownX;
    request.y = kShownY;
    request.windowFailure = "WINDOW initialisation failed: ";
    request.rendererFailure = "RENDERER initialisation failed: ";
    request.waitAfterFailure = true;
    request.refuseInvisibleDriver = true;
    return request;
}

ProgramWindow::Request ProgramWindow::hidden(const std::string& title, const std::string& program,
                                             Uint32 rendererFlags) {
    Request request;
    request.title = title;
    request.windowFlags = SDL_WINDOW_HIDDEN;
    request.rendererFlags = rendererFlags;
    request.windowFailure = program + ": no renderer: ";
    // Both failures share one prefix, so a tool's line reads the same whichever step failed.
    request.rendererFailure = request.windowFailure;
    // waitAfterFailure and refuseInvisibleDriver keep their false defaults. A tool therefore never
    // blocks on standard input and accepts the driver that shows nothing.
    request.stream = stderr;
    return request;
}

ProgramWindow::ProgramWindow(const Request& request) {
    if (request.refuseInvisibleDriver) {
        if (const char* driver = VideoDriverCheck::invisibleDriver()) {
            fail(request, request.windowFailure, VideoDriverCheck::reason(driver));
            // Returns before any SDL call, so both handles stay null.
            return;
        }
    }
    windowHandle = SDL_CreateWindow(request.title.c_str(), request.x, request.y, kWidth, kHeight,
                                    request.windowFlags);
    if (windowHandle == nullptr) {
        fail(request, request.windowFailure, SDL_GetError());
        return;
    }
    // -1 lets SDL pick the first renderer driver that supports rendererFlags.
    rendererHandle = SDL_CreateRenderer(windowHandle, -1, request.rendererFlags);
    if (rendererHandle == nullptr) {
        // The window stays created here. isOpen() answers false, and close() or the destructor
        // releases the window.
        fail(request, request.rendererFailure, SDL_GetError());
    }
}

ProgramWindow::~ProgramWindow() {
    close();
}

void ProgramWindow::close() {
    // The renderer goes first because it draws into the window. Nulling each handle makes a second
    // close() do nothing.
    if (rendererHandle != nullptr) {
        SDL_DestroyRenderer(rendererHandle);
        rendererHandle = nullptr;
    }
    if (windowHandle != nullptr) {
        SDL_DestroyWindow(windowHandle);
        windowHandle = nullptr;
    }
}

void ProgramWindow::fail(const Request& request, const std::string& start,
                         const std::string& reason) {
    std::fprintf(request.stream, "%s%s\n", start.c_str(), reason.c_str());
    if (request.waitAfterFailure) {
        std::fprintf(request.stream, "Press any key to continue\n");
        // Flushed before getchar, so the prompt is visible before the program blocks on input.
        std::fflush(request.stream);
        std::getchar();
    }
    std::fflush(request.stream);
}
