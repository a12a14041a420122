#pragma once

namespace engine {
class Node;
}

namespace vh {

/// Small motions that draw the eye. Each does nothing for a null node.
class AnimaHelper {
public:
    /// The throb of a notice badge.
    static void doNotifyShakeAnima(engine::Node* node, bool repeat);
    /// Stamps a reward down, after `delaySeconds`.
    static void doRewardShowAnima(engine::Node* node, float delaySeconds);
    static void doWobbleAnima(engine::Node* node, int actionTag = -1);

    /// Shows or hides a notice badge, which starts to throb when it appears.
    static void showBadge(engine::Node* badge, bool show);
};

}  // namespace vh
