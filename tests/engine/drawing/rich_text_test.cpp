/*
 * Checks rich text from the parsed markup to the finished picture. The fixture registers the font
 * names and writes the pictures that the markup refers to; sizeOf then measures a label without
 * placing it, while other tests place one and compare its pixels or send it touches. One long
 * sample of markup serves twice, cut at each length to test the parser's tolerance and whole to
 * test the drawing.
 */
#include <filesystem>

#include "drawing_fixture.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "engine/text/markup.h"
#include "engine/text/rich_font_registry.h"
#include "engine/text/rich_text_label.h"
#include "support/expected_error.h"

namespace engine {
namespace {

// The attributes are quoted in some places and bare in others on purpose of the sample, and the
// Chinese text lets a cut fall inside a character of several bytes.
const std::string kShowcase =
    "<p style='text-align:center; margin:4px'><font face='title' color='#ffd040'>Siege report"
    "</font></p><hr>You took <font color='#8fdc5e' face='strong'>1,200</font> <img src='red.png' "
    "width=16> coins &amp; lost <u>three</u> pikemen at the gate. 城门已破。<br>"
    "<table border=1 cellpadding=4><tr><td>Archers</td><td width=70 align=right>12</td></tr>"
    "<tr><td>Knights of the long road</td><td align=right>3</td></tr></table>"
    "<p align=right><a name=more href=log>More</a> <button name=ok bgcolor=#45a238> OK "
    "</button></p>";

class RichTextTest : public DrawingTest {
protected:
    RichTextTest() {
        installFonts();
        writePng("red.png", {"RR", "RR"});
        writePng("green.png", {"GG", "GG"});

        RichFontRegistry& registry = RichFontRegistry::instance();
        // The face attribute in markup takes these registered names, not font families. All must
        // be registered before a label that uses them is made.
        registry.registerFont("body", {"Arial", 20});
        registry.registerFont("strong", {"Arial", 20, FontStyle::Strengthened});
        registry.registerFont("title", {"Arial", 28, FontStyle::Bordered});
    }

    // A width of 0 sets no limit, so the result is the natural size of the content.
    Size sizeOf(const std::string& markup, float width = 0) {
        return create<RichTextLabel>(markup, Size(width, 0))->getContentSize();
    }
};

TEST(MarkupTest, ReadsSloppyHtml) {
    const auto root =
        parseMarkup("a < b &lt;&#x41;&bad; &</i><P STYLE='margin: 2px;x' id=7><u>c</p>d");
    ASSERT_TRUE(root);

    std::u32string text;
    // Text may arrive in several nodes, so it is joined, with # standing for an element. The lone
    // < and &, and the unknown &bad;, stay as written, &#x41; becomes A, and the stray </i>
    // disappears.
    for (const MarkupNode& child : root->children) text += child.tag.empty() ? child.text : U"#";
    EXPECT_EQ(text, U"a < b <A&bad; &#d");

    // The paragraph is counted from the end, just before "d", because the number of text nodes
    // ahead of it is left open. Its </p> also closes the open <u>, which is why "d" lies outside.
    const MarkupNode& paragraph = root->children[root->children.size() - 2];
    EXPECT_EQ(paragraph.attribute("margin"), "2px");
    EXPECT_EQ(paragraph.attribute("id"), "7");
    EXPECT_EQ(paragraph.children.at(0).children.at(0).text, U"c");
}

TEST_F(RichTextTest, SizeFollowsBreaksMarginsAndFaces) {
    const Size word = sizeOf("gate");
    EXPECT_EQ(sizeOf("<b>ga</b><font color='#ff0000'>te</font>"), word);
    // The empty line between the two breaks is as high as a line of text, which makes three.
    EXPECT_EQ(sizeOf("gate<br/><br>gate").height, 3 * word.height);
    EXPECT_EQ(sizeOf("gate <u>gate</u>", word.width + 5).height, 2 * word.height);
    // Margin and padding apply on both sides: 2 * (3 + 2) = 10 in each direction.
    EXPECT_EQ(sizeOf("<p style='margin:3px; padding:2px'>gate</p>"),
              Size(word.width + 10, word.height + 10));
    EXPECT_GT(sizeOf("<font face='title'>gate</font>").height, word.height);
}

TEST_F(RichTextTest, AlignsParagraphsAndTableCellsFromTheTopOfTheBox) {
    place(create<RichTextLabel>(
        "<p style='text-align:right'><img src='red.png'></p>"
        "<table><tr><td width=4 align=center><img src='green.png'></td><td><img src='red.png'>",
        Size(8, 5)));
    // The paragraph fills the top two rows, with its picture against the right edge. In the table,
    // the 2 pixel picture is centred in the 4 pixel cell at x = 1 and the next cell starts at 4.
    // The spare row stays at the bottom, and the table is shown although its tags are never
    // closed.
    EXPECT_EQ(look(8, 5), (Sketch{"......RR", "......RR", ".GG.RR..", ".GG.RR..", "........"}));
}

TEST_F(RichTextTest, TapsReachTheListenerOnlyOnLinks) {
    auto* label = place(create<RichTextLabel>(
        "<img src='red.png' width=20><a name='go' href='camp'><img src='red.png' width=20></a>",
        Size()));
    std::vector<RichLink> tapped;
    label->setLinkListener({stage, [&](const RichLink& link) {
                                // The label is emptied before link is read, so the link passed in
                                // must outlive the content it came from.
                                label->setString("");
                                tapped.push_back(link);
                            }});
    stage->enter();

    const auto drag = [](Vec2 from, Vec2 to) {
        const Director& director = Director::get();
        TouchDispatcher::get().handleTouch(TouchPhase::Began,
                                           {0, director.convertWorldToSurface(from)});
        TouchDispatcher::get().handleTouch(TouchPhase::Ended,
                                           {0, director.convertWorldToSurface(to)});
    };
    // The first picture spans x from 0 to 20 and the link 20 to 40. A touch off the link does
    // nothing, nor does one that starts on the link and ends off it; moving from 30 to 32 stays on
    // it and counts.
    drag({10, 10}, {10, 10});
    drag({30, 10}, {10, 10});
    EXPECT_TRUE(tapped.empty());

    drag({30, 10}, {32, 10});
    EXPECT_EQ(tapped, (std::vector<RichLink>{{"go", "camp"}}));
    stage->exit();
}

TEST_F(RichTextTest, BrokenMarkupShowsNothing) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<p>x";

    for (const std::string& markup : {std::string("hello <font color='#ff"), deep}) {
        // Created inside the loop so that each of the two texts has to report its own error.
        const vh::test::ExpectedError error("malformed markup");
        EXPECT_EQ(sizeOf(markup), Size());
    }

    const vh::test::ToleratedError cutInsideATag("malformed markup");
    for (size_t length = 0; length < kShowcase.size(); ++length) {
        // A fixed width is kept for whatever a cut leaves, even nothing, so 40 is expected at each
        // length.
        EXPECT_EQ(sizeOf(kShowcase.substr(0, length), 40).width, 40);
    }
}

TEST_F(RichTextTest, DrawsEveryElement) {
    place(create<ColorLayer>(Color4{107, 68, 40, 255}, Size(320, 260)));
    place(create<RichTextLabel>(kShowcase, Size(300, 240)), {10, 10});

    const Image frame = render(320, 260);
    for (const Color4 color : {Color4{255, 208, 64}, Color4{143, 220, 94}, Color4{69, 162, 56},
                               Color4{255, 0, 0}, Color4{}}) {
        // The first three are the title, number and button colours from the markup, such as
        // #ffd040 for 255, 208, 64, and the red comes from the picture. Only exact matches count,
        // so blended edges do not help.
        EXPECT_GT(std::ranges::count(frame.getPixels(), color), 20) << int(color.g);
    }

    std::filesystem::create_directories(vh::test::screensDir());
    frame.savePng(vh::test::screensDir() + "/engine_rich_text.png");
}

}  // namespace
}  // namespace engine
