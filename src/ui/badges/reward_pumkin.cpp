#include "ui/badges/reward_pumkin.h"

#include "engine/sprites/nine_slice.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

/// The pumpkins sit on the ribbon's upper half, clear of its tails.
constexpr float kScoreRaise = 16;

}  // namespace

bool RewardPumkin::init(Size size) {
    if (!Node::init()) return false;

    setContentSize(size);
    setCascadeOpacityEnabled(true);
    UIHelper::addNodeToCenter(this, UIHelper::createBoard("ui_nameboard80", {83, 0, 1, 68}, size));
    score_ = NewPumkinScore::create(2);
    UIHelper::addNodeAt(this, score_, Anchor::kCenter, 1);
    UIHelper::moveNode(score_, {0, kScoreRaise});
    return true;
}

void RewardPumkin::setReward(int reward) {
    score_->setScore(reward);
}

}  // namespace vh
