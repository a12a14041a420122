/*
 * Holds the missions of the maps in one table and takes them from configuration to reward.
 * loadConfig has to fill the table before refreshServerData, which matches the server's states to
 * missions by name. During play addValue hands events to the missions; at the end syncAfterFinish
 * judges them and counts stars, and onMapFinished collects what the completed ones earned. Uploads
 * are gathered behind a pending flag, which update honours at intervals.
 */
#include "game/guide/model/missions/map_task_manager.h"

#include <algorithm>
#include <utility>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/reward.h"

namespace vh {
namespace {

constexpr float kUploadInterval = 180;

bool isUploadScene(SceneType scene) {
    return scene == SceneType::Camp || scene == SceneType::Map || scene == SceneType::Fight;
}

bool isStackedType(int type) {
    return ItemBase::isUsedItem(type) || ItemBase::isGemItem(type) ||
           ItemBase::isSpecialUsed(type) || ItemBase::isSummonBossItem(type);
}

/// The rewards of several missions, summed so that each kind makes one item.
class RewardTotals {
public:
    // Spells and soldiers are tested first because they are summed by their own ids, not by
    // itemTypeId. Experience has no branch, as it makes no item; getUnRewaredExp sums it instead.
    // Two missions worth 50 and 70 coins end up as one coin item of 120.
    void add(const Reward& reward) {
        const int count = reward.getCount();
        if (reward.isSpell()) {
            spells_[reward.spellId] += count;
        } else if (reward.isSoldier()) {
            soldiers_[reward.soldierId] += count;
        } else if (isStackedType(reward.itemTypeId)) {
            stacks_[reward.itemTypeId] += count;
        } else if (reward.itemTypeId == Reward::kCoin) {
            coins_ += count;
        } else if (reward.itemTypeId == Reward::kZeus) {
            zeus_ += count;
        }
    }

    ItemList toItems() const {
        ItemList items;
        const auto append = [&items](const ItemPtr& item, int count) {
            // A type for which no item could be created is skipped, and the other rewards still go
            // out.
            if (!item) return;
            item->count = count;
            items.push_back(item);
        };

        if (coins_ > 0) append(ItemCoin::create(), coins_);
        if (zeus_ > 0) append(ItemZeus::create(), zeus_);
        for (const auto& [type, count] : stacks_) {
            append(ItemBase::createGemLikeItemByTypeID(type), count);
        }
        for (const auto& [spell, count] : spells_) {
            const auto scroll = ItemSkill::createItemSkillByTypeID(spell);
            // append copes with null, but this call does not, hence the separate check.
            if (scroll) scroll->setIsScrollSkill(true);
            append(scroll, count);
        }
        for (const auto& [classId, count] : soldiers_) append(ItemSoldier::create(classId), count);
        return items;
    }

private:
    int coins_ = 0;
    int zeus_ = 0;
    std::map<int, int> stacks_;
    std::map<int, int> spells_;
    std::map<int, int> soldiers_;
};

}  // namespace

MapTaskManager* MapTaskManager::getInstance() {
    static MapTaskManager instance;
    return &instance;
}

void MapTaskManager::loadConfig(const Json::Value& document) {
    for (const Json::Value& config : JsonUtil::elements(document, "mission_conf")) {
        const int mapId = JsonUtil::getInt(config, "map_id");
        // A fresh struct replaces the old one, so loading again does not double the missions. It
        // also drops the map's stars and progress, which the next server reply has to bring back.
        MapTaskStruct& map = maps_[mapId] = MapTaskStruct();
        map.mapId = mapId;

        for (const Json::Value& entry : JsonUtil::elements(config, "map_missions")) {
            const auto type = static_cast<MapTaskType>(JsonUtil::getInt(entry, "type", -1));
            map.missions.emplace_back(MapTaskData::create(mapId, type))->fromConfig(entry);
        }
    }
}

void MapTaskManager::refreshServerData(const Json::Value& reply) {
    forgetAccount();

    const Json::Value& maps = JsonUtil::member(reply, "all_map_missions");
    for (const std::string& name : JsonUtil::memberNames(maps)) {
        const int mapId = HString(name).to<int>();
        for (const Json::Value& state : JsonUtil::elements(maps, name, "missions")) {
            // A state whose name is not in the table is ignored.
            if (MapTaskData* mission =
                    getMapTaskByName(mapId, JsonUtil::getString(state, "name"))) {
                mission->refreshStateByJson(state);
            }
        }
        // The index operator adds a map that the configuration lacks, so its stars still count in
        // getCurrentStars although it has no missions.
        maps_[mapId].mapId = mapId;
        maps_[mapId].stars = JsonUtil::getInt(maps[name], "star");
    }

    const Json::Value& current = JsonUtil::member(reply, "map");
    // Comes last because it withdraws completions that the loop above has just read if their
    // reward was not collected, and then reads the current map's full state over them.
    enterMap(JsonUtil::getInt(current, "map_id"), JsonUtil::member(current, "missions"));
}

// The table outlives a login, and the reply names only the maps that its own account has seen.
void MapTaskManager::forgetAccount() {
    awardCoinsTaken_.reset();
    for (auto& [mapId, map] : maps_) {
        map.stars = 0;
        for (const auto& mission : map.missions) {
            // reset leaves the completion alone, so both flags are cleared separately.
            mission->reset();
            mission->setCompleted(false);
            mission->setRewarded(false);
        }
    }
    // Items still waiting for room belong to the previous account and must not reach the next
    // one's bag.
    pendingRewards_.clear();
    uploadPending_ = false;
}

void MapTaskManager::enterMap(int mapId, const Json::Value& missions) {
    // A mission counts only if its map is won and the reward collected in the same visit.
    for (const auto& [id, map] : maps_) {
        for (const auto& mission : map.missions) {
            // addValue passes over completed missions, so without this the mission could make no
            // progress in the new visit.
            if (mission->isRewardWaiting()) mission->setCompleted(false);
        }
    }

    // Covers the missions that the server's list does not mention, which would otherwise keep the
    // progress of the last visit.
    for (MapTaskData* mission : missionsOf(mapId)) mission->reset();
    for (const Json::Value& state : JsonUtil::elements(missions)) {
        if (MapTaskData* mission = getMapTaskByName(mapId, JsonUtil::getString(state, "name"))) {
            // fromJson appends equipment, so if a name comes twice in the list, only the pieces of
            // its last state remain.
            mission->reset();
            mission->fromJson(state);
        }
    }
}

void MapTaskManager::update(float dt) {
    // The time also runs while nothing is pending. If 200 have passed since the last upload when a
    // change arrives, the next call can send it at once; after 100, it waits for 80 more.
    uploadTimer_ += dt;
    if (!uploadPending_ || uploadTimer_ < kUploadInterval) return;
    if (player().getPlayerId() <= 0 || player().getHeroId() < 0) return;
    // Every early return leaves the pending flag and the timer as they are, so the upload is only
    // put off until the player and the scene allow it.
    if (!isUploadScene(SceneManager::sharedManager()->getCurrentSceneType())) return;

    uploadTimer_ = 0;
    uploadPending_ = false;
    MapData::instance().sync(false);
}

// Pointers from getMapTasks are invalid after this, and refreshServerData finds no missions until
// loadConfig has run again.
void MapTaskManager::release() {
    maps_.clear();
}

void MapTaskManager::addValue(int mapId, MapTaskType type, int a, int b) {
    for (MapTaskData* mission : getMapTasksByType(mapId, type)) {
        // A completed mission takes no more events and so sends no further reports from here.
        if (!mission->getCompleted()) mission->addValue(a, b);
    }
}

void MapTaskManager::syncChangedMapTaskData(int mapId, MapTaskType type) {
    for (MapTaskData* mission : getMapTasksByType(mapId, type)) {
        // The changed flag is not lowered by reporting, so a later call reports the mission again.
        if (mission->isChanged()) mission->onValueChange();
    }
}

void MapTaskManager::syncAfterFinish(int mapId) {
    // Keeps the index operator below from adding an unknown map to the table.
    if (!maps_.contains(mapId)) return;

    int completed = 0;
    for (MapTaskData* mission : missionsOf(mapId)) {
        // The final judgement lets limit missions succeed. The flag is set before onMapFinished,
        // which would not set it for them, and missions completed earlier are counted as well.
        if (mission->isFinished(true)) mission->setCompleted(true);
        if (mission->getCompleted()) ++completed;
        mission->onMapFinished();
    }
    // Stars never drop: with 3 from before and 2 completed now, the map keeps 3.
    maps_[mapId].stars = std::max(maps_[mapId].stars, completed);
}

const MapTaskManager::MapTaskStruct* MapTaskManager::getMapTasks(int mapId) const {
    const auto found = maps_.find(mapId);
    return found == maps_.end() ? nullptr : &found->second;
}

// An unknown map gives an empty list, so the callers' loops simply do nothing.
std::vector<MapTaskData*> MapTaskManager::missionsOf(int mapId) const {
    std::vector<MapTaskData*> missions;
    if (const MapTaskStruct* map = getMapTasks(mapId)) {
        for (const auto& mission : map->missions) missions.push_back(mission.get());
    }
    return missions;
}

std::vector<MapTaskData*> MapTaskManager::getMapTasksByType(int mapId, MapTaskType type) const {
    std::vector<MapTaskData*> missions = missionsOf(mapId);
    std::erase_if(missions, [type](const MapTaskData* each) { return each->getType() != type; });
    return missions;
}

MapTaskData* MapTaskManager::getMapTaskByName(int mapId, const std::string& name) const {
    for (MapTaskData* mission : missionsOf(mapId)) {
        if (mission->getName() == name) return mission;
    }
    return nullptr;
}

int MapTaskManager::getCurrentStars() const {
    int stars = 0;
    for (const auto& [mapId, map] : maps_) stars += map.stars;
    return stars;
}

int MapTaskManager::getUnRewaredExp(int mapId) const {
    int exp = 0;
    for (const MapTaskData* mission : missionsOf(mapId)) {
        if (!mission->isRewardWaiting()) continue;

        for (const auto& reward : mission->getRewards()) {
            if (reward->itemTypeId == Reward::kExp) exp += reward->getCount();
        }
    }
    return exp;
}

void MapTaskManager::onMapFinished(int mapId, bool sellWhenFull) {
    if (!maps_.contains(mapId)) return;

    // Has to run before getRewardedItems, which marks the missions as rewarded; after that
    // getUnRewaredExp would find no experience waiting.
    listFlyRewards();
    pendingRewards_ = getRewardedItems(mapId);
    tryPickRewards(sellWhenFull);
}

// If the award holds 500 silver and 120 was noted as taken, 120 is listed; with nothing noted, the
// full 500. The noted number is used up, so it cannot affect the next map's list.
void MapTaskManager::listFlyRewards() {
    const auto& award = MapHelper::_mapInfo.passAward;
    const int exp = award.exp + getUnRewaredExp(MapHelper::fightingID);

    // Coins above the purse's limit are lost, so only those that it took fly to it.
    const int coins = std::exchange(awardCoinsTaken_, std::nullopt).value_or(award.silver);
    flyRewards_.clear();
    if (coins > 0) flyRewards_.push_back({ItemBase::getImageData(Reward::kCoin), coins});
    if (exp > 0) flyRewards_.push_back({ItemBase::getImageData(Reward::kExp), exp});
}

ItemList MapTaskManager::getRewardedItems(int mapId) {
    RewardTotals totals;
    ItemList equipments;
    for (MapTaskData* mission : missionsOf(mapId)) {
        // A main goal is passed over even while its reward waits, and its flag stays as it is.
        if (mission->getType() == MapTaskType::MainGoal || !mission->isRewardWaiting()) continue;

        for (const auto& reward : mission->getRewards()) totals.add(*reward);
        std::ranges::copy(mission->fetchEquipments(), std::back_inserter(equipments));
        // Marked before the items reach the bag, so a second call returns nothing for this
        // mission. Until pickRewards runs, the returned list is what holds them.
        mission->setRewarded(true);
    }

    ItemList items = totals.toItems();
    std::ranges::copy(equipments, std::back_inserter(items));
    return items;
}

// Without permission to sell, the rewards are placed only if they fit. Otherwise they stay in
// pendingRewards_ and an event asks for room, so this can be called again later.
void MapTaskManager::tryPickRewards(bool sellWhenFull) {
    const BackPackData& bag = *player().getBackpackData();
    if (sellWhenFull ||
        bag.checkPlaceItems(pendingRewards_, /*ignoreCoin=*/true) == PlaceResult::Fits) {
        pickRewards(sellWhenFull);
    } else {
        EventUtil::postEvent(kMsgRewardsNeedRoom);
    }
}

void MapTaskManager::pickRewards(bool sellWhenFull) {
    Json::Value op;
    // The list is emptied as it is handed over, so a repeated call cannot place the same items
    // twice. The call also fills in the operation, which is why it precedes addOpList.
    player().getBackpackData()->insertMapTaskRewardItems(std::exchange(pendingRewards_, {}), op,
                                                         sellWhenFull);
    MapData::instance().addOpList(op);
    EventUtil::postEvent(MyProtocal::Msg_PickMapReward);
}

}  // namespace vh
