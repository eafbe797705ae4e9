/*
 * Tests how EditorInput turns SDL events into flags, with events pushed onto SDL's queue and taken
 * by one pollEvents per step. Each listed key and each placed kind's editor key drives its own
 * flag and no other. Keys outside the table, the right and middle buttons, and quit drive nothing,
 * and indexes outside the flag range read false. A left press stores the click position, while
 * motion updates only the pointer position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/EditorInput.h"
#include "tests/editor/EditorTestSupport.h"

using editortest::pushButton;
using editortest::pushKey;
using editortest::pushMotion;

namespace {

// The selection flag of cell code G.
const int kFlagG = FlagFirstCode + CellTable::indexOf('G');

// Each test starts and ends its own SDL video subsystem, so the event queue that pushKey fills
// exists.
class EditorInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    EditorInput input;
};

TEST_F(EditorInputTest, EachKeyDrivesItsOwnFlagAndOnlyThat) {
    struct KeyFlag {
        SDL_Keycode key;
        int flag;
    };
    std::vector<KeyFlag> keys{{SDLK_ESCAPE, FlagEscape},
                              {SDLK_LCTRL, FlagLeftCtrl},
                              {SDLK_s, FlagS},
                              {SDLK_LEFT, FlagLeft},
                              {SDLK_RIGHT, FlagRight}};
    for (int i = 0; i < CellTable::kPlacedCount; ++i) {
        // Cell code flags begin at FlagFirstCode and follow table row order, so row i's editor key
        // drives FlagFirstCode + i.
        keys.push_back({CellTable::at(i).editorKey, FlagFirstCode + i});
    }
    for (const auto& k : keys) {
        pushKey(k.key, true);
        input.pollEvents();
        // Every flag is checked, so a key that also drives a second flag fails.
        for (int flag = 0; flag < FlagCount; ++flag) {
            EXPECT_EQ(input.isDown(flag), flag == k.flag) << "key " << k.key << " flag " << flag;
        }
        pushKey(k.key, false);
        input.pollEvents();
        EXPECT_FALSE(input.isDown(k.flag));
    }
}

TEST_F(EditorInputTest, KeysOutsideTheTableDriveNothing) {
    for (SDL_Keycode key : {SDLK_RCTRL, SDLK_z, SDLK_UP, SDLK_DOWN, SDLK_RETURN, SDLK_x}) {
        pushKey(key, true);
    }
    input.pollEvents();
    for (int flag = 0; flag < FlagCount; ++flag) {
        EXPECT_FALSE(input.isDown(flag)) << flag;
    }
    // -1 and FlagCount lie just outside the valid flags on each side.
    EXPECT_FALSE(input.isDown(-1));
    EXPECT_FALSE(input.isDown(FlagCount));
    EXPECT_FALSE(input.consumePress(FlagCount));
}

TEST_F(EditorInputTest, LeftButtonStoresTheClickAndMotionStoresThePointer) {
    pushMotion(300, 200);
    pushButton(SDL_BUTTON_LEFT, true, 33, 65);
    pushMotion(310, 210);
    // All three events are taken in one poll: the click keeps the button's (33, 65), and the
    // pointer ends at the last motion, (310, 210).
    input.pollEvents();
    EXPECT_TRUE(input.isDown(FlagMouseLeft));
    EXPECT_EQ(input.clickPosition().x, 33);
    EXPECT_EQ(input.clickPosition().y, 65);
    EXPECT_EQ(input.pointerPosition().x, 310);
    EXPECT_EQ(input.pointerPosition().y, 210);
}

TEST_F(EditorInputTest, OtherMouseButtonsAndQuitAreDropped) {
    pushButton(SDL_BUTTON_LEFT, true, 10, 20);
    input.pollEvents();
    // The press is taken here, so the all-flags check below expects FlagMouseLeft false as well,
    // though the button is never released.
    ASSERT_TRUE(input.consumePress(FlagMouseLeft));
    pushButton(SDL_BUTTON_RIGHT, true, 100, 100);
    pushButton(SDL_BUTTON_MIDDLE, true, 200, 200);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input.pollEvents();
    for (int flag = 0; flag < FlagCount; ++flag) {
        EXPECT_FALSE(input.isDown(flag)) << flag;
    }
    // The right and middle presses at other points leave the stored click where the left press put
    // it.
    EXPECT_EQ(input.clickPosition().x, 10);
    EXPECT_EQ(input.clickPosition().y, 20);
    // A right-button release does not cancel a held left button.
    pushButton(SDL_BUTTON_LEFT, true, 10, 20);
    pushButton(SDL_BUTTON_RIGHT, false, 10, 20);
    input.pollEvents();
    EXPECT_TRUE(input.isDown(FlagMouseLeft));
}

}  // namespace
