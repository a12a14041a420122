/*
 * Builds a pet's figure, stands it beside its army and fades it out once its side has lost. The
 * figure is made once, in the constructor, and stays empty for an unknown type, so the methods
 * that use it later check for null. A fade can be started by the listener or by `update`, which
 * asks the battle for its result; both only set a flag, and `update` does the fading.
 */
#include "game/battle_view/units/render_war_pet.h"

#include <algorithm>

#include "assets/records/resource_data.h"
#include "assets/skeleton/skeleton.h"
#include "battle/battle_manager.h"
#include "battle/pets/war_pet.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr float kScale = 0.8f;
constexpr float kTouchSize = 80;
constexpr float kBattleY = 5;
/// A pet steps back by this many cells on a screen that is this much wider than the design.
constexpr float kStepBack = 0.75f;
constexpr float kRoomForStep = 177;

}  // namespace

RenderWarPet::RenderWarPet(WarPet& pet, RenderArmy& army, bool withListener)
    : pet_(pet), army_(army) {
    initSkeleton();
    if (!withListener) return;

    // This object owns the listener and the pet holds a bare pointer, so the pet must not use it
    // after this object is destroyed.
    listener_ = std::make_unique<RenderWarPetListener>(*this);
    pet.setListener(listener_.get());
}

RenderWarPet::~RenderWarPet() {
    if (Skeleton* skeleton = getSkeleton()) skeleton->removeFromParent();
}

bool RenderWarPet::isLeft() const {
    return pet_.isLeft();
}

bool RenderWarPet::isBattleLeft() const {
    return WarHelper::isBattleLeftSide(isLeft());
}

// At 960 wide the pet stands on its wall's line, so part of it lies past the window's edge.
float RenderWarPet::getGridX() const {
    const float room = WarHelper::getVisibleWidth() - WarHelper::kScreenWidth;
    // With half the room, 88.5 pixels, the step is 0.75 * 0.5 = 0.375 cells, which gives -0.375 on
    // the left and `kWidth` + 0.375 on the right. The clamp stops a narrow screen from pulling the
    // pet inward and a very wide one from sending it further out.
    const float step = kStepBack * std::clamp(room / kRoomForStep, 0.0f, 1.0f);
    return isLeft() ? -step : WarHelper::kWidth + step;
}

void RenderWarPet::initSkeleton() {
    const WarPetInfo& row = pet_.getWarPetInfo();
    const Pet* kind = PetsManager::getInstance()->getBasePetWithType(row.petType);
    // Leaves `figure_` empty, which is the case that the null checks elsewhere are for.
    if (!kind) return;

    // The look and the grade pick the file: look 2 at grade 3 gives "spine/pet_2_3.spine". The
    // grade follows from the pet's level.
    const std::string file = HString::format("spine/pet_%d_%d.spine", Pet::lookOf(row.petType),
                                             kind->getGradeForLevel(row.petLevel));
    figure_ = RenderUnitHelper::createLooping({file, "spine"}, "stand", isBattleLeft());

    Skeleton* skeleton = getSkeleton();
    skeleton->setScale(kScale);
    skeleton->enableShadowBone(false);
    skeleton->setPosition(WarHelper::toScreen({getGridX(), kBattleY}));
    WarHelper::addSkeletonHS_Unit(skeleton, 0, 0, 1);
    skeleton->updateTransform();
}

void RenderWarPet::setVisible(bool visible) {
    if (Skeleton* skeleton = getSkeleton()) skeleton->setVisible(visible);
}

bool RenderWarPet::hitTest(engine::Vec2 point) const {
    return getSkeleton() && getSkeleton()->hitTest(point, kTouchSize, kTouchSize);
}

void RenderWarPet::update(float dt) {
    Skeleton* skeleton = getSkeleton();
    // A hidden pet is not advanced at all, so a fade waits while it is hidden, and a finished fade
    // ends the work here.
    if (!skeleton || !skeleton->isVisible()) return;

    const BattleManager& battle = pet_.getBattleManager();
    // This runs on each update after a lost battle, which does no harm, as `fadeOut` only sets the
    // flag again.
    if (battle.isOver() && battle.isLeftWin() != isLeft()) fadeOut();
    if (figure_.player) figure_.player->update(dt);
    if (!fading_) return;

    // Falls from 1 to 0 over one unit of `dt`. The floor keeps a long frame from giving a negative
    // colour, and at 0 the pet is hidden.
    fadeValue_ = std::max(fadeValue_ - dt, 0.0f);
    skeleton->setColor(fadeValue_);
    skeleton->setVisible(fadeValue_ > 0);
}

void RenderWarPetListener::onStateChange(UnitState newState, UnitState /*oldState*/) {
    if (newState == UnitState::Dead || newState == UnitState::Lose) pet_.fadeOut();
}

}  // namespace vh
