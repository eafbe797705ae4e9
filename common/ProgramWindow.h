#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>

// The one window of a program and its renderer, created together and released
// together, the renderer before the window it draws into. Every program opens
// its 640 x 480 window through it; each says in its own words when it cannot:
// the game and the editor print "WINDOW initialisation failed: ..." or
// "RENDERER initialisation failed: ..." and wait for one character, the tools
// print one line naming themselves. Not copyable: the handles are released once.
class ProgramWindow {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // What one program asks for, and how it reports a window it cannot have.
    struct Request {
        std::string title;
        int x = SDL_WINDOWPOS_UNDEFINED;
        int y = SDL_WINDOWPOS_UNDEFINED;
        Uint32 windowFlags = 0;
        Uint32 rendererFlags = 0;
        // The starts of the lines printed before SDL's reason when the window or
        // the renderer cannot be created.
        std::string windowFailure;
        std::string rendererFailure;
        // Where those lines go.
        std::FILE* stream = stdout;
        // After a failure line: prints "Press any key to continue" and reads one
        // character from standard input.
        bool waitAfterFailure = false;
        // Takes SDL's fallback driver that shows nothing, when nobody asked for it,
        // as a window that cannot be created.
        bool refuseInvisibleDriver = false;
    };

    // The game's and the editor's window: title at (250, 50), no window or
    // renderer flags, the two "initialisation failed" lines and the wait, and no
    // window on a driver that shows nothing.
    static Request shown(const std::string& title);
    // A hidden window for a tool that draws where nobody looks; either failure
    // prints "PROGRAM: no renderer: REASON" on standard error.
    static Request hidden(const std::string& title, const std::string& program,
                          Uint32 rendererFlags);

    // Creates the window, then its renderer; after a failure it has printed the
    // request's line (and waited when asked) and isOpen() answers false. SDL's
    // video must be initialised.
    explicit ProgramWindow(const Request& request);
    // Releases what close() has not.
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Whether the window and the renderer both exist.
    bool isOpen() const { return windowHandle != nullptr && rendererHandle != nullptr; }
    // The window; null when it could not be created or after close().
    SDL_Window* window() const { return windowHandle; }
    // The renderer; null when it could not be created or after close().
    SDL_Renderer* renderer() const { return rendererHandle; }
    // Destroys the renderer, then the window; an owner calls it where its own
    // order of destruction puts them. Calling it again does nothing.
    void close();

private:
    // Prints the failure line start + reason and waits when the request says so.
    void fail(const Request& request, const std::string& start, const std::string& reason);

    SDL_Window* windowHandle = nullptr;
    SDL_Renderer* rendererHandle = nullptr;
};
