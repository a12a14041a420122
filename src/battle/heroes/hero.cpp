/*
 * Builds a hero from its record and drives it through a fight, joining equipment, active and
 * passive spells, potions, an optional AI and the pet's rescue to the plain unit. Player commands
 * are posted as battle inputs instead of acting at once, and getHeroSpell later finds the launcher
 * that an input means. Casting then runs from toSpell through spelling back to the next state.
 * Blows given and taken pass through the passives and equipment before the base class handles
 * them, and spell actions mark the hero through slots that they own.
 */
#include "battle/heroes/hero.h"

#include <string>

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/classes/hero_actions.h"
#include "battle/heroes/hero_ai.h"
#include "battle/pets/war_pet.h"
#include "battle/replay/battle_input.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/seam/view_feedback.h"
#include "battle/spells/spell_manager.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

constexpr float kBossMp = 100000;
/// A replay stores the uses that were left at the end, which says nothing about the start.
constexpr int kScrollUsesInReplay = 40;
constexpr float kVertigoSeconds = 2;
constexpr float kRebornInvincibleSeconds = 2;

// Values of legendSuit: the first two halve the ice or poison factor, the last casts
// kDirectConjure when the fight starts.
constexpr int kIceProofSuit = 2;
constexpr int kPoisonProofSuit = 3;
constexpr int kSummoningSuit = 8;

std::size_t indexOf(HeroSpellState state) {
    // The states start at 1 and the slots at 0, so SwordCharge, 3, lands in the last slot, 2. A
    // new state needs a larger spellStates_ as well.
    return static_cast<std::size_t>(state) - 1;
}

}  // namespace

Hero::Hero(const std::shared_ptr<HeroInfo>& info, bool isLeft, BattleManager& battle)
    : Unit(info, isLeft, battle, Bare()) {
    // Stats come before equipment, because changeSelf alters the hero that setUp has prepared. The
    // potions are empty optionals until initRedBlueItems, and their getters dereference them
    // unchecked. A HeroAI sizes its waits by the launchers, so it can be made only once they
    // exist.
    initStats();
    initEquipment();
    adjustRightSideHp();
    initSpells();
    initRedBlueItems();
    if (isLeft && battle.host().isStandaloneMode()) dressForStandaloneMode();
}

// Defined here because the header only declares HeroAI, and unique_ptr needs the complete type to
// delete it.
Hero::~Hero() = default;

void Hero::initStats() {
    const BattleHost& host = getBattleManager().host();
    const ClassType& type = *getClassType();

    const int level = type.isBoss() ? host.getBossLevel(type) : getInfo().levelOrType;
    // This is a copy, so the changes below stay with this hero and do not reach the shared
    // configuration.
    ClassConfig config = BattleConfigs::sharedConfigs().getHeroClassConfig(&type)->atLevel(level);
    if (type.isBoss()) config.mp = kBossMp;
    if (host.isFightGuide()) config.hp /= 2;

    if (const auto types = host.getHeroCombatTypes(getHeroInfo(), isLeft())) {
        config.attackType = types->attack;
        config.defenceType = types->defence;
    }

    setUp(config);
    getBaseData().mpRecovery = getCurrentData().mpRecovery = config.mpRecover;
}

void Hero::initEquipment() {
    // The row is refreshed before equipAttrs is read below.
    if (isLeft()) getBattleManager().host().refreshLeftHeroRow(getHeroInfo());

    equipment_.initEquipAction(getHeroInfo().equipAttrs);
    equipment_.changeSelf();
}

void Hero::initSpells() {
    const HeroInfo& info = getHeroInfo();
    // The list is flat, two numbers to a spell: the id, then a level or a count of uses. Pair 1 is
    // therefore at indices 2 and 3. A list of odd length yields no spells at all.
    if (info.spells.size() % 2 != 0) return;

    for (std::size_t pair = 0; pair < info.spells.size() / 2; ++pair) {
        const int levelOrUses = info.spells[2 * pair + 1];
        const auto* config = BattleConfigs::sharedConfigs().getSpellConfig(info.spells[2 * pair]);
        if (!config || config->getLevelCount() == 0) continue;

        if (!config->isPositive()) {
            passives_.insertPassiveSpell(*config, levelOrUses);
        } else if (info.isScrollPair(pair)) {
            // A scroll is cast at level 1, since its second number counts uses and not levels.
            launchers_.push_back(std::make_unique<SpellLauncher>(*this, *config, 1));
            launchers_.back()->makeScroll(getBattleManager().isReplay() ? kScrollUsesInReplay
                                                                        : levelOrUses);
        } else {
            launchers_.push_back(std::make_unique<SpellLauncher>(*this, *config, levelOrUses));
        }
    }
}

void Hero::initRedBlueItems() {
    hpItem_.emplace(*this, true, getHeroInfo().redItemCount);
    mpItem_.emplace(*this, false, getHeroInfo().blueItemCount);
}

void Hero::dressForStandaloneMode() {
    int look = 50;
    if (getClassType() == ClassType::hero_undead_none) look = 60;
    if (getClassType() == ClassType::hero_orc_none) look = 77;
    getHeroInfo().setLookID(look, HeroInfo::kAllLookSlots);
}

void Hero::startFight() {
    for (const auto& launcher : launchers_) launcher->toCoolDown(true);
    hpItem_->toCoolDown();
    mpItem_->toCoolDown();

    Unit::startFight();
    equipment_.startFight();

    if (getHeroInfo().legendSuit == kSummoningSuit) {
        // The summons is posted like a player's cast; it has no launcher, so getHeroSpell creates
        // it when the input is carried out.
        postLaunchSpell(spell_id::kDirectConjure, 0, 0, false);
    }
}

void Hero::update(float dt) {
    passives_.increaseSelf(dt);
    countDownPurge(dt);
    Unit::update(dt);

    if (isAlive()) {
        // Launchers advance only while the hero lives, whereas passives and the purge countdown
        // above run regardless.
        for (const auto& launcher : launchers_) launcher->update(dt);
    }

    if (isInBattle()) {
        if (heroAI_) heroAI_->update(dt);
        hpItem_->update(dt);
        mpItem_->update(dt);
    }

    bloodEffectTimer_ = std::max(bloodEffectTimer_ - dt, 0.0f);
}

bool Hero::isReplaceAble() const {
    return getBattleManager().host().isStandaloneMode();
}

void Hero::setHeroAI(std::unique_ptr<HeroAI> ai) {
    heroAI_ = std::move(ai);
}

void Hero::postLaunchSpell(int spellId, float x, float y, bool isScroll) {
    BattleManager& battle = getBattleManager();

    auto input = std::make_shared<HeroSpellInput>(isLeft(), spellId, getInfo().left,
                                                  getInfo().bottom, isScroll);
    input->point = {x, y};
    battle.postBattleInput(std::move(input));

    if (isLeft()) battle.useSpell(spellId, battle.getBattleTotalTime());
}

void Hero::postUseHeroItem(bool isHp, bool countCost) {
    getBattleManager().postBattleInput(std::make_shared<UseHeroItemInput>(isLeft(), isHp));
    if (countCost) getBattleManager().addHpMpCost(isHp);
}

void Hero::postScrollSpellNumCost() {
    Json::Value cost(Json::objectValue);
    for (const auto& launcher : launchers_) {
        // Only scrolls that were used appear, keyed by spell id: three uses of spell 21 give
        // {"21": 3}.
        if (launcher->getIsScrollSpell() && launcher->getScrollSpellCostNum() > 0) {
            cost[std::to_string(launcher->getSpellID())] = launcher->getScrollSpellCostNum();
        }
    }
    getBattleManager().setScrollSpellCostJson(std::move(cost));
}

SpellLauncher* Hero::findLauncher(int spellId) const {
    const auto found = std::ranges::find(launchers_, spellId, &SpellLauncher::getSpellID);
    return found == launchers_.end() ? nullptr : found->get();
}

SpellLauncher* Hero::getHeroSpell(int spellId, bool isScroll) {
    if (spellId == spell_id::kDirectConjure) {
        const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spellId);
        if (config) getBattleManager().getSpellManager().createHeroSpell(*this, *config, 1, {});
        return nullptr;
    }

    // A recorded input does not say whether it was a scroll.
    if (getBattleManager().isReplay()) return findLauncher(spellId);

    for (const auto& launcher : launchers_) {
        // Both must match, because a hero may hold the same spell as a learned one and as a
        // scroll.
        const bool matches =
            launcher->getSpellID() == spellId && launcher->getIsScrollSpell() == isScroll;
        if (matches) return launcher.get();
    }
    return nullptr;
}

float Hero::getSpellEffectAddFactor(int spellId) const {
    const SpellLauncher* launcher = findLauncher(spellId);
    return launcher ? launcher->getSpellAddEffectFactor() : 1;
}

void Hero::toSpell(SpellLauncher& launcher) {
    passives_.spell();
    currentLauncher_ = &launcher;
    spellDuration_ = launcher.getSpellConfig().duration;
    setState(State::Spell);
}

void Hero::spelling() {
    // With a duration of 1.5, the state is left on the first update after 1.5 seconds. The
    // launcher is cleared only after the state has changed.
    if (getStateTime() <= spellDuration_) return;

    startNextState();
    currentLauncher_ = nullptr;
}

void Hero::toSpellSP(int spellId) {
    spellSpId_ = spellId;
    setState(State::SpellSpecial);
}

void Hero::spellSping() {
    if (!getBattleManager().feedback().isSpecialSpellPlaying(*this)) startNextState();
}

bool Hero::isSpellState() const {
    if (getState() == State::Spell) return getStateTime() < spellDuration_;
    return getState() == State::SpellSpecial;
}

const Hero::SpellSlot& Hero::slotOf(HeroSpellState state) const {
    return spellStates_[indexOf(state)];
}

bool Hero::setSpellState(HeroSpellState state, bool active, Entity& action, float damageReduction) {
    SpellSlot& slot = spellStates_[indexOf(state)];
    // Switching on takes the slot over from whichever action held it, but switching off is refused
    // to any action except the current holder.
    if (!active && slot.action != &action) return false;

    // Only a real flip reaches setTransformed, so switching on twice does not add the damage
    // reduction twice.
    const bool changes = slot.active != active;
    slot = {active, &action};
    if (changes && state == HeroSpellState::Transformed) setTransformed(active, damageReduction);
    return true;
}

void Hero::setTransformed(bool on, float damageReduction) {
    setAttackType(on ? AttackType::at_energy : nullptr);
    setDefenceType(on ? DefenceType::dt_element : nullptr);
    // The reduction is added and later subtracted, so the caller must pass the same figure both
    // times: 0.3 on and 0.3 off leave nothing behind.
    deltaDamageReduce(on ? damageReduction : -damageReduction);
    setControl(!on);
}

bool Hero::isSpellStill() const {
    return getBattleManager().isOver() || getSpellState(HeroSpellState::Transformed) ||
           getSpellState(HeroSpellState::Silenced);
}

bool Hero::isActionSpell(const Entity& action) const {
    // The slot keeps its action after being switched off, so this also matches an action whose
    // state has ended.
    return std::ranges::any_of(spellStates_,
                               [&action](const SpellSlot& slot) { return slot.action == &action; });
}

void Hero::threeattacking() {
    const float length = getBattleManager().feedback().getUndeadSpellSwordAttackTime(*this);
    if (getStateTime() > length) return endAttack();

    // takeStrike stands first, so it is called whatever the hero's class.
    if (takeStrike() && getClassType() == ClassType::hero_undead_none) {
        HeroUndeadNoneAction::onSpellSwordAttack(*this);
    }
}

float Hero::getThreeattackDamage() const {
    const SpellLauncher* sword = findLauncher(spell_id::kUndeadSword);
    // Without the sword spell, the strike falls back on the ordinary attack.
    return sword ? sword->getSpellConfig().getDamage(sword->getSpellLevel()) : getAttack_Real();
}

void Hero::doAttack() {
    if (Unit* target = getLivingTarget()) {
        // The elf's passives wait until its shot arrives.
        if (getClassType() != ClassType::hero_elf_none) passives_.doAttack(*target);
        equipment_.doAttack(*target);

        // The chance is tested first, so a hero without one draws nothing from the battle's random
        // source; an extra draw would shift the later ones.
        if (vertigo_ > 0 && getBattleRandom().RandomBoolean(vertigo_)) {
            getSkillManager().startSuspendAction(*this, *target, SuspendKind::Stun,
                                                 kVertigoSeconds);
        }
    }
    Unit::doAttack();
}

void Hero::damage(Unit* attacker, float amount, bool critical, int spellId, bool silent) {
    // A silent blow skips the passives but still reaches the equipment, which answers before the
    // damage is taken, even if the blow is fatal.
    if (!silent) passives_.damage();
    if (attacker) equipment_.onDefence(*attacker);
    Unit::damage(attacker, amount, critical, spellId, silent);
}

void Hero::deltaHp(float delta, bool fromRecord) {
    // Fatal means less than 1 point left: at 50 hp, a delta of -49 is survived and -49.5 is not.
    const bool isFatal = delta < 0 && getCurrentData().hp + delta < 1;
    // The order matters: an ordinary blow leaves petReborn_ alone, while a fatal one uses it up
    // even if tryReborn then refuses. On success the blow is dropped entirely.
    if (isFatal && std::exchange(petReborn_, false) && tryReborn()) return;

    Unit::deltaHp(delta, fromRecord);
}

// The pet cannot save a hero who is the last one standing.
bool Hero::tryReborn() {
    const WarPet* pet = getArmy().getWarPet();
    if (!pet || getArmy().getAliveUnits().size() < 2) return false;

    // Set directly and not through deltaHp: a base of 2000 and a factor of 0.3 give 600.
    getCurrentData().hp = getBaseData().hp * pet->getRebornFactor();
    setInvincibleTime(kRebornInvincibleSeconds);
    effects().startRebornEffect(*this);
    return true;
}

bool Hero::onTryBlock(Unit& attacker, BlowKind kind) {
    if (Unit::onTryBlock(attacker, kind)) return true;

    // Equipment is asked only when the unit's own block has failed, with a chance that depends on
    // the attacker's current attack type.
    const float chance = equipment_.getBlockChance(attacker.getCurrentData().attackType);
    return getBattleRandom().RandomBoolean(chance);
}

bool Hero::getControl() const {
    return Unit::getControl() &&
           !getBattleManager().feedback().isDisplayUndeadSpellSwordAttack(*this);
}

float Hero::getIceFactor() const {
    return getHeroInfo().legendSuit == kIceProofSuit ? 0.5f : 1;
}

float Hero::getPoisonFactor() const {
    return getHeroInfo().legendSuit == kPoisonProofSuit ? 0.5f : 1;
}

}  // namespace vh
