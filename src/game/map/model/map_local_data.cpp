/*
 * Keeps what the player has done on the maps, such as purchases, dialogs seen and places marked,
 * and turns it into JSON text and back. toString and fromString share their member names, so a
 * name has to change in both. fromString hands each member to its own reader: shops, dialogs,
 * barracks and lights are added to what is already held, while the tomb, the navigation and the
 * invisibility are replaced.
 */
#include "game/map/model/map_local_data.h"

#include <algorithm>

#include "config/table_util.h"
#include "core/login_state.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

Json::Value writePoint(Vec2 point) {
    return JsonUtil::object({{"x", point.x}, {"y", point.y}});
}

/// In whole pixels.
Vec2 readPoint(const Json::Value& point) {
    // Anything but an object reads as no place at all, not as the point (0, 0).
    if (!point.isObject()) return MapLocalData::kNowhere;
    return {JsonUtil::getInt(point, "x"), JsonUtil::getInt(point, "y")};
}

template <class T>
Json::Value writeTable(const std::map<int, T>& table) {
    Json::Value json = JsonUtil::object();
    // JSON member names are texts, so the ids are written as decimal numbers, which readTable gets
    // back through numberedMembers.
    for (const auto& [id, value] : table) json[std::to_string(id)] = value;
    return json;
}

/// An entry that is already there keeps its value.
template <class T>
void readTable(const Json::Value& json, std::map<int, T>& table) {
    for (const auto& [id, value] : numberedMembers(json)) table.emplace(id, JsonUtil::as<T>(value));
}

Json::Value writeShops(const std::map<int, MapShop>& shops) {
    Json::Value json = JsonUtil::object();
    for (const auto& [shopId, shop] : shops) {
        // Starts as an array so that a shop without purchases is still written as one;
        // readShopData skips whatever is not an array.
        Json::Value& purchases = json[std::to_string(shopId)] = JsonUtil::array();
        for (const auto& [itemId, time, num] : shop) {
            purchases.append(JsonUtil::object({{"id", itemId}, {"time", time}, {"num", num}}));
        }
    }
    return json;
}

}  // namespace

std::string MapLocalData::toString() const {
    Json::Value dialogs = JsonUtil::object();
    // Only the key carries meaning. The 1 is a filler that readDialogData does not look at.
    for (const int id : dialogs_) dialogs[std::to_string(id)] = 1;

    return JsonUtil::toFastString(JsonUtil::object({
        {"shop", writeShops(shops_)},
        {"dialog", dialogs},
        {"barrack", writeTable(barracks_)},
        {"tomb", writePoint(tomb_)},
        {"light", writeTable(lights_)},
        {"navi",
         JsonUtil::object({{"start", writePoint(naviStart_)}, {"end", writePoint(naviEnd_)}})},
        {"kInVisibleMap",
         JsonUtil::object({{"invisibleMapTime", static_cast<double>(invisibleSince_)},
                           {"invisibleMapCd", invisibleCd_}})},
    }));
}

void MapLocalData::fromString(const std::string& text) {
    const auto json = JsonUtil::parse(text);
    // A text that does not parse leaves everything as it was.
    if (!json) return;

    readShopData(JsonUtil::member(*json, "shop"));
    readDialogData(JsonUtil::member(*json, "dialog"));
    readBarrackData(JsonUtil::member(*json, "barrack"));
    readTombData(JsonUtil::member(*json, "tomb"));
    readLightData(JsonUtil::member(*json, "light"));
    readNaviData(JsonUtil::member(*json, "navi"));
    readInvisibleMapData(JsonUtil::member(*json, "kInVisibleMap"));
}

void MapLocalData::readShopData(const Json::Value& shops) {
    for (const auto& [id, purchases] : numberedMembers(shops)) {
        if (!purchases.isArray()) continue;

        MapShop shop;
        for (const Json::Value& purchase : purchases) {
            shop.push_back({JsonUtil::getInt(purchase, "id"), JsonUtil::getInt(purchase, "time"),
                            JsonUtil::getInt(purchase, "num")});
        }
        // A shop that is already held keeps its whole list; the purchases of the two are not
        // merged.
        shops_.emplace(id, std::move(shop));
    }
}

void MapLocalData::readDialogData(const Json::Value& dialogs) {
    for (const NumberedMember& dialog : numberedMembers(dialogs)) dialogs_.insert(dialog.number);
}

void MapLocalData::readBarrackData(const Json::Value& barracks) {
    readTable(barracks, barracks_);
}

void MapLocalData::readLightData(const Json::Value& lights) {
    readTable(lights, lights_);
}

void MapLocalData::readTombData(const Json::Value& tomb) {
    tomb_ = readPoint(tomb);
}

void MapLocalData::readNaviData(const Json::Value& navigation) {
    setNaviData(readPoint(JsonUtil::member(navigation, "start")),
                readPoint(JsonUtil::member(navigation, "end")));
}

void MapLocalData::readInvisibleMapData(const Json::Value& invisibility) {
    invisibleSince_ = JsonUtil::getInt(invisibility, "invisibleMapTime");
    invisibleCd_ = JsonUtil::getInt(invisibility, "invisibleMapCd");
}

const MapShop* MapLocalData::getShopData(int shopId) const {
    return findEntry(shops_, shopId);
}

// Keeps one record per item and shop. A later purchase overwrites time and number instead of
// adding up: after a num of 2, a call with 5 leaves 5, not 7. The caller has to pass the new total
// if it wants one.
void MapLocalData::setShopData(int shopId, int itemId, int time, int num) {
    // Creates an empty shop at the first purchase.
    MapShop& shop = shops_[shopId];
    const auto earlier = std::ranges::find(shop, itemId, &MapShopPurchase::itemId);
    (earlier != shop.end() ? *earlier : shop.emplace_back()) = {itemId, time, num};
}

int MapLocalData::getBarrackData(int barrackId) const {
    return entryOr(barracks_, barrackId);
}

void MapLocalData::setNaviData(Vec2 start, Vec2 end) {
    naviStart_ = start;
    naviEnd_ = end;
}

std::string MapLocalData::getLightData(int mapId) const {
    return entryOr(lights_, mapId);
}

int MapLocalData::getInvisibleCd() const {
    // Zero means that no time was set; without this test the sum would come out far below zero.
    if (invisibleCd_ == 0) return 0;
    // The seconds left: 300 set at 1000 and read at 1100 give 200. After the end the result turns
    // negative, -50 at 1350, so callers should compare with zero and not test for equality. The
    // sum is taken in 64 bits to avoid overflow.
    return static_cast<int>(int64_t{invisibleCd_} + invisibleSince_ - getServerTimeInSec());
}

// Length and start belong together, since getInvisibleCd counts from the moment of this call.
void MapLocalData::setInvisibleCd(int seconds) {
    invisibleCd_ = seconds;
    invisibleSince_ = getServerTimeInSec();
}

// The lights and the invisibility are left out on purpose of this reset and stay as they are; the
// three places go back to kNowhere, not to (0, 0).
void MapLocalData::clearData() {
    shops_.clear();
    dialogs_.clear();
    barracks_.clear();
    tomb_ = naviStart_ = naviEnd_ = kNowhere;
}

}  // namespace vh
