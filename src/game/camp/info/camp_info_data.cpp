/*
 * Builds the skeleton and the list of topics that the information dialog shows for one building.
 * Five buildings have fixed lists, while the mine's list depends on the state of its page. Nothing
 * is cached: every call looks up its texts again and returns a new value. For a mine the caller
 * must leave the page on the blackboard before each call.
 */
#include "game/camp/info/camp_info_data.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/mine_data_manage.h"
#include "util/hstring.h"

namespace vh {
namespace {

using Topic = CampInfoDataManager::Topic;
using CampInfoData = CampInfoDataManager::CampInfoData;

Topic topic(const ImageData& icon, const char* title, const char* description) {
    // The topic stores the icon's address, so the image must outlive it. The texts are strings of
    // its own.
    return {&icon, tr(title), tr(description)};
}

CampInfoData describeMine() {
    const MineDataManage& mines = *MineDataManage::sharedManager();
    // Reading removes the page from the blackboard, so a second request needs it put there again.
    const int page = blackboard().getAndRemoveValue<int>(MyProtocal::kMinePage);
    CampInfoData info;

    // A page without a mine can still be searched.
    if (const int kind = mines.getMineMainType(page) - 1; kind >= 0) {
        // Main types count from 1 and kinds from 0: main type 3 becomes kind 2, with the keys
        // mine_type_2 and mine_type_2_des. Main type 0 becomes -1, which skips this block and
        // leaves the skeleton null.
        info.skeleton = MineData::getMineSpineData(kind);
        info.topics.push_back({&image_ui_campbutton_info, tr(HString::format("mine_type_%d", kind)),
                               tr(HString::format("mine_type_%d_des", kind))});
    }

    // Added for every page, so a mine's list is never empty and CampInfoDialog::init does not turn
    // it down.
    info.topics.push_back(topic(image_search_mine, "ci_mine_search_title", "ci_mine_search_descr"));
    if (mines.showRobMineResBtnVisible(page)) {
        info.topics.push_back(
            topic(image_eye_mine_res, "ci_mine_robbed_title", "ci_mine_robbed_descr"));
    }
    return info;
}

}  // namespace

CampInfoDataManager* CampInfoDataManager::sharedCampInfoDataManager() {
    // Made at the first call and kept until the program ends, so callers must not delete it.
    static CampInfoDataManager manager;
    return &manager;
}

// The order of the topics is the order of the dialog's rows, and the first is the one explained
// when the dialog opens.
CampInfoData CampInfoDataManager::getCampInfoByType(CampInfoType type) const {
    switch (type) {
        case CampInfoType::Barracks:
            return {
                &spine_camp_barrack,
                {topic(image_campinfo_barracks, "ci_barracks_info_title", "ci_barracks_info_descr"),
                 topic(image_ui_barrackbutton_training, "ci_barracks_train_title",
                       "ci_barracks_train_descr"),
                 topic(image_ui_barrackbutton_transfer, "ci_barracks_transfer_title",
                       "ci_barracks_transfer_descr"),
                 topic(image_ui_barrackbutton_unlock, "ci_barracks_unlocker_title",
                       "ci_barracks_unlocker_descr")}};

        case CampInfoType::Pumpkin:
            return {
                &spine_camp_npc_pumpkin,
                {topic(image_campinfo_pumpkin, "ci_pumpkin_info_title", "ci_pumpkin_info_descr"),
                 topic(image_ui_campbutton_shop, "ci_pumpkin_store_title",
                       "ci_pumpkin_store_descr"),
                 topic(image_ui_campbutton_slots, "ci_pumpkin_slot_title", "ci_pumpkin_slot_descr"),
                 topic(image_ui_black_shop, "ci_pumpkin_refresh_shop_title",
                       "ci_pumpkin_refresh_shop_descr")}};

        case CampInfoType::Blacksmith:
            return {&spine_camp_blacksmith,
                    {topic(image_campinfo_blacksmith, "ci_blacksmith_info_title",
                           "ci_blacksmith_info_descr"),
                     topic(image_identify, "ci_blacksmith_identify_title",
                           "ci_blacksmith_identify_descr"),
                     topic(image_recycle, "recycle", "ci_blacksmith_recycle_descr"),
                     topic(image_fantasized_armor, "Migration", "migration_descr")}};

        case CampInfoType::Army:
            return {
                &spine_camp_fire,
                {topic(image_campinfo_hero, "ci_army_info_title", "ci_army_info_descr"),
                 topic(image_ui_campfirebutton_equip, "ci_army_equip_title", "ci_army_equip_descr"),
                 topic(image_ui_campfirebutton_skill, "ci_army_spell_title",
                       "ci_army_spell_descr")}};

        case CampInfoType::League:
            return {
                &spine_camp_union,
                {topic(image_ui_campbutton_info, "ci_union_info_title", "ci_union_info_descr"),
                 topic(image_beer, "ci_union_reinforce_title", "ci_union_reinforce_descr"),
                 topic(image_campinfo_union, "ci_union_manager_title", "ci_union_manager_descr"),
                 topic(image_campinfo_league_shop, "ci_union_armyinfo_title",
                       "ci_union_armyinfo_descr")}};

        case CampInfoType::Mine: return describeMine();
    }
    // Reached only by a value outside the enum. The empty list makes CampInfoDialog::init return
    // false.
    return {};
}

}  // namespace vh
