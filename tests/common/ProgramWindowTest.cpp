/*
 * Checks ProgramWindow. A hidden request with the software renderer gives a 640 x 480 window with
 * the requested title. close empties both handles, and the destructor that follows it does nothing
 * more. When no video driver works, exactly one line starting with the program's name goes to the
 * request's stream.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ProgramWindow.h"

namespace {

TEST(ProgramWindowTest, OpensTheRequestedWindowAndCloseReleasesBothOnce) {
    SDL_Init(SDL_INIT_VIDEO);
    {
        ProgramWindow window(ProgramWindow::hidden("a tool", "tool", SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(window.isOpen());
        EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "a tool");
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.window(), &width, &height);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        window.close();
        EXPECT_EQ(window.renderer(), nullptr);
        EXPECT_EQ(window.window(), nullptr);
    }  // the destructor after close() releases nothing twice
    SDL_Quit();
}

TEST(ProgramWindowTest, AFailureIsReportedOnTheRequestsStreamInItsOwnWords) {
    // A video driver that does not exist gives no window.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // A temporary file collects what the window reports, so that it can be read back after rewind.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ProgramWindow::Request request = ProgramWindow::hidden("a tool", "tool", 0);
    request.stream = stream;
    ProgramWindow window(request);
    // Later windows in this process then use the dummy driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_FALSE(window.isOpen());
    std::rewind(stream);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, stream), nullptr);
    EXPECT_EQ(std::string(line).rfind("tool: no renderer: ", 0), 0u) << line;
    EXPECT_EQ(std::fgets(line, sizeof line, stream), nullptr);  // no prompt: no wait asked
    std::fclose(stream);
}

}  // namespace
