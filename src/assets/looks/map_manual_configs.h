#pragma once

#include <map>
#include <string_view>

#include "config/map_item_type.h"

namespace vh {

class ImageData;
class ResourceData;

/// How the world map shows an entity that the hero can act upon.
struct HeroActionRenderConfig {
    /// The radius of the circle that it keeps free of fog.
    float eyeShotRadius = 0;
    bool hasHalo = false;
    const ImageData* minimapIcon = nullptr;
};

/// How the world map shows a pick-up.
struct PickupRenderConfig {
    /// What rises from it when it is collected.
    enum class Effect { Health, Mana, MovePoints, Coins, Zeus };

    /// A skeleton when its type is "spine", else a picture.
    const ResourceData* resource = nullptr;
    const ResourceData* altResource = nullptr;
    /// Unless 0, the attachment that the skeleton's bone "item" shows.
    int attachIndex = 0;
    Effect effectKind = Effect::Health;
};

/// The built-in looks of the world map's entities and decorations. Each lookup may give null.
class MapManualConfigs {
public:
    static const MapManualConfigs& sharedConfigs();

    const HeroActionRenderConfig* getHeroActionRenderConfig(const MapItemType* kind) const;
    const PickupRenderConfig* getPickUpRenderConfig(const MapItemType* kind) const;
    /// By the name that the decoration has in a tile map.
    const ResourceData* getStaticItemResourceData(std::string_view name) const;

private:
    MapManualConfigs();

    EnumMap<MapItemType, HeroActionRenderConfig> heroActionRenderConfigs_;
    EnumMap<MapItemType, PickupRenderConfig> pickupRenderConfigs_;
    std::map<std::string_view, const ResourceData*> staticItems_;
};

}  // namespace vh
