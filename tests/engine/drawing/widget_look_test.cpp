#include "drawing_fixture.h"
#include "engine/input/touch.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite_frame.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "support/expected_error.h"

namespace engine {
namespace {

using vh::test::ExpectedError;

/// What the widgets show of the pictures that they are built from.
class WidgetLookTest : public DrawingTest {
protected:
    WidgetLookTest() { installFonts(); }

    /// A 3 x 3 board of one colour with a black centre, cut at one pixel from each side.
    static NineSlice* board(char colour) {
        const std::string edge(3, colour);
        const std::string middle = std::string(1, colour) + "." + colour;
        auto* texture = sharpTexture({edge, middle, edge});
        return create<NineSlice>(create<SpriteFrame>(texture, Rect(0, 0, 3, 3)), Rect(1, 1, 1, 1));
    }

    static Sketch framed(char colour, int width, int height) {
        Sketch sketch(height, std::string(1, colour) + std::string(width - 2, '.') + colour);
        sketch.front() = sketch.back() = std::string(width, colour);
        return sketch;
    }
};

TEST_F(WidgetLookTest, ButtonStretchesTheBackgroundOfItsStateAndFallsBackToTheNormalOne) {
    auto* button = create<ControlButton>("", board('R'));
    button->setBackground(board('G'), ControlState::Highlighted);
    button->setPreferredSize({5, 4});
    place(button);
    EXPECT_EQ(look(5, 4), framed('R', 5, 4));

    const Touch inside(0, {2, 2});
    ASSERT_TRUE(button->onTouchBegan(inside));
    EXPECT_EQ(look(5, 4), framed('G', 5, 4));
    button->onTouchCancelled(inside);
    EXPECT_EQ(look(5, 4), framed('R', 5, 4));

    // No picture of its own for the disabled state: the normal one stands in, at the new size.
    button->setEnabled(false);
    button->setPreferredSize({6, 3});
    EXPECT_EQ(look(6, 3), framed('R', 6, 3));
    EXPECT_FALSE(button->onTouchBegan(inside));
}

TEST_F(WidgetLookTest, EditBoxBackgroundFollowsTheBoxSize) {
    auto* box = place(create<EditBox>(Size(6, 4), board('B')));
    EXPECT_EQ(look(6, 4), framed('B', 6, 4));

    box->setContentSize({4, 5});
    EXPECT_EQ(look(4, 5), framed('B', 4, 5));
}

TEST_F(WidgetLookTest, ImageItemFromFilesShowsThePictureOfItsState) {
    writePng("up.png", {"RRR", "RRR"});
    writePng("down.png", {"GGG", "GGG"});
    auto* item = place(create<MenuItemImage>("up.png", "down.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(3, 2));
    EXPECT_EQ(look(3, 2), (Sketch{"RRR", "RRR"}));

    item->selected();
    EXPECT_EQ(look(3, 2), (Sketch{"GGG", "GGG"}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(look(3, 2), (Sketch{"RRR", "RRR"}));

    // Without a pressed picture the normal one stays when pressed.
    auto* plain = place(create<MenuItemImage>("up.png", ""), {0, 2});
    plain->selected();
    EXPECT_EQ(look(3, 4), (Sketch{"RRR", "RRR", "RRR", "RRR"}));
}

TEST_F(WidgetLookTest, ImageItemOfAMissingOrDamagedFileIsNull) {
    files.write("broken.png", "\x89PNG\r\n");
    for (const char* file : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(file);
        const ExpectedError error(file);
        EXPECT_EQ(create<MenuItemImage>(file, ""), nullptr);
    }
}

}  // namespace
}  // namespace engine
