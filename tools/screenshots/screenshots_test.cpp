/*
 * Checks the SVG writer against hand-built cell grids, and checks each checked-in picture under
 * doc/screens against what the program draws now. The writer test fills a value-initialised
 * CellGrid from each case, renders it with svgFromCells and looks up each expected and unwanted
 * fragment as a substring. The picture tests rerun the scenes through sceneCells or windowPicture
 * and compare whole files byte for byte. On a mismatch they say how to redraw the picture, and the
 * SVG test also shows the first line that differs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "screenshots/scenes.h"
#include "screenshots/svg_writer.h"

namespace quipola::screenshots {

// Names a scene in test output rather than dumping its bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

namespace {

struct Placed {
    int column;
    int row;
    Cell cell;
};

// Each case gives the cells to place on an otherwise blank grid, the title passed to svgFromCells,
// fragments the SVG must contain and fragments it must not.
struct WriterCase {
    const char* name;
    std::vector<Placed> cells;
    std::string title;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// The fragments show the writer's geometry: cells are 9 by 16 and the text baseline sits 12 below
// the cell top. So column 10, row 5 starts at x 90, y 80, with its text at y 92, and the 80 by 25
// screen is 720 by 400.
TEST(SvgWriter, DrawsBackgroundsAndGlyphs) {
    const WriterCase cases[] = {
        {"a blank screen is one black block and no text",
         {},
         "",
         {R"(<rect x="0" y="0" width="720" height="400" fill="#000000"/>)"},
         {"<text", "<title>"}},
        {"markup characters are escaped, in the glyphs and in the title",
         {{0, 0, {'<', 15, 1}}, {1, 0, {'&', 15, 1}}, {2, 0, {'>', 15, 1}}},
         "Q&A <1>",
         {R"(<rect x="0" y="0" width="27" height="16" fill="#0000AA"/>)",
          R"(<text x="0" y="12" textLength="27" fill="#FFFFFF" xml:space="preserve">)"
          "&lt;&amp;&gt;</text>",
          "<title>Q&amp;A &lt;1&gt;</title>"},
         {}},
        {"code page 437 graphics become their Unicode shapes",
         {{10, 5, {1, 14, 4}}, {11, 5, {205, 14, 4}}, {12, 5, {24, 14, 4}}},
         "",
         {R"(<rect x="90" y="80" width="27" height="16" fill="#AA0000"/>)",
          R"(<text x="90" y="92" textLength="27" fill="#FFFF55" xml:space="preserve">)"
          "\u263A\u2550\u2191</text>"},
         {}},
        {"a run under one of the same shape and colour joins it",
         {{5, 3, {' ', 7, 2}},
          {6, 3, {' ', 7, 2}},
          {5, 4, {' ', 7, 2}},
          {6, 4, {' ', 7, 2}},
          {5, 5, {' ', 7, 2}},
          {6, 5, {' ', 7, 2}}},
         "",
         {R"(<rect x="45" y="48" width="18" height="48" fill="#00AA00"/>)"},
         {"<text"}},
        {"a blank keeps a run going, a new colour starts another",
         {{0, 0, {'a', 12, 0}}, {1, 0, {' ', 10, 0}}, {2, 0, {'b', 12, 0}}, {3, 0, {'c', 10, 0}}},
         "",
         {R"(<text x="0" y="12" textLength="27" fill="#FF5555" xml:space="preserve">a b</text>)",
          R"(<text x="27" y="12" textLength="9" fill="#55FF55" xml:space="preserve">c</text>)"},
         {}},
        {"a full block is background in its text colour",
         {{0, 24, {219, 13, 0}}},
         "",
         {R"(<rect x="0" y="384" width="9" height="16" fill="#FF55FF"/>)"},
         {"\u2588", "<text"}},
        {"the sixteen backgrounds are the true PC colours",
         {{1, 0, {' ', 7, 1}},
          {2, 0, {' ', 7, 2}},
          {3, 0, {' ', 7, 3}},
          {4, 0, {' ', 7, 4}},
          {5, 0, {' ', 7, 5}},
          {6, 0, {' ', 7, 6}},
          {7, 0, {' ', 7, 7}},
          {8, 0, {' ', 7, 8}},
          {9, 0, {' ', 7, 9}},
          {10, 0, {' ', 7, 10}},
          {11, 0, {' ', 7, 11}},
          {12, 0, {' ', 7, 12}},
          {13, 0, {' ', 7, 13}},
          {14, 0, {' ', 7, 14}},
          {15, 0, {' ', 7, 15}}},
         "",
         {R"(<rect x="0" y="0" width="9" height="16" fill="#000000"/>)",
          R"(<rect x="9" y="0" width="9" height="16" fill="#0000AA"/>)",
          R"(<rect x="18" y="0" width="9" height="16" fill="#00AA00"/>)",
          R"(<rect x="27" y="0" width="9" height="16" fill="#00AAAA"/>)",
          R"(<rect x="36" y="0" width="9" height="16" fill="#AA0000"/>)",
          R"(<rect x="45" y="0" width="9" height="16" fill="#AA00AA"/>)",
          R"(<rect x="54" y="0" width="9" height="16" fill="#AA5500"/>)",
          R"(<rect x="63" y="0" width="9" height="16" fill="#AAAAAA"/>)",
          R"(<rect x="72" y="0" width="9" height="16" fill="#555555"/>)",
          R"(<rect x="81" y="0" width="9" height="16" fill="#5555FF"/>)",
          R"(<rect x="90" y="0" width="9" height="16" fill="#55FF55"/>)",
          R"(<rect x="99" y="0" width="9" height="16" fill="#55FFFF"/>)",
          R"(<rect x="108" y="0" width="9" height="16" fill="#FF5555"/>)",
          R"(<rect x="117" y="0" width="9" height="16" fill="#FF55FF"/>)",
          R"(<rect x="126" y="0" width="9" height="16" fill="#FFFF55"/>)",
          R"(<rect x="135" y="0" width="9" height="16" fill="#FFFFFF"/>)"},
         {}},
    };
    for (const auto& c : cases) {
        CellGrid grid{};
        // Placing a cell assigns into the grid, so a later placement at the same spot replaces an
        // earlier one.
        for (const auto& placed : c.cells) cellAt(grid, placed.column, placed.row) = placed.cell;
        const std::string svg = svgFromCells(grid, c.title);
        // A substring search checks that a fragment appears, not where or in what order. The
        // failure prints the whole SVG so the actual markup can be read.
        for (const auto& fragment : c.present)
            EXPECT_NE(svg.find(fragment), std::string::npos)
                << c.name << "\nmissing: " << fragment << "\nin:\n"
                << svg;
        // Unwanted fragments report only the case and the fragment.
        for (const auto& fragment : c.absent)
            EXPECT_EQ(svg.find(fragment), std::string::npos)
                << c.name << "\nunwanted: " << fragment;
    }
}

std::string firstDifference(const std::string& wanted, const std::string& drawn) {
    std::istringstream a(wanted), b(drawn);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "the files differ only in their line endings";
        if (!moreA || !moreB || lineA != lineB) {
            return "first difference at line " + std::to_string(line) +
                   ":\n  checked in: " + (moreA ? lineA : "(end)") +
                   "\n  drawn now:  " + (moreB ? lineB : "(end)");
        }
    }
}

// INSTANTIATE_TEST_SUITE_P below gives this suite one test per entry of allScenes.
class CheckedInPicture : public ::testing::TestWithParam<Scene> {};

TEST_P(CheckedInPicture, MatchesWhatTheProgramDraws) {
    const Scene& scene = GetParam();
    const std::string relative = "doc/screens/" + std::string(scene.name) + ".svg";
    // The file is read in binary mode so the comparison sees the bytes as committed, line endings
    // included.
    std::ifstream file(std::string(QUIPOLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    // ASSERT ends only this scene's test when its file is absent; the other scenes still run.
    ASSERT_TRUE(file) << relative << " is missing. Run scripts/screenshots to draw it.";
    const std::string wanted{std::istreambuf_iterator<char>(file), {}};
    const std::string drawn = svgFromCells(sceneCells(scene), scene.description);
    if (wanted != drawn) {
        ADD_FAILURE() << relative << " no longer matches what the program draws ("
                      << scene.description << "); " << firstDifference(wanted, drawn)
                      << "\nIf the change is meant, run scripts/screenshots, look at the new "
                         "picture and commit it.";
    }
}

// The PNG must equal the freshly encoded bytes exactly, so any change in the encoder's output
// fails this test even when the image itself is the same.
TEST(CheckedInWindowPicture, MatchesWhatTheWindowDraws) {
    const std::string relative = "doc/screens/" + std::string(kWindowPictureFile);
    std::ifstream file(std::string(QUIPOLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    ASSERT_TRUE(file) << relative << " is missing. Run scripts/screenshots to draw it.";
    const std::string wanted{std::istreambuf_iterator<char>(file), {}};
    // The window scene is looked up by name, and the return after the first match means only one
    // scene is checked. Reaching FAIL means allScenes holds no scene of that name.
    for (const Scene& scene : allScenes()) {
        if (scene.name != kWindowPictureScene) continue;
        // Using EXPECT_TRUE on == rather than EXPECT_EQ keeps the binary PNG bytes out of the
        // failure message.
        EXPECT_TRUE(wanted == windowPicture(scene))
            << relative << " no longer matches what the window draws (" << scene.description
            << "). If the change is meant, run scripts/screenshots, look at the new picture and "
               "commit it.";
        return;
    }
    FAIL() << "no scene " << kWindowPictureScene;
}

// gtest names may hold only letters, digits and underscores, so hyphens become underscores.
// "joke-told", for example, runs as Scenes/CheckedInPicture.MatchesWhatTheProgramDraws/joke_told.
INSTANTIATE_TEST_SUITE_P(Scenes, CheckedInPicture, ::testing::ValuesIn(allScenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             std::string name(info.param.name);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace quipola::screenshots
