/*
 * Looks up widget layouts by name, puts nine-slice boards behind nodes and runs scaling
 * animations. Both layout calls find their JSON through `findLayoutNode` and leave the building to
 * `WidgetReader`. The named boards differ only in picture and cap insets and end in the
 * `setBackground` that takes a frame name. Fades in and out share one action tag, by which
 * `nodeFadeFinish` finds them later.
 */
#include "ui/layout/ui_helper.h"

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/layout/widget_reader.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

// The pulse of `startAnimation` runs without this tag, so finishing a fade leaves it alone.
constexpr int kFadeActionTag = 777;

// An unknown name becomes the shared null value instead of an early return, so one check logs both
// a missing layout and a missing first child. The null node is still handed to the reader.
const Json::Value& findLayoutNode(std::string_view name, bool firstChild) {
    const Json::Value* stored = WidgetJsonStorage::shareLayoutStorage()->getWidgetJson(name);
    const Json::Value& named = stored ? *stored : Json::Value::nullSingleton();
    const Json::Value& node = firstChild ? JsonUtil::at(named, "children", 0) : named;

    if (node.isNull()) logError("there is no layout %s", std::string(name).c_str());
    return node;
}

}  // namespace

WidgetLayout* UIHelper::getWidgetLayout(std::string_view name, bool firstChild,
                                        WidgetMap& widgets) {
    return WidgetReader::widgetFromJsonDictionary(findLayoutNode(name, firstChild), &widgets);
}

void UIHelper::getWidgetInfo(std::string_view name, bool firstChild, WidgetInfoMap& infos) {
    WidgetReader::widgetInfoFromJsonDictionary(findLayoutNode(name, firstChild), infos);
}

// Backgrounds

NineSlice* UIHelper::createBoard(std::string_view frameName, const Rect& capInsets, Size size) {
    NineSlice* board = NineSlice::createWithFrameName(frameName, capInsets);
    board->setContentSize(size);
    return board;
}

NineSlice* UIHelper::setBackground(Node* node, std::string_view frameName, const Rect& capInsets,
                                   bool cascadeOpacity) {
    // No board is made for a null node, so callers must expect null back.
    if (!node) return nullptr;

    // The size is read once: a node resized later keeps a board of the old size. Each call adds
    // another board.
    NineSlice* board = createBoard(frameName, capInsets, node->getContentSize());
    board->setCascadeOpacityEnabled(cascadeOpacity);
    board->setTag(kBackgroundTag);
    // The z-order of -1 puts the board behind children added at the default 0.
    addNodeToCenter(node, board, -1);
    return board;
}

NineSlice* UIHelper::setBackground(Node* node, const ImageData& image, const Rect& capInsets,
                                   bool cascadeOpacity) {
    return setBackground(node, image.name, capInsets, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardLongboardBackground(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_button_longboard, {60, 25, 1, 10}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardMiddle(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_boardmiddle, {10, 10, 1, 1}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardDown(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_boarddown, {10, 10, 1, 1}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackgroundMainContent(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_mail_content_bg, {256, 162, 2, 2}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackground124120(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_icon_equipbackrank6, {52, 52, 2, 2}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackground104104(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_icon_equipbackrank0, {52, 52, 2, 2}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackground3030(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_board_background3030, {30, 30, 1, 1}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackground50(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_board_background50, {40, 90, 1, 1}, cascadeOpacity);
}

NineSlice* UIHelper::setUIBoardBackground4090(Node* node, bool cascadeOpacity) {
    return setBackground(node, image_ui_board_background49, {40, 90, 1, 1}, cascadeOpacity);
}

// Animations

void UIHelper::startAnimation(Node* node, float factor) {
    Action* grow = scaleBy(0.3f, factor);
    // The reverse undoes the growth exactly, so repeating does not drift. A factor of 1.2 grows
    // for 0.3 seconds and shrinks for 0.3, a round of 0.6.
    node->runAction(repeatForever(sequence(grow, grow->reverse())));
}

void UIHelper::stopAnimation(Node* node) {
    // Stops every action on the node, fades included, and then sets the scale to 1 whatever it was
    // before the pulse. A node with a scale of its own must get it back from the caller.
    node->stopAllActions();
    node->setScale(1);
}

// Works by size, not opacity: first to 0.85, then to `scale`. Each part takes `stepSeconds`, so
// 0.1 makes a fade of 0.2 seconds.
void UIHelper::nodeFadeIn(Node* node, float scale, float stepSeconds) {
    node->runAction(sequence(scaleTo(stepSeconds, 0.85f), scaleTo(stepSeconds, scale)),
                    kFadeActionTag);
}

// Swells to 1.15 and then shrinks to nothing. The node stays in its parent at scale 0, so removing
// it is up to the caller.
void UIHelper::nodeFadeOut(Node* node, float stepSeconds) {
    node->runAction(sequence(scaleTo(stepSeconds, 1.15f), scaleTo(stepSeconds, 0)), kFadeActionTag);
}

void UIHelper::nodeFadeFinish(Node* node) {
    const RefPtr<Action> fade = node->getActionByTag(kFadeActionTag);
    if (!fade) return;

    // Stopping alone would freeze the node halfway. Advancing to the full duration first leaves it
    // at its final scale, which is 0 after a fade out.
    fade->advanceTo(*node, fade->getDuration());
    node->stopAction(fade);
}

void UIHelper::nodesFadeIn(const Nodes& nodes, float scale, float stepSeconds) {
    // All nodes start together, with no delay from one to the next.
    for (Node* node : nodes) nodeFadeIn(node, scale, stepSeconds);
}

void UIHelper::nodesFadeOut(const Nodes& nodes, float stepSeconds) {
    for (Node* node : nodes) nodeFadeOut(node, stepSeconds);
}

void UIHelper::nodesFadeFinish(const Nodes& nodes) {
    for (Node* node : nodes) nodeFadeFinish(node);
}

}  // namespace vh
