/*
 * Builds short chains of scale, rotation and fade actions and runs them on a node that the caller
 * supplies. Nothing is kept between calls, so a running motion lives only in the node's own
 * actions.
 */
#include "ui/effects/anima_helper.h"

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace vh {

using namespace engine;

namespace {

Action* throb(float beat, float rest) {
    // A beat of 0.1 with a rest of 3 moves for 0.2 + 0.1 + 0.1 + 0.1 = 0.5 seconds, so one round
    // takes 3.5.
    return sequence(scaleTo(2 * beat, 0.85f), scaleTo(beat, 1.2f), scaleTo(beat, 0.9f),
                    scaleTo(beat, 1), delay(rest));
}

}  // namespace

void AnimaHelper::doNotifyShakeAnima(Node* node, bool repeat) {
    if (node) node->runAction(repeat ? repeatForever(throb(0.1f, 3)) : throb(0.05f, 2.5f));
}

void AnimaHelper::doRewardShowAnima(Node* node, float delaySeconds) {
    if (!node) return;

    // The node is made large and invisible at once, so it stays unseen during the delay.
    node->setScale(3);
    node->setOpacity(0);
    node->runAction(sequence(delay(delaySeconds), spawn(scaleTo(0.2f, 0.8f), fadeIn(0.2f)),
                             scaleTo(0.1f, 1.3f), scaleTo(0.3f, 1)));
}

void AnimaHelper::doWobbleAnima(Node* node, int actionTag) {
    if (!node) return;

    constexpr float kBeat = 0.06f;
    Action* wobble =
        sequence(rotateTo(kBeat, -2), rotateTo(kBeat, 0), rotateTo(kBeat, 2), rotateTo(kBeat, 0));
    // One wobble takes 4 x 0.06 = 0.24 seconds; four of them and the pause make a round of 2.96.
    node->runAction(repeatForever(sequence(repeat(wobble, 4), delay(2))), actionTag);
}

void AnimaHelper::showBadge(Node* badge, bool show) {
    if (!badge) return;

    // Only a hidden badge starts to throb, so repeated calls with true do not restart the motion.
    // Old actions are stopped first because the throb is endless and a second one would run beside
    // it.
    if (show && !badge->isVisible()) {
        badge->stopAllActions();
        doNotifyShakeAnima(badge, true);
    }
    badge->setVisible(show);
}

}  // namespace vh
