/*
 * open writes the level and starts the editor on the fixture's input, asserting that it is ready;
 * TearDown destroys the editor before SDL_Quit.
 */
#include "tests/editor/EditorFixture.h"

#include "tests/editor/EditorTestSupport.h"

namespace editortest {

void EditorFixture::open(const std::string& level) {
    makeAssetFolder(level);
    editor = std::make_unique<LevelEditor>(input);
    ASSERT_TRUE(editor->isReady());
}

void EditorFixture::TearDown() {
    editor.reset();
    SDL_Quit();
}

}  // namespace editortest
