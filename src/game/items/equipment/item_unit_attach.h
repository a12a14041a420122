#pragma once

#include "game/items/equipment/item_equip.h"

namespace vh {

/// A troop class presented as equipment, so that the blacksmith can set a gem into it and lists can
/// show it like an item.
class ItemUnitAttach : public ItemEquip {
public:
    /// The `posIndex` of one that is in no work slot.
    static constexpr int kNoSlot = -3;

    static std::shared_ptr<ItemUnitAttach> createItemUnitAttachByType(const ClassType* unitClass);

    ItemUnitAttach() { posIndex = kNoSlot; }

    /// Shows another class, with the player's level of it.
    void changeDataByClasstype(int classId);
    /// Reads the class's gem and work. One at work enters the identify pack.
    void parseJson(const Json::Value& object, int classId);

    /// Whether the player's level is too low for its colour.
    bool isDisabled() const;

    void initTxtresource() override;
    std::string getPropertiesStr(const std::string&) const override { return desc; }
    void mergeUnidentifiedAttr() override {}

    /// Null for an unknown class id.
    const ClassType* unitClass = nullptr;
    bool unlocked = false;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

}  // namespace vh
