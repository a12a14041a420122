#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/player/model/type_count_data.h"
#include "util/json_serializable.h"

// What the player saves under a name, ten of each. Both travel in `LocalServer`'s document.

namespace vh {

inline constexpr int kSavedSlotCount = 10;

/// The saved formations.
class LayoutData : public JsonSerializable {
public:
    using Rows = std::vector<std::vector<int>>;

    static LayoutData* SharedManager();
    static constexpr int getSaveMaxCount() { return kSavedSlotCount; }

    void fromJson(const Json::Value& value) override;
    /// Null while every slot is empty.
    Json::Value toJson() const override;
    void release() { slots_ = {}; }

    /// Army rows without wall and pet; none for an empty slot.
    const Rows& getLayout(int slot) const { return slots_.at(slot).rows; }
    const std::string& getName(int slot) const { return slots_.at(slot).name; }
    std::vector<ClassType_CountData> getDatas(int slot) const;

    /// Also uploads, unless a fight is running.
    void saveData(int slot, Rows rows, std::string name);

private:
    struct Slot {
        std::string name;
        Rows rows;
    };

    std::array<Slot, kSavedSlotCount> slots_;
};

/// Names one piece of an equipment set. The player may well no longer own it.
struct SetEquipInfo {
    enum class Type { Empty = 0, Normal = 1, Legend = 2 };

    bool operator==(const SetEquipInfo&) const = default;

    void reset() { *this = {}; }
    void setValue(Type newType, std::string newGuid, int suit, int sub) {
        *this = {newType, std::move(newGuid), suit, sub};
    }

    Type type = Type::Empty;
    /// Of a normal piece.
    std::string guid;
    // Of a legend piece.
    int suitID = 0;
    int subID = 0;
};

/// The saved equipment sets.
class SetEquipData : public JsonSerializable {
public:
    /// By equipment position.
    using Entries = std::array<SetEquipInfo, 7>;

    static SetEquipData* SharedManager();
    static constexpr int getSaveMaxCount() { return kSavedSlotCount; }

    void fromJson(const Json::Value& value) override;
    Json::Value toJson() const override;
    void release() { sets_ = {}; }

    const Entries& getSetEquips(int index) const { return sets_.at(index).entries; }
    const std::string& getName(int index) const { return sets_.at(index).name; }
    const std::string& getSetEquipsName(int index) const { return getName(index); }

    /// Reaches the server with the next upload.
    void saveData(int index, const Entries& entries, std::string name);

private:
    struct Set {
        std::string name;
        Entries entries;
    };

    std::array<Set, kSavedSlotCount> sets_;
};

}  // namespace vh
