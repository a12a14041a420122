#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vh::test {

/// `root` and the nodes below it that are visible, in drawing order, so the topmost comes last.
/// A null root means the running scene.
std::vector<engine::Node*> visibleNodes(engine::Node* root = nullptr);

template <class T>
std::vector<T*> visibleNodesOfType(engine::Node* root = nullptr) {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// What a label of any kind reads; nothing for other nodes. Rich text gives its markup.
std::optional<std::string> textOf(const engine::Node* node);

/// The middle of the node's content, in world coordinates.
engine::Vec2 centreOf(const engine::Node* node);

/// The visible labels that are not empty, not faded out and at least partly inside the window.
std::vector<engine::Node*> readableLabels(engine::Node* root = nullptr);

/// The visible tree as indented lines of type, box and text, to help with a failing test.
std::string describeTree(engine::Node* root = nullptr);

}  // namespace vh::test
