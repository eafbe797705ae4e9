/*
 * Checks TextRenderer by drawing into a headless 640×480 window and counting pixels of one exact
 * colour inside and outside the box each line should cover. The expected boxes come from measuring
 * the same text with SDL_ttf in the game font, at 18 points for plain text and 30 for title text
 * as used here. Other tests cover the id counter shared by every renderer, changing and removing
 * lines by id, and text read from the caller's buffer at each render. The last tests cover the
 * messages printed when a font, texture or string is missing.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/media/TextRenderer.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/ScratchFolder.h"

using testsupport::HeadlessWindow;
using testsupport::ScratchFolder;

namespace {

constexpr SDL_Color kBlack{0, 0, 0, 0};
constexpr SDL_Color kRed{255, 0, 0, 0};
constexpr SDL_Color kGreen{0, 255, 0, 0};
constexpr SDL_Color kBlue{0, 0, 255, 0};
// Spans the whole window, so when a colour's count over it equals the count over a text box, no
// pixel of that colour lies outside the box.
const SDL_Rect kWholeWindow{0, 0, 640, 480};

// Keeps the font library initialised for one test.
struct TtfSession {
    // Pairs TTF_Init with TTF_Quit, so textBox can open fonts for as long as the test runs.
    TtfSession() { TTF_Init(); }
    ~TtfSession() { TTF_Quit(); }
};

// The box a line of text occupies when drawn at (x, y) in the game font at size points.
SDL_Rect textBox(const char* text, int size, int x, int y) {
    // The path is relative to the current directory, so it depends on the scratch folder's linked
    // assets.
    TTF_Font* font = TTF_OpenFont("assets/DejaVuSans.ttf", size);
    int w = 0;
    int h = 0;
    // Only the size is measured; the box is then placed at the given corner.
    TTF_SizeText(font, text, &w, &h);
    TTF_CloseFont(font);
    return SDL_Rect{x, y, w, h};
}

int countMatches(const std::string& haystack, const std::string& needle) {
    int count = 0;
    // Each search resumes after the end of the previous match, so matches never overlap: "aaaa"
    // holds "aa" twice, not three times.
    for (size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

class TextRendererTest : public ::testing::Test {
protected:
    // The constructor body runs after every member is built, so the assets are linked once the
    // window and font session exist. That is still before any test opens a font.
    TextRendererTest() { folder.linkRepositoryAssets(); }

    ScratchFolder folder;
    HeadlessWindow window;
    TtfSession ttf;
};

TEST_F(TextRendererTest, IdsStartAtOneAndContinueAcrossRenderers) {
    // A re-executed child process sees the counter as a fresh game run does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style re-runs the test binary up to this statement, so the child's id counter
    // starts untouched, as in a new game. std::exit runs no destructors of stack objects.
    EXPECT_EXIT(
        {
            TextRenderer first(window.renderer());
            TextRenderer second(window.renderer());
            const bool fresh = first.addText("a", kBlack, 0, 0) == 1 &&
                               first.addTitleText("b", 0, 0) == 2 &&
                               second.addText("c", kBlack, 0, 0) == 3;
            // The re-run child made a scratch folder of its own, which exit would leave.
            std::error_code ignored;
            std::filesystem::remove_all(folder.path(), ignored);
            std::exit(fresh ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // Other tests in this process may already have used ids, so only consecutive numbering across
    // two interleaved renderers is checked.
    TextRenderer first(window.renderer());
    const int a = first.addText("a", kBlack, 0, 0);
    TextRenderer second(window.renderer());
    const int b = second.addTitleText("b", 0, 0);
    const int c = first.addText("c", kBlack, 0, 0);
    EXPECT_GE(a, 1);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
}

TEST_F(TextRendererTest, BlackTextIsDrawnOnlyInItsBox) {
    TextRenderer text(window.renderer());
    text.addText("Score: 800", kBlack, 60, 30);
    window.clear(255, 255, 255);
    text.renderAll();
    const SDL_Rect box = textBox("Score: 800", 18, 60, 30);
    // Plain text is drawn black in the 18-point font. More than 20 black pixels show that
    // something was drawn.
    const int inside = window.countPixels(box, 0, 0, 0);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(window.countPixels(kWholeWindow, 0, 0, 0), inside);
}

TEST_F(TextRendererTest, TitleTextIsWhiteInTheLargeFont) {
    TextRenderer text(window.renderer());
    text.addTitleText("Level Select", 100, 200);
    window.clear(20, 20, 40);
    text.renderAll();
    const SDL_Rect box = textBox("Level Select", 30, 100, 200);
    // Title text takes no colour and must come out pure white on the dark background.
    const int inside = window.countPixels(box, 255, 255, 255);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(window.countPixels(kWholeWindow, 255, 255, 255), inside);
    // Glyphs reach below the height of the small font.
    const SDL_Rect small = textBox("Level Select", 18, 100, 200);
    // The strip from the small font's height down to the large box's bottom holds white pixels
    // only if the 30-point font was used.
    EXPECT_GT(window.countPixels({box.x, box.y + small.h, box.w, box.h - small.h}, 255, 255, 255),
              0);
}

TEST_F(TextRendererTest, RemovingTheMiddleLineKeepsTheOthersInOrder) {
    TextRenderer text(window.renderer());
    // The first and third lines overlap, so the later one drawn covers the earlier.
    text.addText("MMMM", kRed, 10, 10);
    // Only the middle id is kept, so that line can be removed from between the other two.
    const int middle = text.addText("MMMM", kGreen, 10, 100);
    text.addText("MMMM", kBlue, 10, 10);
    text.removeText(middle);
    window.clear(255, 255, 255);
    text.renderAll();
    // No green is left after the removal. No red shows because the blue copy at the same spot was
    // added later and is drawn over it, so the order survives removal.
    EXPECT_EQ(window.countPixels(kWholeWindow, 0, 255, 0), 0);
    EXPECT_EQ(window.countPixels(kWholeWindow, 255, 0, 0), 0);
    EXPECT_GT(window.countPixels(textBox("MMMM", 18, 10, 10), 0, 0, 255), 20);
}

TEST_F(TextRendererTest, ForeignAndUnknownIdsChangeNothing) {
    TextRenderer mine(window.renderer());
    TextRenderer other(window.renderer());
    mine.addText("I", kBlack, 10, 10);
    // The other renderer's id comes from the shared counter and is unknown to mine.
    const int foreign = other.addText("I", kBlack, 300, 10);
    window.clear(255, 255, 255);
    mine.renderAll();
    const int before = window.countPixels(kWholeWindow, 0, 0, 0);

    mine.setText(foreign, "WWWWWWWW");
    // Ids start at 1, so 0 and −7 were never handed out.
    mine.setText(0, "WWWWWWWW");
    mine.removeText(foreign);
    mine.removeText(-7);
    window.clear(255, 255, 255);
    mine.renderAll();
    // Mine's own line is drawn as before. Nothing appears at x ≥ 300, where only the other
    // renderer's line would sit.
    EXPECT_EQ(window.countPixels(kWholeWindow, 0, 0, 0), before);
    EXPECT_EQ(window.countPixels({300, 0, 340, 480}, 0, 0, 0), 0);
}

TEST_F(TextRendererTest, SetTextAndRewrittenBuffersShowAtTheNextRender) {
    // The renderer gets this array's address, so rewriting the array later changes what is drawn.
    char buffer[16] = "I";
    TextRenderer text(window.renderer());
    const int id = text.addText(buffer, kBlack, 10, 10);
    window.clear(255, 255, 255);
    text.renderAll();
    const int narrow = window.countPixels(kWholeWindow, 0, 0, 0);

    // No setText call comes between the renders, so the wider drawing can only come from the
    // renderer reading the buffer again at render time.
    std::strcpy(buffer, "WWW");
    window.clear(255, 255, 255);
    text.renderAll();
    const int wide = window.countPixels(kWholeWindow, 0, 0, 0);
    EXPECT_GT(wide, narrow);
    // Every black pixel lies inside the measured box of the new text.
    EXPECT_EQ(window.countPixels(textBox("WWW", 18, 10, 10), 0, 0, 0), wide);

    // setText brings the drawing back to exactly the narrow count of the first render.
    text.setText(id, "I");
    window.clear(255, 255, 255);
    text.renderAll();
    EXPECT_EQ(window.countPixels(kWholeWindow, 0, 0, 0), narrow);
}

TEST_F(TextRendererTest, MissingFontReportsOnEveryRender) {
    // With this empty scratch folder in place, the renderer finds no font file.
    ScratchFolder empty;
    TextRenderer text(window.renderer());
    text.addText("Score: 0", kBlack, 60, 30);
    text.addTitleText("Play", 60, 100);
    window.clear(255, 255, 255);
    testing::internal::CaptureStdout();
    text.renderAll();
    text.renderAll();
    const std::string out = testing::internal::GetCapturedStdout();
    // The output must begin with the message, which rfind from position 0 checks.
    EXPECT_EQ(out.rfind("Surface not loaded for font \n", 0), 0u) << out;
    // 2 lines × 2 renders give 4 messages. The 8 line endings after a space mean each failure
    // prints two such lines, and nothing carries over between renders.
    EXPECT_EQ(countMatches(out, "Surface not loaded for font \n"), 4) << out;
    EXPECT_EQ(countMatches(out, " \n"), 8) << out;
    // All 640 × 480 pixels stay white: nothing was drawn.
    EXPECT_EQ(window.countPixels(kWholeWindow, 255, 255, 255), 640 * 480);
}

TEST_F(TextRendererTest, TextureFailureReportsAndIsSkipped) {
    // Without a renderer no texture can be made from the rasterised line.
    TextRenderer text(nullptr);
    // The line's surface is made, but the texture step fails. Exactly two lines ending in a space
    // are printed for it.
    text.addText("Score: 0", kBlack, 60, 30);
    testing::internal::CaptureStdout();
    text.renderAll();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Texture not loaded for font \n", 0), 0u) << out;
    EXPECT_EQ(countMatches(out, " \n"), 2) << out;
    // The output ends with a newline, so no message is left unfinished.
    EXPECT_EQ(out.back(), '\n');
}

TEST_F(TextRendererTest, NullTextReportsAndTheOtherLinesStillDraw) {
    TextRenderer text(window.renderer());
    // A null string fails at the surface step, yet the loop must go on to the next line.
    text.addText(nullptr, kBlack, 10, 10);
    text.addText("MMMM", kBlue, 10, 100);
    window.clear(255, 255, 255);
    testing::internal::CaptureStdout();
    text.renderAll();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Surface not loaded for font \n", 0), 0u) << out;
    // The blue line below still draws, so one failed line does not stop renderAll.
    EXPECT_GT(window.countPixels(textBox("MMMM", 18, 10, 100), 0, 0, 255), 20);
}

}  // namespace
