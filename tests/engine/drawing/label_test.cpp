/*
 * Checks how text is decoded, broken into lines and drawn, from bare functions up to labels on the
 * stage. The tests of breakLines and decodeUtf8 call them directly; the others make labels through
 * the fixture, change their text or box, and compare getContentSize or the letters that look
 * returns. Bitmap text uses a font of single pixel glyphs, so its expected pictures are exact,
 * while TrueType text is checked with tolerances or against a second drawing.
 */
#include "drawing_fixture.h"
#include "engine/services/file_utils.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/line_breaker.h"
#include "engine/text/true_type_font.h"
#include "engine/text/ttf_label.h"
#include "engine/text/utf8.h"
#include "support/expected_error.h"

namespace engine {
namespace {

using vh::test::ExpectedError;

/// Each character is one pixel: r is red and g is green.
const std::string kDotFont = R"(info face="dot size=9" size=1
common lineHeight=1 base=1
page id=0 file="dots.png"
chars count=3
char id=114 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0
char id=103 x=1 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1 page=0
kerning first=103 second=114 amount=1
)";

using LabelTest = DrawingTest;

TEST(LineBreakerTest, BreaksWhereAReaderWould) {
    struct Case {
        std::u32string text;
        float width;
        bool withoutSpace;
        std::u32string lines;
    };
    // Each bar in lines ends a line. A width of 0 sets no limit, spaces at a wrap are dropped, and
    // a space after a newline stays. With withoutSpace, a word is split at the end of a full line
    // only if it is wider than a whole line: at width 5 "bcdefgh" is cut after "bcd", but "defg"
    // moves down uncut. The mark "。" may not begin a line, so "三" goes down with it, and a width
    // below one character still places one per line.
    const Case cases[] = {
        {U"ab cd ef", 0, false, U"ab cd ef|"},      {U"ab cd ef", 5, false, U"ab cd|ef|"},
        {U"ab   cd", 3, false, U"ab|cd|"},          {U"a\n\n b", 9, false, U"a|| b|"},
        {U"abc \nd", 3, false, U"abc|d|"},          {U"a bcdefgh", 5, false, U"a|bcdef|gh|"},
        {U"a bcdefgh", 5, true, U"a bcd|efgh|"},    {U"abc defg", 5, true, U"abc|defg|"},
        {U"一二三。四", 3, false, U"一二|三。四|"}, {U"ab", 0.5f, false, U"a|b|"},
    };

    for (const Case& c : cases) {
        std::vector<TextCell> cells;
        for (const char32_t character : c.text) cells.push_back({character, 1});

        std::u32string lines;
        for (const TextLine& line : breakLines(cells, c.width, c.withoutSpace)) {
            lines += c.text.substr(line.begin, line.end - line.begin) + U'|';
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Utf8Test, ReplacesBrokenSequencesAndCarriesOn) {
    EXPECT_EQ(decodeUtf8("aé한😀"), U"aé한😀");
    // A byte that belongs to no complete sequence gives one U+FFFD and decoding resumes at the
    // next byte, so the z after \xe4 survives and the cut pair \xe4\xb8 gives two.
    EXPECT_EQ(decodeUtf8("\x80z\xe4z\xff\xe4\xb8"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST_F(LabelTest, BitmapTextIsKernedWrappedAndAligned) {
    writePng("fonts/dots.png", {"RG"});
    files.write("fonts/dots.fnt", kDotFont);

    auto* label = place(create<BitmapLabel>("rgr gg", "fonts/dots.fnt"));
    // The kerning of 1 between g and r leaves a gap: r at 0, g at 1, r at 3, the space at 4 and
    // "gg" from 5, which ends at 7.
    EXPECT_EQ(label->getContentSize(), Size(7, 1));
    EXPECT_EQ(look(7, 1), Sketch{"RG.R.GG"});

    label->setWidth(5);
    label->setAlignment(TextAlignment::Center);
    // The size takes the widest line, 4, not the limit of 5, and "gg" is centred within it at (4 -
    // 2) / 2 = 1.
    EXPECT_EQ(label->getContentSize(), Size(4, 2));
    EXPECT_EQ(look(4, 2), (Sketch{"RG.R", ".GG."}));

    label->setString("r");
    label->setDimensions({3, 3});
    label->setAlignment(TextAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Center);
    EXPECT_EQ(look(3, 3), (Sketch{"...", "..R", "..."}));
}

TEST_F(LabelTest, ATruncatedBitmapFontLeavesTheLabelBlank) {
    writePng("dots.png", {"RG"});
    const ExpectedError error("font cut.fnt");
    const vh::test::ToleratedError cutPageName("missing image");
    // Stopping before the last xadvance means that each cut lacks part of the last glyph. A cut
    // can also fall inside the page name, hence the tolerated missing image.
    for (size_t length = 0; length < kDotFont.rfind("xadvance"); length += 3) {
        files.write("cut.fnt", kDotFont.substr(0, length));
        ASSERT_EQ(create<BitmapLabel>("rg", "cut.fnt")->getContentSize(), Size()) << length;
    }
}

TEST_F(LabelTest, TrueTypeSizeFollowsTheTextAndTheBox) {
    installFonts();
    auto* label = create<TtfLabel>("Hold the gate", "Arial", 20);
    const Size line = label->getContentSize();
    EXPECT_NEAR(line.width, 120, 15);
    EXPECT_NEAR(line.height, 25, 3);

    // The height of 0 leaves the box free to grow, so the longer text wraps at the old width and
    // becomes two lines high.
    label->setDimensions({line.width, 0});
    label->setString("Hold the gate until dawn");
    EXPECT_EQ(label->getContentSize(), Size(line.width, 2 * line.height));

    // Each of these is about an em wide, in the fallback face.
    EXPECT_NEAR(create<TtfLabel>("城门한글", "Arial", 20)->getWidth(), 80, 5);
}

TEST_F(LabelTest, TrueTypeLabelsShareADrawCallAndStayInsideTheirBoxes) {
    installFonts();
    auto* left = place(create<TtfLabel>("Hg", "Arial", 30), {10, 10});
    left->setColor(kRed);
    render(1, 1);

    // Its glyphs join a page that has been uploaded already.
    auto* right = place(create<TtfLabel>("城", "Arial", 24), {70, 10});
    const Sketch frame = look(110, 60);
    EXPECT_EQ(renderer.getDrawCalls(), 1);

    std::map<char, int> counts;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 110; ++x) {
            // Sketch rows run from the top while y runs upwards, so y = 0 is row 59.
            const char letter = frame[59 - y][x];
            ++counts[letter];
            if (letter == 'R' || letter == 'W') {
                ASSERT_TRUE((letter == 'R' ? left : right)->getBoundingBox().contains({x, y}));
            }
        }
    }
    // An empty frame would pass the loop above, so enough pixels of both colours must have been
    // seen.
    EXPECT_GT(counts['R'], 100);
    EXPECT_GT(counts['W'], 20);
}

TEST_F(LabelTest, ForgettingTheFontsKeepsWhatShowsAndDrawsTheNextTextAfresh) {
    installFonts();
    // Holding the old font keeps its address in use, so the pointer comparison below cannot be
    // fooled by a new font placed there.
    const std::shared_ptr<TrueTypeFont> font = TrueTypeFont::get("Arial", 30);
    auto* shown = place(create<TtfLabel>("Hg", "Arial", 30), {10, 10});
    shown->setColor(kRed);
    const Sketch before = look(60, 60);

    TrueTypeFont::forgetAll();
    EXPECT_EQ(look(60, 60), before);
    EXPECT_NE(TrueTypeFont::get("Arial", 30), font);

    shown->removeFromParent();
    place(create<TtfLabel>("Hg", "Arial", 30), {10, 10})->setColor(kRed);
    EXPECT_EQ(look(60, 60), before);
}

TEST_F(LabelTest, ADamagedFaceFallsBack) {
    installFonts();
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    files.write("fonts/torn.ttf", std::string("\0\1\0\0 not a font", 15));

    const ExpectedError error("damaged font");
    EXPECT_EQ(create<TtfLabel>("Hello", "fonts/torn.ttf", 20)->getContentSize(),
              create<TtfLabel>("Hello", "Arial", 20)->getContentSize());
}

TEST_F(LabelTest, ATruncatedFaceNeverReadsPastItsEnd) {
    installFonts();
    const std::string whole =
        FileUtils::instance().readFile("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf").value();
    const vh::test::ToleratedError damaged;

    // Faces are read lazily, so each cut is also drawn, which loads its glyphs.
    for (const size_t length : {size_t{0}, size_t{12}, size_t{300}, whole.size() / 8,
                                whole.size() / 2, whole.size() - 64}) {
        // A name of its own for each cut keeps a face loaded from one length from standing in for
        // another.
        const std::string name = "fonts/cut" + std::to_string(length) + ".ttf";
        files.write(name, whole.substr(0, length));
        auto* label = place(create<TtfLabel>("Hello", name, 20));
        ASSERT_NE(label, nullptr) << length;
        render(120, 40);
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
