/*
 * Tests for the level editor that drive it one main-loop pass at a time. Each test pushes
 * synthetic SDL key, button and motion events and then calls pass(). It then checks the grid, the
 * selected code, the camera, the saved file or pixels read back from the renderer. Every event
 * pushed before a pass is seen by that pass. A key or button stays held across passes until its
 * release is pushed. Saving takes Left Ctrl with S. Escape ends the loop on the following pass,
 * and the file is written when the editor is destroyed. The click coordinates assume 32-pixel
 * cells on a 640 x 480 view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/LevelEditor.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/support/HeadlessWindow.h"

using editortest::levelText;
using editortest::pushButton;
using editortest::pushKey;
using editortest::pushMotion;

namespace {

// Builds on EditorFixture, which supplies open(), the editor under test and the scratch folder the
// level file lives in.
class LevelEditorTest : public editortest::EditorFixture {
protected:
    // The level file as last written, so a test can tell an actual save from an edit that only
    // changed the grid in memory.
    std::string onDisk() const { return folder.readFile("assets/level.txt"); }
    // Runs one main-loop pass; answers whether the loop goes on.
    bool pass() { return editor->runLoopPass(); }
    // One held-key press per pass, as system key repeats give; answers the camera.
    int pressRight() {
        // Only a key-down is pushed, never the key-up, so the key stays held; every call adds one
        // more press, as a repeat would.
        pushKey(SDLK_RIGHT, true);
        pass();
        return editor->getMap()->getCameraX();
    }
};

TEST_F(LevelEditorTest, OnlyLeftCtrlWithSSaves) {
    // levelText(20, 2) is the 20-column, 2-row level; its first character is the '.' that the
    // toggle below turns into 'G'.
    const std::string before = levelText(20, 2);
    open(before);
    // Pixel (0, 0) lies in the top-left cell, so the grid changes in memory only; nothing reaches
    // the file until a save.
    editor->getMap()->toggleCell(0, 0, 'G');
    const std::string edited = "G" + before.substr(1);

    pushKey(SDLK_s, true);
    pass();
    EXPECT_EQ(onDisk(), before) << "S alone";
    pushKey(SDLK_s, false);
    // Right Ctrl is still held from here on, so Right Ctrl cannot be what makes the later save
    // happen.
    pushKey(SDLK_RCTRL, true);
    pushKey(SDLK_s, true);
    pass();
    EXPECT_EQ(onDisk(), before) << "Right Ctrl + S";
    // S is still held (its flag set) when Left Ctrl goes down.
    pushKey(SDLK_LCTRL, true);
    // This pass saves, which shows that the S flag set two passes earlier still counts once Left
    // Ctrl joins it.
    pass();
    EXPECT_EQ(onDisk(), edited) << "S then Left Ctrl";

    // The second toggle puts the grid back to the on-disk text, so only a new save could change
    // the file.
    editor->getMap()->toggleCell(0, 0, 'G');
    pass();
    EXPECT_EQ(onDisk(), edited) << "the S press was consumed";
    pushKey(SDLK_s, true);  // a key repeat of S while Left Ctrl is held
    pass();
    // The repeat re-arms the S flag and Left Ctrl is still down, so the restored grid is written.
    EXPECT_EQ(onDisk(), before);
}

TEST_F(LevelEditorTest, EscapeEndsTheNextPassAndTheEditorSavesOnTheWayOut) {
    open(levelText(20, 3));
    // SDL_QUIT is what the window's close button sends; the loop keeps running after it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(pass()) << "the close button does nothing";
    EXPECT_TRUE(pass());

    pushKey(SDLK_ESCAPE, true);
    // A click at (40, 70) falls in column 40 / 32 = 1, row 70 / 32 = 2. It is pushed in the same
    // poll as Escape and is still applied.
    pushButton(SDL_BUTTON_LEFT, true, 40, 70);
    EXPECT_TRUE(pass()) << "the pass that polls Escape still runs";
    EXPECT_EQ(editor->getMap()->rowText(2), "." + std::string("G") + std::string(18, '.'));
    EXPECT_FALSE(pass());
    EXPECT_EQ(onDisk(), levelText(20, 3)) << "not saved before the editor ends";
    // Destroying the editor is what writes the level; the expected text keeps rows 0 and 1 and has
    // the clicked 'G' in row 2.
    editor.reset();
    EXPECT_EQ(onDisk(), levelText(20, 2) + ".G" + std::string(18, '.') + "\n");
}

TEST_F(LevelEditorTest, LeftCtrlPlusSAndEscapeTypedWithinOnePollStillAct) {
    const std::string before = levelText(20, 2);
    open(before);
    editor->getMap()->toggleCell(0, 0, 'G');
    // All four events land in one poll, so both keys are already up when the pass runs. The save
    // still happens, so presses are latched rather than read from the current key state.
    pushKey(SDLK_LCTRL, true);
    pushKey(SDLK_s, true);
    pushKey(SDLK_s, false);
    pushKey(SDLK_LCTRL, false);
    pass();
    EXPECT_EQ(onDisk(), "G" + before.substr(1));
    // Escape pressed and released within one poll still ends the loop, one pass later as before.
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, false);
    EXPECT_TRUE(pass());
    EXPECT_FALSE(pass());
}

TEST_F(LevelEditorTest, ClicksToggleOncePerPressWithThePreviouslySelectedCode) {
    open(levelText(20, 3));
    // The click and the P press are handled in the same pass. The toggle uses the code selected
    // before the pass ('G'), which shows clicks are handled before the selection keys.
    pushButton(SDL_BUTTON_LEFT, true, 5, 5);
    pushKey(SDLK_p, true);
    pass();
    EXPECT_EQ(editor->getMap()->rowText(0)[0], 'G') << "the click uses the earlier code";
    EXPECT_EQ(editor->getSelectedCode(), 'P');
    pass();  // the button is still held: no second toggle
    EXPECT_EQ(editor->getMap()->rowText(0)[0], 'G');
    pushButton(SDL_BUTTON_LEFT, false, 5, 5);
    // Pushing the release first lets the next press count as a new click; (36, 5) is column 1,
    // drawn with the now-selected 'P'.
    pushButton(SDL_BUTTON_LEFT, true, 36, 5);
    pass();
    EXPECT_EQ(editor->getMap()->rowText(0).substr(0, 2), "GP");
    // The right button at column 2 leaves the cell '.', so only the left button toggles.
    pushButton(SDL_BUTTON_RIGHT, true, 70, 5);
    pushButton(SDL_BUTTON_LEFT, true, 5, 40);
    pushButton(SDL_BUTTON_LEFT, false, 5, 40);
    pass();
    EXPECT_EQ(editor->getMap()->rowText(0).substr(0, 3), "GP.");
    EXPECT_EQ(editor->getMap()->rowText(1)[0], 'P') << "a click released in the same poll";
}

TEST_F(LevelEditorTest, SelectionKeysAreTestedInTheirOrder) {
    open(levelText(20, 3));
    // 'M' is absent from the ordered table below; the only thing shown here is that a press
    // released within the same poll still selects.
    pushKey(SDLK_m, true);
    pushKey(SDLK_m, false);
    pass();
    EXPECT_EQ(editor->getSelectedCode(), 'M') << "pressed and released in one poll";
    pushKey(SDLK_e, true);
    pass();
    EXPECT_EQ(editor->getSelectedCode(), 'E');
    pushKey(SDLK_e, false);
    // P and G are both down in one pass; G is taken now, and P's flag waits for the next pass.
    pushKey(SDLK_p, true);
    pushKey(SDLK_g, true);
    pass();
    EXPECT_EQ(editor->getSelectedCode(), 'G');
    pass();  // p is still held and its flag still set
    EXPECT_EQ(editor->getSelectedCode(), 'P');
    pushKey(SDLK_p, false);
    const struct {
        SDL_Keycode key;
        char code;
    } keys[] = {{SDLK_g, 'G'}, {SDLK_b, 'B'}, {SDLK_e, 'E'}, {SDLK_i, 'I'}, {SDLK_d, 'D'},
                {SDLK_c, 'C'}, {SDLK_h, 'H'}, {SDLK_a, 'A'}, {SDLK_u, 'U'}};
    // Pressed together, the keys are taken one per pass in their test order.
    for (int k = 8; k >= 0; --k) {  // pushed in the reverse of their order
        // The keys are pushed in reverse, so the results below depend on the editor's test order,
        // not on arrival order.
        pushKey(keys[k].key, true);
    }
    for (const auto& k : keys) {
        pass();
        EXPECT_EQ(editor->getSelectedCode(), k.code);
    }
}

TEST_F(LevelEditorTest, ArrowsMoveTheViewByTheFocusRuleOnASixtyColumnLevel) {
    // The level is 60 columns of 32 pixels, 1920 pixels wide, seen through a 640-pixel view.
    open(levelText(60, 15));
    pushKey(SDLK_LEFT, true);  // the view cannot go left of the start...
    pass();
    // At the start, the left press lowers the scroll counter below zero while the camera stays at
    // 0.
    EXPECT_EQ(editor->getScrollX(), -39);
    pushKey(SDLK_LEFT, false);
    for (int press = 1; press <= 10; ++press) {
        // Each of these ten right presses only brings the scroll counter back up, so the camera
        // stays at 0.
        EXPECT_EQ(pressRight(), 0) << press;  // ...and that press must be undone
    }
    // From here each press moves the camera one 32-pixel column, except the last step, which moves
    // two.
    const int expected[] = {96, 128, 160, 192, 256};
    for (int camera : expected) {
        EXPECT_EQ(pressRight(), camera);
    }
    int largest = 0;
    for (int press = 0; press < 50; ++press) {
        largest = std::max(largest, pressRight());
    }
    // 1280 is 1920 - 640, the camera that shows the level's last 20 columns; further presses never
    // go past it.
    EXPECT_EQ(largest, 1280);
    EXPECT_EQ(editor->getMap()->getCameraX(), 1280);
}

TEST_F(LevelEditorTest, AHundredColumnLevelScrollsToItsLastColumn) {
    // 100 columns give 3200 pixels, so the furthest camera is 3200 - 640 = 2560.
    open(levelText(100, 2));
    std::vector<int> cameras;
    for (int press = 0; press < 90; ++press) {
        cameras.push_back(pressRight());
    }
    // The steps jump over the focus that would give 2560; the press past the end
    // shows the last 20 columns instead.
    EXPECT_EQ(cameras[72], 2528);
    EXPECT_EQ(cameras[73], 3200 - 640);
    EXPECT_EQ(cameras.back(), 3200 - 640);
    pushKey(SDLK_RIGHT, false);
    // Releasing Right stops the repeats; twenty Left presses must bring the camera back below its
    // last step.
    for (int press = 0; press < 20; ++press) {  // back inside, the view moves again
        pushKey(SDLK_LEFT, true);
        pass();
    }
    EXPECT_LT(editor->getMap()->getCameraX(), 2528);
}

TEST_F(LevelEditorTest, TheCursorOutlinesTheCellUnderThePointerInBlack) {
    open(levelText(20, 15));
    pushMotion(100, 70);
    pass();
    SDL_Renderer* renderer = editor->getRenderer();
    // Masks off the alpha byte of the ARGB8888 pixel, so only the colour decides.
    auto isBlack = [renderer](int x, int y) {
        Uint32 value = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return (value & 0xFFFFFFu) == 0;
    };
    // The cell at (96, 64): its outline is black, inside and outside stay white.
    for (int d = 0; d < 32; ++d) {
        // The pointer at (100, 70) lies in column 3, row 2, the cell spanning x 96–127 and y
        // 64–95. Its four one-pixel edges are black.
        EXPECT_TRUE(isBlack(96 + d, 64)) << d;
        EXPECT_TRUE(isBlack(96 + d, 95)) << d;
        EXPECT_TRUE(isBlack(96, 64 + d)) << d;
        EXPECT_TRUE(isBlack(127, 64 + d)) << d;
    }
    EXPECT_FALSE(isBlack(110, 80));
    EXPECT_FALSE(isBlack(95, 64));
    EXPECT_FALSE(isBlack(128, 96));
    // (639, 479) is the bottom-right cell at (608, 448). The previous cell's outline must be gone.
    pushMotion(639, 479);
    pass();
    EXPECT_TRUE(isBlack(608, 448));
    EXPECT_TRUE(isBlack(639, 479));
    EXPECT_FALSE(isBlack(96, 64));
}

TEST_F(LevelEditorTest, F11CentresThePictureWithBlackBarsAndMapsClicksBack) {
    open(levelText(60, 15));
    SDL_Renderer* renderer = editor->getRenderer();
    pushKey(SDLK_F11, true);
    pass();
    pushKey(SDLK_F11, false);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer));
    click.button.button = SDL_BUTTON_LEFT;
    // The picture is the 640-pixel game view centred on the larger fullscreen output; the rest of
    // the output is bars.
    const SDL_Rect picture = editor->getFullscreen()->pictureArea();
    ASSERT_EQ(picture.w, 640) << "the dummy driver's desktop is 1024 x 768";
    // The first click lands in column 3, the second 5 pixels right of the picture, in the bar,
    // which must toggle nothing.
    for (const int x : {picture.x + 3 * 32 + 5, picture.x + picture.w + 5}) {  // cell, bar
        click.button.x = x;
        click.button.y = picture.y + 2 * 32 + 5;
        SDL_PushEvent(&click);
        pass();
    }
    // Row 2 gets the click from column 3 only; the click in the bar changed no cell.
    EXPECT_EQ(editor->getMap()->rowText(2).substr(0, 24), "...G....................");
    // Read the whole output, bars included, in output pixels.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    const auto pixel = [renderer](int x, int y) {
        Uint32 value = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return value & 0xFFFFFFu;
    };
    EXPECT_EQ(pixel(picture.x - 1, picture.y), 0u);
    EXPECT_EQ(pixel(picture.x, picture.y - 1), 0u);
    EXPECT_EQ(pixel(picture.x + picture.w, picture.y + picture.h - 1), 0u);
    EXPECT_EQ(pixel(picture.x + 1, picture.y + 1), 0xFFFFFFu) << "the white picture";
    // A second F11 press toggles the editor back out of fullscreen.
    pushKey(SDLK_F11, true);
    pass();
    EXPECT_FALSE(editor->getFullscreen()->isFullscreen());
}

}  // namespace
