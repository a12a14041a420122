/*
 * Draws the effects of a hero's weapon and suit as nodes attached to the owner's skeleton.
 * setOwner() must come first, since the other shared methods use the owner; attachToOwner() also
 * starts the updates. WeaponEffect plays its effects in turn, while LengendSuitEffect holds one
 * look at a time. On the map both remove themselves once the player has no hero type.
 */
#include "game/player/looks/equipment_effects.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"

namespace vh {

using engine::Vec2;

namespace {

constexpr const char* kWeaponBone = "weaponeffect";
constexpr const char* kBodyBone = "unit_bone";

constexpr int kFreezing = 9;
constexpr int kPoisoning = 11;
constexpr int kBurning = 12;

constexpr int kLightningSuit = 5;
constexpr int kWingedSuit = 6;
constexpr int kUnderfootSuit = 7;

struct SuitLook {
    const ResourceData* record;
    bool loops;
    bool above;
};

/// Suit 1 comes first.
constexpr SuitLook kSuitLooks[] = {
    {&spine_lengend_effect_1, false, false}, {&spine_lengend_effect_2, false, true},
    {&spine_lengend_effect_3, false, false}, {&spine_lengend_effect_7, false, true},
    {&spine_lengend_effect_4, false, true},  {&spine_lengend_effect_5, true, false},
    {&spine_lengend_effect_6, true, false},
};

const char* raceAnimation(const ClassType* heroClass) {
    if (heroClass == ClassType::hero_undead_none) return "undead";
    // Other classes, null included, get the elf's animation.
    return heroClass == ClassType::hero_orc_none ? "orc" : "elf";
}

float mapScale() {
    const bool orc = player().getHeroType() == ClassType::hero_orc_none;
    return MapHelper::getMapSkeletonScale(orc ? GlobalType::hero_orc : nullptr);
}

}  // namespace

void EquipmentEffect::setOwner(Skeleton* owner, bool onMap) {
    owner_ = owner;
    onMap_ = onMap;
}

AnimatedSkeleton EquipmentEffect::addEffect(const ResourceData& record) {
    AnimatedSkeleton effect = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(record);
    if (effect.skeleton) {
        effect.skeleton->setSpineBatch(owner_->getSpineBatch());
        addChild(effect.skeleton.get());
    }
    return effect;
}

void EquipmentEffect::attachToOwner(bool above) {
    // Keeps this object alive, because leaveOwner() may release the last reference before the node
    // is attached again.
    const RefPtr<Node> held = this;
    if (getParent()) leaveOwner();

    owner_->attachNode(this, above);
    scheduleUpdate();
}

// The node may be destroyed here, so callers that do not hold a reference return at once and touch
// no member afterwards.
void EquipmentEffect::leaveOwner() {
    owner_->removeAttachNode(this);
    removeFromParent();
}

bool EquipmentEffect::hasLostItsPlayer() const {
    return onMap_ && !player().getHeroType();
}

void EquipmentEffect::startAt(Skeleton& effect, std::string_view bone) {
    const Bone* found = owner_->findBone(bone);
    const Vec2 origin = owner_->isOwnDraw() ? Vec2() : owner_->getPosition();

    startBonePos_ = found ? found->getWorldPosition() : origin;
    startOwnerPos_ = ownerPosition();
    effect.setPosition(startBonePos_);
}

void EquipmentEffect::trail(Skeleton& effect) const {
    // Takes back what the owner has moved since startAt(), so the effect stays where it began.
    // From (10, 40), with the owner 6 to the right, it goes to (4, 40). On the map at a scale of
    // 0.5 the 6 becomes 12, which gives (-2, 40).
    const Vec2 moved = ownerPosition() - startOwnerPos_;
    effect.setPosition(startBonePos_ - (onMap_ ? moved / mapScale() : moved));
}

Vec2 EquipmentEffect::ownerPosition() const {
    const Node* mover = onMap_ && owner_->getParent() ? owner_->getParent() : owner_;
    return mover->getPosition();
}

// The weapon

bool WeaponEffect::init(Skeleton* owner, const AttrMap& attributes, bool onMap, int suitType) {
    setOwner(owner, onMap);
    initEffectFormAttr(attributes, suitType);
    if (effects_.empty()) return false;

    play(0);
    setTag(kTag);
    attachToOwner(true);
    return true;
}

void WeaponEffect::changeAttrs(const AttrMap& attributes, int suitType) {
    initEffectFormAttr(attributes, suitType);
    if (effects_.empty()) return leaveOwner();

    play(0);
    setVisible(true);
}

void WeaponEffect::initEffectFormAttr(const AttrMap& attributes, int suitType) {
    removeAllChildren();
    effects_.clear();

    // This is also the order of play: with freezing and burning, ice comes first, then fire, then
    // ice again.
    const std::pair<bool, const ResourceData*> candidates[] = {
        {attributes.contains(kFreezing), &spine_equip_ice},
        {attributes.contains(kBurning), &spine_equip_fire},
        {attributes.contains(kPoisoning), &spine_equip_poision},
        {suitType == kLightningSuit, &spine_equip_flash},
    };
    for (const auto& [wanted, record] : candidates) {
        if (!wanted) continue;

        const AnimatedSkeleton effect = addEffect(*record);
        if (effect.skeleton) effect.skeleton->setVisible(false);
        if (effect.player) effects_.push_back(effect);
    }
}

void WeaponEffect::play(std::size_t index) {
    // effects_ must not be empty, which both callers from outside check first. With three effects,
    // index 3 wraps to 0; a single effect follows itself.
    current_ = index % effects_.size();

    const AnimatedSkeleton& effect = effects_[current_];
    effect.skeleton->setVisible(true);
    startAt(*effect.skeleton, kWeaponBone);
    effect.player->restart();
}

void WeaponEffect::update(float dt) {
    if (hasLostItsPlayer()) return leaveOwner();

    const AnimatedSkeleton& effect = effects_[current_];
    trail(*effect.skeleton);
    if (effect.player->update(dt)) return;

    // Must come before play(): a single effect is its own successor, and the other order would
    // leave it hidden.
    effect.skeleton->setVisible(false);
    play(current_ + 1);
}

// The suit

bool LengendSuitEffect::init(const ClassType* heroClass, Skeleton* owner, int suitType,
                             bool onMap) {
    setOwner(owner, onMap);
    setTag(kTag);
    heroClass_ = heroClass;
    suitType_ = suitType;
    return initSuit();
}

void LengendSuitEffect::changeSuit(int suitType) {
    if (std::exchange(suitType_, suitType) == suitType) return;

    removeSuit();
    // Without a suit the node is hidden but stays attached, so that a later suit can use it.
    setVisible(suitType != kNoSuit);
    if (suitType != kNoSuit) initSuit();
}

bool LengendSuitEffect::initSuit() {
    // Suit 3 takes entry 2. A number outside 1 to 7 borrows the first entry but stays hidden, so
    // the node is still attached and changeSuit() can show a known suit later.
    const bool known = suitType_ >= 1 && suitType_ <= std::ssize(kSuitLooks);
    const SuitLook& look = kSuitLooks[known ? suitType_ - 1 : 0];

    effect_ = addEffect(*look.record);
    if (!effect_.skeleton) return false;

    effect_.player =
        effect_.skeleton->tryCreateAnimationPlayer(raceAnimation(heroClass_), look.loops);
    effect_.skeleton->setVisible(known && effect_.player);
    restart();
    // Done for each new look, even if the node is attached already, because the look may belong on
    // the other side of the owner.
    attachToOwner(look.above);
    return true;
}

void LengendSuitEffect::removeSuit() {
    removeAllChildren();
    effect_ = {};
    // Suit 7 makes the shadow inactive in follow(), so it is made active again when a suit goes.
    if (Bone* shadow = owner().getShadowBone()) shadow->setActive(true);
}

void LengendSuitEffect::restart() {
    effect_.skeleton->setFlipX(owner().getFlipX());
    startAt(*effect_.skeleton, kBodyBone);
    if (effect_.player) effect_.player->restart();
}

void LengendSuitEffect::update(float dt) {
    if (hasLostItsPlayer()) return leaveOwner();
    if (!effect_.player) return;

    follow();
    // The new round starts from the bone's present place, so a trailing effect catches up with its
    // owner.
    if (!effect_.player->update(dt)) restart();
}

void LengendSuitEffect::follow() {
    Skeleton& effect = *effect_.skeleton;

    // Suit 6 sticks to the wings and suit 7 to the owner's own place, both turning with the owner;
    // the others stay where they began. If the wings bone is missing, the effect keeps its last
    // place.
    if (suitType_ == kWingedSuit) {
        const Bone* wings = owner().findBone("wings");
        if (!wings) return;

        effect.setFlipX(owner().getFlipX());
        effect.setPosition(wings->getWorldPosition());
    } else if (suitType_ == kUnderfootSuit) {
        effect.setFlipX(owner().getFlipX());
        effect.setPosition(owner().isOwnDraw() ? Vec2() : owner().getPosition());

        // It lies where the shadow would.
        if (Bone* shadow = owner().getShadowBone()) {
            shadow->setEnable(false);
            shadow->setActive(false);
        }
    } else {
        trail(effect);
    }
}

}  // namespace vh
