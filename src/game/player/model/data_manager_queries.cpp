// What takes several parts of the model, or the configuration, to know.

#include "config/battle_configs.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/model/shown_battle.h"
#include "game/heroes/model/identify_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/army_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/items_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/social/model/friends/friends_data.h"

namespace vh {
namespace {

// These stand in for the hero's own figures while standaloneMode is on, so neither getLevel nor
// getLeadPower has to look at hero data then.
constexpr int kStandaloneLevel = 40;
constexpr int kStandaloneLeadPower = 640;
constexpr int kTutorialLeadPower = 600;
constexpr int kLeadPowerWithoutHero = 100;

// The maps that must be won first.
constexpr int kSalaryMap = 1;

/// Class id to count, with the population of them all under `totalKey`.
Json::Value describeUnits(const UnitCounts& units, const char* totalKey) {
    // The total is a population while the other entries are head counts, so the two must not be
    // added up together. Class ids are written as decimal strings because they serve as JSON keys
    // beside the total.
    Json::Value result = JsonUtil::object({{totalKey, ArmyData::getUnitsStockPopulation(units)}});
    for (const auto& [type, count] : units) result[std::to_string(type->id())] = count;
    return result;
}

// A legendary piece is priced by its level alone, any other by colour and level. Both tables
// answer with the same type, so canUpgradeEquip can compare the cost without knowing which kind it
// has.
LengendUpgradeConfig upgradeCostOf(const ItemEquip& equip) {
    if (equip.isLengend())
        return ItemLengendConfig::Instance().getLengendUpgradeConfig(equip.level);
    return ItemEquipUpdateConfig::Instance().getLengendUpgradeConfig(equip.color, equip.level);
}

}  // namespace

// The hero

int DataManager::getLevel() const {
    return standaloneMode ? kStandaloneLevel : getHeroData()->getHeroLevel();
}

// The order of the checks matters: standalone mode wins over the tutorial, and both return before
// the hero's class is looked up. Past the null check there is a class configuration to read the
// level's base from.
int DataManager::getLeadPower() const {
    if (standaloneMode) return kStandaloneLeadPower;
    // The first fight comes before the hero exists, so it leads 600 at each of its steps, not only
    // where a troop is dropped: its board never reads a leadership of 100.
    if (ShownBattle::type == FightingType::Guide) return kTutorialLeadPower;

    const HeroClassConfig* hero =
        getHeroType() ? BattleConfigs::sharedConfigs().getHeroClassConfig(getHeroType()) : nullptr;
    if (!hero) return kLeadPowerWithoutHero;

    const int own = hero->getLevel(getLevel()).leaderPower + getEquippackData()->getLeaderPower();
    // The league's Leadership bonus counts when no battle type is set or the type is PvpRevenge,
    // and then only if the map is not a special one. Any other battle type is led with the hero's
    // level value and equipment alone.
    if (ShownBattle::type && ShownBattle::type != FightingType::PvpRevenge) return own;
    if (MapHelper::isSpecialMap(MapHelper::fightingID)) return own;
    return own + getLeagueSpellValue(LeagueSpellType::Leadership);
}

Json::Value DataManager::getPopuSelfNowJo() const {
    const ArmyData& army = *getArmyData();

    // The formation is made of the army's soldiers, so it counts for nothing of its own.
    Json::Value formation = describeUnits(army.getSetlayoutUnits(), "popu");
    formation["popu"] = 0;

    // Units still being recruited are kept by the recruiting manager and not by the army, so they
    // are fetched separately and form a group of their own.
    const UnitCounts recruiting = RecruitingManager::getInstance()->getCallingUnits();
    return JsonUtil::object({{"available", describeUnits(army.armyUnits, "pupu")},
                             {"campAvailable", describeUnits(army.campWaitingUnits, "popu")},
                             {"setlayout", formation},
                             {"callUnits", describeUnits(recruiting, "popu")}});
}

const CampLeveConfig* DataManager::getCampConfigByLevel(int level) const {
    return ItemConfigs::sharedConfigs().getCampLevelConfig(level);
}

const UnitOpenConfig* DataManager::getOpenUnitByLevel(int level) const {
    const std::vector<UnitOpenConfig>& units = ItemConfigs::sharedConfigs().getUnitOpenConfigs();
    // The level must match exactly: a level that unlocks nothing gives null, not the last unit
    // unlocked before it. If several entries share a level, the first in table order is returned.
    // The pointer leads into the shared table, so the caller must not delete it.
    const auto unit = std::ranges::find(units, level, &UnitOpenConfig::getUnlockLevel);
    return unit == units.end() ? nullptr : &*unit;
}

// The league

int DataManager::getLeagueMedal() const {
    return leagues().getMyLeague().medal;
}

int DataManager::getLeagueRank() const {
    return leagues().getLeagueRank();
}

int DataManager::getLeagueDonateSilve() const {
    return leagues().getMyLeague().coinContributed;
}

int DataManager::getLeagueSpellValue(LeagueSpellType skill) const {
    return leagues().getMyLeague().getLeagueSpellValue(skill);
}

bool DataManager::isLeagueAffordable(int contribution) const {
    // Membership is asked first, so a player outside a league gets false even for a contribution
    // of 0.
    return leagues().isInLeague() && leagues().getMyLeague().contribution >= contribution;
}

int DataManager::getLeaguePopulationMaxBase() const {
    const CampLeveConfig* camp = getCampConfigByLevel(getLevel());
    // A level without a camp row gives a base of 0, which leaves getLeaguePopulationMax with the
    // league spell's value alone.
    return camp ? camp->getLeaguePopupper() : 0;
}

int DataManager::getLeaguePopulationMax() const {
    return getLeaguePopulationMaxBase() + getLeagueSpellValue(LeagueSpellType::DonatePopu);
}

int DataManager::getLeagueDonateSilverMaxBase() const {
    return LeagueConfig::getInstance()->contributionLimitBase;
}

int DataManager::getLeagueDonateSilverMax() const {
    return getLeagueDonateSilverMaxBase() + getLeagueSpellValue(LeagueSpellType::DonatePromotion);
}

// Equipment

bool DataManager::canUpgradeEquip(const ItemEquip* equip) const {
    // Green is refused as well, since the comparison includes it; a piece must rank above green to
    // be upgraded.
    if (!equip || equip->color <= item_color::kGreen) return false;
    // The upper bound is exclusive. With a hero at level 40 and a maximum of 60, a piece at level
    // 39 may still go up to 40, but one already at 40 has to wait for the hero.
    if (equip->level <= 0 || equip->level >= std::min(getLevel(), getMaxLevel())) return false;

    // The cost is looked up after the level check, so the tables are asked just for levels from 1
    // to one below the cap. Holding exactly the required number of materials is enough.
    const LengendUpgradeConfig cost = upgradeCostOf(*equip);
    const BackPackData& bag = *getBackpackData();
    return bag.getSpecialUsedCount(item_id::kMaterialNormal) >= cost.chip &&
           bag.getSpecialUsedCount(item_id::kMaterialCore) >= cost.adv_chip &&
           isAffordable(cost.silver, cost.zeus);
}

ItemList DataManager::getAllEquipsByEquipPos(int pos) const {
    // Positions fall into three groups: the weapon slot, the armour slots strictly between it and
    // the first ring slot, and the rest, which is treated as rings.
    const bool isWeapon = pos == EquipPackData::kWeaponSlot;
    const bool isArmor = pos > EquipPackData::kWeaponSlot && pos < EquipPackData::kFirstRingSlot;
    const BagTab tab = isWeapon ? BagTab::Weapons : isArmor ? BagTab::Armor : BagTab::Rings;
    // The armour tab mixes pieces for different slots, so there the type id must equal kWeapon
    // plus the position. Weapons and rings are taken from their tab without that test.
    const auto fits = [&](const ItemBase& item) {
        return !isArmor || item.typeId == item_id::kWeapon + pos;
    };

    // The list is built in a fixed order: the legend pack first, then the bag, then what is worn.
    // No sorting follows, so callers see the pieces in that order.
    ItemList found;
    for (const ItemPtr& piece : getLengendpackData()->getWearableTypeArray(tab)) {
        if (fits(*piece)) found.push_back(piece);
    }
    for (const ItemPtr& item : getBackpackData()->getTypeArray(tab)) {
        // The cast drops whatever in the tab is not an ItemEquip, and pieces in a state other than
        // Plain are left out too.
        const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
        if (equip && equip->state == ItemEquip::EQUIP_STATE::Plain && fits(*item)) {
            found.push_back(item);
        }
    }

    // For a ring, both ring slots are looked at whichever was asked for, so a ring worn on the
    // other hand is listed too. Other tabs look at the requested slot alone. An empty slot yields
    // a null pointer and adds nothing.
    const std::vector<int> rings = {EquipPackData::kFirstRingSlot, EquipPackData::kSecondRingSlot};
    for (const int slot : tab == BagTab::Rings ? rings : std::vector{pos}) {
        if (ItemPtr worn = getEquippackData()->getEquip(slot)) found.push_back(std::move(worn));
    }
    return found;
}

// Prices

int DataManager::getReviveZeus() const {
    // The price grows by two with each counted revival, and the floor keeps the first from being
    // free: counts of 0, 1, 2 and 3 give 1, 2, 4 and 6.
    return std::max(1, 2 * ownData_->getReviveKilledTimes());
}

int DataManager::getRefreshEquipPrice() const {
    // A remaining free refresh takes precedence over both the level price and a running sale.
    if (getInventoryData()->getShopFreeRefreshCount() > 0) return 0;

    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    // Level 1 pays the bare base price and each further level adds one step, so level 10 pays the
    // base plus nine steps.
    const int price = configs.shopRefreshPrice + configs.shopRefreshAdd * (getLevel() - 1);
    // With no such sale running, current gives null and the plain price stands. Otherwise the
    // sale's percentage is applied before rounding, and the floor of 0 keeps a large reduction
    // from producing a negative price.
    if (const auto* sale = OperationConfig::current<OperateFreshShop>()) {
        return std::max(roundUpPrice(raisedByPercent(static_cast<float>(price), sale->refresh)), 0);
    }
    return price;
}

int DataManager::getRefreshEquipPriceInLeagueStore() const {
    // The league store has a free count of its own and takes its prices from the league
    // configuration; the shop sale is not applied here.
    if (getInventoryData()->getShopFreeRefreshLeagueCount() > 0) return 0;

    const LeagueConfig& config = *LeagueConfig::getInstance();
    return config.shopRefreshPrice + config.shopRefreshPriceAdd * (getLevel() - 1);
}

int DataManager::getPvpChangePlayerCost() const {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    const std::vector<float>& factors = configs.pvpCostRatios2;
    // Without factors the full price applies. Returning here also keeps the clamp below valid,
    // since an empty table would give it an upper bound of -1.
    if (factors.empty()) return configs.getPVPNeedCoin();

    const int last = static_cast<int>(factors.size()) - 1;
    // Once the changes outnumber the table, the last factor goes on applying. For a base of 100
    // and factors 1, 1.5 and 2, change counts of 0, 1 and 5 cost 100, 150 and 200. The cast then
    // cuts off any fraction.
    const float factor = factors[std::clamp(getPvpInfoData()->changeTimes, 0, last)];
    return static_cast<int>(static_cast<float>(configs.getPVPNeedCoin()) * factor);
}

// Badges

bool DataManager::canGainSalary() const {
    return MapHelper::isWinforID(kSalaryMap) && getPlayInfoData()->canGainSalary();
}

bool DataManager::hasFirendGift() const {
    return getFriendData()->hasFirendGift();
}

bool DataManager::isIdentifyFinish() const {
    const IdentifyManager& smith = *IdentifyManager::getInstance();
    return smith.hasUnFetchedEquip() || smith.hasUnFetchedGem();
}

bool DataManager::isRecruitFinish() const {
    // One unit still in recruitment is enough to hold the badge back, even if others are already
    // done. It shows when the queue is empty and recruited units are there.
    if (RecruitingManager::getInstance()->getTotalCallingUnitCount() > 0) return false;
    return getArmyData()->getRecruitedUnitsCount() > 0;
}

bool DataManager::hasNewHeroSpell() const {
    // This and hasNewCommonSpell run the same test over different lists: the spells of the hero's
    // race here, the bought ones there.
    return SpellPackData::hasUpgradeableSpell(getSpellData()->getRaceSpells());
}

bool DataManager::hasNewCommonSpell() const {
    return SpellPackData::hasUpgradeableSpell(getSpellData()->getBoughtSpells());
}

bool DataManager::canUpgradeActiveSpell() const {
    return getSpellData()->canUpgradeActiveSpell();
}

bool DataManager::showPvpNotify() const {
    // The map that opens this feature must be won before the remaining attempts are even asked
    // about. The arena and boss badges follow the same pattern.
    return MapHelper::isWinforID(map_id::kPvp) && getPvpInfoData()->curtimesCanPvp();
}

bool DataManager::showArenaNotify() const {
    return MapHelper::isWinforID(map_id::kArena) && getJiaoDouData()->freeOrCostEnter();
}

bool DataManager::showBossNotify() const {
    return MapHelper::isWinforID(map_id::kBossRush) && getWorldBossData()->freeOrCostEnter();
}

bool DataManager::showMineNotify() const {
    // A robbed mine lights the badge at once; failing that, at least one pet from the battle
    // preparation list is enough.
    if (MineDataManage::sharedManager()->hasMineBeenRobbed()) return true;

    return !PetsManager::petsPrepareForBattle().empty();
}

}  // namespace vh
