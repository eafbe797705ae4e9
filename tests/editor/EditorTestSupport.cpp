/*
 * Implements the editor test helpers. Events are built zeroed and pushed onto SDL's queue. Level
 * files and bitmaps are written relative to the working directory. runInChild and runEditorProgram
 * fork a child whose standard output goes to a pipe. The parent reads that pipe in collect until
 * end of file or the time limit, then reaps the child with waitWithLimit, killing it if it has not
 * ended.
 */
#include "tests/editor/EditorTestSupport.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace editortest {

namespace {
// A program run that takes longer than this has hung.
constexpr int kProgramTimeLimitMs = 20000;
// Both waiting loops count time in steps of this size: 20000 / 10 gives at most 2000 steps.
constexpr int kPollMs = 10;
// Bitmaps written by writeBitmap are this many pixels on each side.
constexpr int kTileSize = 32;
// Exit status of a child whose program could not be started.
constexpr int kExecFailed = 127;

// Waits for pid with a time limit; kills it when the limit passes.
int waitWithLimit(pid_t pid) {
    int status = 0;
    for (int waited = 0; waited < kProgramTimeLimitMs; waited += kPollMs) {
        // With WNOHANG, waitpid returns 0 while the child still runs. Only a normal exit gives a
        // status; death by a signal gives -1.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        SDL_Delay(kPollMs);
    }
    // The blocking waitpid after SIGKILL reaps the killed child, so none is left unreaped.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Reads the child's standard output until it closes (or the time limit passes),
// then collects its exit status.
ChildResult collect(pid_t pid, int fd) {
    ChildResult result;
    char chunk[4096];
    // waited grows only when poll times out, so a child that keeps writing is read until it closes
    // its output, and only silence counts toward the limit.
    for (int waited = 0; waited < kProgramTimeLimitMs;) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kPollMs) <= 0) {
            waited += kPollMs;
            continue;
        }
        const ssize_t got = read(fd, chunk, sizeof chunk);
        // read gives 0 once every write end is closed, which needs the parent's own write end
        // closed first; an error also ends the reading.
        if (got <= 0) {
            break;
        }
        result.output.append(chunk, static_cast<size_t>(got));
    }
    // The read end is closed before the wait, so a child still writing gets an error instead of
    // blocking on a full pipe.
    close(fd);
    result.exitCode = waitWithLimit(pid);
    return result;
}
}  // namespace

void pushKey(SDL_Keycode key, bool down) {
    // A zeroed event leaves the fields not set here, such as the modifiers and window id, at 0.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void pushButton(Uint8 button, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

std::string levelText(int columns, int rows, char fill) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        text += std::string(static_cast<size_t>(columns), fill) + "\n";
    }
    return text;
}

void makeAssetFolder(const std::string& level) {
    std::filesystem::create_directories("assets");
    // create_directory_symlink throws when Assets already exists, so this can run only once per
    // working directory.
    std::filesystem::create_directory_symlink("assets", "Assets");
    // Binary mode writes the text byte for byte, CR LF included; the file lands in assets through
    // the link.
    std::ofstream("Assets/level.txt", std::ios::binary) << level;
}

void writeBitmap(const std::string& path, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A 24-bit RGB surface of kTileSize pixels square is filled with one colour and saved.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kTileSize, kTileSize, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

ChildResult runInChild(const std::function<int()>& body) {
    // Flushing before fork keeps buffered test output from being printed a second time by the
    // child.
    std::fflush(stdout);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        // A failed pipe gives a default result: exit code -1 and empty output.
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        // Only standard output is captured; standard error is left as it was.
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int code = body();
        std::fflush(stdout);
        // _exit skips the test program's atexit handlers and stdio flushing, hence the explicit
        // flush before it.
        _exit(code);
    }
    close(pipeEnds[1]);
    return collect(pid, pipeEnds[0]);
}

ChildResult runEditorProgram(const std::string& folder, const std::vector<std::string>& env,
                             const std::vector<std::string>& args) {
    std::fflush(stdout);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        // With standard input at end of file, a program that waits for a character goes on at
        // once.
        std::FILE* nothing = std::fopen("/dev/null", "r");
        if (nothing != nullptr) {
            dup2(fileno(nothing), STDIN_FILENO);
        }
        for (const std::string& setting : env) {
            // putenv keeps the pointer instead of copying the text; env outlives the call in this
            // child, which only goes on to exec or exit.
            putenv(const_cast<char*>(setting.c_str()));
        }
        // argv[0] is the program's path, followed by the arguments and a null terminator.
        std::vector<char*> argv{const_cast<char*>(KESTRUN_EDITOR_PROGRAM)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        // The working directory changes before exec so the program's relative paths resolve inside
        // folder. If chdir or execv fails, the child exits with kExecFailed.
        if (chdir(folder.c_str()) == 0) {
            execv(KESTRUN_EDITOR_PROGRAM, argv.data());
        }
        _exit(kExecFailed);
    }
    close(pipeEnds[1]);
    return collect(pid, pipeEnds[0]);
}

std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    // readdir also returns "." and "..", and in no set order, so an empty prefix matches those
    // too.
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

}  // namespace editortest
