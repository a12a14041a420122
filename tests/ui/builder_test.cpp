/*
 * Builds dialogs from JSON documents written into the test's own directory, then checks the nodes,
 * names and buttons that come out. `writeDocuments` must run before a dialog is opened, because
 * `SampleDialog` reads its document while it is being made, and that document pulls in two others.
 * The second test feeds the parser odd or broken documents, and the third follows the reports of a
 * choice sheet. An `ExpectedError` stands before each step that is meant to log an error.
 */
#include <gmock/gmock.h>

#include "assets/records/resource_data.h"
#include "assets/strings/localized_string.h"
#include "support/expected_error.h"
#include "support/screen_test.h"
#include "ui/builder/auto_base_dialog.h"
#include "ui/builder/my_pop_sheet_dialog.h"

namespace vh::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

// Holds one node for each rule under test. "closeBtn" has both a class name and a member name,
// "template" has a class name on a plain node, and "Hologram" is a class that the parser doesn't
// know. The documents it includes are named with ".bin", though the files on disk end in ".json".
constexpr const char* kDialog = R"({"nodeGraph": {"baseClass": "Layer",
  "properties": [{"name": "contentSize", "value": [400, 300]}], "children": [
    {"baseClass": "Node", "customClass": "template"},
    {"baseClass": "Layer", "customClass": "closeBtn", "memberVarAssignmentName": "unused",
     "properties": [{"name": "contentSize", "value": [60, 40]},
                    {"name": "position", "value": [330, 250]}]},
    {"baseClass": "Node", "customClass": "BUTTON",
     "properties": [{"name": "scale", "value": [2, 0.5]}]},
    {"baseClass": "TtfLabel", "memberVarAssignmentName": "note",
     "properties": [{"name": "string", "value": "cancel"}, {"name": "fontSize", "value": [24, 1]}]},
    {"baseClass": "Document", "memberVarAssignmentName": "panel",
     "properties": [{"name": "document", "value": "panel.bin"},
                    {"name": "position", "value": [200, 20]}]},
    {"baseClass": "ScrollView", "memberVarAssignmentName": "scroller",
     "properties": [{"name": "contentSize", "value": [100, 100]}, {"name": "direction", "value": 0},
                    {"name": "container", "value": "strip.bin"}]},
    {"baseClass": "Hologram", "memberVarAssignmentName": "unknown"}]}})";

constexpr const char* kPanel = R"({"nodeGraph": {"baseClass": "ColorLayer", "children": [
    {"baseClass": "Layer", "customClass": "buyBtn",
     "properties": [{"name": "contentSize", "value": [80, 80]}]}]}})";

// The strip is 900 wide and the view that shows it 100, which leaves 800 to scroll.
constexpr const char* kStrip = R"({"nodeGraph": {"baseClass": "Layer",
  "properties": [{"name": "contentSize", "value": [900, 100]}]}})";

class SampleDialog : public AutoBaseDialog {
    WidgetLayout* createRootWidget() override {
        // `writeDocuments` writes this file as plain "sample.json", without the folders named
        // here.
        return loadDocument(ResourceData("auto_datas/dialog/sample.json", "json"));
    }
};

void writeDocuments(GameDriver& game) {
    game.files().write("sample.json", kDialog);
    game.files().write("panel.json", kPanel);
    game.files().write("strip.json", kStrip);
    game.showEmptyScene();
}

TEST(Builder, ADocumentBecomesNamedNodesAndButtons) {
    GameDriver game;
    writeDocuments(game);
    const RefPtr<SampleDialog> dialog = openDialog<SampleDialog>();

    // The document places the button by its corner, but the button's position is its centre: 330 +
    // 60 / 2 = 360 and 250 + 40 / 2 = 270.
    EXPECT_EQ(dialog->getCloseBtn()->getPosition(), Vec2(360, 270));
    EXPECT_EQ(dialog->getCloseBtn()->getZOrder(), 1);
    EXPECT_EQ(dialog->widget("BUTTON")->getScaleY(), 0.5f);
    // The string in the document is a key, which the label shows translated.
    EXPECT_EQ(dialog->member<Label>("note")->getString(), tr("cancel"));
    // None of these names may be registered: "template" is reserved for plain nodes, "unused"
    // loses to the class name "closeBtn", and the node called "unknown" was never made.
    for (const char* name : {"template", "unused", "unknown"}) {
        EXPECT_EQ(dialog->findMember(name), nullptr) << name;
    }

    int presses = 0;
    // "buyBtn" comes from the included panel, yet the outer dialog finds it by name, as it does
    // its own members.
    game.tap(dialog->bindButton("buyBtn", {dialog.get(), [&] { ++presses; }}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(AutoBaseDialog::existDialog());

    auto* scroller = dialog->member<AutoScrollView>("scroller");
    // Drags 80 to the left inside the view. The offset turns negative as the content moves left,
    // and the bound of 50 leaves room for the distance lost before a drag is recognised.
    game.drag(scroller->convertToWorldSpace({90, 50}), scroller->convertToWorldSpace({10, 50}));
    EXPECT_LT(scroller->getContentOffset().x, -50);

    // "note" is a label, so binding it as a button must log an error that names it, and not crash.
    const ExpectedError wrongKind("note");
    dialog->bindButton("note", {});

    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<SampleDialog>();

    // The second one comes from the cache.
    game.files().write("sample.json", "{}");
    ASSERT_NE(openDialog<SampleDialog>(), nullptr);
    game.wait(0.3f);
    game.backKey();
    game.waitUntilGone<SampleDialog>();
}

TEST(Builder, OddOwnersAndDocumentsAreHarmless) {
    GameDriver game;
    writeDocuments(game);

    MemberMap members;
    // The parser is called without an owner here, so the names go only into the map.
    const Node* root = AutoParseData::getRootNode(nullptr, "panel.json", &members);
    EXPECT_EQ(members.at("buyBtn")->getParent(), root);

    game.files().write("sprite.json", R"({"nodeGraph": {"baseClass": "Sprite"}})");
    // The root has to be a layer. A sprite is refused with this error and a null result.
    const ExpectedError noLayer("no root layer");
    EXPECT_EQ(AutoParseData::getRootNode(nullptr, "sprite.json", nullptr), nullptr);

    game.files().write("loop.json", R"({"nodeGraph": {"baseClass": "Layer", "children": [
        {"baseClass": "Document", "properties": [{"name": "document", "value": "loop.bin"}]}]}})");
    // The text stops inside the child list, so it isn't valid JSON.
    game.files().write("broken.json", R"({"nodeGraph": {"baseClass": "Layer", "children": [)");
    {
        // The braces end this expectation before the next document is read.
        const ExpectedError broken("broken.json");
        EXPECT_EQ(AutoParseData::getRootNode(nullptr, "broken.json", nullptr), nullptr);
    }

    // Members of the wrong kind are skipped, as if they were absent.
    game.files().write("odd.json", R"({"nodeGraph": {"baseClass": "Layer", "children": 5,
        "properties": [{"name": "position", "value": "left"}, {"name": "scale"}, 7,
                       {"name": "contentSize", "value": [40]}]}})");
    const Node* odd = AutoParseData::getRootNode(nullptr, "odd.json", nullptr);
    ASSERT_NE(odd, nullptr);
    // A child list of 5 is no array and gives no children, and a position of "left" leaves the
    // node at the origin.
    EXPECT_EQ(odd->getChildrenCount(), 0);
    EXPECT_EQ(odd->getPosition(), Vec2());

    const ExpectedError loop("includes itself");
    // "loop.bin" leads back to the same document. Only the inner inclusion is dropped: the root is
    // still built, without children, instead of recursing until the stack runs out.
    EXPECT_EQ(AutoParseData::getRootNode(nullptr, "loop.json", nullptr)->getChildrenCount(), 0);
}

SCREEN_TEST(Builder, TheChoiceSheetReportsTheChoiceAndThenItsClosing) {
    game.showEmptyScene();
    std::vector<std::pair<BoxResult, int>> answers;
    const auto show = [&] {
        const auto note = [&](BoxResult result, int option) {
            answers.emplace_back(result, option);
        };
        auto* sheet = MyPopSheetDialog::showDialog("Language", {{"English"}, {"Русский", true}},
                                                   MyPopSheetDialog::ChoiceCallback::unbound(note));
        game.wait(0.3f);
        return sheet;
    };

    // This check also opens the first sheet, which stays open for the picture and the tap below.
    EXPECT_EQ(show()->getContentSize(), Size(400, 320));
    game.screenshot("ui/choice_sheet");
    game.tapText("Русский");
    game.waitUntilGone<MyPopSheetDialog>();

    game.tap(show()->getCloseBtn());
    game.waitUntilGone<MyPopSheetDialog>();

    show();
    game.tap(Vec2(10, 10));
    game.waitUntilGone<MyPopSheetDialog>();

    // Three sheets give four reports, so one sheet can report more than once. Options count from
    // 0, which makes the second one 1, and a report without an option carries -1.
    EXPECT_THAT(answers, ElementsAre(Pair(BoxResult::Ok, 1), Pair(BoxResult::Dismissed, -1),
                                     Pair(BoxResult::Cancel, -1), Pair(BoxResult::Dismissed, -1)));
}

}  // namespace
}  // namespace vh::test
