#pragma once

#include <utility>

#include "game/items/item_base.h"
#include "game/player/model/packs/free_identify_data.h"

namespace vh {

/// The sizes of the bag and of the smithy, and the stock of the two shops that can be refreshed.
class InventoryData : public JsonSerializable {
public:
    void fromJson(const Json::Value& inventory) override;
    void update(float dt) { freeIdentify_.update(dt); }
    void release() { *this = {}; }

    int getBagNum() const { return bagNum_; }
    void setBagNum(int grids) { bagNum_ = grids; }
    /// The blacksmith's open work slots.
    int getEvaluationNum() const { return evaluationNum_; }
    void setEvaluationNum(int slots) { evaluationNum_ = slots; }
    FreeIdentifyData* getFreeIdentifyData() { return &freeIdentify_; }

    int getShopFreeRefreshCount() const { return shop_.freeRefreshes; }
    void setShopFreeRefreshCount(int count) { shop_.freeRefreshes = count; }
    void refreshItemsFromJson(const Json::Value& items) { shop_.restock(items); }
    ItemList getShopItems() const { return shop_.onOffer(); }
    void removeShopItem(const ItemPtr& item) { shop_.remove(item); }

    int getShopFreeRefreshLeagueCount() const { return leagueShop_.freeRefreshes; }
    void setShopFreeRefreshLeagueCount(int count) { leagueShop_.freeRefreshes = count; }
    void refreshLeagueItemsFromJson(const Json::Value& items) { leagueShop_.restock(items); }
    ItemList getLeagueShopItems() const { return leagueShop_.onOffer(); }
    void removeLeagueShopItem(const ItemPtr& item) { leagueShop_.remove(item); }
    /// The whole stock, with what `getLeagueShopItems` leaves out, to put back as it was.
    const ItemList& getLeagueShopStock() const { return leagueShop_.stock; }
    void setLeagueShopStock(ItemList stock) { leagueShop_.stock = std::move(stock); }

private:
    struct Shop {
        void fromJson(const Json::Value& shop);
        void restock(const Json::Value& items);
        void remove(ItemPtr item) { std::erase(stock, item); }
        /// The stock, less the fragments of pieces that the player has.
        ItemList onOffer() const;

        int freeRefreshes = 0;
        ItemList stock;
    };

    int bagNum_ = 0;
    int evaluationNum_ = 0;
    FreeIdentifyData freeIdentify_;
    Shop shop_;
    Shop leagueShop_;
};

}  // namespace vh
