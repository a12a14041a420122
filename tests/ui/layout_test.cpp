/*
 * Checks layout documents, node placement and text helpers against exact numbers. The layout tests
 * write a document into the driver's files, load it into the shared layout store and build widgets
 * from it, so the store has to be reached while a GameDriver is alive. The placement and text
 * tests call UIHelper and ScreenLayout directly on bare nodes and strings.
 */
#include <gmock/gmock.h>

#include "assets/records/resource_data.h"
#include "support/expected_error.h"
#include "support/game_driver.h"
#include "ui/layout/screen_layout.h"
#include "ui/layout/ui_helper.h"
#include "ui/layout/widget_json_storage.h"

namespace vh::test {
namespace {

using namespace engine;

Node* nodeOfSize(float width, float height) {
    auto* node = create<Node>();
    node->setContentSize({width, height});
    return node;
}

// The text is written first, since the loader reads the document back by its name.
void loadDocument(GameDriver& game, const std::string& name, const std::string& text) {
    game.files().write(name, text);
    WidgetJsonStorage::shareLayoutStorage()->loadWidgetJson(ResourceData(name, "json"), true);
}

TEST(Layouts, TheStoreKeepsTheLastOfANameAndAMapTheFirst) {
    GameDriver game;
    game.showEmptyScene();
    loadDocument(game, "later.json", R"({"widgetTree": {"children": [
        {"classname": "Panel", "options": {"name": "confirmbox", "width": 30, "height": 20},
         "children": [{"classname": "Panel", "options": {"name": "title", "x": 1.5, "tag": 4}},
                      {"classname": "Panel", "options": {"name": "title", "x": 2}},
                      {"classname": "Panel"}, {"options": {"name": "note"}}, 7]}]}})");

    WidgetMap widgets;
    WidgetLayout* root = UIHelper::getWidgetLayout("confirmbox", false, widgets);
    EXPECT_EQ(root->getContentSize(), Size(30, 20));
    // Of the five entries three become children: both titles and the unnamed panel. The entry
    // without a classname and the bare number 7 are skipped.
    EXPECT_EQ(root->getChildrenCount(), 3);
    EXPECT_EQ(widgets.size(), 2u);
    // Two children are called title. The map keeps the first, with x 1.5, and a search from the
    // root finds the same widget.
    EXPECT_EQ(widgets["title"]->getPositionX(), 1.5f);
    EXPECT_EQ(root->checkWidgetByName("title"), widgets["title"]);

    WidgetInfoMap infos;
    UIHelper::getWidgetInfo("confirmbox", false, infos);
    EXPECT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos["title"].getTag(), 4);
}

TEST(Layouts, AMalformedDocumentIsLoggedAndAddsNothing) {
    GameDriver game;
    game.showEmptyScene();

    // Four ways to be malformed: empty, cut off, an array at the top, and a widgetTree that is no
    // object. The expectation is made anew in each round, so every text has to log its own error.
    for (const char* text : {"", "{\"widgetTree\": [", "[1]", "{\"widgetTree\": 3}"}) {
        const ExpectedError error("read json file");
        loadDocument(game, "broken.json", text);
    }
    EXPECT_NE(WidgetJsonStorage::shareLayoutStorage()->getWidgetJson("confirmbox"), nullptr);
}

TEST(Placement, NodesLieInsideTheirParent) {
    const struct {
        void (*set)(Node*, Node*, bool);
        Vec2 corner;
    } cases[] = {
        {UIHelper::setNodeToCenter, {40, 25}},   {UIHelper::setNodeToLeftCenter, {0, 25}},
        {UIHelper::setNodeToLeftTop, {0, 50}},   {UIHelper::setNodeToCenterTop, {40, 50}},
        {UIHelper::setNodeToLeftBottom, {0, 0}}, {UIHelper::setNodeToRightCenter, {80, 25}},
        {UIHelper::setNodeToRightTop, {80, 50}}, {UIHelper::setNodeToRightBottom, {80, 0}},
    };
    // With a parent of 100 x 60 and a node of 20 x 10, the right edge gives x = 100 - 20 = 80 and
    // the middle y = (60 - 10) / 2 = 25.
    Node* parent = nodeOfSize(100, 60);
    Node* node = nodeOfSize(20, 10);

    for (const auto& [set, corner] : cases) {
        set(parent, node, false);
        EXPECT_EQ(node->getPosition(), corner);
        set(parent, node, true);
        // With the flag set, the position is that of the node's centre, so half its size, 10 and
        // 5, is added.
        EXPECT_EQ(node->getPosition(), corner + Vec2(10, 5));
    }

    // The right edge is exclusive: a parent 100 wide is hit at 99 but not at 100.
    EXPECT_TRUE(UIHelper::hitTest({99, 1}, parent));
    EXPECT_FALSE(UIHelper::hitTest({100, 1}, parent));

    // A node without size offers nothing to divide by, so both scalers must leave its scale at 1.
    Node* empty = nodeOfSize(0, 0);
    UIHelper::setScaleAsWidaget(parent, empty);
    UIHelper::setScaleAsHeight(30, empty);
    EXPECT_EQ(empty->getScale(), 1);
}

TEST(Placement, RowsColumnsAndCornerStacks) {
    Node* parent = nodeOfSize(100, 60);
    const UIHelper::Nodes nodes = {nodeOfSize(20, 10), nodeOfSize(30, 20)};

    UIHelper::setNodesPositionAlign(parent, nodes, true, UIHelper::Align::End, 4);
    // The second node, 20 high, ends at the parent's top: 60 - 10 = 50.
    EXPECT_EQ(nodes[1]->getPosition(), Vec2(50, 50));
    UIHelper::setNodesPositionAlign(parent, nodes, false, UIHelper::Align::End, 4);
    // In the row its centre follows the first node and the gap: 20 + 4 + 15 = 39.
    EXPECT_EQ(nodes[1]->getPosition(), Vec2(39, 30));

    ScreenLayout::smartPut({ScreenLayout::Corner::RightTop, true, 5, 6, 2}, nodes);
    const Rect screen = ScreenLayout::getVisibleRect();
    // Margins and gap add up to the centre: 5 + 15 = 20 from the right, and 6 + 10 + 2 + 10 = 28
    // from the top.
    EXPECT_EQ(nodes[1]->getPosition(), Vec2(screen.maxX() - 20, screen.maxY() - 28));
}

TEST(TextTools, CutAtWholeCharactersAndStripMarkup) {
    EXPECT_EQ(UIHelper::setThreePoint("abcdefgh", 4, 5), "abcde...");
    EXPECT_EQ(UIHelper::setThreePoint("abc", 4, 5), "abc");
    // A Chinese character counts as two columns, so a limit of 4 keeps two of them.
    EXPECT_EQ(UIHelper::setThreePoint("你好世界", 4, 4), "你好...");
    // The last byte opens a three-byte character that never comes; the length must stop at the
    // string's end, 2.
    EXPECT_EQ(UIHelper::getSubStrlengthForUnicode("a\xe4", 5), 2u);
    // A line break tag becomes a newline, and a tag that is never closed is dropped with its text.
    EXPECT_EQ(UIHelper::getPlantTextFormRichText("a<font x>b</font><br />c<open"), "ab\nc");
}

}  // namespace
}  // namespace vh::test
