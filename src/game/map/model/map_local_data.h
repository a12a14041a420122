#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace Json {
class Value;
}

namespace vh {

/// When an item was last bought in a map shop, and the number recorded with it.
struct MapShopPurchase {
    int itemId = 0;
    int time = 0;
    int num = 0;

    bool operator==(const MapShopPurchase&) const = default;
};

using MapShop = std::vector<MapShopPurchase>;

/// The small records of the map that the server does not track. They travel in the client's saved
/// document.
class MapLocalData {
public:
    static constexpr engine::Vec2 kNowhere{-1, -1};

    /// Reading adds to the tables; a text that does not parse changes nothing.
    std::string toString() const;
    void fromString(const std::string& text);

    /// Null for a shop without purchases.
    const MapShop* getShopData(int shopId) const;
    void setShopData(int shopId, int itemId, int time, int num);

    /// The time of the last hire, or 0.
    int getBarrackData(int barrackId) const;
    void setBarrackData(int barrackId, int time) { barracks_[barrackId] = time; }

    /// Whether the story dialog was shown.
    bool getDialogData(int dialogId) const { return dialogs_.contains(dialogId); }
    void setDialogData(int dialogId) { dialogs_.insert(dialogId); }

    /// Where the hero fell.
    engine::Vec2 getTombData() const { return tomb_; }
    void setTombData(engine::Vec2 point) { tomb_ = point; }

    engine::Vec2 getNaviStartData() const { return naviStart_; }
    engine::Vec2 getNaviEndData() const { return naviEnd_; }
    void setNaviData(engine::Vec2 start, engine::Vec2 end);

    /// The teleporters lit on a map, as "3,12,".
    std::string getLightData(int mapId) const;
    void setLightData(int mapId, std::string text) { lights_[mapId] = std::move(text); }

    /// The seconds of invisibility that are left; negative once they have run out.
    int getInvisibleCd() const;
    void setInvisibleCd(int seconds);

    /// Forgets what belongs to one map. The lights and the invisibility stay.
    void clearData();

private:
    void readShopData(const Json::Value& shops);
    void readDialogData(const Json::Value& dialogs);
    void readBarrackData(const Json::Value& barracks);
    void readLightData(const Json::Value& lights);
    void readTombData(const Json::Value& tomb);
    void readNaviData(const Json::Value& navigation);
    void readInvisibleMapData(const Json::Value& invisibility);

    std::map<int, MapShop> shops_;
    std::set<int> dialogs_;
    std::map<int, int> barracks_;
    std::map<int, std::string> lights_;
    engine::Vec2 tomb_ = kNowhere;
    engine::Vec2 naviStart_ = kNowhere;
    engine::Vec2 naviEnd_ = kNowhere;
    int invisibleCd_ = 0;
    int invisibleSince_ = 0;
};

}  // namespace vh
