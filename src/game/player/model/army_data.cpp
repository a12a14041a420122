/*
 * Keeps the player's soldiers as counts per class, in a separate pool for each origin, and the
 * class that each line has reached. The login replies fill the pools, and recruiting, gifts,
 * unlocks and battles then change them through addTo, which stops at the limits of an int. A
 * line's class id and its attachment change together in switchLineTo. In a war the dead are taken
 * from the pool itself, while the lost are kept apart and subtracted only when the available
 * soldiers are asked for, until quitWar forgets them.
 */
#include "game/player/model/army_data.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "battle/records/unit_info.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

// Guards the arrays that are indexed by line, since a class may belong to none.
bool isLine(int line) {
    return line >= 0 && line < ArmyData::kLineCount;
}

const ClassType* baseClassOfLine(int line) {
    return ClassType::Get((line + 1) * 10);
}

/// Calls `visit(class, value)` for each member whose name is a class id.
template <class Visitor>
void forEachClass(const Json::Value& object, Visitor visit) {
    for (const std::string& name : JsonUtil::memberNames(object)) {
        if (const ClassType* type = ClassType::Get(std::atoi(name.c_str()))) {
            visit(type, object[name]);
        }
    }
}

// Adds to what the pool holds, so reading the same reply twice without a release doubles the
// counts. A class with a count of 0 still gets an entry.
void addCounts(UnitCounts& units, const Json::Value& soldiers, const char* key) {
    forEachClass(soldiers, [&](const ClassType* type, const Json::Value& entry) {
        ArmyData::addTo(units[type], JsonUtil::getInt(entry, key));
    });
}

// Drops only zeros; a negative count stays.
UnitCounts withoutEmpty(UnitCounts units) {
    std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
    return units;
}

/// Only the classes that the pool has are affected, and they may fall below 0.
UnitCounts minus(UnitCounts pool, const UnitCounts& taken) {
    // Taking {A: 7, C: 1} from {A: 5, B: 2} leaves {A: -2, B: 2}. The count is widened before it
    // is negated, because the lowest int has no positive counterpart in 32 bits.
    for (const auto& [type, count] : taken) {
        if (const auto held = pool.find(type); held != pool.end())
            ArmyData::addTo(held->second, -int64_t{count});
    }
    return pool;
}

UnitCounts countInFormation(int pool) {
    UnitCounts units;
    for (const std::vector<int>& row : player().getHeroData()->getFormationRows()) {
        if (row.size() < 2 || row[1] != pool) continue;

        // A hero's second number is a level, which may equal the number of a pool, so the class
        // has to be checked as well.
        const ClassType* type = ClassType::Get(row[0]);
        if (type && (type->isCommonUnit() || type->isMonster())) ++units[type];
    }
    return units;
}

}  // namespace

// The login

void ArmyData::fromJson(const Json::Value& soldiers) {
    // Must come first: the loop below indexes the attachments that this creates.
    initCategoryInfos();
    addCounts(armyUnits, soldiers, "num_in_hero");
    addCounts(campWaitingUnits, soldiers, "num_in_camp");

    forEachClass(soldiers, [this](const ClassType* type, const Json::Value& entry) {
        const int line = UnitOpenConfig::getCategory(type->id());
        if (!isLine(line)) return;

        // When the reply names several classes of one line, the last one visited stays as the
        // line's class.
        switchLineTo(type->id());
        if (JsonUtil::has(entry, "info")) unitAttaches_[line]->parseJson(entry["info"], type->id());
    });
}

void ArmyData::initCategoryInfos() {
    unitAttaches_.clear();
    for (int line = 0; line < kLineCount; ++line) {
        unitAttaches_.push_back(ItemUnitAttach::createItemUnitAttachByType(baseClassOfLine(line)));
    }

    lineOrder_.resize(kLineCount);
    std::iota(lineOrder_.begin(), lineOrder_.end(), 0);
    std::ranges::stable_sort(lineOrder_, {}, [](int line) {
        const auto* config = ItemConfigs::sharedConfigs().getUnitOpenConfig(baseClassOfLine(line));
        return config ? config->getUnlockLevel() : 0;
    });
}

void ArmyData::leagueFromJson(const Json::Value& soldiers) {
    addCounts(donatedUnits, soldiers, "num_in_hero");
    addCounts(leagueWaitingUnits, soldiers, "num_in_camp");
}

void ArmyData::giftFromJson(const Json::Value& soldiers) {
    addCounts(giftUnits, soldiers, "num_in_hero");
}

void ArmyData::buyedFromJson(const Json::Value& soldiers) {
    addCounts(buyedUnits, soldiers, "num_in_hero");
}

// The pools

void ArmyData::addTo(int& count, int64_t more) {
    count = static_cast<int>(std::clamp<int64_t>(count + more, INT32_MIN, INT32_MAX));
}

int ArmyData::getUnitsStockPopulation(const UnitCounts& units) {
    int population = 0;
    for (const auto& [type, count] : units) {
        const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(type);
        // The product is made in 64 bits: 100,000 soldiers of population 30,000 make
        // 3,000,000,000, which addTo then cuts to the largest int. Classes without a recruit
        // config count for nothing.
        if (recruit) addTo(population, int64_t{count} * recruit->getPopu());
    }
    return population;
}

UnitCounts ArmyData::mergeUnits(UnitCounts units, const UnitCounts& more) {
    for (const auto& [type, count] : more) addTo(units[type], count);
    return units;
}

void ArmyData::updateUnitsData(UnitCounts& units, const Json::Value& counts) {
    forEachClass(counts, [&](const ClassType* type, const Json::Value& count) {
        units[type] = JsonUtil::asInt(count);
    });
}

UnitCounts ArmyData::getAllRecruitedUnits() const {
    return withoutEmpty(mergeUnits(armyUnits, campWaitingUnits));
}

UnitCounts ArmyData::getAllLeagueUnits() const {
    return withoutEmpty(
        mergeUnits(mergeUnits(donatedUnits, leagueWaitingUnits), getSetlayoutUnitsDonated()));
}

void ArmyData::addWarrior(const ClassType* type, int count) {
    const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(type);
    const bool capped = !player().standaloneMode && player().getHeroType();
    // The cap needs a hero and doesn't apply in standalone mode. The check for a population above
    // 0 also prevents a division by zero.
    if (capped && recruit && recruit->getPopu() > 0) {
        // With room for 10 and a population of 3 each, a request for 5 adds 3, and the other 2 are
        // dropped. A negative remainder counts as no room.
        count = std::min(count, std::max(player().getPopulationLeft(), 0) / recruit->getPopu());
    }
    addTo(armyUnits[type], count);
}

void ArmyData::addGiftWarrior(const ClassType* type, int count) {
    if (!type) return;

    // These hold the newest gift alone, not the total in the pool.
    lastGiftClass = type;
    lastGiftCount = count;
    addTo(giftUnits[type], count);
}

void ArmyData::herobackcamp() {
    // The exchange empties the waiting pool as it is merged, so a second call adds nobody twice.
    armyUnits = mergeUnits(armyUnits, std::exchange(campWaitingUnits, {}));
    donatedUnits = mergeUnits(donatedUnits, std::exchange(leagueWaitingUnits, {}));
}

// The lines

std::shared_ptr<ItemUnitAttach> ArmyData::getUnitAttachByClassType(const ClassType* type) const {
    // Compares with the class that each line has now, so a class is no longer found once its line
    // has moved on.
    const auto attach = std::ranges::find(unitAttaches_, type, &ItemUnitAttach::unitClass);
    return attach == unitAttaches_.end() ? nullptr : *attach;
}

int ArmyData::getUnitAttachGemTypeByClassType(const ClassType* type) const {
    const std::shared_ptr<ItemUnitAttach> attach = getUnitAttachByClassType(type);
    return attach ? attach->gem : 0;
}

void ArmyData::transferUnit(int fromId, int toId) {
    const ClassType* from = ClassType::Get(fromId);
    const ClassType* to = ClassType::Get(toId);
    if (!from || !to) return;

    for (UnitCounts* pool : {&armyUnits, &campWaitingUnits}) {
        // Extracting removes the old entry: 4 of the old class and 3 of the new become 7 of the
        // new. Donated, gift and bought soldiers keep their class.
        if (const auto old = pool->extract(from)) addTo((*pool)[to], old.mapped());
    }
    switchLineTo(toId);
}

void ArmyData::unlockUnit(int classId) {
    const int replaced = ItemConfigs::getLowlevelUnit(classId);
    if (replaced != -1) transferUnit(replaced, classId);
    // Still needed after the transfer, which doesn't happen when no lower class is replaced and
    // returns early when an id is unknown.
    switchLineTo(classId);
}

void ArmyData::switchLineTo(int classId) {
    const int line = UnitOpenConfig::getCategory(classId);
    if (!isLine(line)) return;

    unitLines_[line] = classId;
    // Before the login has created the attachments, only the class id is recorded.
    if (!unitAttaches_.empty()) unitAttaches_[line]->changeDataByClasstype(classId);
}

// The saved formation

UnitCounts ArmyData::getSetlayoutUnits() const {
    return countInFormation(UnitSource::kOwn);
}

UnitCounts ArmyData::getSetlayoutUnitsDonated() const {
    return countInFormation(UnitSource::kDonated);
}

UnitCounts ArmyData::getSetlayoutUnitsGift() const {
    return countInFormation(UnitSource::kGift);
}

UnitCounts ArmyData::getSetlayoutUnitsBuyed() const {
    return countInFormation(UnitSource::kBought);
}

// Battles

void ArmyData::quitWar() {
    // The lost soldiers who are still in their pools become available again. The special task's
    // losses are not cleared here but in clearSpTask.
    lostArmyUnits.clear();
    lostDonatedUnits.clear();
    lostGiftUnits.clear();
    lostBuyedUnits.clear();
}

// `dead` is subtracted at each call, while `lost` replaces the previous losses, so it must cover
// the whole war so far. From a pool of 10, 1 dead and 4 lost leave 9 in the pool and 5 available.
// A soldier named in both is subtracted twice.
void ArmyData::summaryFightLostUnits(UnitCounts lost, const UnitCounts& dead) {
    armyUnits = minus(armyUnits, dead);
    lostArmyUnits = std::move(lost);
}

void ArmyData::summaryFightLostUnitsDonated(UnitCounts lost, const UnitCounts& dead) {
    donatedUnits = minus(donatedUnits, dead);
    lostDonatedUnits = std::move(lost);
}

void ArmyData::summaryFightLostUnitsGift(UnitCounts lost, const UnitCounts& dead) {
    giftUnits = minus(giftUnits, dead);
    lostGiftUnits = std::move(lost);
}

void ArmyData::summaryFightLostUnitsBuyed(UnitCounts lost, const UnitCounts& dead) {
    buyedUnits = minus(buyedUnits, dead);
    lostBuyedUnits = std::move(lost);
}

void ArmyData::summarySpTaskFightLostUnits(UnitCounts lost, const UnitCounts& dead) {
    spTaskUnits = minus(spTaskUnits, dead);
    spTaskLostUnits = std::move(lost);
}

// Classes with nobody left stay in the result with a count of 0, or below it if more were lost
// than the pool holds.
UnitCounts ArmyData::getWarAvailableUnits() const {
    return minus(armyUnits, lostArmyUnits);
}

UnitCounts ArmyData::getWarAvailableDonatedUnits() const {
    return minus(donatedUnits, lostDonatedUnits);
}

UnitCounts ArmyData::getWarAvailableGiftUnits() const {
    return minus(giftUnits, lostGiftUnits);
}

UnitCounts ArmyData::getWarAvailableBuyedUnits() const {
    return minus(buyedUnits, lostBuyedUnits);
}

UnitCounts ArmyData::getWarSpTaskAvailableUnits() const {
    return minus(spTaskUnits, spTaskLostUnits);
}

// Both go together, since losses left over would be subtracted from the soldiers that the next
// task lends.
void ArmyData::clearSpTask() {
    spTaskUnits.clear();
    spTaskLostUnits.clear();
}

}  // namespace vh
