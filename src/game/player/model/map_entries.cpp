/*
 * Holds the entry state of the limited maps, prices further entries and starts the map change. For
 * a ticketed map, tipCostEnter stores the destination and posts the question; the answer either
 * returns to the old map at once or sends a purchase, whose reply refreshes the counters before
 * the map changes. Subclasses supply prices, texts and request names through virtual methods. The
 * timetable class instead counts its sections down locally and notifies observers at each switch.
 */
#include "game/player/model/map_entries.h"

#include <cmath>
#include <cstdlib>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"

namespace vh {
namespace {

constexpr int kFreeEntries = 2;
constexpr int kUsualBasePrice = 50;
constexpr int kLastUnkillableLevel = 5;

// Clamps before the cast because converting a double beyond the range of int is undefined
// behaviour; the cast then drops the fraction.
int toPrice(double zeus) {
    return static_cast<int>(std::clamp<double>(zeus, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Adding 0.999999 before the truncation rounds a fractional price up: base 50, level 11 and one
// entry bought give 83 * 1.5 = 124.5, which becomes 125. The factor grows by 0.5 per purchase and
// stays at 5 from `bought` = 8 on.
int extraEntryPrice(int base, int bought) {
    const double factor = std::min(1 + 0.5 * bought, 5.0);
    return toPrice((base + 3.0 * player().getLevel()) * factor + 0.999999);
}

// Maps with tickets

void TicketedMap::fromJson(const Json::Value& value) {
    readCounters(JsonUtil::member(value, "map_data"));
    isMapValid_ = JsonUtil::getBool(value, "is_map_valid");
}

void TicketedMap::readCounters(const Json::Value& mapData) {
    enterTimes = JsonUtil::getInt(mapData, "enter_times");
    limitTimes = JsonUtil::getInt(mapData, "limit_times", kFreeEntries);
    buyCostBase = JsonUtil::getInt(mapData, "buy_cost_base", kUsualBasePrice);
    buyTimes = JsonUtil::getInt(mapData, "buy_times");
}

void TicketedMap::tipCostEnter(engine::Vec2 point, bool flag) {
    mapPoint_ = point;
    mapFlag_ = flag;
    // Set before the event goes out, so that its handler finds the map. The pointer is shared by
    // all ticketed maps, and a later question replaces an earlier one.
    asking = this;
    EventUtil::postEvent(kAskEntry);
}

void TicketedMap::continueOldMap() {
    enterTimes = 0;
    blackboard().putValue(MyProtocal::kChangeToNewMap, false);
    changeMap();
}

void TicketedMap::offerNewMap() {
    const std::string prefix = names().textPrefix;
    const auto answer = [this](BoxResult result) {
        if (result == BoxResult::Ok) c2s_buyEnterTime();
    };
    purchases().purchaseByConsume2(0, getCurZeusForEnter(), tr(prefix + "_title"),
                                   tr(prefix + "_content"), {this, answer}, tr(prefix + "_ok"));
}

void TicketedMap::c2s_buyEnterTime() {
    Request(names().request).tag(names().tag).send({this, &TicketedMap::s2c_buyEnterTime});
}

void TicketedMap::s2c_buyEnterTime(const Json::Value& reply) {
    player().getPlayInfoData()->readBalances(reply);
    // A virtual call: for the boss rush it also puts the bosses back to level 1.
    readCounters(JsonUtil::member(reply, names().replyMember));

    isMapValid_ = false;
    blackboard().putValue(MyProtocal::kChangeToNewMap, true);
    changeMap();
}

// The arena

int JiaoDouData::getCurZeusForEnter() const {
    return extraEntryPrice(buyCostBase, buyTimes);
}

TicketedMap::Names JiaoDouData::names() const {
    return {"biwu_buyenter", "BuyWPVEEnterTime", "c2s_BuyBiwuEnterTime", "wpve_map_data"};
}

void JiaoDouData::changeMap() const {
    MapHelper::changeMap(MapHelper::kMilitaryCompeTag, mapPoint_, mapFlag_);
}

// The boss rush

void WorldBossData::fromJson(const Json::Value& value) {
    // The base call must come first: it reaches readCounters, which resets the levels and would
    // wipe those read below.
    TicketedMap::fromJson(value);

    const Json::Value& bosses = JsonUtil::member(value, "boss_info");
    for (const std::string& classId : JsonUtil::memberNames(bosses)) {
        const ClassType* boss = ClassType::Get(std::atoi(classId.c_str()));
        if (boss && boss->isBoss()) bossLevels_[boss] = JsonUtil::getInt(bosses[classId], "level");
    }
}

void WorldBossData::readCounters(const Json::Value& mapData) {
    resetLevel();
    TicketedMap::readCounters(mapData);
    fightBossTypeID_ = JsonUtil::getInt(mapData, "boss_id", -1);
}

int WorldBossData::getCurZeusForEnter() const {
    // The nth entry costs 100 times the whole part of n^(0.13n + 1.9): 100 for the first, 400 for
    // the second (2^2.16 is about 4.47) and 1200 for the third.
    const double nth = std::max(buyTimes, 0) + 1.0;
    return toPrice(100 * std::trunc(std::pow(nth, 0.13 * nth + 1.9)));
}

void WorldBossData::resetLevel() {
    fightBossTypeID_ = -1;
    bossLevels_.clear();
    for (const ClassType& type : ClassType::values()) {
        if (type.isBoss()) bossLevels_[&type] = 1;
    }
}

int WorldBossData::getBossLevelByType(const ClassType* boss) const {
    if (bossLevels_.empty()) return -1;

    const auto level = bossLevels_.find(boss);
    return level == bossLevels_.end() ? 0 : level->second;
}

bool WorldBossData::canKillBoss(const ClassType* boss) const {
    return getBossLevelByType(boss) > kLastUnkillableLevel;
}

TicketedMap::Names WorldBossData::names() const {
    return {"bossrush_buyenter", "BuyBossrushEnterTime", "c2s_BuyBossrushEnterTime",
            "wboss_map_data"};
}

void WorldBossData::changeMap() const {
    MapHelper::changeMap(MapHelper::kMapWorldBossTag, mapPoint_, mapFlag_);
}

// The zone with a timetable

void BiwuData::fromJson(const Json::Value& value) {
    canEnter_ = JsonUtil::getBool(value, "can_enter");
    // Both start from one field but part later: isFinish() clears mustLeave_ on reading, while
    // close_ holds until setClose() or the next load.
    close_ = mustLeave_ = JsonUtil::getBool(value, "must_leave");

    const Json::Value& current = JsonUtil::member(value, "curr_zone");
    currentZone_ = JsonUtil::getInt(current, "index");
    remainTime_ = JsonUtil::getFloat(current, "remain_time");

    zones_.clear();
    for (const Json::Value& zone : JsonUtil::elements(value, "zone_list")) {
        zones_.push_back(
            {JsonUtil::asBool(JsonUtil::at(zone, 0)), JsonUtil::asInt(JsonUtil::at(zone, 1))});
    }
}

// Passes at most one section per call. Any overshoot is dropped, because the new section starts
// with its full duration.
void BiwuData::update(float dt) {
    remainTime_ -= dt;
    if (remainTime_ <= 0) nextSection();
}

void BiwuData::nextSection() {
    if (zones_.empty()) return;

    const int count = static_cast<int>(zones_.size());
    // Leaving the last section does not renew the right to enter, so an entry used there stays
    // used after the wrap to index 0.
    if (currentZone_ != count - 1) canEnter_ = true;
    // A negative index starts at 0, and one past the end is wrapped first: 7 in a list of 3
    // becomes 7 % 3 + 1 = 2.
    currentZone_ = currentZone_ < 0 ? 0 : (currentZone_ % count + 1) % count;
    remainTime_ = static_cast<float>(zones_[currentZone_].duration);
    notifyAll();
}

bool BiwuData::isOpen() const {
    const bool known = currentZone_ >= 0 && currentZone_ < std::ssize(zones_);
    return known && zones_[currentZone_].open;
}

bool BiwuData::isEnter() const {
    return isOpen() && canEnter_;
}

bool BiwuData::isFinish() {
    return std::exchange(mustLeave_, false);
}

}  // namespace vh
