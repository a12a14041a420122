// From one map to the next, and the questions on the way.

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/shown_battle.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/card_data.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"

namespace vh {

using namespace engine;

namespace {

/// The player gets the first pet before leaving this map.
constexpr int kPetLessonMap = 7;

// Called late in changeMap, so a question that holds the player back does not count as an entry.
void countEntry(int mapId) {
    if (mapId == MapHelper::kMapWorldBossTag) player().getWorldBossData()->enterBossRush();
    if (mapId == MapHelper::kMilitaryCompeTag) player().getJiaoDouData()->enterBiwu();
}

// The way to the camp ignores `flash` and uses the flash transition. It also leaves kGoHomeInfo on
// the blackboard before the scene starts.
void runNextScene(bool toCamp, bool flash) {
    SceneManager& scenes = *SceneManager::sharedManager();
    if (toCamp) {
        blackboard().putValue(MyProtocal::kGoHomeInfo, 1);
        scenes.runScene(SceneType::Camp, TransitionType::Flash);
    } else {
        scenes.runScene(SceneType::Map, flash ? TransitionType::Flash : TransitionType::Common);
    }
}

}  // namespace

// Null means that the map asks for no ticket, and mayLeaveFor then skips the entry check.
TicketedMap* MapHelper::getTickets(int id) {
    if (id == kMapWorldBossTag) return player().getWorldBossData();
    if (id == kMilitaryCompeTag) return player().getJiaoDouData();
    return nullptr;
}

// Nothing of the old map is given up until mayLeaveFor agrees. When it asks the player instead,
// this call ends, and the answer to the common-map question starts a new one through
// rightBtnCallBack or leftBtnCallBack.
void MapHelper::changeMap(int id, Vec2 point, bool flash) {
    blackboard().getAndRemoveValue(MyProtocal::kChangeToNewMap);
    if (!mayLeaveFor(id, point, flash)) return;

    // Must come before `fightingID` changes, because the lit teleporters are stored under the id
    // of the map being left.
    leaveCurrentMap(id);
    fightingID = id;
    winOK = false;
    if (_currentMapName.empty()) return;

    setCurrentMap(id);
    // Asked once and used for both the server message and the choice of scene, so that the two
    // agree.
    const bool toCamp = NewbieGuideMgr::SharedManager()->isGuideForce2Camp();
    MapData::instance().changeMapToSever(id, toCamp);
    MapData::instance().showMissionTarget = true;
    LocalServer::Instance()->mapEnters[id] = true;
    MapData::instance().keepLoginPower();
    forgetLeftMap();

    // runScene takes just a scene type and a transition, so the arrival point travels on the
    // blackboard and has to be there before the scene runs.
    blackboard().putValue("x", point.x);
    blackboard().putValue("y", point.y);
    countEntry(id);
    ShownBattle::autoFight = false;
    runNextScene(toCamp, flash);
}

/// False when a question or a lesson has taken over.
bool MapHelper::mayLeaveFor(int id, Vec2 point, bool flash) {
    if (TicketedMap* tickets = getTickets(id); tickets && !tickets->freeOrCostEnter()) {
        tickets->tipCostEnter(point, flash);
        return false;
    }

    MapData& data = MapData::instance();
    const bool mapIsCleared = blackboard().getValue<bool>(MyProtocal::kFromClearMiniMap);
    // Going to the current common map needs no question. With 3 as the current one, a move to 5 is
    // held back and asked about; rightBtnCallBack then makes 5 the current one, and the repeated
    // call passes here.
    if (!isSpecialMap(id) && id != data.getCurCommonMapId() && !mapIsCleared) {
        data.tipChangeCommonMap(id, point, flash);
        return false;
    }

    // `fightingID` is still the map being left. On other maps the first half is true and the guide
    // is not asked at all.
    return fightingID != kPetLessonMap ||
           !NewbieGuideMgr::SharedManager()->isCheckPetUnlock(id, point, flash);
}

void MapHelper::leaveCurrentMap([[maybe_unused]] int nextId) {
    CardData::Instance().changeMap(nextId);
    if (SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp) {
        EventUtil::postEvent(MyProtocal::MsgEventToMap);
    }

    MapData& data = MapData::instance();
    // readLightedTeles takes these lights back when the text for the map holds none.
    if (const auto& units = data.getUnitsData()) {
        data.getLocalData().setLightData(fightingID, units->writeLightedTeles());
    }
    data.sync();
    data.setMapValid(true);
}

// Runs after leaveCurrentMap, which still needs the units data to save the lights. The pets' kills
// and fog effect are reset here too, so they do not carry over to the next map.
void MapHelper::forgetLeftMap() {
    MapData& data = MapData::instance();
    data.setNotSave();
    data.cleanup();
    if (const auto& hero = data.getHeroData()) hero->setGoHome(false);

    for (const PlayerPetPtr& pet : PetsManager::getAllPlayerPets()) pet->killedEnemies.clear();
    PetsManager::getPetsData()->mapEffect.fog = 0;
    clearPetKills();
}

// There is one slot for the pending move, so a second question replaces the first. Both button
// callbacks read it.
void MapData::tipChangeCommonMap(int mapId, Vec2 point, bool flash) {
    pendingChange_ = {mapId, point, flash};

    EventUtil::postEvent(map_event::kAskCommonMapChange);
}

// The current common map has to change before changeMap is called, or mayLeaveFor would ask the
// same question again.
void MapData::rightBtnCallBack() {
    curCommonMapId_ = pendingChange_.mapId;
    blackboard().putValue(MyProtocal::kChangeToNewMap, true);
    MapHelper::changeMap(curCommonMapId_, pendingChange_.point, pendingChange_.flash);
}

// Refusing also goes through changeMap, but with the unchanged current common map, which
// mayLeaveFor does not ask about. After a flash move the requested point is replaced by the one
// kept under kMiniMapOldPoint.
void MapData::leftBtnCallBack() {
    if (pendingChange_.flash) {
        pendingChange_.point = blackboard().getAndRemoveValue<Vec2>(MyProtocal::kMiniMapOldPoint);
    }
    blackboard().putValue(MyProtocal::kChangeToNewMap, false);
    MapHelper::changeMap(curCommonMapId_, pendingChange_.point, pendingChange_.flash);
}

}  // namespace vh
