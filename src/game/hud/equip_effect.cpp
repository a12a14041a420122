/*
 * Plays the effects of a piece of equipment over its node, one after another in an endless round.
 * `setData` collects the skeletons that fit the piece's colour, attributes, gem and suit, all
 * hidden at first; `play` shows one at a time and `update` moves to the next when a player has
 * finished. `effects_` and `playing_` belong together: the index must point into the list whenever
 * the list is not empty.
 */
#include "game/hud/equip_effect.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"

namespace vh {

namespace {

constexpr int kZOrder = 1000;
constexpr int kFlashingSuit = 5;

constexpr int kFrozenPlus = 9;
constexpr int kPoisoningPlus = 11;
constexpr int kBurningPlus = 12;

/// A gem's type is its family in the hundreds, plus its level.
constexpr int kGemFamilyStep = 100;

void attach(Skeleton& skeleton, std::string_view boneName, const std::string& picture) {
    if (Bone* bone = skeleton.findBone(boneName)) bone->setAttachName(picture);
}

}  // namespace

bool EquipEffect::init(Node* owner) {
    setContentSize(owner->getContentSize());
    setAnchorPoint(Anchor::kCenter);
    UIHelper::addNodeToCenter(owner, this, kZOrder);
    return true;
}

// The same piece again changes nothing, so one altered in place needs `release` first. Without
// `clearFirst` the new effects join the present ones, and the round starts over.
void EquipEffect::setData(const std::shared_ptr<const ItemEquip>& equip, bool clearFirst) {
    if (equip && equip == shown_.lock()) return;

    if (clearFirst) release();
    shown_ = equip;
    if (equip) addEffectsOf(*equip);
    if (effects_.empty()) return;

    play(0);
    scheduleUpdate();
}

void EquipEffect::release() {
    unscheduleUpdate();
    removeAllChildren();
    effects_.clear();
    playing_ = 0;
    shown_.reset();
}

// The order of these checks is the order in which the effects play.
void EquipEffect::addEffectsOf(const ItemEquip& equip) {
    if (equip.color == item_color::kGold) addEffect(spine_ui_yellowlight);
    if (equip.color == item_color::kPurple) addEffect(spine_ui_highclasslight);

    const AttrMap& attributes = equip.equipData.effects;
    if (attributes.contains(kFrozenPlus)) addEffect(spine_equip_ice);
    if (attributes.contains(kBurningPlus)) addEffect(spine_equip_fire);
    if (attributes.contains(kPoisoningPlus)) addEffect(spine_equip_poision);

    if (ItemBase::isGemItem(equip.gem)) {
        const AnimatedSkeleton charm = createGemEffect(equip.gem, spine_equip_charm);
        addEffect(charm);
        // `addEffect` has centred the charm, so the shift must come after it.
        if (charm.skeleton) charm.skeleton->setPosition(charm.skeleton->getPosition() + gemShift_);
    }
    if (equip.isLengend()) addEffect(spine_equip_legend);

    const auto* legend = dynamic_cast<const ItemLengendEquip*>(&equip);
    if (legend && legend->suitId == kFlashingSuit) addEffect(spine_equip_flash);
}

void EquipEffect::addEffect(const ResourceData& record) {
    addEffect(SkeletonFactory::sharedManager()->createSkeletonAndAnimation(record));
}

void EquipEffect::addEffect(const AnimatedSkeleton& effect) {
    // Without a player it could not be started or advanced, so it is left out.
    if (!effect.player) return;

    effect.skeleton->setVisible(false);
    UIHelper::addNodeToCenter(this, effect.skeleton);
    effects_.push_back(effect);
}

AnimatedSkeleton EquipEffect::createGemEffect(int gemType, const ResourceData& record) {
    AnimatedSkeleton charm = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(record);
    if (!charm.skeleton) return charm;

    // A gem type of 305 gives level 5 and the family picture `gem_icon_300`.
    const int level = gemType % kGemFamilyStep;
    attach(*charm.skeleton, "rune", HString::format("gem_icon_%d", gemType - level));
    attach(*charm.skeleton, "star_3", "ui_button_spelllv");
    attach(*charm.skeleton, "number", HString::format("ui_number_%d", level));
    return charm;
}

void EquipEffect::play(size_t index) {
    effects_[playing_].skeleton->setVisible(false);

    playing_ = index;
    effects_[playing_].skeleton->setVisible(true);
    effects_[playing_].player->restart();
}

void EquipEffect::update(float dt) {
    if (effects_.empty() || effects_[playing_].player->update(dt)) return;

    // A single effect follows itself: (0 + 1) % 1 = 0, so it restarts.
    play((playing_ + 1) % effects_.size());
}

}  // namespace vh
