// The configuration files in the order of their loading, each with the tables that it fills.

#include "app/wiring.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/configs_loader.h"
#include "battle/classes/class_action_manager.h"
#include "config/battle_configs.h"
#include "config/configs_manager.h"
#include "config/item_equip_attr_config.h"
#include "config/params_config.h"
#include "core/net/http_manager.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/items/tables/item_table.h"
#include "game/league/model/league_config.h"
#include "game/map/model/card_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/player_item_host.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "util/json_util.h"

namespace vh::app {
namespace {

void releaseTables() {
    ConfigsManager::sharedInstance().reset();
    BattleConfigs::sharedConfigs().reset();
    ItemConfigs::sharedConfigs().reset();
    ItemEquipAttrConfig::Instance().reset();
    ItemTable::SharedManager().release();
    OperationConfig::sharedConfigs().release();
    AchievementManager::getInstance()->release();
}

void receiveWar(const Json::Value& document) {
    ConfigsManager::sharedInstance().loadClassSkinData(JsonUtil::member(document, "classEquip_l"));
    BattleConfigs::sharedConfigs().loadWarTables(document);
    MapHelper::loadMapIdIndex();
}

void receiveEquipAttrs(const Json::Value& document) {
    ItemEquipAttrConfig::Instance().loadConfig(document);
}

void receiveUnits(const Json::Value& document) {
    BattleConfigs::sharedConfigs().loadUnitTables(document);
    ClassActionManager::sharedManager().load(JsonUtil::member(document, "classac_l"));
}

void receiveCamp(const Json::Value& document) {
    ItemConfigs& configs = ItemConfigs::sharedConfigs();
    configs.loadConfig(JsonUtil::member(document, "camp"));
    FriendsData::initConfigFromJson(JsonUtil::at(document, "camp", "friend"));
    CardData::Instance().fromJson(JsonUtil::at(document, "camp", "playing_cards", "cards"));
    configs.worldChatCooldown = static_cast<float>(JsonUtil::getInt(document, "world_chat_cd"));
}

void receiveTasks(const Json::Value& document) {
    TaskConfigs::Instance()->LoadConfig(document);
    ParamsConfig::initiate(JsonUtil::member(document, "p_conf"));
}

void receiveEquipLooks(const Json::Value& document) {
    ConfigsManager::sharedInstance().loadEquipLookIDMap(document);
}

void receiveFormations(const Json::Value& document) {
    ConfigsManager::sharedInstance().loadTestLayout(document, BattleLayout::initFormEditJson);
}

void receiveBagPrices(const Json::Value& document) {
    ItemConfigs::sharedConfigs().loadBackpackGridPrice(document);
}

void receiveOperations(const Json::Value& document) {
    OperationConfig::sharedConfigs().load(document);
}

void receiveAchievements(const Json::Value& document) {
    AchievementManager::getInstance()->loadConfig(document);
}

void receiveGuide(const Json::Value& document) {
    GuideUnlockTaskMgr::SharedManager()->initConfigs(JsonUtil::member(document, "unlock_arms"));
}

void receiveGems(const Json::Value& document) {
    ItemGemConfig::Instance().loadConfig(document);
}

void receiveOutfits(const Json::Value& document) {
    ItemLengendConfig::Instance().loadConfig(document);
}

void receiveSlots(const Json::Value& document) {
    SlotsManager::getInstance()->loadConfig(document);
}

void receivePets(const Json::Value& document) {
    PetsManager::getInstance()->loadConfig(document);
    MineDataManage::sharedManager()->loadConfig(document);
}

void receiveLeague(const Json::Value& document) {
    LeagueConfig::getInstance()->loadConfig(document);
}

void receiveGiftPacks(const Json::Value& document) {
    ItemGiftPackConfig::Instance().loadConfig(document);
}

void receiveDailyGiftPacks(const Json::Value& document) {
    ItemDailyGiftPackConfig::getInstance()->loadConfig(document);
}

void returnToLogin(const std::string& path) {
    HttpManager::sharedHttpManager()->showErrorMsg(path, /*keep=*/true);
}

}  // namespace

void installConfigurationHooks() {
    std::vector<ConfigsLoader::Step> steps = {
        {&conf_warconfig, receiveWar},
        {&conf_equip_attr, receiveEquipAttrs},
        {&conf_new_warconfig, receiveUnits},
        {&conf_camp, receiveCamp},
        {&conf_task, receiveTasks},
        {&conf_equip_look, receiveEquipLooks},
        {&conf_test_layout, receiveFormations},
        {&conf_backgridprice, receiveBagPrices},
        {&conf_operation, receiveOperations},
        {&conf_achievement, receiveAchievements},
        {&conf_guide, receiveGuide},
        {&conf_gem, receiveGems},
        {&conf_outfit, receiveOutfits},
        {&conf_slots, receiveSlots},
        {&conf_pet, receivePets},
        {&conf_league, receiveLeague},
        {&conf_giftpack, receiveGiftPacks},
        {&conf_daily_giftpack, receiveDailyGiftPacks},
    };
    ConfigsLoader::setHooks({releaseTables, std::move(steps), returnToLogin, &conf_test_layout});

    ItemHost::install(std::make_unique<PlayerItemHost>());
}

}  // namespace vh::app
