/*
 * Drives the level editor with pushed events and one runLoopPass per step, then reads the grid
 * rows, the modified flag and the camera. It covers shift-drag painting as a single undo step,
 * with redo and save tracking. It also covers bar clicks that select a code, inserting and
 * deleting columns and rows down to their minimums, the Home, End and page keys, and the right
 * button emptying a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorTestSupport.h"

using editortest::levelText;
using editortest::pushButton;
using editortest::pushKey;
using editortest::pushMotion;

namespace {

// Cells are 32 pixels square; pointAt adds 5 pixels so the pointer lands inside the cell.
constexpr int kCell = 32;

class LevelDesignerTest : public editortest::EditorFixture {
protected:
    void pass() { editor->runLoopPass(); }
    // The modifier and the key are pressed in one pass and released in the next, so the key is
    // seen with the modifier held.
    void chord(SDL_Keycode modifier, SDL_Keycode key) {
        pushKey(modifier, true);
        pushKey(key, true);
        pass();
        pushKey(key, false);
        pushKey(modifier, false);
        pass();
    }
    // Press and release share one pass, which makes a tap.
    void key(SDL_Keycode pressed) {
        pushKey(pressed, true);
        pushKey(pressed, false);
        pass();
    }
    void pointAt(int column, int row) { pushMotion(column * kCell + 5, row * kCell + 5); }
    const std::string& row(int r) const { return editor->getMap()->rowText(r); }
    bool modified() const { return editor->getDesigner()->isModified(); }
};

TEST_F(LevelDesignerTest, AShiftDragPaintsEveryCellPassedAsOneUndoStep) {
    open(levelText(30, 15));
    pushKey(SDLK_LSHIFT, true);
    pointAt(1, 5);
    pushButton(SDL_BUTTON_LEFT, true, kCell + 5, 5 * kCell + 5);
    pass();
    // Every cell from column 1 to column 6 gets G, which gives row 5 as ".GGGGGG.".
    pointAt(6, 5);  // one jump of five cells: none is skipped
    pass();
    pushButton(SDL_BUTTON_LEFT, false, 6 * kCell + 5, 5 * kCell + 5);
    pushKey(SDLK_LSHIFT, false);
    pass();
    EXPECT_EQ(row(5).substr(0, 8), ".GGGGGG.");
    EXPECT_TRUE(modified());
    chord(SDLK_RCTRL, SDLK_z);
    EXPECT_EQ(row(5), std::string(30, '.'));
    EXPECT_FALSE(modified()) << "back at the file's grid";
    pushKey(SDLK_LSHIFT, true);
    chord(SDLK_LCTRL, SDLK_z);
    pushKey(SDLK_LSHIFT, false);
    EXPECT_EQ(row(5).substr(0, 8), ".GGGGGG.") << "Ctrl + Shift + Z redoes";
    // Saving makes the current grid the unmodified one, so undoing past it counts as modified and
    // redoing returns to it.
    chord(SDLK_LCTRL, SDLK_s);
    EXPECT_FALSE(modified());
    chord(SDLK_LCTRL, SDLK_z);
    EXPECT_TRUE(modified()) << "undone past the save";
    chord(SDLK_LCTRL, SDLK_y);
    EXPECT_FALSE(modified());
}

TEST_F(LevelDesignerTest, AClickOnTheBarSelectsACodeAndNeverEditsTheGrid) {
    open(levelText(30, 15));
    // Tab shows the bar, whose slots the next clicks hit.
    key(SDLK_TAB);
    // C is the table's row 7: the fourth slot of the second row of slots.
    pushButton(SDL_BUTTON_LEFT, true, 3 * 160 + 50, 2 + 36 + 18);
    pushButton(SDL_BUTTON_LEFT, false, 3 * 160 + 50, 2 + 36 + 18);
    pass();
    EXPECT_EQ(editor->getSelectedCode(), 'C');
    // The status line, and a right click on the bar: no cell changes either.
    pushButton(SDL_BUTTON_LEFT, true, 300, 120);
    pushButton(SDL_BUTTON_RIGHT, true, 20, 20);
    pass();
    for (int r = 0; r < 15; ++r) {
        EXPECT_EQ(row(r), std::string(30, '.')) << r;
    }
    EXPECT_FALSE(modified());
    key(SDLK_TAB);
    pushButton(SDL_BUTTON_RIGHT, false, 20, 20);
    pushButton(SDL_BUTTON_LEFT, true, 3 * 160 + 50, 2 + 36 + 18);
    pass();
    // The same point lies in cell column 530 / 32 = 16, row 56 / 32 = 1, where the selected C is
    // placed.
    EXPECT_EQ(row(1)[16], 'C') << "with the bar hidden the click toggles the cell";
}

TEST_F(LevelDesignerTest, InsertCopiesThePointersColumnWithoutEntitiesAndLimitsHold) {
    std::string level = levelText(21, 15);
    // Each row is 21 cells plus a newline, so 14 * 22 starts the last row, made ground, and 10 *
    // 22 + 3 is column 3 of row 10.
    level.replace(14 * 22, 21, std::string(21, 'G'));
    level[10 * 22 + 3] = 'C';
    open(level);
    pointAt(3, 6);
    key(SDLK_INSERT);
    EXPECT_EQ(row(14), std::string(22, 'G'));
    // The copy goes in at column 3 without the coin, so the original coin moves to column 4.
    EXPECT_EQ(row(10).substr(2, 4), "..C.") << "the copy leaves the coin out";
    key(SDLK_DELETE);
    key(SDLK_DELETE);
    key(SDLK_DELETE);
    // Three deletions from 22 columns would leave 19; the third is refused at 20.
    EXPECT_EQ(editor->getMap()->rowLength(0), 20) << "at least 20 columns stay";
    chord(SDLK_LCTRL, SDLK_INSERT);
    EXPECT_EQ(editor->getMap()->rowCount(), 16);
    chord(SDLK_LCTRL, SDLK_DELETE);
    chord(SDLK_LCTRL, SDLK_DELETE);
    // The first deletion takes 16 rows back to 15; the second is refused.
    EXPECT_EQ(editor->getMap()->rowCount(), 15) << "at least 15 rows stay";
    chord(SDLK_LCTRL, SDLK_z);
    chord(SDLK_LCTRL, SDLK_z);
    // The refused deletion added no step, so the two undos give back the deleted row (16) and then
    // remove the inserted one (15).
    EXPECT_EQ(editor->getMap()->rowCount(), 15) << "two steps: a row out, then in";
}

TEST_F(LevelDesignerTest, HomeEndAndPageKeysMoveTheViewByScreens) {
    open(levelText(100, 15));
    const auto cameraAfter = [&](SDL_Keycode pressed) {
        key(pressed);
        pass();
        return editor->getMap()->getCameraX();
    };
    // End shows the last screen: 100 * 32 - 640 = 2560. Each page key moves the view by the
    // 640-pixel width.
    EXPECT_EQ(cameraAfter(SDLK_END), 100 * kCell - 640);
    EXPECT_EQ(cameraAfter(SDLK_HOME), 0);
    EXPECT_EQ(cameraAfter(SDLK_PAGEDOWN), 640);
    EXPECT_EQ(cameraAfter(SDLK_PAGEDOWN), 1280);
    EXPECT_EQ(cameraAfter(SDLK_PAGEUP), 640);
    EXPECT_EQ(cameraAfter(SDLK_PAGEUP), 0);
}

TEST_F(LevelDesignerTest, TheRightButtonEmptiesTheCellAsOneStep) {
    open(levelText(30, 15, 'G'));
    // Cell column 2, row 3 is emptied, which leaves row 3 starting "GG.G".
    pushButton(SDL_BUTTON_RIGHT, true, 2 * kCell + 5, 3 * kCell + 5);
    pushButton(SDL_BUTTON_RIGHT, false, 2 * kCell + 5, 3 * kCell + 5);
    pass();
    EXPECT_EQ(row(3).substr(0, 4), "GG.G");
    chord(SDLK_LCTRL, SDLK_z);
    EXPECT_EQ(row(3), std::string(30, 'G'));
}

}  // namespace
