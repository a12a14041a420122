/*
 * Holds three fixed tables that say how things on the map are drawn: one for figures and buildings
 * by kind, one for pickups by kind, and one for static scenery by name. The constructor fills them
 * and the getters only look entries up. Nothing changes the tables afterwards, so callers can
 * share the one instance.
 */
#include "assets/looks/map_manual_configs.h"

#include "assets/catalogue/catalogue.h"
#include "config/table_util.h"

namespace vh {

const MapManualConfigs& MapManualConfigs::sharedConfigs() {
    // Built on the first call and kept until the program ends, so pointers to its entries can be
    // held.
    static const MapManualConfigs configs;
    return configs;
}

MapManualConfigs::MapManualConfigs() {
    using Kind = MapItemType;
    using Effect = PickupRenderConfig::Effect;
    // Named only to make the flag readable in the rows below.
    constexpr bool kHalo = true;
    constexpr bool kNoHalo = false;

    // A row of zero, no halo and no picture, as for `creep`, is not the same as no row: the lookup
    // still finds a config. The halo goes to `hero`, `npc_hero` and `PvPplayer`, none of which has
    // a picture here.
    heroActionRenderConfigs_ = {
        {Kind::hero, {2.5f, kHalo, nullptr}},
        {Kind::camp, {1.2f, kNoHalo, &image_minimap_camp}},
        {Kind::creep, {0.0f, kNoHalo, nullptr}},
        {Kind::teleporter, {0.0f, kNoHalo, &image_teleportericon}},
        {Kind::barrack, {0.0f, kNoHalo, &image_minimap_barrack}},
        {Kind::pumpkin_store, {0.0f, kNoHalo, &image_minimap_shop}},
        {Kind::npc_hero, {0.0f, kHalo, nullptr}},
        {Kind::enemycamp, {0.0f, kNoHalo, &image_minimap_enemycamp}},
        {Kind::hero_follower, {1.2f, kNoHalo, nullptr}},
        {Kind::lighthouse, {6.0f, kNoHalo, &image_minimap_lighthouse}},
        {Kind::random_gate, {0.0f, kNoHalo, &image_minimap_teleporterrandombase}},
        {Kind::mirror, {4.0f, kNoHalo, &image_minimap_mirror}},
        {Kind::restzone, {0.0f, kNoHalo, &image_minimap_restroom}},
        {Kind::information, {0.0f, kNoHalo, nullptr}},
        {Kind::PvPplayer, {0.0f, kHalo, nullptr}},
        {Kind::pumpkin_task, {0.0f, kNoHalo, &image_minimap_task}},
    };

    // Seven rows share `spine_map_hpmana` and differ by the number, from 0 for `pickup_hp` to 6
    // for `randompickup_tool`, so a new row on that skeleton needs a number of its own. The two
    // resources are the same except for the two kinds of gold and the card. Health is also the
    // effect of the boxes, the card, the task item and the random pickups.
    pickupRenderConfigs_ = {
        {Kind::pickup_hp, {&spine_map_hpmana, &spine_map_hpmana, 0, Effect::Health}},
        {Kind::pickup_mana, {&spine_map_hpmana, &spine_map_hpmana, 1, Effect::Mana}},
        {Kind::pickup_zeus, {&spine_map_zeus, &spine_map_zeus, 0, Effect::Zeus}},
        {Kind::pickup_gold, {&image_bigmap_gold, &image_bigmap_golden, 0, Effect::Coins}},
        {Kind::pickup_gold2, {&image_bigmap_gold2, &image_bigmap_golden2, 0, Effect::Coins}},
        {Kind::pickup_movepoint, {&spine_map_hpmana, &spine_map_hpmana, 2, Effect::MovePoints}},
        {Kind::randompickup_armor, {&spine_map_hpmana, &spine_map_hpmana, 3, Effect::Health}},
        {Kind::randompickup_weapon, {&spine_map_hpmana, &spine_map_hpmana, 4, Effect::Health}},
        {Kind::randompickup_ring, {&spine_map_hpmana, &spine_map_hpmana, 5, Effect::Health}},
        {Kind::randompickup_tool, {&spine_map_hpmana, &spine_map_hpmana, 6, Effect::Health}},
        {Kind::random_box, {&spine_map_chest, &spine_map_chest, 0, Effect::Health}},
        {Kind::pickup_luckbox, {&spine_map_luck_box, &spine_map_luck_box, 0, Effect::Health}},
        {Kind::pickup_card, {&spine_map_card, &spine_map_chest, 0, Effect::Health}},
        {Kind::task_aim, {&spine_map_taskitem, &spine_map_taskitem, 0, Effect::Health}},
    };

    // The keys must match the looked-up names letter for letter, so "static_map2_candel" has to
    // keep its spelling although the resource is spelled differently. "static_water" is a picture
    // while the others are skeletons, so a caller must cope with both.
    staticItems_ = {
        {"static_trees", &spine_map_trees},
        {"static_tree1", &spine_map_tree1},
        {"static_tree3", &spine_map_tree3},
        {"static_grass", &spine_map_grass},
        {"static_water", &image_mapsp_seq4_watereflection},
        {"static_map2_lamp", &spine_map2_lamp},
        {"static_map2_grass", &spine_map2_grass},
        {"static_map2_tree1", &spine_map2_tree1},
        {"static_map2_tree2", &spine_map2_tree2},
        {"static_map2_hand1", &spine_map2_hand1},
        {"static_map2_hand2", &spine_map2_hand2},
        {"static_map2_hand4", &spine_map2_hand4},
        {"static_map2_candel", &spine_map2_candle},
    };
}

const HeroActionRenderConfig* MapManualConfigs::getHeroActionRenderConfig(
    const MapItemType* kind) const {
    return findEntry(heroActionRenderConfigs_, kind);
}

const PickupRenderConfig* MapManualConfigs::getPickUpRenderConfig(const MapItemType* kind) const {
    return findEntry(pickupRenderConfigs_, kind);
}

const ResourceData* MapManualConfigs::getStaticItemResourceData(std::string_view name) const {
    // The table's values are pointers themselves, so this returns the stored pointer and not the
    // address of an entry, as the two getters above do.
    return entryOr(staticItems_, name);
}

}  // namespace vh
