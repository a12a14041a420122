#include "game/camp/info/camp_info_data.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/mine_data_manage.h"

namespace vh {
namespace {

using Topic = CampInfoDataManager::Topic;
using CampInfoData = CampInfoDataManager::CampInfoData;

Topic topic(const ImageData& icon, const std::string& name) {
    return {&icon, tr("ci_" + name + "_title"), tr("ci_" + name + "_descr")};
}

CampInfoData describeMine() {
    const MineDataManage& mines = *MineDataManage::sharedManager();
    const int page = blackboard().getAndRemoveValue<int>(MyProtocal::kMinePage);
    CampInfoData info;

    // A page without a mine can still be searched.
    if (const int kind = mines.getMineMainType(page) - 1; kind >= 0) {
        const std::string key = "mine_type_" + std::to_string(kind);
        info.skeleton = MineData::getMineSpineData(kind);
        info.topics.push_back({&image_ui_campbutton_info, tr(key), tr(key + "_des")});
    }

    info.topics.push_back(topic(image_search_mine, "mine_search"));
    if (mines.showRobMineResBtnVisible(page)) {
        info.topics.push_back(topic(image_eye_mine_res, "mine_robbed"));
    }
    return info;
}

}  // namespace

CampInfoData CampInfoDataManager::getCampInfoByType(CampInfoType type) {
    switch (type) {
        case CampInfoType::Barracks:
            return {&spine_camp_barrack,
                    {topic(image_campinfo_barracks, "barracks_info"),
                     topic(image_ui_barrackbutton_training, "barracks_train"),
                     topic(image_ui_barrackbutton_transfer, "barracks_transfer"),
                     topic(image_ui_barrackbutton_unlock, "barracks_unlocker")}};

        case CampInfoType::Pumpkin:
            return {&spine_camp_npc_pumpkin,
                    {topic(image_campinfo_pumpkin, "pumpkin_info"),
                     topic(image_ui_campbutton_shop, "pumpkin_store"),
                     topic(image_ui_campbutton_slots, "pumpkin_slot"),
                     topic(image_ui_black_shop, "pumpkin_refresh_shop")}};

        case CampInfoType::Blacksmith:
            return {&spine_camp_blacksmith,
                    {topic(image_campinfo_blacksmith, "blacksmith_info"),
                     topic(image_identify, "blacksmith_identify"),
                     {&image_recycle, tr("recycle"), tr("ci_blacksmith_recycle_descr")},
                     {&image_fantasized_armor, tr("Migration"), tr("migration_descr")}}};

        case CampInfoType::Army:
            return {&spine_camp_fire,
                    {topic(image_campinfo_hero, "army_info"),
                     topic(image_ui_campfirebutton_equip, "army_equip"),
                     topic(image_ui_campfirebutton_skill, "army_spell")}};

        case CampInfoType::League:
            return {
                &spine_camp_union,
                {topic(image_ui_campbutton_info, "union_info"),
                 topic(image_beer, "union_reinforce"), topic(image_campinfo_union, "union_manager"),
                 topic(image_campinfo_league_shop, "union_armyinfo")}};

        case CampInfoType::Mine: return describeMine();
    }
    return {};
}

}  // namespace vh
