// Whom the map's enemies bring to a fight, and the way into it.

#include "assets/loading/tmx_objects.h"
#include "assets/sound/sound_manager.h"
#include "battle/records/army_info.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/battle_layout.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMapFight = 4;
constexpr int kLeagueWarFight = 13;

constexpr const char* kUnknownEnemyTip = R"({"500":0,"10":0,"20":1,"30":2,"11":1})";

/// How far back on his trail a beaten hero is put, by preference.
constexpr float kRetreatSeconds[] = {0.5f, 0.3f, 0.1f};
/// A point farther away than this lies before a teleport.
constexpr float kMaxRetreatSquared = 5000;

using Formations = std::vector<int>;

// The order of the list matters: battleTip takes an entry's index as the round, and getArmyId
// shows the last entry.
Formations creepFormations(int objId) {
    return JsonUtil::AsVector<int>(MapTables::entry(MapData::instance().tables().mapNpc, objId));
}

// An id without a map object gives the same empty list as a camp without formations, so callers
// need only test for empty.
Formations campFormations(int objId) {
    const TmxServerObject* camp = MapHelper::findMapObject(objId);
    return camp ? camp->formationIds : Formations();
}

// Refers into the map's tables instead of copying. gatherOpponents takes a null value to mean that
// no enemy hero stands under this id.
const Json::Value& enemyHero(int objId) {
    return MapTables::entry(MapData::instance().tables().mapEnemy, objId);
}

std::shared_ptr<BattleLayout> layoutOf(int formationId) {
    return ConfigsManager::sharedInstance().getBattleLayoutByformationId(formationId);
}

/// The formation of a battle that a lesson stages in place of the real one.
std::optional<int> stagedFormation(int objId, int battleCount) {
    // isFixBattle fills formationId by reference, and the number counts only when the call returns
    // true. The optional ties the two together.
    int formationId = 0;
    if (!GuideBuyHighLevelUnit::SharedManager()->isFixBattle(objId, formationId, battleCount)) {
        return std::nullopt;
    }
    return formationId;
}

// What the player is shown before a fight with a creep. The lesson is asked only when the creep
// has formations, so an id without a creep keeps its empty list; a staged formation replaces the
// whole list, however many rounds it had.
Formations shownCreepFormations(int objId) {
    const Formations formations = creepFormations(objId);
    const auto staged = formations.empty() ? std::nullopt : stagedFormation(objId, 1);
    return staged ? Formations{*staged} : formations;
}

// Builds a JSON text from class id to number: for units the count of rows over all rounds, for
// heroes the level. Say two rounds bring 3 and 4 units of class 10, and a hero of class 500 at
// level 2, then at level 5: the text holds "10":7, "500":2 and "501":5.
std::string battleTip(const Formations& formations, std::optional<int> bossLevel = {}) {
    std::map<int, int> numbers;
    for (int round = 0; round < std::ssize(formations); ++round) {
        const auto layout = layoutOf(formations[round]);
        // A round without a layout or an army adds nothing but still uses up its index, so the
        // hero keys of later rounds do not shift.
        if (!layout || !layout->getArmyInfo()) continue;

        for (const auto& row : layout->getArmyInfo()->getUnitInfos()) {
            const ClassType* type = row->classType;
            if (row->isUnit()) ++numbers[type->id()];

            // The round keeps two heroes of one class apart.
            if (row->isHero()) {
                // The caller's boss level replaces the row's own only for a boss class, and only
                // when one was passed; other heroes keep the value from their row.
                numbers[type->id() + round] =
                    type->isBoss() && bossLevel ? *bossLevel : row->levelOrType;
            }
        }
    }

    Json::Value tip = JsonUtil::object();
    for (const auto& [key, number] : numbers) tip[std::to_string(key)] = number;
    return JsonUtil::toStyledString(tip);
}

// Chooses where the hero will stand if he loses. It reads the live stage, so it has to run before
// the fight scene takes over; without a stage the last stored place stays.
void rememberRetreat(MapData& data) {
    const MapStage* stage = data.getStage();
    if (!stage) return;

    const Vec2 hero = stage->getHeroPosition();
    // The present position is stored first as the fallback, for when none of the earlier poses
    // will do. The stored facing is then left as it was.
    data.setLastHeroPos(hero);
    for (const float seconds : kRetreatSeconds) {
        const std::optional<HeroPose> pose = stage->getHeroPoseBefore(seconds);
        // Both sides are squares, so the limit is about 70.7 units. For a hero who teleported 0.4
        // seconds ago, the pose at 0.5 seconds lies beyond it and is passed over, and the one at
        // 0.3 is taken.
        if (!pose || (pose->position - hero).lengthSquared() >= kMaxRetreatSquared) continue;

        data.setLastHeroPos(pose->position);
        data.setLastHeroTurn(pose->facesLeft);
        return;
    }
}

/// The enemies of one fight. A player's hero has a layout but no formation id.
struct Opponents {
    BattleLayouts layouts;
    Formations ids;

    // Extends both lists in step. As the creeps are added before a player's hero, each id still
    // has the same index as its layout.
    void add(const Formations& formations) {
        for (const int id : formations) {
            layouts.push_back(layoutOf(id));
            ids.push_back(id);
        }
    }
};

// Tells the fight scene through the blackboard that the enemy is a player. The flag is set even
// for a hero without a name; name and country are put there only together.
void introduceEnemyHero(const Json::Value& hero) {
    blackboard().putValue(MyProtocal::kFightMapEnemyIsPlayer, true);
    if (!JsonUtil::has(hero, "hero_name")) return;

    blackboard().putValue(MyProtocal::kFightMapEnemyName, JsonUtil::getString(hero, "hero_name"));
    blackboard().putValue("country", JsonUtil::getString(hero, "country"));
}

// Collects the enemies in a fixed order: the creep's formations, then the enemy hero, and the
// camp's formations only if neither of those gave a layout. A lesson has the last word and
// replaces them all.
Opponents gatherOpponents(int objId) {
    Opponents opponents;
    opponents.add(creepFormations(objId));
    if (const Json::Value& hero = enemyHero(objId); !hero.isNull()) {
        opponents.layouts.push_back(BattleLayout::getBattleLayoutFromMapJsonPlayerData(hero));
        introduceEnemyHero(hero);
    }
    if (opponents.layouts.empty()) opponents.add(campFormations(objId));

    // The count passed is that of the formation ids, so a player's hero is not in it: a camp of
    // three formations asks with 3, a lone hero with 0.
    if (const auto staged = stagedFormation(objId, static_cast<int>(opponents.ids.size()))) {
        opponents = {};
        opponents.add({*staged});
    }
    return opponents;
}

}  // namespace

int MapHelper::getBossLeve(int objId) {
    const TmxServerObject* object = findMapObject(objId);
    return object ? object->bossLevel : 1;
}

// Only the last formation is shown: for the list 7, 8, 9 the classes come from 9. No formations,
// or no layout for the last one, gives an empty list.
std::vector<int> MapHelper::getArmyId(int objId, int typeId) {
    const Formations formations =
        typeId == kCreepTypeId ? shownCreepFormations(objId) : campFormations(objId);
    const auto layout = formations.empty() ? nullptr : layoutOf(formations.back());
    return layout ? layout->unitClasses : std::vector<int>();
}

std::string MapHelper::getCreepBattleTipByObjectID(int objId) {
    const Formations formations = shownCreepFormations(objId);
    return formations.empty() ? "" : battleTip(formations);
}

std::string MapHelper::getEnemyBattleTipByObjectID(int objId) {
    const TmxServerObject* camp = findMapObject(objId);
    if (!camp) return kUnknownEnemyTip;

    // Only in a group boss fight does the camp's own boss level stand in for the level in the
    // formation.
    if (fightingID == kMapGroupBossTag) return battleTip(camp->formationIds, camp->bossLevel);
    return battleTip(camp->formationIds);
}

std::string MapHelper::getNPCBattleTipByObjectID(int objId) {
    const auto layout = BattleLayout::getBattleLayoutFromMapJsonPlayerData(enemyHero(objId));
    return layout ? layout->unitCountText : "";
}

// Gathers all that the fight scene needs on the blackboard and then changes the scene. The order
// counts: the retreat is read from the stage while it is still there, and runScene comes last,
// when every value has been put.
void MapHelper::switch2FightAt(int objId, Vec2 worldPoint) {
    const Json::Value attachment =
        JsonUtil::object({{"CreepID", objId}, {"BossLevel", getBossLeve(objId)}});
    rememberRetreat(MapData::instance());
    SoundManager::sharedManager()->playMapSfx(MapSfx::Fighting);

    const Opponents opponents = gatherOpponents(objId);
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kFightLayout, opponents.layouts);
    board.putValue(MyProtocal::kFightLayoutID, opponents.ids);
    board.putValue(MyProtocal::kFightType, isLeagueWarMap() ? kLeagueWarFight : kMapFight);
    board.putValue(MyProtocal::kAttach, JsonUtil::toFastString(attachment));
    board.putValue(MyProtocal::kActionPointCost, getFightActionPoint());
    board.putValue("x", worldPoint.x);
    board.putValue("y", worldPoint.y);

    MapData::instance().sync();
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Flash);
}

std::optional<int> MapHelper::isBossLevelup() {
    // Reading also removes the entry, so a level-up is reported once and a second call finds
    // nothing. The -1 stands for a missing entry and cannot be used as an object id.
    const int objId = blackboard().getAndRemoveValue<int>(MyProtocal::kMsgBossLevelUp, -1);
    return objId == -1 ? std::nullopt : std::optional(objId);
}

bool MapHelper::isLevelup() {
    // Removes the flag as it reads it, so the caller must keep the answer if it is needed twice.
    return blackboard().getAndRemoveValue<bool>(MyProtocal::kFightUpLevel);
}

}  // namespace vh
