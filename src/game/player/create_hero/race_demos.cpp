/*
 * Scripts the four spells of each hero on top of the clips and timers of RaceHero. A spell starts
 * its effects and plays an animation, and the end of that animation leads through a rest to the
 * next spell. Every init calls initRace first, because effects are added to the hero's parent,
 * which is set there. The stopSpell overrides call the base and then undo what it does not know
 * of: tints, the stone look, the blood streak and the pig.
 */
#include "game/player/create_hero/race_demos.h"

#include "assets/catalogue/catalogue.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_table.h"

namespace vh {

using namespace engine;

namespace {

constexpr ColorF kNoTint{1, 1, 1, 1};
constexpr ColorF kRoarTint{0.92f, 0.58f, 0.06f, 1};
constexpr ColorF kFrostTint{0.21f, 0.64f, 0.97f, 1};
constexpr int kStoneLook = 99;

// The figure is null if its skeleton could not be made, or if the weakly held victim is gone.
void tint(Skeleton* figure, const ColorF& color) {
    if (figure) figure->setColor(color);
}

const char* castAnimationWith(EquipADType weapon) {
    switch (weapon) {
        case EquipADType::Explode: return SkeletonFactory::kSpell2Ani;
        case EquipADType::Energy: return "spell_3";
        default: return SkeletonFactory::kSpell1Ani;
    }
}

}  // namespace

// The undead

bool HeroUndead::init(Node* stage) {
    initRace(stage, Race::Undead, true);

    grave_ = addEffect(spine_war_effect_undeadGraveHit, Race::Orc);
    bloodHit_ = addEffect(spine_war_effect_undeadBloodHit, Race::Orc, "take");
    blood_ = create<BloodEffect>();
    addInFront(blood_);
    return true;
}

void HeroUndead::castSpell(int spell) {
    switch (spell) {
        case 1: return cast("firesmashattack");
        case 2: grave_->start(0.5f); return cast(SkeletonFactory::kSpell1Ani);
        case 3: return drainBlood();
        default: return cast("shockwaveattack");
    }
}

void HeroUndead::drainBlood() {
    constexpr float kWindUp = 0.4f;

    cast(SkeletonFactory::kSpell1Ani);
    bloodHit_->start(kWindUp);
    // The streak leaves the orc for the undead at the moment when the hit begins to play. The
    // points are worked out only then, from the screen size of that time.
    after(kWindUp, {this, [this] { blood_->start(pointOf(Race::Undead), pointOf(Race::Orc)); }});
}

void HeroUndead::stopSpell() {
    RaceHero::stopSpell();
    // The streak is no DemoEffect and so is not in the list that the base class finishes.
    blood_->finish();
}

// The orc

bool HeroOrc::init(Node* stage) {
    initRace(stage, Race::Orc, true);

    roar_ = addEffect(spine_war_effect_warroar, Race::Orc);
    roar_->setPositionY(roar_->getPositionY() + 100);
    stoneHit_ = addEffect(spine_war_effect_orcThrownStoneHit, Race::Elf);
    return true;
}

void HeroOrc::castSpell(int spell) {
    switch (spell) {
        case 1: return cast("earthshock");
        case 2: return roar();
        case 3: return turnToStone();
        default: return throwStone();
    }
}

void HeroOrc::roar() {
    constexpr float kWindUp = 0.5f;

    cast("warroar");
    after(kWindUp, {this, [this] { tint(getSkeleton(), kRoarTint); }});
    // The effect has the same wind-up as the tint, so the colour comes as the roar starts to play
    // and goes when it ends.
    roar_->start(kWindUp, {this, [this] { tint(getSkeleton(), kNoTint); }});
}

void HeroOrc::turnToStone() {
    // The stone look replaces the usual one 1.3 seconds into the clip. After the clip's end the
    // last pose is held for 2 seconds, and then turnBack restores the look and leads on to the
    // next spell.
    after(1.3f, {this, [this] { setStone(true); }});
    play("stoneman", {this, [this] { after(2, {this, &HeroOrc::turnBack}); }});
}

void HeroOrc::turnBack() {
    setStone(false);
    cast("stonemangone");
}

void HeroOrc::throwStone() {
    const auto hit = [this] {
        stoneHit_->start();
        rest(kUsualPause);
    };
    // Uses play instead of cast, because the hit on the elf has to start together with the rest,
    // when the throw is over.
    play("throwstone", {this, hit});
}

void HeroOrc::setStone(bool stone) {
    isStone_ = stone;
    putOnLook();
}

void HeroOrc::putOnLook() {
    // An outfit chosen while he is stone is only remembered. It is put on when setStone(false)
    // comes here again.
    wear(isStone_ ? kStoneLook : getLookId());
    showBones({"weapon", "shield", "r_finger", "hair"}, !isStone_);
}

void HeroOrc::stopSpell() {
    RaceHero::stopSpell();
    tint(getSkeleton(), kNoTint);
    setStone(false);
}

// The elf

bool HeroElf::init(Node* stage, Skeleton* victim) {
    // Puts on the first outfit too, which sets the cast animation before any spell can need it.
    initRace(stage, Race::Elf, false);
    victim_ = victim;

    healing_ = addEffect(spine_war_effect_elfAddHp, Race::Elf, SkeletonFactory::kBornAni);
    skyRock_ = addEffect(spine_war_effect_skyrock, Race::Undead);
    frost_ = addEffect(spine_war_effect_frozen, Race::Undead, SkeletonFactory::kBornAni);
    // Freezing and melting are two animations of one record, each with an effect of its own, so
    // that thaw can start the second when the first is done.
    melting_ = addEffect(spine_war_effect_frozen, Race::Undead, SkeletonFactory::kGoneAni);
    frost_->setScale(0.5f);
    melting_->setScale(0.5f);

    pig_ = create<PigEffect>(victim);
    pig_->setPosition(pointOf(Race::Undead));
    addInFront(pig_);
    return true;
}

void HeroElf::castSpell(int spell) {
    switch (spell) {
        case 1: healing_->start(0.8f); return cast(castAnimation_);
        case 2: skyRock_->start(); return cast(castAnimation_, 3);
        // The pig starts after 0.5 seconds and lasts for two, so the pause after the cast is
        // longer than the usual one.
        case 3: pig_->start(0.5f); return cast(castAnimation_, 2.5f);
        default: freeze(); return cast(castAnimation_);
    }
}

void HeroElf::freeze() {
    tint(victim_.get(), kFrostTint);
    // The victim stays tinted while the frost is held, and thaw takes the colour off after 2
    // seconds.
    frost_->startAndHold(2, {this, &HeroElf::thaw});
}

void HeroElf::thaw() {
    tint(victim_.get(), kNoTint);
    melting_->start();
}

void HeroElf::putOnLook() {
    RaceHero::putOnLook();

    const EquipADType weapon =
        ItemTable::queryEquipADType(kindOf(Race::Elf), item_id::kWeapon, getLookId());
    // The two string bones are drawn only with a weapon of the Sword type, and the cast animation
    // changes with the same type.
    showBones({"unit_elf_arrowstring", "unit_elf_arrowstring2"}, weapon == EquipADType::Sword);
    castAnimation_ = castAnimationWith(weapon);
}

void HeroElf::stopSpell() {
    RaceHero::stopSpell();
    pig_->finish();
    // The tint sits on another hero's figure, so that hero's own stopSpell cannot be relied on to
    // remove it.
    tint(victim_.get(), kNoTint);
}

}  // namespace vh
