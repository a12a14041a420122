// The widgets that only one or two screens use.

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "engine/sprites/nine_slice.h"
#include "engine/text/rich_font_registry.h"
#include "support/screen_test.h"
#include "ui/bars/switch_progress.h"
#include "ui/builder/auto_parse_data.h"
#include "ui/builder/auto_widgets.h"
#include "ui/layout/ui_helper.h"
#include "ui/lists/grid_labels.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/bm_label.h"
#include "ui/widgets/button_drum.h"
#include "ui/widgets/button_with_skeleton.h"
#include "ui/widgets/model_menu.h"
#include "ui/widgets/my_text_field.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/rich_label.h"
#include "ui/widgets/super_label_ttf.h"
#include "ui/widgets/toggle_buttons.h"

namespace vh::test {
namespace {

using namespace engine;

// Shows an empty scene with a board of 900 x 600 in its middle and returns the board. The common
// resources are loaded before the widgets of a test ask for their images.
Node* showBoard(GameDriver& game) {
    Node* scene = game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");

    Node* board = create<Node>();

    board->setContentSize({900, 600});
    UIHelper::setUIBoardBackground50(board);
    UIHelper::addNodeAt(scene, board, Anchor::kCenter);
    return board;
}

// Returns the node with its own type, so that a call on the widget can follow in the same
// statement, as in put(board, bar, {480, 240})->setValue(0.6f).
template <class T>
T* put(Node* board, T* node, Vec2 position) {
    board->addChild(node);
    node->setPosition(position);
    return node;
}

SCREEN_TEST(RareWidgets, ButtonsAndFieldsAnswerTouches) {
    Node* board = showBoard(game);
    int presses = 0;

    auto* menu = put(board, create<ModelMenu>(), {450, 300});
    // Gives the menu the size of the board, so that the check box and the button added to it lie
    // within its area.
    menu->setContentSize(board->getContentSize());
    auto* box =
        put(menu, MyCheckBox::create("image/check_box.png", "image/check_tick.png"), {100, 440});
    put(menu, RectTextButton::create("Menu"), {260, 440})
        ->setCallback(MenuItem::Handler::unbound([&] { ++presses; }));

    auto* field = MyTextField::textFieldWithPlaceHolder(
        "Your name", {220, 40}, TextAlignment::Center, VerticalAlignment::Center, 24);
    UIHelper::setBackground(put(board, field, {520, 440}), image_ui_input_bg, {15, 8, 1, 1});

    auto* figure = put(board, ButtonWithSkeleton::create(spine_ui_button), {120, 220});
    figure->setImageData(image_ui_item_coin);
    // Starts the fade and ends it in the same moment, so that the screenshot does not catch the
    // button half transparent.
    figure->toAnima_FadeIn();
    figure->finishAnim();

    // The drum is no node itself: it works on the node handed to setLayout, and the test moves it
    // on by calling update.
    ButtonDrum drum;
    drum.setLayout(put(board, create<Node>(), {320, 240}));
    drum.update(0.1f);

    auto* bar = create<SwitchProgressWithNumber>(300.0f);
    put(board, bar, {480, 240})->setValue(0.6f);
    bar->setTip("60");

    game.tap(box);
    game.tapText("Menu");
    // The keyboard has to be open before the typing. The newline ends the input and does not
    // become part of the text, which is checked as plain "Aldric".
    field->openKeyboard();
    game.type("Aldric\n");

    EXPECT_TRUE(box->getSwitch());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(field->getText(), "Aldric");
    // The bar adds the dots itself: the tip was set as "60".
    EXPECT_TRUE(game.showsText("60..."));
    game.screenshot("ui/rare_buttons");
}

SCREEN_TEST(RareWidgets, LabelsShowTheirTextsAndLongOnesSlide) {
    Node* board = showBoard(game);
    const std::string story = "A tale far too long for the little window that it is told in";
    RichFontRegistry::instance().registerFont(ccFontNormal, {ccFontName});

    put(board, BmLabelNode::create("Bitmap"), {450, 560});
    put(board, SuperLabelTTF::textAddShadow("Shadow", ccFontName, 28, ccClorWhiteGray, 3, 200),
        {150, 460});
    put(board,
        SuperLabelTTF::textAddOutlineAndShadow("Outline and shadow", ccFontName, 28,
                                               ccClorWhiteGray, 2, 4, 200),
        {450, 460});
    put(board, RichLabel::createWithString("Pay <font color='#59ef6d'>200 coins</font>?", {300, 0}),
        {450, 380});

    // What goes on the board is the label's container. The object around it is kept as a local
    // until the test ends.
    SlideLabel slide("Slides a little", ccFontName, 24, {240, 40}, TextAlignment::Center);
    put(board, slide.getContainer(), {60, 260});

    auto* line =
        ScrollLabel::create({300, 60}, ScrollDirection::Horizontal, 24, TextAlignment::Left);
    put(board, line, {450, 250})->setString(story);
    // Runs a frame with all labels in place before the picture and the measurements.
    game.runFrames();
    game.screenshot("ui/rare_labels");

    const Rect before = line->getContent()->getWorldBoundingBox();
    // The window is 300 wide, so a grip at 250 leaves room for the whole drag: it ends at 250 -
    // 150 = 100, still inside.
    const Vec2 grip = line->convertToWorldSpace({250, 30});
    game.drag(grip, grip - Vec2(150, 0));
    // The text has to follow to the left by more than 100 of the 150 that the finger moves; the
    // exact distance is left open.
    EXPECT_LT(line->getContent()->getWorldBoundingBox().origin.x, before.origin.x - 100);
}

// Passes the touches straight to an AutoButtonGroups instead of tapping through the game, so each
// phase can be checked on its own.
TEST(RareWidgets, ABuilderButtonFiresOnlyIfTheFingerLiftsOnIt) {
    GameDriver game;
    Node* board = showBoard(game);
    int presses = 0;

    AutoButton* button = put(board, AutoButton::create(), {200, 200});
    button->setContentSize({120, 60});
    // Unbound for want of an owner; the counter lives as long as the button is touched.
    button->setTarget(Callback<void(AutoButton*)>::unbound([&] { ++presses; }));
    AutoButtonGroups group;
    group.addAutoButton(button);
    const Vec2 centre = button->getWorldBoundingBox().center();

    // touchBegin answers whether a button was hit. If none was, the rest of the test would mean
    // nothing, so it stops here.
    ASSERT_TRUE(group.touchBegin(centre));
    EXPECT_TRUE(button->isSelected());
    // The button is 120 wide, so 300 from its centre is well past its edge at 60, and lifting the
    // finger there must not fire it.
    group.touchMove(centre + Vec2(300, 0));
    group.touchEnd();
    EXPECT_EQ(presses, 0);

    // The abandoned touch must leave nothing behind: a new one on the same button fires exactly
    // once.
    group.touchBegin(centre);
    group.touchEnd();
    EXPECT_EQ(presses, 1);
}

// Two buttons as a builder document describes them: a title in a font and colour, on a board.
constexpr const char* kButtonDocument = R"({"nodeGraph": {"baseClass": "Layer",
  "properties": [{"name": "contentSize", "value": [600, 200]}], "children": [
    {"baseClass": "ControlButton", "memberVarAssignmentName": "attackBtn", "properties": [
      {"name": "title|1", "value": "Attack"}, {"name": "titleColor|1", "value": [255, 246, 224]},
      {"name": "titleTTF|1", "value": "fonts/Varnhollow.ttf"}, {"name": "titleTTFSize|1", "value": 30},
      {"name": "preferedSize", "value": [220, 72]}, {"name": "position", "value": [150, 100]},
      {"name": "backgroundSpriteFrame|1",
       "value": ["image/ui_war.plist", "ui_button_longboard_green"]}]},
    {"baseClass": "ControlButton", "memberVarAssignmentName": "defendBtn", "properties": [
      {"name": "title|1", "value": "Defend"}, {"name": "titleColor|1", "value": [255, 246, 224]},
      {"name": "titleTTF|1", "value": "fonts/Varnhollow.ttf"}, {"name": "titleTTFSize|1", "value": 30},
      {"name": "preferedSize", "value": [220, 72]}, {"name": "position", "value": [450, 100]},
      {"name": "backgroundSpriteFrame|1",
       "value": ["image/ui_war.plist", "ui_button_longboard_blue"]}]}]}})";

SCREEN_TEST(RareWidgets, ABuilderButtonWearsItsTitleAndBoardAndGrowsWhilePressed) {
    Node* board = showBoard(game);
    // Written before getRootNode is called, which reads the document by this name.
    game.files().write("buttons.json", kButtonDocument);

    // Receives the nodes under their memberVarAssignmentName, which is how the test gets at the
    // two buttons.
    MemberMap members;
    Node* root = AutoParseData::getRootNode(nullptr, "buttons.json", &members);
    ASSERT_NE(root, nullptr);
    // Centres the document's 600 x 200 layer across the board: (900 - 600) / 2 = 150.
    put(board, root, {150, 250});
    auto* attack = dynamic_cast<AutoButton*>(members.at("attackBtn").get());
    auto* defend = dynamic_cast<AutoButton*>(members.at("defendBtn").get());
    // A cast gives null if the document was built into some other type, and the lines below use
    // both pointers unchecked.
    ASSERT_TRUE(attack && defend);

    EXPECT_EQ(attack->getTitleLabel()->getString(), "Attack");
    // The size comes from preferedSize in the document, not from the title or the picture.
    EXPECT_EQ(attack->getContentSize(), Size(220, 72));
    EXPECT_TRUE(game.showsText("Defend"));

    AutoButtonGroups group;
    group.addAutoButton(attack);
    group.addAutoButton(defend);
    ASSERT_TRUE(group.touchBegin(defend->getWorldBoundingBox().center()));
    EXPECT_FLOAT_EQ(defend->getScaleX(), MyNodeProtocol::kPressedScale);
    // The growth is laid over the button's own scale: getScaleX() shows the pressed factor, while
    // getScale() still answers the 1 that was set.
    EXPECT_EQ(defend->getScale(), 1);
    // Draws the picture while the finger is down, so that it shows one button pressed beside one
    // at rest.
    game.runFrames();
    game.screenshot("ui/builder_buttons");

    // A cancelled touch also has to undo the pressed look, both the selection and the scale.
    group.touchCancel();
    EXPECT_FALSE(defend->isSelected());
    EXPECT_EQ(defend->getScaleX(), 1);
}

}  // namespace
}  // namespace vh::test
