/*
 * Converts the saved formations and equipment sets to and from JSON objects with one member per
 * slot, "s0" to "s9". Loading clears all slots first and then fills those the document names.
 * Formations without rows are left out when writing, whereas all the equipment sets are written,
 * even empty ones.
 */
#include "game/player/model/saved_slots.h"

#include <cstdlib>

#include "game/player/model/local_server.h"

namespace vh {
namespace {

std::string slotName(int slot) {
    return "s" + std::to_string(slot);
}

/// Calls `visit(slot, value)` for the members "s0" to "s9".
template <class Visitor>
void forEachSlot(const Json::Value& slots, Visitor visit) {
    for (const std::string& name : JsonUtil::memberNames(slots)) {
        // Skips the leading letter, so "s7" gives 7, and "s12" is dropped by the range check
        // below. An empty name gets -1 because it has no character to skip.
        const int slot = name.empty() ? -1 : std::atoi(name.c_str() + 1);
        if (slot >= 0 && slot < kSavedSlotCount) visit(slot, slots[name]);
    }
}

}  // namespace

LayoutData* LayoutData::SharedManager() {
    static LayoutData data;
    return &data;
}

void LayoutData::fromJson(const Json::Value& value) {
    // Without this, slots missing from the document would keep their earlier contents.
    release();
    forEachSlot(value, [this](int slot, const Json::Value& saved) {
        slots_[slot] = {JsonUtil::getString(saved, "name"),
                        JsonUtil::getIntegerArrayArray(JsonUtil::member(saved, "layout"))};
    });
}

Json::Value LayoutData::toJson() const {
    Json::Value value;
    for (int slot = 0; slot < kSavedSlotCount; ++slot) {
        const auto& [name, rows] = slots_[slot];
        // The rows decide whether a slot counts as used; a name without rows isn't written. If no
        // slot has rows, `value` stays null.
        if (!rows.empty())
            value[slotName(slot)] = JsonUtil::object({{"name", name}, {"layout", rows}});
    }
    return value;
}

std::vector<ClassType_CountData> LayoutData::getDatas(int slot) const {
    return ClassType_CountData::countRows(getLayout(slot));
}

void LayoutData::saveData(int slot, Rows rows, std::string name) {
    // `at` throws `std::out_of_range` for a slot outside 0 to 9, so in that case nothing is stored
    // or uploaded.
    slots_.at(slot) = {std::move(name), std::move(rows)};
    LocalServer::Instance()->upload(false);
}

SetEquipData* SetEquipData::SharedManager() {
    static SetEquipData data;
    return &data;
}

void SetEquipData::fromJson(const Json::Value& value) {
    release();
    forEachSlot(value, [this](int index, const Json::Value& saved) {
        Set& set = sets_[index];
        set.name = JsonUtil::getString(saved, "name");

        // Runs over the set's fixed positions, not over the JSON array, so surplus entries are
        // ignored.
        for (std::size_t pos = 0; pos < set.entries.size(); ++pos) {
            const Json::Value& entry = JsonUtil::at(saved, "equips", pos);
            set.entries[pos] = {SetEquipInfo::Type(JsonUtil::getInt(entry, "type")),
                                JsonUtil::getString(entry, "guid"),
                                JsonUtil::getInt(entry, "suitID"),
                                JsonUtil::getInt(entry, "subID")};
        }
    });
}

Json::Value SetEquipData::toJson() const {
    Json::Value value;
    for (int index = 0; index < kSavedSlotCount; ++index) {
        Json::Value& saved = value[slotName(index)];
        saved["name"] = sets_[index].name;
        // Empty pieces are appended too, because `fromJson` finds a piece by its place in the
        // array. Leaving out position 2 would move piece 3 into it on the next load.
        for (const SetEquipInfo& entry : sets_[index].entries) {
            saved["equips"].append(JsonUtil::object({{"type", entry.type},
                                                     {"guid", entry.guid},
                                                     {"suitID", entry.suitID},
                                                     {"subID", entry.subID}}));
        }
    }
    return value;
}

void SetEquipData::saveData(int index, const Entries& entries, std::string name) {
    // A bad index throws before any set is changed.
    sets_.at(index) = {std::move(name), entries};
}

}  // namespace vh
