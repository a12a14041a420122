#pragma once

#include "game/items/assisted_work.h"
#include "game/items/can_changed_value.h"
#include "game/items/item_base.h"

namespace vh {

/// A gem for equipment or for a troop class. Its type id is family x 100 + grade.
class ItemGem : public ItemBase, public AssistedWork {
public:
    enum class GemState : int32_t { Plain = 3, Composing = 4, ComposeDone = 5 };

    static constexpr int kTopGrade = 9;

    static std::shared_ptr<ItemGem> createItemGemByTypeID(int typeId);
    static std::shared_ptr<ItemGem> createItemGemFromJson(const Json::Value& item);

    /// The type id of the family's best gem.
    static int getTopLvByTypeId(int typeId) { return typeId / 100 * 100 + kTopGrade; }

    /// Becomes a single fresh gem of that type. Its work is left as it is.
    void resetItemGemByTypeID(int type);

    /// Any state but composing also dismisses the assistors.
    void setState(GemState newState);

    /// The values that the upgrade screens compare.
    std::vector<CanChangedValue> getCanChangedValue() const;

    void initTxtresource() override;

    GemState state = GemState::Plain;
    float property = 0;
    float propertyEx = 0;

    // Of a running compose over several grades, else -1: the type that it started from, and the
    // gems and coins that it took.
    int32_t stuff = -1;
    int32_t stuffCount = -1;
    int32_t stuffCoin = -1;

private:
    void initFromType();
    std::string describe(const std::string& pattern) const;
};

}  // namespace vh
