#pragma once

#include "game/map_ui/shop/map_grid_item.h"

namespace vh {

class EquipEffect;
class ImageNumberPair;
struct MapShopGood;

/// One place on the shelves of a map shop.
class MapShopItem : public MapGridItem {
public:
    bool init();

    /// Null leaves the place empty.
    void show(const MapShopGood* good);
    void setFocused(bool focused);

    /// Called as soon as a finger comes down on the cell.
    void onPress(Callback<void()> handler) { onPress_ = std::move(handler); }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addSaleBadge();
    void showGood(const MapShopGood& good);

    engine::Sprite* backlight_ = nullptr;
    engine::Sprite* unknownMark_ = nullptr;
    ImageNumberPair* price_ = nullptr;
    EquipEffect* glow_ = nullptr;
    Callback<void()> onPress_;
};

}  // namespace vh
