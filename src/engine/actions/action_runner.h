#pragma once

#include <vector>

#include "util/weak_ptr.h"

namespace engine {

class Action;
class Node;

/// Advances the actions of all nodes once a frame. The nodes own their actions; the runner only
/// knows who has some, and keeps no node alive beyond its own step.
class ActionRunner {
public:
    static ActionRunner& get();

    void watch(Node& node);

    /// An action that is started during the update waits for the next one.
    void update(float dt);

    /// Moves one of the node's running actions to `time`, and retires it if that is its end.
    static void advance(Node& node, Action& action, double time);

private:
    void forgetIdleNodes();

    std::vector<vh::WeakPtr<Node>> nodes_;
};

}  // namespace engine
