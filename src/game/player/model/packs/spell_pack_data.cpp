/*
 * Keeps the hero's spells and scrolls, which of them lie in the battle and formation slots, and
 * the operations that report changes. init builds one entry per learnable spell, common spell and
 * scroll from the configs; fromJson then fills in levels, counts and slots. Three vectors own the
 * entries, while the other lists and the slots hold pointers into them, so the vectors must not
 * grow after init. The screens pass in a SpellInfo, which is matched to the book's own entry
 * before a change. Upgrades and slot unlocks pay through a Purse, and each change appends its
 * operation to the caller's list.
 */
#include "game/player/model/packs/spell_pack_data.h"

#include <algorithm>

#include "config/battle_configs.h"
#include "config/table_util.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"

namespace vh {

// Pointers to members let place, takeOut and putInto serve both sets of slots with the same code.
// An entry keeps a separate slot number for each set, so it can lie in both at once.
struct SpellPackData::Rack {
    Slots SpellPackData::*slots;
    int32_t SpellInfo::*slotOfEntry;
    SpellOp put;
    SpellOp replace;
    SpellOp takeOut;
};

const SpellPackData::Rack SpellPackData::kBattleRack{&SpellPackData::spellSlots_, &SpellInfo::slot,
                                                     SpellOp::Put, SpellOp::Replace,
                                                     SpellOp::TakeOut};

const SpellPackData::Rack SpellPackData::kFormationRack{
    &SpellPackData::formationSlots_, &SpellInfo::formationSlot, SpellOp::PutInFormation,
    SpellOp::ReplaceInFormation, SpellOp::TakeOutOfFormation};

namespace {

using pack_ops::stamped;

/// Each race, and the common spells, have a hundred ids.
bool isInBlock(int id, int firstId) {
    return id >= firstId && id <= firstId + 98;
}

bool isCommonSpell(int id) {
    return isInBlock(id, spell_id::kCommonPurge);
}

bool isRaceSpell(int id) {
    const int race = ItemHost::heroClassOr()->toUnitType()->id() - GlobalType::hero_undead->id();
    // The difference of the unit type ids gives the race's index from the undead: index 2 starts
    // its block 200 ids after the first undead spell.
    return isInBlock(id, spell_id::kUndeadFireSmash + race * 100);
}

const SpellConfig* configOf(int id) {
    return BattleConfigs::sharedConfigs().getSpellConfig(id);
}

bool isActive(int id) {
    const SpellConfig* config = configOf(id);
    // An id without a config counts as passive.
    return config && config->isPositive();
}

const auto& slotsOfKind(bool active) {
    return active ? SpellPackData::kActiveSlots : SpellPackData::kPassiveSlots;
}

int typeOf(const SpellInfo& entry) {
    return entry.isScrollSpell ? 1 : 0;
}

SpellInfo* findIn(std::vector<SpellInfo>& list, int id) {
    const auto found = std::ranges::find(list, id, &SpellInfo::id);
    return found == list.end() ? nullptr : &*found;
}

// The list already holds pointers, so this returns the stored pointer rather than the address of
// the list's own element.
SpellInfo* findIn(const SpellPackData::Spells& list, int id) {
    const auto found = std::ranges::find(list, id, &SpellInfo::id);
    return found == list.end() ? nullptr : *found;
}

// Login data and repeated purchases may name the same id again; the check keeps each list free of
// duplicates.
void addOnce(SpellPackData::Spells& list, SpellInfo* entry) {
    if (!findIn(list, entry->id)) list.push_back(entry);
}

// A level's config holds the cost of reaching that level, so going from 3 to 5 is asked as 4 to 5.
// The member pointer picks coins or souls. An unknown id, or a range that ends before it starts,
// costs 0.
int sumOverLevels(int id, int from, int to, int basicLevelConfig::*cost) {
    const SpellConfig* config = configOf(id);

    int sum = 0;
    for (int level = from; config && level <= to; ++level)
        sum += config->getLevelConfig(level).*cost;
    return sum;
}

bool isNextLevelAffordable(const SpellInfo* entry) {
    // Empty slots arrive here as null, since canUpgradeActiveSpell passes the whole slot array.
    const SpellConfig* config = entry ? configOf(entry->id) : nullptr;
    if (!config || entry->isScrollSpell) return false;
    if (entry->level == 0 || entry->level >= config->getLevelCount()) return false;

    const SpellLevelConfig& next = config->getLevelConfig(entry->level + 1);
    // The souls must all be in the bag for this hint, while advaceSpell lets zeus make up for
    // missing ones.
    return player().getLevel() >= next.unlockLevel &&
           player().isAffordable(next.lvUpSilver, next.lvUpZeus) &&
           player().getBackpackData()->getSpecialUsedCount(item_id::kSkillSoul) >= next.lvUpSoul;
}

}  // namespace

// Loading.

void SpellPackData::init() {
    // A second init starts from empty lists; otherwise every entry would be listed twice and the
    // old pointers would dangle as the vectors grow.
    release();

    for (const auto& [id, config] : BattleConfigs::sharedConfigs().getAllSpellConfigs()) {
        const SpellInfo unlearnt(id, 0, kNoSlot);
        if (isRaceSpell(id) || canBuyed(id)) learnableList_.push_back(unlearnt);
        if (isCommonSpell(id)) conjureList_.push_back(unlearnt);

        if (config.scrollPrice > 0) {
            SpellInfo& scroll = scrollList_.emplace_back(unlearnt);
            scroll.setIsScrollSpell(true);
            scroll.setUnlockScrollLevel(config.scrollUnlockLevel);
        }
    }

    // Pointers are taken only now that learnableList_ is complete, because each push_back above
    // may move its entries.
    for (SpellInfo& entry : learnableList_) {
        if (isRaceSpell(entry.id)) raceSpells_.push_back(&entry);
    }
}

void SpellPackData::fromJson(const Json::Value& spells) {
    for (const auto& [id, json] : numberedMembers(spells)) {
        // A member with "level" is a learnt spell and one with "count" is a scroll; the two may
        // share an id, so the key decides which list is searched. Members with neither are
        // skipped.
        const bool isLearnt = JsonUtil::has(json, "level");
        if (!isLearnt && !JsonUtil::has(json, "count")) continue;

        SpellInfo* entry = isLearnt ? findSpellByID(id) : findScrollSpellByID(id);
        if (!entry) continue;

        if (isLearnt) {
            entry->level = JsonUtil::getInt(json, "level");
            if (canBuyed(id)) addOnce(boughtSpells_, entry);
        } else {
            entry->count = JsonUtil::getInt(json, "count");
            addOnce(ownedScrolls_, entry);
        }

        // An absent slot means slot 0.
        place(kBattleRack, *entry, JsonUtil::getInt(json, "state"));
        place(kFormationRack, *entry, JsonUtil::getInt(json, "defence_state"));
    }
}

// The pointer lists and slots are emptied along with the vectors that own the entries, so nothing
// is left pointing at a destroyed one.
void SpellPackData::release() {
    raceSpells_.clear();
    boughtSpells_.clear();
    ownedScrolls_.clear();
    spellSlots_ = {};
    formationSlots_ = {};
    unlockedSlots_.clear();
    scrollsFree_ = false;

    scrollList_.clear();
    conjureList_.clear();
    learnableList_.clear();
}

// Lookups.

SpellInfo* SpellPackData::findSpellByID(int id) {
    return findIn(isCommonSpell(id) ? conjureList_ : learnableList_, id);
}

SpellInfo* SpellPackData::findScrollSpellByID(int id) {
    return findIn(scrollList_, id);
}

// The caller's info may be a copy, possibly with old values. Only its id and kind are used, and
// changes go to the entry that the book owns.
SpellInfo* SpellPackData::ownEntryOf(const SpellInfo& info) {
    return info.isScrollSpell ? findScrollSpellByID(info.id) : findSpellByID(info.id);
}

SpellInfo* SpellPackData::findSpellInActiveSpellsByID(int id, bool scroll) const {
    for (SpellInfo* entry : spellSlots_) {
        // A scroll and a learnt spell can carry the same id, so the kind has to match too.
        if (entry && entry->id == id && entry->isScrollSpell == scroll) return entry;
    }
    return nullptr;
}

bool SpellPackData::isSpellBuyed(int id) const {
    return findIn(boughtSpells_, id) != nullptr;
}

bool SpellPackData::isActivedSpell(const SpellInfo& info) const {
    return findSpellInActiveSpellsByID(info.id, info.isScrollSpell) != nullptr;
}

bool SpellPackData::isUnlockedSpellGridByIndex(int slot) const {
    return std::ranges::count(unlockedSlots_, slot) > 0;
}

int SpellPackData::getScrollCountById(int id) const {
    const SpellInfo* scroll = findIn(ownedScrolls_, id);
    return scroll ? scroll->count : 0;
}

bool SpellPackData::canBuyed(int id) {
    const SpellConfig* config = configOf(id);
    // Race spells are left out even when marked for sale: they are learnable anyway and are listed
    // as race spells, not as bought ones.
    return config && config->canSell && !isRaceSpell(id);
}

int SpellPackData::calcuMoneyFromLvlTolvForUpdate(int id, int from, int to) {
    return sumOverLevels(id, from, to, &basicLevelConfig::lvUpSilver);
}

int SpellPackData::calcuSkillSoulFromLvlTolvForUpdate(int id, int from, int to) {
    return sumOverLevels(id, from, to, &basicLevelConfig::lvUpSoul);
}

int SpellPackData::getSpellTopLvlByHeroLv(int id) {
    const SpellConfig* config = configOf(id);
    const int heroLevel = player().getLevel();

    // The highest level that the hero has reached; a level unlocking at exactly his would leave
    // most heroes with a top of 0.
    int top = 0;
    // With unlock levels 1, 5 and 9, a hero of level 7 gets a top of 2. An unknown id gives 0.
    for (int level = 1; config && level <= config->getLevelCount(); ++level) {
        if (config->getLevelConfig(level).unlockLevel <= heroLevel) top = level;
    }
    return top;
}

// Purchases.

void SpellPackData::buySpellById(int id) {
    SpellInfo* entry = findSpellByID(id);
    if (!entry) return;

    // A spell that is already at a higher level keeps it.
    entry->level = std::max(entry->level, 1);
    addOnce(boughtSpells_, entry);
}

void SpellPackData::buyScrollSpellById(int id, int count) {
    SpellInfo* scroll = findScrollSpellByID(id);
    if (!scroll) return;

    scroll->count += count;
    addOnce(ownedScrolls_, scroll);
}

void SpellPackData::sellScrollSpell(int id, int count) {
    // The count stops at 0, and the scroll stays in ownedScrolls_ even then, so whoever uses the
    // list must look at the count as getSpellNoLock and putInto do.
    if (SpellInfo* scroll = findIn(ownedScrolls_, id))
        scroll->count -= std::min(count, scroll->count);
}

bool SpellPackData::reduceScrollSpell(int id) {
    // The trial fights and the purchase guide's fight spend none.
    if (scrollsFree_ || !findSpellInActiveSpellsByID(id, true)) return false;

    sellScrollSpell(id, 1);
    return true;
}

// What the screens ask.

SpellPackData::Spells SpellPackData::getSpellNoLock(bool active, bool noScrolls) {
    Spells usable;
    for (std::vector<SpellInfo>* list : {&learnableList_, &conjureList_}) {
        for (SpellInfo& entry : *list) {
            // The results point into the book, so they show later changes and end with the next
            // release.
            if (entry.level != 0 && isActive(entry.id) == active) usable.push_back(&entry);
        }
    }
    if (noScrolls) return usable;

    for (SpellInfo* scroll : ownedScrolls_) {
        if (scroll->count > 0 && isActive(scroll->id) == active) usable.push_back(scroll);
    }
    return usable;
}

bool SpellPackData::canAddSpell(bool active) {
    const auto& slots = slotsOfKind(active);
    // The last slot of a kind is free only once it has been unlocked; the others need just be
    // empty.
    const auto free = std::ranges::count_if(slots, [&](int slot) {
        return !spellSlots_[slot] && (slot != slots.back() || isUnlockedSpellGridByIndex(slot));
    });
    return free > 0 && std::ssize(getSpellNoLock(active, false)) > std::ssize(slots) - free;
}

int SpellPackData::getGuidIndex() {
    // Of each kind, an empty slot that a spell is waiting for, or else the one to unlock.
    for (const bool active : {true, false}) {
        const auto& slots = slotsOfKind(active);
        const bool isSpellWaiting = canAddSpell(active);
        for (const int slot : slots) {
            if (!spellSlots_[slot] && (isSpellWaiting || slot == slots.back())) return slot;
        }
    }
    return kNoSlot;
}

bool SpellPackData::hasUpgradeableSpell(const Spells& spells) {
    return std::ranges::any_of(spells, isNextLevelAffordable);
}

bool SpellPackData::canUpgradeActiveSpell() const {
    return std::ranges::any_of(spellSlots_, isNextLevelAffordable);
}

// Changes.

void SpellPackData::place(const Rack& rack, SpellInfo& entry, int slot) {
    // Slots outside the array are ignored, so login data with a slot of -1 leaves the entry
    // unplaced.
    if (slot < 0 || slot >= kSlotCount) return;

    SpellInfo* displaced = std::exchange((this->*rack.slots)[slot], &entry);
    // The displaced entry is cleared before the new one is numbered. If both are the same entry,
    // the reverse order would leave it in the slot but marked as having none.
    if (displaced) displaced->*rack.slotOfEntry = kNoSlot;
    entry.*rack.slotOfEntry = slot;
}

void SpellPackData::takeOut(const Rack& rack, SpellInfo& entry, OpList& ops) {
    // The number is cleared on the entry first and then used to empty the slot. An entry that lies
    // in no slot adds no operation.
    const int slot = std::exchange(entry.*rack.slotOfEntry, kNoSlot);
    if (slot == kNoSlot) return;

    (this->*rack.slots)[slot] = nullptr;
    ops.push_back(stamped({{"op", rack.takeOut}, {"spell_id", entry.id}, {"type", typeOf(entry)}}));
}

bool SpellPackData::putInto(const Rack& rack, const SpellInfo& info, int slot, OpList& ops) {
    SpellInfo* entry = ownEntryOf(info);
    // A scroll needs stock and a spell needs to be learnt; the slot must also belong to the
    // entry's own kind, so an active spell cannot go into slot 3.
    if (!entry || (entry->isScrollSpell ? entry->count <= 0 : entry->level == 0)) return false;
    if (std::ranges::count(slotsOfKind(isActive(entry->id)), slot) == 0) return false;
    if (entry->*rack.slotOfEntry == slot) return false;

    // Moving a spell from slot 0 to slot 2 first takes it out, as place does not empty the former
    // slot and slot 0 would still point at it. The server gets the two steps in the same order.
    takeOut(rack, *entry, ops);
    if (const SpellInfo* old = (this->*rack.slots)[slot]) {
        // A replacement names the old and new spell without a slot index; only a put into an empty
        // slot carries one.
        ops.push_back(stamped({{"op", rack.replace},
                               {"type_old", typeOf(*old)},
                               {"type_new", typeOf(*entry)},
                               {"spell_id_old", old->id},
                               {"spell_id_new", entry->id}}));
    } else {
        ops.push_back(stamped({{"op", rack.put},
                               {"spell_id", entry->id},
                               {"spell_index", slot},
                               {"type", typeOf(*entry)}}));
    }
    // This comes last because the operation above depends on who occupied the slot before.
    place(rack, *entry, slot);
    return true;
}

bool SpellPackData::activeSpell(const SpellInfo& info, int slot, OpList& ops) {
    return putInto(kBattleRack, info, slot, ops);
}

bool SpellPackData::activeSetLyoutSpell(const SpellInfo& info, int slot, OpList& ops) {
    return putInto(kFormationRack, info, slot, ops);
}

void SpellPackData::cancelSetLayoutScrollSpell(const SpellInfo& info, OpList& ops) {
    if (SpellInfo* entry = ownEntryOf(info)) takeOut(kFormationRack, *entry, ops);
}

bool SpellPackData::advaceSpell(int id, bool toTop, OpList& ops) {
    SpellInfo* entry = findSpellByID(id);
    const SpellConfig* config = configOf(id);
    if (!entry || !config || entry->level >= config->getLevelCount()) return false;

    // An unlearnt spell, at level 0, is learnt in the same way, with 1 as its next level.
    const int next = entry->level + 1;
    const int target = toTop ? getSpellTopLvlByHeroLv(id) : next;
    // If the hero's level has unlocked nothing above the current level, going to the top changes
    // nothing.
    if (target < next) return false;
    if (config->getLevelConfig(target).unlockLevel > player().getLevel()) {
        return false;
    }

    // From level 3 to a target of 6 the costs of levels 4, 5 and 6 are summed.
    const int souls = calcuSkillSoulFromLvlTolvForUpdate(id, next, target);
    const int coin = calcuMoneyFromLvlTolvForUpdate(id, next, target);
    Purse().payItems(item_id::kSkillSoul, souls).payCoin(coin).store();
    entry->level = target;

    ops.push_back(stamped({{"op", SpellOp::Upgrade},
                           {"spell_id", id},
                           {"cost_soul", souls},
                           {"spell_level", target},
                           {"cost_money", coin}}));
    // The totals are read after store, so they already include this payment.
    addTotals(ops.back());
    return true;
}

bool SpellPackData::unlockSpellGrid(int slot, OpList& ops) {
    const int32_t* price = findEntry(ItemConfigs::sharedConfigs().spellGridPrices, slot);
    // Only slots with a price can be unlocked, and a slot that is already open is refused, so it
    // is not paid for twice.
    if (!price || isUnlockedSpellGridByIndex(slot)) return false;

    Purse().payZeus(*price).store();
    addUnlockedSlot(slot);

    ops.push_back(stamped({{"op", SpellOp::UnlockSlot}, {"spell_index", slot}, {"cost", *price}}));
    addTotals(ops.back());
    return true;
}

}  // namespace vh
