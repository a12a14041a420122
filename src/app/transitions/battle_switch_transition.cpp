/*
 * Plays a banner over the old scene and changes to the new one shortly before the banner ends.
 * toHideOldState starts the clip and letters it from the fight on the blackboard or from the index
 * and count kept by init. From then on update drives the clip and, while the state is still
 * HideOld, calls toShowNewState, which runs the rest of the change in one go.
 */
#include "app/transitions/battle_switch_transition.h"

#include <algorithm>
#include <optional>

#include "assets/catalogue/catalogue.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"

namespace vh {
namespace {

constexpr float kSwitchAtPercent = 0.95f;

// The banner reads: tens, units, stroke, total, and a second digit of the total.
constexpr const char* kTensBone = "bone";
constexpr const char* kUnitsBone = "bone2";
constexpr const char* kStrokeBone = "bone3";
constexpr const char* kTotalBone = "bone4";
constexpr const char* kSpareBone = "bone7";

/// Without a picture's index the bone is hidden.
void showOnBone(Skeleton& banner, const char* name, std::optional<int> picture) {
    Bone* bone = banner.findBone(name);
    if (!bone) return;

    bone->setForceNodraw(!picture);
    if (picture) bone->setAttachIndex(*picture);
}

}  // namespace

bool BattleSwitchTransition::init(MyScene* newScene, int index, int count) {
    index_ = index;
    count_ = count;
    return MyTransitionScene::init(newScene);
}

void BattleSwitchTransition::toHideOldState() {
    MyTransitionScene::toHideOldState();

    banner_ = SkeletonClip(spine_transition_battle_round);
    banner_.addTo(this, getCentre(), 1);
    banner_.restart();
    if (banner_.figure()) letterBanner(*banner_.figure());
}

void BattleSwitchTransition::letterBanner(Skeleton& banner) const {
    const auto fight =
        blackboard().getValue<std::shared_ptr<FightInfoData>>(MyProtocal::kFightData);
    // A Purchase fight hides the banner, but update still advances the clip, which times the
    // change of scenes.
    banner.setVisible(!fight || fight->fightingType != FightingType::Purchase);
    showOnBone(banner, kSpareBone, std::nullopt);

    if (!fight || fight->fightingType != FightingType::Pvp) {
        showOnBone(banner, kTensBone, std::nullopt);
        // Index 0 with a count of 3 puts picture 1 on the units and picture 3 on the total.
        showOnBone(banner, kUnitsBone, index_ + 1);
        showOnBone(banner, kTotalBone, count_);
        return;
    }

    // A run of duels has no last round.
    const int round = blackboard().getValue<int>(MyProtocal::kFightPVPRound) + 1;
    // Round 12 shows pictures 1 and 2; round 7 hides the tens instead of showing a leading 0.
    showOnBone(banner, kTensBone, round > 9 ? std::optional(round / 10) : std::nullopt);
    showOnBone(banner, kUnitsBone, round % 10);
    showOnBone(banner, kStrokeBone, std::nullopt);
    showOnBone(banner, kTotalBone, std::nullopt);
}

void BattleSwitchTransition::update(float dt) {
    const bool goesOn = banner_.advance(std::min(dt, kLongestStep));
    // The clip is advanced in every state, but only HideOld may start the change.
    if (getState() != State::HideOld) return;

    if (!goesOn || banner_.getPercent() >= kSwitchAtPercent) toShowNewState();
}

void BattleSwitchTransition::toShowNewState() {
    dismissOldScene();
    MyTransitionScene::toShowNewState();
    toFinishState();
}

}  // namespace vh
