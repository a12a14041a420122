/*
 * Keeps the number of troops in hand for each class and source, hands these numbers to the cards,
 * and sells troops during a fight. The kind of fight decides which stocks of the army are loaded.
 * From then on updateWarriorCount changes a count and tells its card. A purchase takes the coins
 * at once and is noted twice, for the army and for the server, and each of the two lists is
 * emptied on its own by settlePurchases or c2s_buyUnit. Reloading the counts does not reach the
 * cards, which have to be registered again to see them.
 */
#include "game/battle_ui/cards/drag_ui_manager.h"

#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "core/net/request.h"
#include "game/battle_ui/cards/drag_warrior_ui.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/controllers/war_controller.h"
#include "game/fight/model/placement.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

namespace {

/// Up to this level a player fights other players with own troops only, and buys none.
constexpr int kLastPvpBeginnerLevel = 15;

// Level 15 still counts as a beginner; level 16 is the first that does not.
bool isPvpBeginner() {
    return player().getLevel() <= kLastPvpBeginnerLevel;
}

bool isUnitLessonFight() {
    return GuideBuyHighLevelUnit::SharedManager()->isGuideFight();
}

}  // namespace

// Sources of one class lie side by side. Pets share the class pet_none and are told apart by kind
// alone.
bool CardKey::operator<(const CardKey& other) const {
    return type != other.type ? ClassType::ById()(type, other.type) : kind < other.kind;
}

DragUIManager::~DragUIManager() {
    // After a logout there is nobody to report for.
    if (!unreported_.empty() && player().getHeroType()) c2s_buyUnit();
}

// The counts

void DragUIManager::initOwnArmyData() {
    const ArmyData& army = *player().getArmyData();
    // The given troops are entered as own ones, and the three other sources stay empty.
    const auto useOnly = [this](const UnitCounts& own) { initData(own, {}, {}, {}); };
    const auto useArmy = [&](bool withGifts) {
        initData(army.getWarAvailableUnits(), army.getWarAvailableDonatedUnits(),
                 withGifts ? army.getWarAvailableGiftUnits() : UnitCounts(),
                 army.getWarAvailableBuyedUnits());
    };

    switch (controller_.getType()) {
        case ControllerType::Task:
            if (controller_.isSpecialTask()) return useOnly(army.getWarSpTaskAvailableUnits());
            return useArmy(true);
        case ControllerType::Purchase: return useOnly({});
        case ControllerType::Pvp: return isPvpBeginner() ? useOnly(getPVPUnits()) : useArmy(false);
        case ControllerType::SetLayout:
        case ControllerType::SimuLayout: return useOnly(getProtectUnits());
        case ControllerType::Map:
            // This contest leaves out the gifts. Other map fights go on to the default case.
            if (MapHelper::fightingID == MapHelper::kMilitaryCompeTag) return useArmy(false);
            [[fallthrough]];
        default: return isUnitLessonFight() ? useOnly({}) : useArmy(true);
    }
}

UnitCounts DragUIManager::getPVPUnits() const {
    UnitCounts units = player().getArmyData()->getWarAvailableUnits();

    // Fighters already in the layout are taken off a local copy: 10 in stock with 3 placed leaves
    // 7, while 2 with 3 placed leaves 0. A class that is not in stock is passed over.
    for (const auto& [type, placed] : controller_.getOwnArmy().getLayout()) {
        const auto stock = units.find(type);
        if (stock != units.end()) stock->second = std::max(stock->second - placed, 0);
    }
    return units;
}

void DragUIManager::initData(const UnitCounts& own, const UnitCounts& donated,
                             const UnitCounts& gift, const UnitCounts& bought) {
    const auto add = [this](const UnitCounts& units, int kind) {
        // A count of zero is entered as well, so the key exists even when nobody is left.
        for (const auto& [type, count] : units) counts_[{type, kind}] = count;
    };

    counts_.clear();
    add(own, UnitSource::kOwn);
    add(donated, UnitSource::kDonated);
    add(gift, UnitSource::kGift);
    add(bought, UnitSource::kBought);
}

UnitCounts DragUIManager::getCounts(int kind) const {
    UnitCounts units;
    for (const auto& [key, count] : counts_) {
        if (key.kind == kind) units[key.type] = count;
    }
    return units;
}

int DragUIManager::getCountByClassType(const ClassType* type, int kind) const {
    const auto found = counts_.find({type, kind});
    return found == counts_.end() ? 0 : found->second;
}

void DragUIManager::setWarriorCount(const ClassType* type, int kind, int delta) {
    // A missing entry starts at zero, and nothing stops the sum from going below it.
    counts_[{type, kind}] += delta;
}

void DragUIManager::updateWarriorCount(const ClassType* type, int kind, int delta) {
    // A hero's row holds its level in the place of a source.
    if (type->isHero()) kind = UnitSource::kOwn;
    if (!type->isPet()) setWarriorCount(type, kind, delta);

    if (DragWarriorUI* card = getDragWarriorUI(type, kind)) {
        // Pets have no entry in counts_, so for them delta is not a change but the new count
        // itself: 1 puts the pet back in hand.
        card->setWarriorCount(type->isPet() ? delta : getCountByClassType(type, kind));
    }
}

// Asks whether there is an entry, whatever its count: a class that is used up still answers true.
bool DragUIManager::isClassTypeAvailable(const ClassType* type, int kind) const {
    return counts_.contains({type, kind});
}

// The cards

DragWarriorUI* DragUIManager::getDragWarriorUI(const ClassType* type, int kind) const {
    const auto found = cards_.find({type, kind});
    return found == cards_.end() ? nullptr : found->second.get();
}

void DragUIManager::addDragWarriorUI(DragWarriorUI& card) {
    const CardKey key{card.getClassType(), card.getType()};
    // A later card with the same key replaces the earlier one. The pointer is weak, so whoever
    // made the card must keep it.
    cards_[key] = &card;

    // There is one of each pet, either in battle or in hand.
    if (card.isPet()) return card.setWarriorCount(card.isInBattle() ? 0 : 1);
    card.setWarriorCount(getCountByClassType(key.type, key.kind));
}

void DragUIManager::removeDragWarriorUI(const DragWarriorUI& card) {
    cards_.erase({card.getClassType(), card.getType()});
}

// Buying

bool DragUIManager::canBuyUnit() const {
    // Has to agree with initOwnArmyData: a fight that loads own troops only sells none. The
    // guide's fight loads the whole army but sells none either.
    switch (controller_.getType()) {
        case ControllerType::Task: return !controller_.isSpecialTask();
        case ControllerType::Pvp: return !isPvpBeginner();
        case ControllerType::Purchase:
        case ControllerType::SetLayout:
        case ControllerType::SimuLayout:
        case ControllerType::Guide: return false;
        default: return !isUnitLessonFight();
    }
}

int DragUIManager::unitCost(const ClassType* type) {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    const UnitRecruitConfig* recruit = configs.getRecruitConfig(type);
    // Rounded down for each unit: 25 coins at a factor of 1.5 make 37, and two units cost 74, not
    // 75. A class without a recruiting entry costs nothing.
    return recruit ? static_cast<int>(recruit->getCoin() * configs.buySoldierInBattleAdj) : 0;
}

// Buys a single unit, and a player with exactly the price can pay. The counts are left alone here.
bool DragUIManager::buyUnit(const ClassType* type) {
    const int cost = unitCost(type);
    if (player().getCoin() < cost) return false;

    Purse().loseCoin(cost).store();
    // Both lists need the purchase, because they are emptied at different times.
    ++unsettled_[type];
    ++unreported_[type];
    return true;
}

void DragUIManager::settlePurchases() {
    ArmyData& army = *player().getArmyData();
    // The list is emptied as it is read, so a second call cannot enter the same purchase twice.
    for (const auto& [type, count] : std::exchange(unsettled_, {})) {
        army.addBuyedWarrior(type, count);
    }

    // Groups the fighters on the field by source, then by class. Heroes must stay out, because
    // their levelOrType is a level and would pass for a source.
    std::map<int, UnitCounts> placed;
    for (const Unit* unit : controller_.getOwnArmy().getAllUnits()) {
        if (!unit->isHero()) ++placed[unit->getInfo().levelOrType][unit->getClassType()];
    }
    // Comes after the purchases are entered and before the recount, which reads the army. For a
    // source with nobody on the field, the brackets create an empty map to pass.
    army.summaryFightLostUnits(placed[UnitSource::kOwn], {});
    army.summaryFightLostUnitsDonated(placed[UnitSource::kDonated], {});
    army.summaryFightLostUnitsGift(placed[UnitSource::kGift], {});
    army.summaryFightLostUnitsBuyed(placed[UnitSource::kBought], {});

    initOwnArmyData();
}

void DragUIManager::c2s_buyUnit() {
    if (unreported_.empty()) return;

    Json::Value soldiers;
    int cost = 0;
    // Emptied before sending, so that each purchase is reported once, also when the destructor
    // calls later.
    for (const auto& [type, count] : std::exchange(unreported_, {})) {
        soldiers[std::to_string(type->id())] = count;
        // Uses the same rounded price as buyUnit: 3 units at 40 and 2 at 100 make 320.
        cost += count * unitCost(type);
    }

    Request("PurchaseSoldierInBattle")
        .with(addTotals)
        .set("soldiers", soldiers)
        .set("cost", cost)
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .tag("c2s_buyUnit")
        .send();
}

}  // namespace vh
