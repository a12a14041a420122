/*
 * Drives menus, buttons, text fields and edit boxes with simulated touches and keyboard input, and
 * compares the callbacks they make, in order, with the log. MenuTest needs only plain nodes as
 * pictures, while ControlsTest sets up GL and a font for controls that show text, and acts as the
 * edit boxes' delegate itself.
 */
#include <filesystem>

#include "engine/stage.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/text_field.h"
#include "support/gl_context.h"
#include "support/writable_directory.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

constexpr Vec2 kLeft{100, 100};
constexpr Vec2 kRight{300, 100};
constexpr Vec2 kOutside{600, 500};

class MenuTest : public Stage {
protected:
    MenuItemImage* addItem(const char* name, Vec2 position) {
        Node* picture = create<Node>();
        picture->setContentSize({80, 40});
        auto* item = create<MenuItemImage>(picture, note<void(MenuItem*)>(name));
        item->setSelectedImage(create<Node>());
        item->setPosition(position);
        menu->addChild(item);
        return item;
    }

    // Must stay ahead of the two items: members are initialised in this order, and addItem() adds
    // to the menu.
    Menu* menu = add<Menu>();
    MenuItemImage* left = addItem("left", kLeft);
    MenuItemImage* right = addItem("right", kRight);
};

TEST_F(MenuTest, ActivatesTheItemUnderTheFingerWhenItLifts) {
    press(kLeft);
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    dragTo(kRight);
    EXPECT_FALSE(left->getSelectedImage()->isVisible());
    // The item under the lifting finger counts, not the one where the press began.
    lift(kRight);
    EXPECT_EQ(takeLog(), "right");

    press(kLeft);
    dragTo(kOutside);
    lift(kOutside);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(MenuTest, IgnoresWhatIsDisabledHiddenOrGone) {
    left->setEnabled(false);
    tap(kLeft);
    left->activate();

    scene()->setVisible(false);
    // The right item is still enabled here, so it is the hidden scene alone that makes this tap do
    // nothing.
    tap(kRight);
    scene()->setVisible(true);

    step();
    press(kRight);
    right->removeFromParent();
    lift(kRight);
    EXPECT_EQ(takeLog(), "");
}

/// A stage with a font.
class ControlsTest : public Stage, public EditBoxDelegate {
protected:
    ControlsTest() {
        vh::test::useOffscreenGl();
        std::filesystem::create_directory(files.path() + "/fonts");
        std::filesystem::copy_file(kSystemFont, files.path() + "/fonts/default.ttf");
    }

    EditBox* addBox(Vec2 position) {
        auto* box = add<EditBox>(Size(150, 40));
        box->setPosition(position);
        box->setDelegate(this);
        return box;
    }

    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    // Logs the text as it stands at the time of the call, which shows whether the word filter has
    // already run.
    void editBoxEditingDidEnd(EditBox* box) override { log.push_back("end:" + box->getText()); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }

    vh::test::WritableDirectory files;
    Keyboard& keyboard = Keyboard::get();
};

TEST_F(ControlsTest, ButtonShowsItsStateAndFiresOnlyInside) {
    auto* button = add<ControlButton>("Go");
    button->setTitle("Wait", ControlState::Disabled);
    button->setPreferredSize({100, 40});
    button->setPosition(kLeft);
    button->setCallback(note<void(ControlButton*)>("go"));

    // The button reaches 50 points sideways and 20 up from its centre, so (-45, 15) is just inside
    // its corner. This tap gives the only "go": the next press lifts outside, and the last tap
    // meets a disabled button.
    tap(kLeft + Vec2(-45, 15));
    press(kLeft);
    lift(kOutside);
    button->setEnabled(false);
    tap(kLeft);

    EXPECT_EQ(takeLog(), "go");
    EXPECT_EQ(button->getTitleLabel()->getString(), "Wait");
}

TEST_F(ControlsTest, FieldCountsCharactersAndShowsItsPlaceholderWhenEmpty) {
    auto* field = add<TextField>("Name");
    field->setMaxLength(3);
    field->openKeyboard();

    // The limit counts characters, not bytes, of which each of these letters takes two in UTF-8.
    // The tab is dropped without using up a place, and the fourth letter no longer fits.
    keyboard.insertText("é\tßöü");
    EXPECT_EQ(field->getString(), "éßö");
    keyboard.deleteBackward();
    EXPECT_EQ(field->getText(), "éß");

    // One more deletion than there are letters, so the last one meets an empty text.
    for (int i = 0; i < 3; ++i) keyboard.deleteBackward();
    EXPECT_EQ(field->getText(), "");
    EXPECT_EQ(field->getString(), "Name");
}

TEST_F(ControlsTest, WordFilterSeesTheTextBeforeTheDelegateHoweverTypingEnds) {
    EditBox::setWordFilter({this, [](EditBox* box) {
                                box->setText("***");
                                return true;
                            }});
    addBox(kLeft);

    tap(kLeft);
    keyboard.insertText("rude\n");
    // A line break ends the editing and then reports a return, whereas a press elsewhere, as
    // below, only ends it. Either way the delegate must already see the filtered text.
    EXPECT_EQ(takeLog(), "begin end:*** return");

    tap(kLeft);
    keyboard.insertText("rude");
    press(kOutside);
    EXPECT_EQ(takeLog(), "begin end:***");
}

TEST_F(ControlsTest, KeyboardFollowsTheFocusAndHidesWhenItsBoxLeaves) {
    keyboard.setVisibilityHook({this, [this](bool on) { log.push_back(on ? "show" : "hide"); }});
    addBox(kLeft)->openKeyboard();
    keyboard.insertText("a");

    EditBox* second = addBox(kRight);
    second->openKeyboard();
    keyboard.insertText("b");
    EXPECT_EQ(second->getText(), "b");

    second->removeFromParent();
    // Moving the focus hides the keyboard and ends the first box's editing before the second box
    // begins. Removing the second box hides the keyboard again, but the delegate gets no "end" for
    // it.
    EXPECT_EQ(takeLog(), "show begin hide end:a show begin hide");
}

}  // namespace
}  // namespace engine
