#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/EditorInput.h"
#include "editor/LevelEditor.h"
#include "tests/support/ScratchFolder.h"

namespace editortest {

// An editor on a level of its own in a scratch folder, with the input it
// borrows; the editor is destroyed (and saves) before SDL is shut down.
class EditorFixture : public ::testing::Test {
protected:
    // Writes the level into the scratch folder's assets and starts the editor on it.
    void open(const std::string& level);
    // Destroys the editor, then shuts SDL down.
    void TearDown() override;

    testsupport::ScratchFolder folder;
    EditorInput input;
    std::unique_ptr<LevelEditor> editor;
};

}  // namespace editortest
