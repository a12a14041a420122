/*
 * Shows a hero on the field. Race, attack type and spell decide which animation plays, and the
 * choosing methods draw on players looked up during setup. Beside the skeleton there can be a
 * statue, shown in its place while a layout is being set, or a special grave for a fallen enemy in
 * Pvp. Both take their depth from the skeleton, which must therefore exist before the render data
 * is set up. On each frame they follow the state that the base class has just updated.
 */
#include "game/battle_view/units/render_hero.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/heroes/hero_ai.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "config/spell_ids.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/fighting/hero_tip_ai.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_unit_listener.h"
#include "game/battle_view/units/unit_grave.h"
#include "game/player/looks/equipment_effects.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

/// The spells with an animation of their own; the rest use the hero's general one.
const std::map<int, const char*> kSpellAnimations = {
    {spell_id::kUndeadFireSmash, "firesmashattack"},
    {spell_id::kUndeadBlade, "shockwaveattack"},
    {spell_id::kOrcThrowStone, "throwstone"},
    {spell_id::kOrcEarthShock, "earthshock"},
    {spell_id::kOrcWarroar, "warroar"},
    {1109, "warroar"},
    {spell_id::kOrcTransform, "stoneman"},
    {spell_id::kBossBlackSmith0, "spell_1"},
    {spell_id::kBossBlackSmith1, "spell_2"},
    {spell_id::kBossBlackSmith2, "spell_3"},
    {spell_id::kBossOrge0, "spell_1"},
    {spell_id::kBossOrge1, "spell_1"},
    {spell_id::kBossOrge2, "spell_1"},
    {spell_id::kBossOneeye0, "spell_1"},
    {spell_id::kBossOneeye1, "spell_1"},
    {spell_id::kBossOneeye2, "spell_2"},
    {spell_id::kBossOneeye3, "spell_1"},
    {spell_id::kBossOneeye4, "spell_3"},
};

// Bones that are kept from being drawn on an elf hero without a sword.
constexpr const char* kBowStrings[] = {"unit_elf_arrowstring", "unit_elf_arrowstring2"};
// Hidden while the hero wears its transformed look; restoreLook shows them again, except for
// "weapon_death".
constexpr const char* kBonesLostInStone[] = {"weapon_death", "weapon", "shield", "r_finger",
                                             "hair"};
constexpr int kStoneLook = 99;

constexpr int kPvpGraveDepth = 10;
constexpr float kPvpGraveFadeRate = 0.65f;
/// How far into the triple strike its last blow lands.
constexpr float kLastStrikeShare = 0.8f;

}  // namespace

RenderHero::RenderHero(RenderArmy& army, Hero& hero) : RenderUnit(army, hero), hero_(hero) {}

RenderHero::~RenderHero() {
    // The statue and the grave are children of the army and not of this view, so they would stay
    // on the field if they were not removed here.
    if (statue_) statue_->removeFromParent();
    if (pvpGrave_.skeleton) pvpGrave_.skeleton->removeFromParent();
}

bool RenderHero::isElf() const {
    return getClassType() == ClassType::hero_elf_none;
}

bool RenderHero::holdsSword() const {
    return getAttackType() == AttackType::at_sword;
}

// Setting up

void RenderHero::init() {
    RenderUnit::init();
    updateStatue();
}

void RenderHero::initUnitListener() {
    listener_ = std::make_unique<RenderHeroListener>(*this);
}

void RenderHero::initSkeleton() {
    skeleton_ = RenderUnitHelper::orBlank(UnitSkeletonFactory::createHeroSkeleton(
        getClassType(), isLeftInBattle(), getRenderArmy().getSpineBatch()));
    dress();
}

// Reads the hero's record each time, so it serves both for the first dressing and for the return
// from the transformed look.
void RenderHero::dress() {
    const HeroInfo& row = hero_.getHeroInfo();
    UnitSkeletonFactory::changeHeroLook(getUnitType(), skeleton_, row.lookIds, row.equipAttrs,
                                        row.legendSuit);
}

void RenderHero::initRenderDatas() {
    RenderUnit::initRenderDatas();
    // Used by elves with neither sword nor energy attack, and by a transformed hero.
    otherAttacks_ = {findPlayer({"attack_3"}), findPlayer({"attack_4"})};

    const ControllerType type = getRenderArmy().getControllerType();
    // Only the three races have statues; a boss defending the camp is shown as itself.
    if (type == ControllerType::SetLayout && isLeftLogic() && !getClassType()->isBoss()) {
        initStatue();
    }
    if (type == ControllerType::Pvp && !isLeftLogic()) initPvpGrave();

    // Gives the player's hero an adviser that update later drives. Replays have none, and a hero
    // marked as aiHero keeps the AI it has.
    if (isLeftLogic() && !getRenderArmy().isWarReplay() && !getUnitInfo().aiHero) {
        hero_.setHeroAI(std::make_unique<HeroTipAI>(*this));
    }
}

Sprite* RenderHero::createStatue(const ClassType* heroClass) {
    struct Statue {
        const ImageData& picture;
        Vec2 feet;
    };
    // The second value is the point of the picture, as a share of its size, where the feet are. As
    // the anchor it puts the feet on the skeleton's position.
    const Statue undead = {image_defenclayout_undead, {0.6497175f, 0.14150943f}};
    const Statue orc = {image_defenclayout_orc, {0.55244756f, 0.13114753f}};
    const Statue elf = {image_defenclayout_elf, {0.48953974f, 0.12755102f}};
    // Each class that is neither undead nor orc gets the elf's statue.
    const Statue& statue = heroClass == ClassType::hero_undead_none ? undead
                           : heroClass == ClassType::hero_orc_none  ? orc
                                                                    : elf;

    Sprite* sprite = ResourceDataHelper::createSpirte(statue.picture);
    sprite->setAnchorPoint(statue.feet);
    sprite->setFlipX(true);
    return sprite;
}

void RenderHero::initStatue() {
    statue_ = createStatue(getClassType());
    getRenderArmy().addChild(statue_, skeleton_->getZOrder());
}

void RenderHero::initPvpGrave() {
    pvpGrave_ = RenderUnitHelper::createLooping(spine_war_effect_pvpenemyherodead, "stand");
    Skeleton* grave = pvpGrave_.skeleton;
    // The looping "stand" player is set aside and "born" takes its place as the current one.
    // updatePvpGrave swaps them back when "born" has ended.
    pvpGraveStand_ = std::exchange(pvpGrave_.player, grave->createAnimationPlayer("born"));

    grave->setSpineBatch(getSpineBatch());
    // Stays hidden until the hero has died and its skeleton has disappeared.
    grave->setVisible(false);
    getRenderArmy().addChild(grave, skeleton_->getZOrder() - kPvpGraveDepth);
}

void RenderHero::initSpellPlayers() {
    // Only the spells that this hero can launch are looked up.
    for (const auto& launcher : hero_.getLaunchers()) {
        const int id = launcher->getSpellID();
        if (kSpellAnimations.contains(id))
            spellPlayers_[id] = findPlayer({kSpellAnimations.at(id)});
        // The transformation has a second animation, which displaySpellSp plays.
        if (id == spell_id::kOrcTransform) spellSpPlayers_[id] = findPlayer({"stonemangone"});
    }

    generalSpells_ = {findPlayer({"spell_1"}), findPlayer({"spell_2"}), findPlayer({"spell_3"})};
    if (isElf()) swordAttacks_ = {findPlayer({"attack_5"}), findPlayer({"attack_6"})};
    // For other races both stay null, so displayMove falls back to walking and the strike's
    // duration is 0.
    if (getClassType() == ClassType::hero_undead_none) {
        threeStrike_ = findPlayer({"threestrike"});
        swordDash_ = findPlayer({"dash"}, true);
    }
}

// Animations

AnimationPlayer* RenderHero::getSpellPlayer(int spellId) const {
    const auto found = spellPlayers_.find(spellId);
    // Null sends displaySpell to the general animation.
    return found == spellPlayers_.end() ? nullptr : found->second;
}

AnimationPlayer* RenderHero::chooseAttack() {
    // One draw decides between the two animations of whichever pair applies. An elf with a sword
    // has attack_5 and attack_6, one with an energy attack the common pair, other elves attack_3
    // and attack_4: a draw of 1 gives a bow elf attack_4.
    const int either = MathUtils::randomInt(2);
    if (isElf() && holdsSword()) return swordAttacks_[either];
    if (isElf() && getAttackType() == AttackType::at_energy) {
        return either == 0 ? players_.attack1 : players_.attack2;
    }

    const bool usesOthers = isElf() || spellAttackId_ == spell_id::kOrcTransform;
    return usesOthers ? otherAttacks_[either] : RenderUnit::chooseAttack();
}

AnimationPlayer* RenderHero::chooseDeath() {
    // The second death is for an elf with a sword, and only if the skeleton has it.
    return isElf() && holdsSword() && players_.death2 ? players_.death2 : players_.death1;
}

AnimationPlayer* RenderHero::chooseGeneralSpell() const {
    // Index 0 serves the other races and energy elves, 1 the remaining elves without a sword, 2
    // those with one.
    if (!isElf() || getAttackType() == AttackType::at_energy) return generalSpells_[0];

    return generalSpells_[holdsSword() ? 2 : 1];
}

void RenderHero::displayMove() {
    const bool charges = swordDash_ && hero_.getSpellState(HeroSpellState::SwordCharge);
    play(charges ? swordDash_ : players_.walk);
}

void RenderHero::displaySpell() {
    const SpellLauncher* launcher = hero_.getCurrentLauncher();
    // A spell with its own animation plays just that. Any other one uses the general animation and
    // may add an effect on the field.
    if (AnimationPlayer* own = launcher ? getSpellPlayer(launcher->getSpellID()) : nullptr) {
        stopLightHurt();
        play(own);
    } else {
        displayReborn();
        showSpellInWarEffect();
    }

    // The event is posted in replays too, while the field effect is told whether this is the
    // player's hero in a live fight.
    if (isLeftLogic()) EventUtil::postEvent(MyProtocal::Msg_HeroSpell_Launch);
    fieldEffects().startSpellEffect(skeleton_->getPosition(),
                                    isLeftLogic() && !getRenderArmy().isWarReplay());
}

void RenderHero::showSpellInWarEffect() {
    const SpellLauncher* launcher = hero_.getCurrentLauncher();
    if (!launcher || launcher->getSpellID() != spell_id::kElfSkyRock) return;

    // The effect appears at the launcher's point, not at the hero.
    fieldEffects().startSkyRockEffect({launcher->getX(), launcher->getY()}, isLeftLogic(), 0);
}

void RenderHero::displaySpellSp() {
    const auto found = spellSpPlayers_.find(hero_.getSpellSpId());
    if (found != spellSpPlayers_.end()) play(found->second);
}

void RenderHero::displayReborn() {
    stopLightHurt();
    AnimationPlayer* general = chooseGeneralSpell();
    // A skeleton without the general animation just stands.
    play(general ? general : players_.stand);
}

void RenderHero::displayUndeadSpellSwordAttack() {
    play(threeStrike_);
    hero_.setThreeAttacking(false);

    // The shake is timed to the last blow: for a strike of 1.5 seconds it comes after 1.2.
    fieldEffects().shake(0.3f, 30, kLastStrikeShare * getUndeadSpellSwordAttackTime());
    SoundManager::sharedManager()->playSpellSound(spell_id::kUndeadSword);
}

float RenderHero::getUndeadSpellSwordAttackTime() const {
    return threeStrike_ ? threeStrike_->getDuration() : 0;
}

bool RenderHero::isDisplayUndeadSpellSwordAttack() const {
    return threeStrike_ && getCurPlayer() == threeStrike_;
}

bool RenderHero::deadPlayerOver() {
    // A living hero has no death to wait for; a fallen one is done when its death colouring has
    // ended.
    return isAlive() || getColor().isDeadColorEnd();
}

// Looks

void RenderHero::showTransformedLook() {
    UnitSkeletonFactory::changeHeroLookByGroup(getUnitType(), skeleton_, kStoneLook);
    for (const char* bone : kBonesLostInStone) addHideBone(bone);
    showLookEffects(false);
    // From now on chooseAttack takes the other pair of attacks.
    setSpellAttackID(spell_id::kOrcTransform);
}

void RenderHero::restoreLook() {
    // This clears all hidden bones, including "weapon_death", which is why that one is hidden
    // again at the end.
    clearHideBone();
    showLookEffects(true);
    dress();
    addHideBone("weapon_death");
}

void RenderHero::showLookEffects(bool show) {
    for (const int tag : {WeaponEffect::kTag, LengendSuitEffect::kTag}) {
        // A hero may lack either effect.
        if (Node* effect = skeleton_->getChildByTag(tag)) effect->setVisible(show);
    }
}

// Needs only a skeleton, so the round switchers also use it for figures without a view. Bones that
// the skeleton lacks are skipped.
void RenderHero::hideBowStrings(Skeleton& skeleton) {
    for (const char* name : kBowStrings) {
        if (Bone* bone = skeleton.findBone(name)) bone->setForceNodraw(true);
    }
}

// Each frame

void RenderHero::update(float dt) {
    if (isElf() && !holdsSword()) hideBowStrings(*skeleton_);

    RenderUnit::update(dt);
    // After the base update, so that the statue takes the position and the grave's alpha of this
    // frame.
    updateStatue();
    updatePvpGrave(dt);

    // Null if the hero has no AI or one of another kind, and then there are no tips.
    auto* adviser = dynamic_cast<HeroTipAI*>(hero_.getHeroAI());
    const bool fighting = getRenderArmy().getWarState() == WARSTATE::Fighting;
    if (adviser && fighting && hero_.isInBattle()) adviser->updateTipAI(dt);
}

void RenderHero::updateStatue() {
    if (!statue_) return;

    // Without a grave the statue is fully opaque. With one it fades along: an alpha of 0.5 gives
    // an opacity of 127.
    const float alpha = getGrave() ? getGrave()->getUnitAlpha() : 1;
    // Repeated on every frame, so that the skeleton does not show beside its statue.
    skeleton_->setVisible(false);
    statue_->setPosition(skeleton_->getPosition());
    statue_->setVisible(alpha > 0);
    statue_->setOpacity(static_cast<uint8_t>(alpha * 255));
}

void RenderHero::updatePvpGrave(float dt) {
    Skeleton* grave = pvpGrave_.skeleton;
    // A reference, so that the assignment at the end changes the current player itself.
    AnimationPlayer*& player = pvpGrave_.player;
    if (!grave || !player || isAlive() || skeleton_->isVisible()) return;

    // The first frame after the skeleton has vanished: the grave appears where the hero fell and
    // starts its "born" animation.
    if (!grave->isVisible()) {
        grave->setVisible(true);
        grave->setPosition(skeleton_->getPosition());
        player->restart();
    }
    if (!player->update(dt)) player = pvpGraveStand_;
}

void RenderHero::updateGrave(float dt) {
    if (!pvpGrave_.skeleton) return;

    // A full fade from 1 to 0 takes about 1.5 seconds. The lower bound matters because a negative
    // value must not reach the cast to uint8_t.
    pvpGraveAlpha_ = std::max(pvpGraveAlpha_ - kPvpGraveFadeRate * dt, 0.0f);
    pvpGrave_.skeleton->setOpacity(static_cast<uint8_t>(pvpGraveAlpha_ * 255));
}

}  // namespace vh
