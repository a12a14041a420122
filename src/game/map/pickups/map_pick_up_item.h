#pragma once

#include <json/value.h>

#include <string>

#include "assets/looks/map_manual_configs.h"
#include "game/items/item_base.h"
#include "game/map/entities/map_entity.h"
#include "game/map/model/map_tables.h"

namespace vh {

class AnimationPlayer;
class Skeleton;

/// The picture of a map's task item.
const ImageData* getMapTaskItemImage(int itemId);

/// A reward that lies on the road, and that the hero collects by walking over it.
class MapPickUpItem : public MapItemWithType {
public:
    bool init(const MapItemType* type, const engine::Rect& rect, int id);

    /// Collects it when the hero, at `point`, is on it. That is tried only once.
    bool hitTest(engine::Vec2 point) override;
    void onClick() override { collect(false); }

    /// The answer of the dialog that opens when the bag is full: try again, or sell.
    void packageArrangeCallBack(bool sell);

    void setVisible(bool visible) override;
    void update(float dt) override;

protected:
    virtual void collect(bool sell);

    void markTaken() const;
    /// Takes it off the board.
    void pickup();
    static void stopHero();

    Skeleton* skeleton_ = nullptr;
    AnimationPlayer* player_ = nullptr;

private:
    /// What the dialog of a find shows.
    struct Find {
        const ImageData* image = nullptr;
        std::string name;
        /// The item's quality, or one of the two codes for what has none.
        int color = 0;
        int typeId = 0;
        PickContents::Kind kind = PickContents::Kind::UsedItem;
        /// 0 shows none.
        int count = 0;
        /// The menu's button to which the picture flies.
        int targetTag = kNoTag;
    };

    bool initSkeleton(const PickupRenderConfig& look);
    bool looksLikeBox() const { return showsRandom_ || getItemType() == MapItemType::random_box; }
    void showBoxOpen();

    // What needs no room

    void collectOther();
    void dealMoney(int amount, bool quiet);
    void dealZeus(int amount, bool quiet);
    void dealPower();
    void dealBox(const PickContents& money);
    void dealCard();
    void findTaskItem();
    void showGain(PickupRenderConfig::Effect effect, int amount) const;
    void flyToResourceBar(bool zeus) const;

    // Items

    std::optional<PickContents> drawContents() const;
    /// Null for contents that are no item.
    ItemPtr getItemBase(const PickContents& contents) const;
    void offerRoomFor(const ItemPtr& item);
    void dealItem(const ItemPtr& item, PickContents::Kind kind, bool sell);
    void dealBottle(const ItemPtr& potions, bool sell);
    void dealTool(const ItemPtr& tools, PickContents::Kind kind, bool sell);
    void dealGem(const ItemPtr& gems, bool sell);
    void dealBagItem(const ItemPtr& equipment, bool sell);
    void announce(const Find& find, bool sold);

    engine::Rect objectRect_;
    /// It is drawn as a closed box, whatever it is.
    bool showsRandom_ = false;
    bool isPicked_ = false;
    AnimationPlayer* openPlayer_ = nullptr;
};

}  // namespace vh
