/*
 * Keeps the hero's place on the map and his action points, and tells the observers when either
 * changes. The points are read from and written to the user defaults each time, while the
 * position, the previewed cost and the log live in the object. usePower takes points away;
 * addPower, updatePower and restartPower give them back up to the maximum. setPower only stores,
 * so the methods that call it announce the change themselves. Restored and added points gather in
 * the log until resetLogPower.
 */
#include "game/map/model/map_hero_data.h"

#include <algorithm>
#include <utility>

#include "core/scene/scene_manager.h"
#include "engine/services/user_defaults.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/string_util.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kPowerKey = "MapHeroData->_power";
constexpr const char* kPositionKey = "vposition";

constexpr Vec2 kCompetitionStart(1200, 1088);
constexpr Vec2 kLeagueWarStart(721, 3392);

Vec2 startingPlace(const MapGeo& geo) {
    const MapStage* stage = MapData::instance().getStage();
    // The camp's position is moved onto a road first; the fixed starting places are returned as
    // they are.
    if (const auto byCamp = stage ? stage->getCampStartPosition() : std::nullopt) {
        return geo.adjustToPath(*byCamp);
    }
    return MapHeroData::getCamplessStart(geo.getContentSize());
}

bool isOnMapOrBetweenScenes() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    return scene == SceneType::Map || scene == SceneType::None;
}

}  // namespace

Vec2 parseMapPoint(std::string_view text) {
    std::vector<std::string> numbers = StringUtil::split(text, ",");
    // Pads or cuts to exactly two parts, so both can be read: "7" becomes (7, 0), and in "1,2,3"
    // the 3 is dropped.
    numbers.resize(2);
    return {HString(numbers[0]).to<float>(), HString(numbers[1]).to<float>()};
}

MapHeroData::MapHeroData(int power, int maxPower) : maxPower_(maxPower) {
    // Overwrites the points stored by an earlier run with the given ones.
    setPower(static_cast<float>(power));
    resetLogPower();
}

std::string MapHeroData::toString() const {
    const std::string position = HString::format("%.5f,%.5f", position_.x, position_.y);
    return JsonUtil::toFastString(JsonUtil::object({{kPositionKey, position}}));
}

void MapHeroData::fromString(const std::string& text) {
    if (const auto json = JsonUtil::parse(text)) {
        // Sets the position directly, with no check against the roads and no notice to the
        // observers.
        position_ = parseMapPoint(JsonUtil::getString(*json, kPositionKey));
    }
}

void MapHeroData::setVPosition(Vec2 walkPoint, bool checkPath) {
    const auto& geo = MapData::instance().getGeo();
    // Without the map's geometry nothing can be checked, and the point is taken as given.
    const bool offRoad = checkPath && geo && !geo->getPathFlagAt(walkPoint).isWalkable();
    position_ = offRoad ? startingPlace(*geo) : walkPoint;
    announce(Change::Position);
}

Vec2 MapHeroData::getCamplessStart(Size contentSize) {
    if (MapHelper::fightingID == MapHelper::kMilitaryCompeTag) return kCompetitionStart;
    if (MapHelper::isLeagueWarMap()) return kLeagueWarStart;
    return contentSize.center();
}

float MapHeroData::power() const {
    return UserDefaults::instance().getFloat(kPowerKey);
}

void MapHeroData::setPower(float value) {
    UserDefaults::instance().setFloat(kPowerKey, value);
    UserDefaults::instance().flush();
}

void MapHeroData::usePower(float points) {
    if (MapHelper::isLeagueWarMap()) return;

    // Counts the full cost even if fewer points are left: with 2 points, a cost of 3 adds 3 here
    // and leaves 0 in store.
    walkedPower_ += points;
    setPower(std::max(0.0f, power() - points));
    announce(Change::Power);
}

int MapHeroData::addPower(float points) {
    const float total = power() + points;
    // Only the part that fits is logged: 10 points on top of 95 with a maximum of 100 make 105, so
    // 5 are logged and 100 stored.
    const float added = total > maxPower_ ? std::trunc(points - (total - maxPower_)) : points;
    setPower(std::min<float>(total, maxPower_));
    announce(Change::Power);

    logAdditions_.append(JsonUtil::object({{"add", added}, {"tm", getCurrentTime()}}));
    return getPower();
}

void MapHeroData::setPowerWillUse(int points) {
    if (points == powerWillUse_) return;

    powerWillUse_ = points;
    announce(Change::Power);
}

void MapHeroData::commitUsePower() {
    if (powerWillUse_ == 0) return;

    walkedPower_ = 0;
    powerWillUse_ = 0;
    if (power() < 0) setPower(0);
    announce(Change::Power);
}

void MapHeroData::updatePower(float amount) {
    // The stored points can exceed the maximum, for instance after it was lowered.
    if (power() > maxPower_) setPower(static_cast<float>(maxPower_));

    restoreRemainder_ = static_cast<float>(double{restoreRemainder_} + amount);
    if (restoreRemainder_ < 1) return;

    // The point is taken off before the check for full, so a full hero does not save up points for
    // later. A remainder of 0.7 plus 0.6 gives one point and leaves 0.3.
    restoreRemainder_ -= 1;
    if (power() >= maxPower_) return;

    setPower(std::min<float>(power() + 1, maxPower_));
    announce(Change::Power);
    logRestored_ += 1;
}

void MapHeroData::pausePower() {
    if (!isOnMapOrBetweenScenes()) return;

    powerWillUse_ = 0;
    pauseTime_ = getCurrentTimeInSec();
}

void MapHeroData::restartPower() {
    if (pauseTime_ == 0 || !isOnMapOrBetweenScenes()) return;

    // The pause goes on from now, since the hero may not be back on the board yet.
    const int now = getCurrentTimeInSec();
    // Sets the new pause start while reading the old one, so no second is paid twice: paused at
    // 1000, a call at 1060 counts 60 seconds and one at 1090 only 30 more. A clock set back counts
    // as 0.
    const int away = std::max(0, now - std::exchange(pauseTime_, now));
    const float interval = MapHelper::getPowerRestoreInterval();
    // At an interval of 20 seconds, 60 seconds away restore 3 points; fractions are kept.
    const float restored = interval > 0 ? away / interval : 0;

    logRestored_ += restored;
    setPower(std::min<float>(power() + restored, maxPower_));
    announce(Change::Power);
}

int MapHeroData::getRestoreTime() const {
    return static_cast<int>((maxPower_ - power()) * MapHelper::getPowerRestoreInterval());
}

Json::Value MapHeroData::getPowerLog() const {
    Json::Value log = JsonUtil::object(
        {{"delta", logRestored_}, {"start", logStart_}, {"end", getCurrentTime()}});
    if (!logAdditions_.empty()) log["add"] = logAdditions_;
    return log;
}

void MapHeroData::resetLogPower() {
    logRestored_ = 0;
    logStart_ = getCurrentTime();
    logAdditions_ = JsonUtil::array();
}

void MapHeroData::announce(Change change) {
    // Must be set before the observers run, since they ask getChange what happened.
    change_ = change;
    notifyAll();
}

}  // namespace vh
