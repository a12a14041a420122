/*
 * Builds a fixed set of records once and hands them out by key. The first call of sharedManager
 * constructs the manager, whose constructor runs init and so fills both maps; after that they are
 * only read. Skeletons and layouts share one map, and icons have the other. The maps own the
 * records, so callers get borrowed pointers that hold until the manager is destroyed at the end of
 * the program. Making a record also enters it in the registry of ResourceData, under its own name
 * instead of the key.
 */
#include "assets/records/resoure_manage.h"

#include "assets/catalogue/catalogue.h"
#include "util/hstring.h"

namespace vh {
namespace {

// Types and grades both count from 1, so 6 and 5 give 30 skeletons, from pet_1_1 to pet_6_5.
constexpr int kPetTypes = 6;
constexpr int kPetGrades = 5;

constexpr const char* kMineIcons[] = {
    "ui_mine_dogfood", "ui_mine_silver", "ui_mine_crystal",    "ui_mine_frogment",
    "ui_mine_pot",     "ui_mine_zeus",   "ui_shortcut_bgblue",
};

/// By league skill number.
constexpr const char* kLeagueSkillIcons[] = {
    "league_spell_member_count", "league_spell_donate_popu",   "league_spell_leadership",
    "league_spell_action_point", "league_spell_recruit_boost", "league_spell_donate_silver",
    "league_spell_shop",         "league_spell_attack",        "league_spell_health",
};

/// Layouts whose key is their file's name.
constexpr const char* kLayouts[] = {
    "auto_datas/dg_test_dialog.json",
    "auto_datas/mg_test_msgbox.json",
    "auto_datas/wg_test_listItem.json",
    "auto_datas/wg_test_scrollitem.json",
    "auto_datas/dialog/dg_alliance_info.json",
    "auto_datas/dialog/dg_alliance_war.json",
    "auto_datas/dialog/dg_goto_scenes.json",
    "auto_datas/dialog/dg_map_task_result.json",
    "auto_datas/dialog/dg_mine_res_pop.json",
    "auto_datas/dialog/dg_new_activities.json",
    "auto_datas/dialog/dg_package_arrange.json",
    "auto_datas/dialog/dg_tutorial_boom.json",
    "auto_datas/messagebox/mg_cdkey_input.json",
    "auto_datas/messagebox/mg_go_to_map.json",
    "auto_datas/messagebox/mg_league_war_chg_mem.json",
    "auto_datas/messagebox/mg_rate_view.json",
    "auto_datas/messagebox/mg_solder_update_info.json",
    "auto_datas/messagebox/mg_warscene_info.json",
    "auto_datas/widget/wg_accu_purch_sub_item.json",
    "auto_datas/widget/wg_activity_bt.json",
    "auto_datas/widget/wg_alliance_bt.json",
    "auto_datas/widget/wg_alliance_war_rule.json",
    "auto_datas/widget/wg_chat_league_skill.json",
    "auto_datas/widget/wg_daily_reward_first7day.json",
    "auto_datas/widget/wg_daily_reward_week_later.json",
    "auto_datas/widget/wg_dialog_bg.json",
    "auto_datas/widget/wg_discount.json",
    "auto_datas/widget/wg_first_purchase.json",
    "auto_datas/widget/wg_gem_purchase.json",
    "auto_datas/widget/wg_get_legenditem.json",
    "auto_datas/widget/wg_league_item.json",
    "auto_datas/widget/wg_league_tab_item.json",
    "auto_datas/widget/wg_league_war_brief_board.json",
    "auto_datas/widget/wg_league_war_chge_mem.json",
    "auto_datas/widget/wg_league_war_info.json",
    "auto_datas/widget/wg_league_war_situation.json",
    "auto_datas/widget/wg_league_war_situation_item.json",
    "auto_datas/widget/wg_league_war_vs_board.json",
    "auto_datas/widget/wg_legend_purchase.json",
    "auto_datas/widget/wg_material_dorvamo.json",
    "auto_datas/widget/wg_material_purchase.json",
    "auto_datas/widget/wg_pumpkin_score.json",
    "auto_datas/widget/wg_purchase_accum.json",
    "auto_datas/widget/wg_purchase_accum_item.json",
    "auto_datas/widget/wg_purchase_bonous_item.json",
    "auto_datas/widget/wg_soldier_purchase.json",
    "auto_datas/widget/wg_stump_board.json",
    "auto_datas/widget/wg_update_public_notice.json",
    "auto_datas/widget/wg_upgrade_map_activity.json",
    "auto_datas/widget/wg_weekly_pruchase.json",
};

// A layout whose key can't be taken from its path: the file has another prefix or, as with
// bossrushInfo, differs in case, and lookups tell upper from lower case.
struct KeyedLayout {
    const char* key;
    const char* path;
};

constexpr KeyedLayout kKeyedLayouts[] = {
    {"dg_map_bossrushinfo", "auto_datas/dialog/dg_map_bossrushInfo.json"},
    {"json_ui_league_deal_ask_join", "auto_datas/widget/wg_league_deal_ask_join.json"},
    {"json_ui_league_deal_ask_join_item", "auto_datas/widget/wg_league_deal_ask_join_item.json"},
};

}  // namespace

ResoureManage* ResoureManage::sharedManager() {
    static ResoureManage manager;
    return &manager;
}

const ResourceData* ResoureManage::findResource(std::string_view key) const {
    const auto found = resources_.find(key);
    return found == resources_.end() ? nullptr : found->second.get();
}

const ImageData* ResoureManage::findImage(std::string_view key) const {
    const auto found = images_.find(key);
    return found == images_.end() ? nullptr : found->second.get();
}

void ResoureManage::init() {
    addSkeletons();
    addImages();
    addLayouts();
}

void ResoureManage::addSkeletons() {
    for (int type = 1; type <= kPetTypes; ++type) {
        for (int grade = 1; grade <= kPetGrades; ++grade) {
            const std::string path = HString::format("spine/pet_%d_%d.spine", type, grade);
            // The key is the whole path with folder and extension, while the record's own name is
            // just "pet_1_2", which findResource would not find.
            resources_[path] = std::make_unique<ResourceData>(path, "spine");
        }
    }

    for (const char* path : {"spine/alliance_flag.spine", "spine/activitionbox_coin.spine"}) {
        // Unlike the pets, these two are keyed by the bare name, such as "alliance_flag".
        resources_[ResourceData::ExtractNameFromPath(path)] =
            std::make_unique<ResourceData>(path, "spine");
    }
}

void ResoureManage::addImages() {
    for (const char* name : kMineIcons) {
        // The name is both the key and the sprite frame's name. The size stays zero, so the
        // constructor needs only the sheet's address and doesn't read its size.
        images_[name] = std::make_unique<ImageData>(name, &image_mine);
    }

    int skill = 0;
    for (const char* name : kLeagueSkillIcons) {
        // The position in the table makes the key: the fourth name, "league_spell_action_point",
        // gets "ui_league_spell_3". A name put in the middle would shift all later keys.
        images_[HString::format("ui_league_spell_%d", skill++)] =
            std::make_unique<ImageData>(name, &image_ui_spellicon);
    }

    images_["activition_zeus_btn"] =
        std::make_unique<ImageData>("activition_zeus_btn", &image_ui_activition_atlas);
}

void ResoureManage::addLayouts() {
    for (const char* path : kLayouts) {
        // Folders drop out of the key, so file names have to be unique across them; a second file
        // of the same name would replace the first record.
        resources_[ResourceData::ExtractNameFromPath(path)] =
            std::make_unique<ResourceData>(path, "json");
    }
    for (const auto& [key, path] : kKeyedLayouts) {
        // The record's own name still comes from the file: the key "json_ui_league_deal_ask_join"
        // leads to a record named "wg_league_deal_ask_join".
        resources_[key] = std::make_unique<ResourceData>(path, "json");
    }
}

}  // namespace vh
