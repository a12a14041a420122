/*
 * Runs a frame in two passes: it first lists the running actions of all unpaused nodes, then
 * advances those still valid. Nodes left without actions are forgotten at the end.
 */
#include "engine/actions/action_runner.h"

#include <algorithm>
#include <utility>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionRunner& ActionRunner::get() {
    static ActionRunner runner;
    return runner;
}

void ActionRunner::watch(Node& node) {
    // The flag keeps a node from being listed twice.
    if (!std::exchange(node.knownToRunner_, true)) nodes_.emplace_back(&node);
}

void ActionRunner::update(float dt) {
    struct Due {
        WeakPtr<Node> node;
        RefPtr<Action> action;
        int run;
    };

    // Actions can start or stop others and remove nodes, which would upset a loop over the live
    // lists.
    std::vector<Due> due;
    for (const auto& node : nodes_) {
        if (!node || node->isPaused()) continue;
        for (const auto& action : node->actions_) due.push_back({node, action, action->getRun()});
    }

    for (const auto& [node, action, run] : due) {
        // A changed run means the action was interrupted or restarted since the listing.
        if (!node || node->isPaused() || action->getRun() != run) continue;
        advance(*node, *action, action->getElapsed() + dt);
    }

    forgetIdleNodes();
}

void ActionRunner::advance(Node& node, Action& action, double time) {
    if (std::ranges::find(node.actions_, &action, &RefPtr<Action>::get) == node.actions_.end()) {
        return;
    }

    // The action may remove its own node, which stopAction still needs.
    const RefPtr<Node> keepAlive(&node);
    action.advanceTo(node, time);
    if (action.isDone()) node.stopAction(&action);
}

void ActionRunner::forgetIdleNodes() {
    std::erase_if(nodes_, [](const WeakPtr<Node>& node) {
        if (!node) return true;

        node->knownToRunner_ = !node->actions_.empty();
        return !node->knownToRunner_;
    });
}

}  // namespace engine
