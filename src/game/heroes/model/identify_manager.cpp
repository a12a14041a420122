/*
 * Runs the blacksmith's work slots: it starts, counts down, hurries, cancels and finishes the
 * works on equipment, and counts down and finishes those on gems. slots_ maps a slot number to its
 * item, with bought slots from 0 up and trial slots below 0, and mirrors the player's identify
 * pack, from which refresh rebuilds it. A start puts the piece into the first empty slot, update
 * moves it to its done state, and it stays in the slot until a complete or cancel call vacates it.
 * Starts whose reply is still out wait in unanswered_, so that a late delivery can lengthen the
 * work. The remaining methods gather the candidates for new works.
 */
#include "game/heroes/model/identify_manager.h"

#include <algorithm>
#include <optional>

#include "config/class_type.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_gem_config.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "ui/notices/event_notify_manager.h"

namespace vh {
namespace {

using State = ItemEquip::EQUIP_STATE;
using Notice = EventNotifyManager::NotifyType;

// Trial slots are negative so that they can share one map with the bought slots, which count up
// from 0.
constexpr int kFirstTrialSlot = -1;
constexpr int kSecondTrialSlot = -2;
constexpr int kTemplateCount = 30;
// Gem type ids are family x 100 + grade, so the range runs from family 3 to grade 10 of family 12.
constexpr int kFirstEquipGem = 300;
constexpr int kLastEquipGem = 1210;

/// What a running work turns into when its time is up.
struct Ending {
    State running;
    State done;
    std::optional<Notice> notice;
};

// Read in both directions: endWork looks up the running state, startAnswered also the done one to
// set a work going again. Each state may therefore stand in one row only. Works without a notice
// end silently.
constexpr Ending kEndings[] = {
    {State::Identifying, State::IdentifyDone, Notice::Identified},
    {State::Decorating, State::DecorateDone},
    {State::Dismantling, State::DismantleDone},
    {State::Recycling, State::RecycleDone, Notice::Recycled},
    {State::Composing, State::ComposeDone},
};

/// The time that the countdown ran past its end, if the time is up, which it is only below 0.
std::optional<float> countDown(AssistedWork& work, float dt) {
    work.remainTime -= dt * work.getTimeScale();
    if (work.remainTime >= 0) return std::nullopt;

    const float overrun = -work.remainTime;
    // Back to 0, so that each later update returns just its own share of the overrun, and update
    // can add the shares up.
    work.remainTime = 0;
    return overrun;
}

void endWork(ItemEquip& equip) {
    const auto ending = std::ranges::find(kEndings, equip.state, &Ending::running);
    // A finished work stays in its slot and comes here again at every update; its done state is in
    // no running column, so it is neither changed nor announced twice.
    if (ending == std::end(kEndings)) return;

    equip.setState(ending->done);
    if (ending->notice) {
        EventNotifyManager::getInstance()->notifyEvent(*ending->notice, equip.name, -1, -1, 0, 0);
    }
}

void finishNow(ItemEquip& equip, State done) {
    // With the done state set here, endWork no longer finds a running one, so a hurried work sends
    // no notice.
    equip.setState(done);
    equip.remainTime = 0;
}

/// The server tells only what is left of a work, and the progress bars need the whole.
void restoreTotalTime(ItemEquip& equip) {
    // Done states are included because a finished work may still lie in its slot when the pack is
    // loaded. The times are worked out anew, with the event that runs now. Recycling and composing
    // pieces keep the total they have.
    switch (equip.state) {
        case State::Dismantling:
        case State::DismantleDone:
            equip.totalTime = static_cast<float>(BlacksmithPrices::getDismantleTime(equip.gem));
            break;
        case State::Decorating:
        case State::DecorateDone:
            equip.totalTime = static_cast<float>(BlacksmithPrices::getDecorateTime(equip.gem));
            break;
        case State::Identifying:
        case State::IdentifyDone:
            equip.totalTime = static_cast<float>(BlacksmithPrices::getIdentifyTime(equip));
            break;
        default: break;
    }
}

void restoreTotalTime(ItemGem& gem) {
    // `stuff` is the type the work began with, or -1 for a single step. A 303 made from 301 starts
    // at 302 and takes two times that of 302 plus one of 303.
    const int from = gem.stuff == -1 ? gem.typeId : gem.stuff + 1;
    gem.totalTime = static_cast<float>(BlacksmithPrices::calcGemTimeFromLvToLv(from, gem.typeId));
}

bool isEquipIn(const ItemBase& item, std::initializer_list<State> states) {
    const auto* equip = dynamic_cast<const ItemEquip*>(&item);
    return equip && std::ranges::count(states, equip->state) > 0;
}

}  // namespace

IdentifyManager* IdentifyManager::getInstance() {
    // The one instance lives until the program ends, which the callbacks made by onStartAnswered
    // count on, since they hold `this`.
    static IdentifyManager manager;
    return &manager;
}

void IdentifyManager::refresh() {
    // The slots are dropped and read again from the pack, whose posIndex is the slot number.
    // unanswered_ is left alone.
    slots_.clear();
    for (const ItemPtr& item : player().getIdentifypackData()->getIdentifyArray()) {
        slots_[item->posIndex] = item;
        if (auto* equip = dynamic_cast<ItemEquip*>(item.get())) restoreTotalTime(*equip);
        if (auto* gem = dynamic_cast<ItemGem*>(item.get())) restoreTotalTime(*gem);
    }
}

void IdentifyManager::update(float dt) {
    for (const auto& [slot, item] : slots_) {
        if (auto* equip = dynamic_cast<ItemEquip*>(item.get())) {
            const std::optional<float> overrun = countDown(*equip, dt);
            if (!overrun) continue;
            endWork(*equip);
            for (Unanswered& start : unanswered_) {
                // Runs at every update after the end, so `overrun` grows to the whole time since
                // the work ran out. startAnswered needs that sum.
                if (start.work.lock().get() == equip) start.overrun += *overrun;
            }
        } else if (auto* gem = dynamic_cast<ItemGem*>(item.get())) {
            // Gems have no table of endings and no notice; once the time is up, the same state is
            // simply set at every update.
            if (countDown(*gem, dt)) gem->setState(ItemGem::GemState::ComposeDone);
        }
    }
}

ItemPtr IdentifyManager::itemIn(int slot) const {
    const auto entry = slots_.find(slot);
    return entry == slots_.end() ? nullptr : entry->second;
}

ItemList IdentifyManager::getIdentifyingEquip() const {
    ItemList cells;
    const int bought = std::min(player().getEvaluationNum(), IdentifyPackData::kSlotCount);
    // Empty slots go in as null, so that the position in the list stays the number of the cell.
    for (int slot = 0; slot < bought; ++slot) cells.push_back(itemIn(slot));

    // A lone trial cell shows the second slot for as long as a work is left in it.
    const int onTrial = player().getTryEvaluationNum();
    const ItemPtr second = itemIn(kSecondTrialSlot);
    if (onTrial == 2) cells.insert(cells.end(), {itemIn(kFirstTrialSlot), second});
    // With works in both trial slots, the second is shown first, and the first appears once the
    // second has been vacated.
    if (onTrial == 1) cells.push_back(second ? second : itemIn(kFirstTrialSlot));

    // Fills up with null cells for the slots that are still locked, so the list has the same
    // length for every player.
    cells.resize(IdentifyPackData::kSlotCount);
    return cells;
}

std::vector<int> IdentifyManager::emptySlots() const {
    std::vector<int> slots;
    const int bought = std::min(player().getEvaluationNum(), IdentifyPackData::kSlotCount);
    for (int slot = 0; slot < bought; ++slot) slots.push_back(slot);
    // Bought slots come before trial ones, and that order decides which is used first. With two
    // bought and two trial slots the list starts as 0, 1, -1, -2, and the occupied ones are then
    // taken out.
    for (int slot = 1; slot <= player().maxTryEvaluationCount(); ++slot) slots.push_back(-slot);

    std::erase_if(slots, [this](int slot) { return slots_.contains(slot); });
    return slots;
}

int IdentifyManager::getIdentifyingEmptySlot() const {
    const std::vector<int> slots = emptySlots();
    return slots.empty() ? -1 : slots.front();
}

int IdentifyManager::getIdentifyingEmptySlotNum() const {
    return static_cast<int>(emptySlots().size());
}

int IdentifyManager::getIdentifyingLockSlotNum() const {
    // What is left of all cells after the bought ones and those on trial now; whether a slot is
    // occupied plays no part.
    return IdentifyPackData::kSlotCount - player().getEvaluationNum() -
           player().getTryEvaluationNum();
}

int IdentifyManager::getIdentifyingItemSlot(const ItemBase* item) const {
    for (const auto& [slot, held] : slots_) {
        if (held.get() == item) return slot;
    }
    return 0;
}

bool IdentifyManager::isIdentifying() const {
    // A finished work that has not been fetched counts too, because it still holds its slot.
    return !slots_.empty() && slots_.begin()->first < player().getEvaluationNum();
}

bool IdentifyManager::anyItem(bool (*matches)(const ItemBase&)) const {
    return std::ranges::any_of(slots_, [&](const auto& entry) { return matches(*entry.second); });
}

bool IdentifyManager::hasUnFetchedItem() const {
    return anyItem([](const ItemBase& item) {
        const auto* work = dynamic_cast<const AssistedWork*>(&item);
        // Goes by the time alone, so it covers equipment and gems alike, whatever the kind of
        // work.
        return work && work->remainTime <= 0;
    });
}

bool IdentifyManager::hasUnFetchedEquip() const {
    return anyItem([](const ItemBase& item) {
        // Decorating and dismantling are left to hasUnFetchedGem, although the item in the slot is
        // a piece of equipment there too.
        return isEquipIn(item, {State::IdentifyDone, State::RecycleDone, State::ComposeDone});
    });
}

bool IdentifyManager::hasUnFetchedGem() const {
    return anyItem([](const ItemBase& item) {
        const auto* gem = dynamic_cast<const ItemGem*>(&item);
        return gem ? gem->state == ItemGem::GemState::ComposeDone
                   : isEquipIn(item, {State::DecorateDone, State::DismantleDone});
    });
}

// Expects a free slot; callers have to make sure of that first, for the assignment replaces
// whatever the slot held. The map and the identify pack are filled together, since refresh would
// lose a work that stands only in the map.
void IdentifyManager::occupy(const EquipPtr& equip, int seconds) {
    const int slot = getIdentifyingEmptySlot();
    slots_[slot] = equip;
    equip->remainTime = equip->totalTime = static_cast<float>(seconds);
    player().getIdentifypackData()->addItem(equip, slot);
}

void IdentifyManager::takeFromBag(const EquipPtr& equip, int seconds) {
    // posIndex is still the bag index here. It has to be used before occupy hands the piece to the
    // identify pack, where posIndex means the slot.
    player().getBackpackData()->removeItem(equip->posIndex);
    equip->isNew = false;
    occupy(equip, seconds);
}

// Frees the slot by comparing the object itself, not its type or number. The identify pack is not
// touched, so a caller that ends a work removes the piece there as well.
void IdentifyManager::vacate(const ItemBase& item) {
    std::erase_if(slots_, [&](const auto& entry) { return entry.second.get() == &item; });
}

void IdentifyManager::identifyItem(const EquipPtr& equip) {
    equip->setState(State::Identifying);
    takeFromBag(equip, getIdentifyTime(*equip));
}

void IdentifyManager::identifyComplete(const EquipPtr& equip, int bagIndex) {
    vacate(*equip);
    equip->setState(State::Plain);
    equip->freshDesc();
    AchievementManager::getInstance()->addValue(AchieveType::BlacksmithWorks, 1);

    // The removal needs the posIndex of the slot, so it must come before the piece gets its place
    // in the bag.
    player().getIdentifypackData()->removeItem(equip->posIndex);
    equip->isNew = true;
    player().getBackpackData()->addItem(equip, bagIndex);
}

// Undoes the slot and the state only; neither the identify pack nor the bag is changed here.
void IdentifyManager::cancelIdentify(const EquipPtr& equip) {
    vacate(*equip);
    equip->setState(State::Unidentified);
}

void IdentifyManager::speedupIdentify(const EquipPtr& equip) {
    // The pending start has to be forgotten first; otherwise a late reply to it would set the
    // finished work running again.
    forgetStart(*equip);
    finishNow(*equip, State::IdentifyDone);
}

void IdentifyManager::recycleItem(const EquipPtr& equip) {
    // Must be noted before the state changes, as cancelRecycle gives the piece this state back.
    equip->stateBeforeRecycle = equip->state;
    equip->setState(State::Recycling);
    takeFromBag(equip, getRecycleTime(*equip));
}

void IdentifyManager::recycleComplete(const EquipPtr& equip) {
    vacate(*equip);
    equip->setState(State::Plain);
    equip->freshDesc();
    // Unlike an identified piece, a recycled one does not return to the bag.
    player().getIdentifypackData()->removeItem(equip->posIndex);
}

void IdentifyManager::cancelRecycle(const EquipPtr& equip) {
    vacate(*equip);
    equip->setState(equip->stateBeforeRecycle);
}

void IdentifyManager::speedupRecycle(const EquipPtr& equip) {
    forgetStart(*equip);
    finishNow(*equip, State::RecycleDone);
}

// The pattern itself stays untouched: a placeholder of its type, level and color takes the slot.
// It comes from no bag, hence occupy instead of takeFromBag. The costs are written on it but not
// paid here.
IdentifyManager::EquipPtr IdentifyManager::composeEuip(const ItemEquip& pattern) {
    const auto placeholder =
        ItemUnknownEquip::createUnknownEquipByType(pattern.typeId, pattern.level, pattern.color);
    placeholder->setState(State::Composing);
    placeholder->costCoin = getComposeEquipCoin(pattern);
    placeholder->costMaterial = getComposeEquipNormalMaterial(pattern);
    placeholder->costAdvMaterial = getComposeEquipCoreMaterial(pattern);

    occupy(placeholder, getComposeEquipTime(pattern));
    return placeholder;
}

void IdentifyManager::composeEuipComplete(const EquipPtr& placeholder) {
    // Only the placeholder goes away; the composed piece is not created here.
    vacate(*placeholder);
    player().getIdentifypackData()->removeItem(placeholder->posIndex);
}

void IdentifyManager::speedupComposeEuip(const EquipPtr& placeholder) {
    forgetStart(*placeholder);
    finishNow(*placeholder, State::ComposeDone);
}

// To be called once for each start that is sent, with the result passed on as the reply's
// callback. The weak pointer keeps a waiting request from holding on to a piece that is gone
// otherwise.
ReplyCallback IdentifyManager::onStartAnswered(const EquipPtr& equip) {
    unanswered_.push_back({equip});
    return {this, [this, work = std::weak_ptr<ItemEquip>(equip)](const Reply& reply) {
                startAnswered(work, reply);
            }};
}

void IdentifyManager::forgetStart(const ItemEquip& equip) {
    // A work hurried to its end is over on the server too, however late its start got there.
    std::erase_if(unanswered_,
                  [&](const Unanswered& start) { return start.work.lock().get() == &equip; });
}

void IdentifyManager::startAnswered(const std::weak_ptr<ItemEquip>& work, const Reply& reply) {
    const std::shared_ptr<ItemEquip> equip = work.lock();
    std::optional<float> overrun;
    // One pass does two things: it fetches the overrun of this start and drops its entry, together
    // with entries whose piece no longer exists.
    std::erase_if(unanswered_, [&](const Unanswered& start) {
        const std::shared_ptr<ItemEquip> held = start.work.lock();
        if (equip && held == equip) overrun = start.overrun;
        return !held || held == equip;
    });
    // No entry means that the work was hurried in the meantime, or that its piece is gone, and
    // then there is nothing to correct.
    if (!overrun) return;
    const bool atWork = equip && std::ranges::any_of(slots_, [&](const auto& slot) {
                            return slot.second == equip;
                        });
    // The time the start was held back, less what already ran past the end here. A work of 10
    // seconds whose start was kept for 12 has overrun by 2, so 12 - 2 = 10 seconds are put back.
    // One of 30 seconds kept for 4 has no overrun and gets 4 more.
    const float late = reply.delivery().keptSeconds - *overrun;
    if (!atWork || late <= 0) return;

    // A work that ended meanwhile runs again, for what is left of it on the server.
    const auto ended = std::ranges::find(kEndings, equip->state, &Ending::done);
    if (ended != std::end(kEndings)) equip->setState(ended->running);
    // Looked up after the state may have been set back, so revived works get the time as well,
    // while a piece in any other state gets none.
    if (std::ranges::count(kEndings, equip->state, &Ending::running) > 0) {
        equip->remainTime += late;
    }
}

ItemList IdentifyManager::getUnidentifiedEquip() {
    return player().getBackpackData()->getIdentifyArray();
}

ItemList IdentifyManager::getRecycleableEquip() {
    return player().getBackpackData()->getRecycleableEquip();
}

ItemList IdentifyManager::getAllGems(int fromType, int toType, int excludedType) {
    return player().getBackpackData()->getAllGems(fromType, toType, excludedType);
}

ItemList IdentifyManager::getAllGemsForDecorate(const ItemEquip& equip, int excludedType) {
    // The bag picks by type range first; the gem table then decides which of these fit this very
    // piece.
    ItemList gems = getAllGems(kFirstEquipGem, kLastEquipGem, excludedType);
    std::erase_if(gems, [&](const ItemPtr& gem) {
        return !ItemGemConfig::Instance().canDecorateGemToEquip(equip, gem->typeId);
    });
    return gems;
}

ItemList IdentifyManager::getWaredEquipsForDecorate(const ItemGem& gem) {
    ItemList pieces;
    for (int place = 0; place < EquipPackData::kSlotCount; ++place) {
        const auto worn = player().getEquippackData()->getEquip(place);
        // Passes over empty places and pieces that already carry a gem of this type.
        if (!worn || worn->gem == gem.typeId) continue;
        if (ItemGemConfig::Instance().canDecorateGemToEquip(*worn, gem.typeId))
            pieces.push_back(worn);
    }
    return pieces;
}

ItemList IdentifyManager::getDecorateableUnits(int excludedGemType) {
    const UnitLevelManager& levels = *UnitLevelManager::getInstance();

    ItemList units;
    for (const auto& unit : player().getArmyData()->getUnitAttaches()) {
        if (!unit->unitClass) continue;

        // Level and lock are written into the army's own unit objects, and this must happen before
        // the test below reads the level. A locked unit is not filtered out by its lock, only
        // marked.
        unit->setLevel(levels.getUnitLevel(unit->unitClass->id()));
        unit->unlocked = levels.isUnitUnlocked(unit->unitClass->id());
        if (unit->level > 0 && unit->posIndex < 0 && unit->gem != excludedGemType) {
            units.push_back(unit);
        }
    }
    return units;
}

ItemList IdentifyManager::getUnknownEquipTemplates() {
    // The templates are made at the first call and kept; later calls find the list full and skip
    // the loop.
    for (int index = static_cast<int>(templates_.size()); index < kTemplateCount; ++index) {
        templates_.push_back(ItemUnknownEquip::createTemplateUnknownEquip(index));
    }
    // The level is set at every call, because the player may have risen since. Lists handed out
    // earlier share these items and change with them.
    for (const ItemPtr& item : templates_) item->level = player().getLevel();
    return templates_;
}

}  // namespace vh
