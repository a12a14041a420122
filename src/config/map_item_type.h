#pragma once

#include "config/better_enum.h"

// Name, id, kind, faction. The ids 103 and 109 are each used twice; the names are distinct.
// clang-format off
#define VH_MAP_ITEM_TYPES(X) \
    X(unkown, 0, Unknown, unkown) \
    X(static_item, 1, Decoration, unkown) \
    X(hero, 101, Actor, self) \
    X(camp, 100, Actor, self) \
    X(creep, 103, Actor, creep) \
    X(enemycamp, 103, Actor, enemy) \
    X(teleporter, 148, Actor, neutral) \
    X(barrack, 106, Actor, neutral) \
    X(pumpkin_store, 109, Actor, neutral) \
    X(npc_hero, 108, Actor, creep) \
    X(hero_follower, 109, Actor, self) \
    X(lighthouse, 157, Actor, neutral) \
    X(random_gate, 154, Actor, neutral) \
    X(mirror, 163, Actor, neutral) \
    X(restzone, 160, Actor, neutral) \
    X(information, 114, Actor, neutral) \
    X(PvPplayer, 115, Actor, self) \
    X(pumpkin_task, 116, Actor, neutral) \
    X(league_war_spell1, 172, Actor, neutral) \
    X(league_war_spell2, 175, Actor, neutral) \
    X(pickup_hp, 501, Pickup, unkown) \
    X(pickup_mana, 502, Pickup, unkown) \
    X(pickup_zeus, 503, Pickup, unkown) \
    X(pickup_gold, 504, Pickup, unkown) \
    X(pickup_gold2, 505, Pickup, unkown) \
    X(pickup_movepoint, 506, Pickup, unkown) \
    X(randompickup_weapon, 507, Pickup, unkown) \
    X(randompickup_armor, 508, Pickup, unkown) \
    X(randompickup_ring, 509, Pickup, unkown) \
    X(randompickup_tool, 510, Pickup, unkown) \
    X(random_box, 511, Pickup, unkown) \
    X(pickup_luckbox, 512, Pickup, unkown) \
    X(pickup_card, 513, Pickup, unkown) \
    X(task_aim, 901, Pickup, unkown)
// clang-format on

namespace vh {

/// Whose side an entity of the world map is on.
class MapFactionType : public BetterEnum<MapFactionType> {
public:
    using BetterEnum::BetterEnum;

    static const MapFactionType* const unkown;
    static const MapFactionType* const self;
    static const MapFactionType* const friends;
    static const MapFactionType* const enemy;
    static const MapFactionType* const neutral;
    static const MapFactionType* const creep;
    static std::span<const MapFactionType> values();
};

/// The kinds of world-map entities. Tile maps give them by name.
class MapItemType : public BetterEnum<MapItemType> {
    using Enum = MapItemType;

public:
    /// An `Actor` is the hero, or something that the hero acts upon.
    enum class Kind { Unknown, Decoration, Actor, Pickup };

    constexpr MapItemType(std::string_view name, int id, Kind kind, const MapFactionType* faction)
        : BetterEnum(name, id), kind_(kind), faction_(faction) {}

    VH_MAP_ITEM_TYPES(VH_ENUM_DECLARE)
    static std::span<const MapItemType> values();

    /// By name only, because ids are ambiguous here.
    static const MapItemType* Get(std::string_view name) { return BetterEnum::Get(name); }

    Kind kind() const { return kind_; }
    const MapFactionType* faction() const { return faction_; }

private:
    Kind kind_;
    const MapFactionType* faction_;
};

}  // namespace vh
