/*
 * Looks through the scene tree for what is visible. One recursive walk, parents before children,
 * feeds both the flat list and the indented dump, and the label search narrows that list further.
 * The pointers returned are borrowed from the tree, so they hold only as long as the nodes live.
 */
#include "support/node_search.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>

#include "engine/scene/director.h"
#include "engine/scene/transition_scene.h"
#include "engine/text/label.h"
#include "engine/text/rich_text_label.h"
#include "util/hstring.h"

namespace vh::test {

using namespace engine;

namespace {

std::vector<Node*> childrenInDrawingOrder(const Node* node) {
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    // The sort is stable, so siblings of equal order keep their place in the child list: orders 1,
    // 0, 1 give the second child, then the first, then the third.
    std::ranges::stable_sort(children, {}, &Node::getZOrder);

    // A transition draws its two scenes without being their parent.
    if (const auto* transition = dynamic_cast<const TransitionScene*>(node)) {
        // Each scene goes to the front, so the outgoing one, inserted last, ends up below the
        // incoming one, and both below the transition's own children.
        for (Scene* scene : {transition->getInScene(), transition->getOutScene()}) {
            if (scene && scene->isRunning()) children.insert(children.begin(), scene);
        }
    }
    return children;
}

template <class Visitor>
void walk(Node* node, int depth, const Visitor& visit) {
    // Returning here leaves out the whole subtree, so a visible child of a hidden parent is not
    // reported.
    if (!node || !node->isVisible()) return;

    visit(node, depth);
    for (Node* child : childrenInDrawingOrder(node)) walk(child, depth + 1, visit);
}

Node* orRunningScene(Node* root) {
    return root ? root : Director::get().getRunningScene();
}

std::string typeName(const Node& node) {
    // The demangled name is allocated with malloc, hence `free` as the deleter. The returned
    // string is copied from it before it is released.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

}  // namespace

std::vector<Node*> visibleNodes(Node* root) {
    std::vector<Node*> nodes;
    walk(orRunningScene(root), 0, [&](Node* node, int) { nodes.push_back(node); });
    return nodes;
}

std::optional<std::string> textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    if (const auto* label = dynamic_cast<const RichTextLabel*>(node)) return label->getString();
    return std::nullopt;
}

Vec2 centreOf(const Node* node) {
    return node->convertToWorldSpace({node->getWidth() / 2, node->getHeight() / 2});
}

std::vector<Node*> readableLabels(Node* root) {
    const Rect window = Director::get().getVisibleRect();

    std::vector<Node*> labels = visibleNodes(root);
    std::erase_if(labels, [&](const Node* node) {
        // A node that is no label has no text, which counts as empty here, so it is dropped
        // together with the blank labels.
        return textOf(node).value_or("").empty() || node->getDisplayedOpacity() == 0 ||
               !window.intersects(node->getWorldBoundingBox());
    });
    return labels;
}

std::string describeTree(Node* root) {
    std::string lines;
    walk(orRunningScene(root), 0, [&](const Node* node, int depth) {
        const Rect box = node->getWorldBoundingBox();
        lines += std::string(2 * depth, ' ');
        lines += HString::format("%s at %.0f,%.0f size %.0fx%.0f %s\n", typeName(*node),
                                 box.origin.x, box.origin.y, box.size.width, box.size.height,
                                 textOf(node).value_or(""));
    });
    return lines;
}

}  // namespace vh::test
