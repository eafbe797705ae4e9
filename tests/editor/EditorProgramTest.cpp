/*
 * Runs the built editor in a forked child inside a scratch folder, then checks its exit status,
 * its standard output and the files it leaves. A missing or empty level file ends with status 1
 * and a message. Bad arguments end with status 2 and a single line, before any window is opened.
 * --new writes a level with a ground row. A failed window waits for a character and saves nothing.
 * The last test opens the repository's own level file and bitmaps in a headless window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/EditorMap.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/ScratchFolder.h"

using editortest::ChildResult;
using editortest::runEditorProgram;
using testsupport::ScratchFolder;

namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(EditorProgram, RefusesToStartWithoutALevelFileAndCreatesNone) {
    ScratchFolder folder;
    // This creates the folders and an empty level; removing the file then leaves the Assets link
    // with nothing behind it.
    editortest::makeAssetFolder("");
    fs::remove("assets/level.txt");
    const ChildResult missing = runEditorProgram(folder.path(), {});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(contains(missing.output, "Could not read Assets/level.txt")) << missing.output;
    EXPECT_FALSE(fs::exists("assets/level.txt"));

    folder.writeFile("assets/level.txt", "");
    const ChildResult empty = runEditorProgram(folder.path(), {});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(contains(empty.output, "Assets/level.txt is empty")) << empty.output;
    // A size still of 0 shows that the refused run wrote nothing into the file.
    EXPECT_EQ(fs::file_size("assets/level.txt"), 0u);
}

TEST(EditorProgram, BadArgumentsAndUnusableFilesEndWithStatusTwoBeforeAnyWindow) {
    ScratchFolder folder;
    editortest::makeAssetFolder("G.\n");
    folder.writeFile("empty.txt", "");
    // A window would fail on this driver and wait: status 2 comes first.
    const std::vector<std::string> noWindow{"SDL_VIDEODRIVER=no-such-driver"};
    // The cases are: an unknown option, two files, a missing file, an empty file, a folder, widths
    // 19 and 10001 (the test below accepts 20), a width with a letter in it, --new with no file
    // name, and --new naming the existing level file.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"a.txt", "b.txt"},
                                               {"missing.txt"},
                                               {"empty.txt"},
                                               {"assets"},
                                               {"--new", "19", "n.txt"},
                                               {"--new", "10001", "n.txt"},
                                               {"--new", "4O", "n.txt"},
                                               {"--new", "40"},
                                               {"--new", "40", "assets/level.txt"}}) {
        const ChildResult run = runEditorProgram(folder.path(), noWindow, args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << run.output;
        EXPECT_EQ(run.output.rfind("kestrun_editor: ", 0), 0u) << run.output;
        // A single newline means the whole output is one line: no window message and no prompt.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    // None of the refused runs created the new file or changed the working level.
    EXPECT_FALSE(fs::exists(folder.path() + "/n.txt"));
    EXPECT_EQ(folder.readFile("assets/level.txt"), "G.\n");
}

TEST(EditorProgram, NewCreatesAGroundedLevelOfThatWidthAndEditsIt) {
    ScratchFolder folder;
    editortest::makeAssetFolder("G.\n");
    // The window fails here, so the new file is the one written by --new alone.
    const ChildResult run = runEditorProgram(folder.path(), {"SDL_VIDEODRIVER=no-such-driver"},
                                             {"--new", "20", "n.txt"});
    // Status 1 comes from the failed window; by then --new has already written the file.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string row(20, '.');
    // The expected file is 15 rows: 14 rows of 20 dots, then a ground row of 20 G.
    std::string expected;
    for (int r = 0; r < 14; ++r) {
        expected += row + "\n";
    }
    EXPECT_EQ(folder.readFile("n.txt"), expected + std::string(20, 'G') + "\n");
    EXPECT_EQ(folder.readFile("assets/level.txt"), "G.\n");
}

TEST(EditorProgram, WindowFailureWaitsForACharacterAndEndsWithoutSaving) {
    ScratchFolder folder;
    // The CR LF line ending would be lost by any save that rewrites the file, so unchanged bytes
    // show that nothing was written.
    editortest::makeAssetFolder("G.\r\n");
    // Standard input is /dev/null, so the wait for a character reads end of file at once.
    const ChildResult run = runEditorProgram(folder.path(), {"SDL_VIDEODRIVER=no-such-driver"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output.rfind("WINDOW initialisation failed: ", 0), 0u) << run.output;
    EXPECT_TRUE(contains(run.output, "\nPress any key to continue\n")) << run.output;
    // Without a map nothing is saved: the CR LF file is untouched.
    EXPECT_EQ(folder.readFile("assets/level.txt"), "G.\r\n");
}

// The shipped working file and the ten bitmaps that the editor draws.
TEST(EditorShippedAssets, LevelFileOpensWithEveryCellBitmap) {
    // These are relative paths, so this test needs the repository root as its working directory,
    // unlike the tests that run in scratch folders.
    ASSERT_TRUE(fs::exists("Assets/level.txt")) << "run from the repository root";
    testsupport::HeadlessWindow window;
    EditorMap map(window.renderer(), "Assets/level.txt");
    // The shipped level must load as 15 rows of exactly 60 cells.
    ASSERT_TRUE(map.isLoaded());
    EXPECT_EQ(map.rowCount(), 15);
    for (int i = 0; i < map.rowCount(); ++i) {
        EXPECT_EQ(map.rowLength(i), 60) << "row " << i;
    }
    for (const char* bitmap :
         {"assets/tiles/groundTile.bmp", "assets/tiles/blackTile.bmp",
          "assets/tiles/platformTile.bmp", "assets/tiles/doorTile.bmp", "Assets/sprites/player.bmp",
          "Assets/sprites/birdEnemy.bmp", "Assets/sprites/dumbEnemy.bmp", "Assets/sprites/coin.bmp",
          "Assets/sprites/healthPack.bmp", "Assets/sprites/attackCharge.bmp"}) {
        SDL_Surface* surface = SDL_LoadBMP(bitmap);
        EXPECT_NE(surface, nullptr) << bitmap << ": " << SDL_GetError();
        SDL_FreeSurface(surface);
    }
}

}  // namespace
