/*
 * Loads skeletons, common assets and war assets, then opens a PvP fight with player data made on
 * the spot. update() does the first step still open in each frame: a skeleton family, the start of
 * the common group, the wait for it, the war group. When that is read too, startFight() fills the
 * player before it asks for the fight scene.
 */
#include "game/player/login/login_danji_load_scene.h"

#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "config/class_type.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr int kTroopsOfEachClass = 50;

void raiseArmy() {
    UnitCounts& army = player().getArmyData()->armyUnits;
    for (const ClassType* type : ClassType::getUnitClassTypeArray()) {
        if (type->isCommonUnit()) army[type] += kTroopsOfEachClass;
    }
    for (const int heroId : {0, 1, 2}) army[heroClassOfId(heroId)] += 1;
}

/// With no server to send them, the pets come from a file of the package.
void givePets() {
    Json::Value pets;
    ConfigsLoader::loadFile("configs/test.conf", pets["pets"]);
    PetsManager::getPetsData()->setPlayerPets(pets);
}

}  // namespace

void LoginDanjiLoadScene::update(float dt) {
    static constexpr Family kOrder[] = {Family::Orc, Family::Elf, Family::Other, Family::Undead,
                                        Family::Units};
    if (loadNextFamily(kOrder)) return;

    ResourceLoader& loader = *ResourceLoader::sharedLoader();
    if (!assetsStarted_) {
        // If asyncLoadGroup() gives false, the next frame asks again.
        assetsStarted_ = loader.asyncLoadGroup(kResource_Common);
        return;
    }

    showAssetProgress(dt, 0);
    if (!isLoaderIdle()) return;

    // The loader falls idle twice: after the common group the war group starts, after the war
    // group the fight.
    if (isCommonGroupCurrent()) {
        loader.asyncLoadGroup(kReource_War);
    } else {
        startFight();
    }
}

void LoginDanjiLoadScene::startFight() {
    // Otherwise a further frame could find the loader idle and start the fight again.
    unscheduleUpdate();
    ConfigsLoader::load();
    givePets();
    raiseArmy();

    player().standaloneMode = true;
    blackboard().putValue(MyProtocal::kFightType, FightingType::Pvp);
    SceneManager::sharedManager()->runScene(SceneType::Fight);
}

}  // namespace vh
