/*
 * Parses a fixed list of layout documents into one map and answers lookups of nodes, sizes and
 * child positions from it. The documents have to be loaded before the lookups, which otherwise
 * find nothing. Screen documents are entered by path alone, so the names inside them do not
 * replace shared widgets.
 */
#include "ui/layout/widget_json_storage.h"

#include "assets/catalogue/catalogue.h"
#include "ui/layout/widget_reader.h"
#include "util/json_util.h"

namespace vh {
namespace {

// In rising precedence.
constexpr const ResourceData* kSharedDocuments[] = {&json_ui_controls, &json_ui_common,
                                                    &json_ui_common2};

constexpr const ResourceData* kScreenDocuments[] = {
    &json_ui_recruit,
    &json_ui_tasks,
    &json_ui_create_hero_dialogs,
    &json_ui_slot,
    &json_ui_war_prepare,
    &json_ui_war_fight,
    &json_ui_camp,
    &json_ui_campfire,
    &json_ui_equip_dialog,
    &json_ui_war_spell_dialog,
    &json_pre_war_tidy_dialog,
    &json_ui_units_transfer_dialog,
    &json_ui_unit_unlock,
    &json_ui_unlock_update,
    &json_ui_war_report,
    &json_ui_mapDialog,
    &json_ui_select_hero,
    &json_ui_shop,
    &json_ui_union_request_solider,
    &json_ui_shop_map,
    &json_ui_pumpkin_task,
    &json_ui_CoalitionChat,
    &json_ui_levelup,
    &json_ui_heroInfo,
    &json_ui_backpack,
    &json_ui_campinfo,
    &json_ui_barrack,
    &json_ui_spell,
    &json_ui_giftbag,
    &json_ui_identify,
    &json_ui_player_info,
    &json_ui_settings,
    &json_ui_donate_soldier_dialog,
    &json_ui_league_army_dialog,
    &json_ui_military_compe,
    &json_ui_added_sales,
    &json_limited_suit_sales,
    &json_limited_troop_sales,
};

}  // namespace

WidgetJsonStorage* WidgetJsonStorage::shareLayoutStorage() {
    static WidgetJsonStorage storage;
    return &storage;
}

void WidgetJsonStorage::loadWidgetJson() {
    // Pointers handed out by getWidgetJson point into this map and dangle after the clear.
    nodes_.clear();

    // A name found in both json_ui_controls and json_ui_common2 ends up with the latter's node,
    // since a later load overwrites.
    for (const ResourceData* document : kSharedDocuments) loadWidgetJson(*document, true);
    for (const ResourceData* document : kScreenDocuments) loadWidgetJson(*document, false);
}

void WidgetJsonStorage::loadWidgetJson(const ResourceData& record, bool indexed) {
    const std::string path = record.filePath();
    Json::Value root = WidgetReader::jsonDictionaryFromJsonFile(path);
    // A document that could not be read adds no entry, and the remaining ones still load.
    if (root.isNull()) return;

    if (indexed) {
        for (const Json::Value& child : JsonUtil::elements(root, "children")) {
            // The name is copied because infoOf returns a temporary, and a reference into it would
            // dangle.
            const std::string name = WidgetReader::infoOf(child).getName();
            if (!name.empty()) nodes_[name] = child;
        }
    }
    // Moving hands the root's contents over, so this must follow the loop that copies its
    // children.
    nodes_[path] = std::move(root);
}

const Json::Value* WidgetJsonStorage::getWidgetJson(std::string_view name) const {
    const auto found = nodes_.find(name);
    return found == nodes_.end() ? nullptr : &found->second;
}

engine::Size WidgetJsonStorage::getWidgetSize(std::string_view name) const {
    const Json::Value* node = getWidgetJson(name);
    return node ? WidgetReader::infoOf(*node).getContentSize() : engine::Size();
}

std::map<std::string, engine::Vec2> WidgetJsonStorage::getWidgetChildrenPositions(
    std::string_view name) const {
    const Json::Value* node = getWidgetJson(name);
    if (!node) return {};

    std::map<std::string, engine::Vec2> positions;
    for (const Json::Value& child : JsonUtil::elements(*node, "children")) {
        const WidgetInfo info = WidgetReader::infoOf(child);
        // Unlike nodes_, emplace keeps the first of two children with one name. Only direct
        // children are listed.
        if (!info.getName().empty()) positions.emplace(info.getName(), info.getPosition());
    }
    return positions;
}

}  // namespace vh
