/*
 * Holds the state of one mine site, filled from a JSON record and then advanced by the frame
 * clock. fromJson reads the plain numbers, then the owner, whose presence decides which layout
 * defends the mine, and then the extra defence rows. The list of enemies is derived from that
 * layout and extended by those rows, so this order matters. Between records, update moves the
 * times on and signals once when a product check falls due.
 */
#include "game/camp/model/mine_data.h"

#include <algorithm>
#include <utility>

#include "assets/catalogue/catalogue.h"
#include "battle/records/army_info.h"
#include "config/configs_manager.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

struct Heap {
    const ResourceData* skeleton;
    engine::Size touchSize;
};

// Kinds run from 0 to 6 in table order, the last being the ruins. Outside that range the skeleton
// is null but the touch size is still usable, so check the skeleton before drawing.
Heap heapOf(int kind) {
    static const Heap kHeaps[] = {
        {&spine_mine_dogfood, {233, 173}}, {&spine_mine_silver, {214, 167}},
        {&spine_mine_crystal, {221, 167}}, {&spine_mine_frogment, {227, 163}},
        {&spine_mine_pot, {223, 169}},     {&spine_mine_zeus, {221, 170}},
        {&spine_mine_ruins, {221, 125}},
    };
    return kind >= 0 && kind < std::ssize(kHeaps) ? kHeaps[kind] : Heap{nullptr, {221, 150}};
}

/// A hero's id may carry a variant in its last digit.
const ClassType* enemyKindOf(int id) {
    // Id 523 becomes 523 - 3 = 520, while 612 lies outside the hero range and is looked up
    // unchanged.
    const bool isHero = id >= 500 && id <= 599;
    return ClassType::Get(isHero ? id - id % 10 : id);
}

}  // namespace

// Two heroes compare as equal, since neither goes before the other; this keeps the ordering
// strict, as the sort requires.
bool enemyDataSortFunc(const ClassType* a, const ClassType* b) {
    if (a->isHero() || b->isHero()) return !b->isHero();
    return a->id() > b->id();
}

const ResourceData* MineData::getMineSpineData(int kind) {
    return heapOf(kind).skeleton;
}

engine::Size MineData::getMineSpineSize(int kind) {
    return heapOf(kind).touchSize;
}

// Both formation ids must be read before readOwner, which picks the layout by them. The defence
// rows come after it because setLayout clears enemyKinds, and would wipe out what they had added.
void MineData::fromJson(const Json::Value& mine) {
    id = JsonUtil::getInt(mine, "id", kNone);
    mineType = JsonUtil::getInt(mine, "mine_type", kNone);
    creepFormationId = JsonUtil::getInt(mine, "creep_formation_id", kNone);
    defenderFormationBaseId = JsonUtil::getInt(mine, "defender_formation_base_id", kNone);
    productCount = JsonUtil::getInt(mine, "product_count", kNone);
    takenTime = JsonUtil::getFloat(mine, "taken_time", kNone);
    leftTime = JsonUtil::getFloat(mine, "left_time", kNone);
    robbedTimes = JsonUtil::getInt(mine, "robbed_times", kNone);

    readOwner(JsonUtil::member(mine, "player"));
    readDefenceRows(JsonUtil::elements(mine, "formation"));

    const Json::Value& guard = JsonUtil::member(mine, "pet");
    pet = {.id = JsonUtil::getInt(guard, "id", kNone),
           .level = JsonUtil::getInt(guard, "level", kNone),
           .exp = JsonUtil::getInt(guard, "exp", kNone),
           .type = JsonUtil::getInt(guard, "pet_type", kNone)};
}

void MineData::readOwner(const Json::Value& player) {
    owner = {.playerId = JsonUtil::getInt(player, "player_id", kNone),
             .heroId = JsonUtil::getInt(player, "hero_id", kNone),
             .level = JsonUtil::getInt(player, "level", kNone),
             .heroName = JsonUtil::getString(player, "hero_name"),
             .country = JsonUtil::getString(player, "country")};

    // A null player means that creeps hold the mine, so the defenders come from the configured
    // formation.
    if (player.isNull()) {
        setLayout(ConfigsManager::sharedInstance().getBattleLayoutByformationId(creepFormationId));
    } else if (player.isObject() && !player.empty()) {
        setLayout(
            BattleLayout::getBattleLayoutFromMapJsonPlayerData(player, defenderFormationBaseId));
        // Only now can the hero be picked, because setLayout has just reset ownerHero. The first
        // hero in the army stands for the owner.
        if (layout && layout->getArmyInfo()) {
            const auto heroes = layout->getArmyInfo()->getHeroInfos();
            if (!heroes.empty()) ownerHero = heroes.front();
        }
    }
}

// The old hero and enemies go even when the new layout is null, so nothing is left over from the
// previous defenders.
void MineData::setLayout(std::shared_ptr<BattleLayout> defenders) {
    layout = std::move(defenders);
    ownerHero.reset();
    enemyKinds.clear();
    if (!layout) return;

    // The keys of unitCounts are class ids written as text; an id without a class is skipped.
    for (const std::string& classId : JsonUtil::memberNames(layout->unitCounts)) {
        if (const auto* kind = enemyKindOf(HString(classId).to<int>())) enemyKinds.push_back(kind);
    }
    // Stability matters for heroes, which compare as equal and so keep the order of their keys.
    std::ranges::stable_sort(enemyKinds, enemyDataSortFunc);
}

void MineData::readDefenceRows(const Json::Value& rows) {
    defenceRows.clear();
    for (const std::vector<int>& row : JsonUtil::getIntegerArrayArray(rows)) {
        // A row needs exactly four numbers. The second is not taken over: kOwn replaces it. The
        // class is also appended to enemyKinds, behind the sorted part and without removing
        // duplicates.
        if (row.size() != 4) continue;

        defenceRows.push_back({row[0], UnitSource::kOwn, row[2], row[3]});
        if (const ClassType* kind = ClassType::Get(row[0])) enemyKinds.push_back(kind);
    }
}

// Time left runs down only while a player holds the mine, and stops at 0.
bool MineData::update(float dt) {
    if (!isNeturlOwnMine()) leftTime = std::max(leftTime - dt, 0.0f);
    if (isOtherPlayerMine()) takenTime += dt;

    productCheckLeft_ = std::max(productCheckLeft_ - dt, 0.0f);
    // The flag makes this true once for each time the timer is set. After setTimeCheckHaveRece(5)
    // it turns true when 5 seconds have passed, then stays false. A new record starts at -1, which
    // is raised to 0, so its first update answers true.
    return productCheckLeft_ == 0 && !std::exchange(productCheckPosted_, true);
}

MineOwnerType MineData::getMineOwnerType() const {
    if (owner.playerId == kNone) return MineOwnerType::Creeps;
    return owner.playerId == player().getPlayerId() ? MineOwnerType::Self
                                                    : MineOwnerType::OtherPlayer;
}

// Zero or less is ignored, which leaves a running timer and its flag as they were.
void MineData::setTimeCheckHaveRece(float seconds) {
    if (seconds <= 0) return;

    productCheckLeft_ = seconds;
    productCheckPosted_ = false;
}

}  // namespace vh
