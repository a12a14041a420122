/*
 * Records which objects of the map were explored, lit or defeated, and turns that record into JSON
 * text and back. New explored and lighted ids pass through `announce`, which notes the change and
 * then notifies the observers. Unit states change silently, and so does everything read from text,
 * so reNotifyAll is there to replay the explored and lighted ids afterwards.
 */
#include "game/map/model/map_units_data.h"

#include "config/table_util.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/string_util.h"

namespace vh {
namespace {

void readIds(const std::string& text, std::set<int>& ids) {
    for (const std::string& token : StringUtil::split(text, ",")) {
        // writeIds puts a comma after the last id as well, so the split can yield an empty token
        // that is no id.
        if (!token.empty()) ids.insert(HString(token).to<int>());
    }
}

std::string writeIds(const std::set<int>& ids) {
    std::string text;
    for (const int id : ids) text += HString::format("%d,", id);
    return text;
}

}  // namespace

std::string MapUnitsData::toString() const {
    return JsonUtil::toFastString(JsonUtil::object({{"explored", writeExploredUnits()},
                                                    {"lighted", writeLightedTeles()},
                                                    {"state", writeUnitStates()}}));
}

void MapUnitsData::fromString(const std::string& text) {
    // Text that does not parse becomes a null value, and the three readers still run on it.
    const Json::Value json = JsonUtil::parse(text).value_or(Json::Value());
    readExploredUnits(JsonUtil::getString(json, "explored"));
    readUnitStates(JsonUtil::member(json, "state"));
    readLightedTeles(JsonUtil::getString(json, "lighted"));
}

void MapUnitsData::addExplored(int id) {
    // The insertion fails for an id already held, so a repeated call announces nothing.
    if (id != kHeroId && explored_.insert(id).second) announce(Change::Explored, id);
}

void MapUnitsData::addLighted(int id) {
    if (lighted_.insert(id).second) announce(Change::Lighted, id);
}

void MapUnitsData::reNotifyAll() {
    for (const int id : explored_) announce(Change::Explored, id);
    for (const int id : lighted_) announce(Change::Lighted, id);
}

MapUnitState MapUnitsData::getUnitState(int id) const {
    return entryOr(states_, id);
}

void MapUnitsData::setUnitState(int id, MapUnitState state) {
    if (id != kAdsBoxId) states_[id] = state;
}

// The count comes from the unit states, not from the stored flags. A flag is raised here but not
// lowered.
int MapUnitsData::getDeadedEnemyCampsCount() {
    int count = 0;
    for (auto& [id, defeated] : enemyCamps_) {
        if (!isDefeated(id)) continue;

        defeated = true;
        ++count;
    }
    return count;
}

void MapUnitsData::readExploredUnits(const std::string& text) {
    readIds(text, explored_);
}

void MapUnitsData::readLightedTeles(const std::string& text) {
    if (!text.empty()) return readIds(text, lighted_);

    // `fightingID` must already name the map being read, as leaveCurrentMap saved its lights under
    // that id.
    readIds(MapData::instance().getLocalData().getLightData(MapHelper::fightingID), lighted_);
}

void MapUnitsData::readUnitStates(const Json::Value& states) {
    for (const auto& [id, state] : numberedMembers(states)) {
        // Going through setUnitState also drops a stored entry for the advertisement boxes.
        setUnitState(id, JsonUtil::as<MapUnitState>(state));
    }
}

std::string MapUnitsData::writeExploredUnits() const {
    return writeIds(explored_);
}

std::string MapUnitsData::writeLightedTeles() const {
    return writeIds(lighted_);
}

Json::Value MapUnitsData::writeUnitStates() const {
    Json::Value states = JsonUtil::object();
    for (const auto& [id, state] : states_) states[std::to_string(id)] = JsonUtil::toJson(state);
    return states;
}

// The two fields are set before notifyAll because observers ask getChange and getChangedId what
// happened.
void MapUnitsData::announce(Change change, int id) {
    change_ = change;
    changedId_ = id;
    notifyAll();
}

}  // namespace vh
