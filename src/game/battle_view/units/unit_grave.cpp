/*
 * Puts a gravestone where a fighter fell and, once it is collected, fades the stone out and the
 * fighter in. `current_` steers this: the looping stand animation keeps `update` from reaching the
 * fades, and `collect` swaps it for the click animation, whose end lets them run.
 */
#include "game/battle_view/units/unit_grave.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "config/class_type.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/items/tables/item_configs.h"
#include "util/math_utils.h"

namespace vh {
namespace {

constexpr int kTroopStones = 3;
constexpr int kHeroStone = 4;
constexpr int kHeroValue = 5;
constexpr float kReturnTime = 4;

int getGraveValue(const Unit& unit) {
    if (unit.isHero()) return kHeroValue;

    const UnitRecruitConfig* config =
        ItemConfigs::sharedConfigs().getRecruitConfig(unit.getClassType());
    // A troop is worth its recruiting price, or nothing if it has no recruit entry. Heroes have a
    // fixed value and never reach this lookup.
    return config ? config->getCoin() : 0;
}

}  // namespace

UnitGrave::UnitGrave(RenderUnit& view) : view_(view), value_(getGraveValue(view.getLogicUnit())) {
    const auto stone = RenderUnitHelper::createLooping(spine_camp_layout_grave, "stand");
    skeleton_ = stone.skeleton;
    current_ = stone.player;
    click_ = skeleton_->createAnimationPlayer("clickon");

    if (Bone* bone = skeleton_->findBone("bone")) {
        const bool isHero = view.getLogicUnit().isHero();
        bone->setAttachIndex(isHero ? kHeroStone : MathUtils::randomInt(kTroopStones));
    }

    skeleton_->setSpineBatch(view.getSpineBatch());
    skeleton_->setPosition(view.getSkeleton()->getPosition());
    skeleton_->updateTransform();
    // The stone takes the fighter's own batch, place and z, so it is drawn at the depth where the
    // fighter would be.
    view.getRenderArmy().addChild(skeleton_, view.getSkeleton()->getZOrder());
}

UnitGrave::~UnitGrave() {
    skeleton_->removeFromParent();
}

void UnitGrave::collect() {
    // If the figure has no click animation this becomes null, and the next `update` goes straight
    // to the fades.
    current_ = click_;
    if (click_) click_->restart();
}

void UnitGrave::update(float dt) {
    Skeleton& figure = *view_.getSkeleton();
    // The place is copied at each update, before the early return, so the stone follows a fighter
    // that is moved.
    skeleton_->setPosition(figure.getPosition());
    if (current_ && current_->update(dt)) return;

    // The stone is gone after 1 and the fighter is whole after 4. At 2 the stone is at 0 and the
    // fighter at 0.5, an opacity of 127. The count goes on even for a fighter that is not shown
    // again below, so `getUnitAlpha` still reaches 1.
    unitAlpha_ = std::min(unitAlpha_ + dt / kReturnTime, 1.0f);
    graveAlpha_ = std::max(graveAlpha_ - dt, 0.0f);
    skeleton_->setOpacity(static_cast<uint8_t>(graveAlpha_ * 255));

    // A hero comes back as its statue (a boss has none), and the attackers do not come back.
    const ClassType& type = *view_.getClassType();
    if (!view_.isLeftLogic() || (type.isHero() && !type.isBoss())) return;

    figure.setVisible(true);
    figure.setOpacity(static_cast<uint8_t>(unitAlpha_ * 255));
}

}  // namespace vh
