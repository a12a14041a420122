#pragma once

#include "game/items/equipment/item_equip.h"

namespace vh {

/// Stands in for equipment that does not exist yet: the result of a running compose, or one of the
/// templates that the compose screen offers.
class ItemUnknownEquip : public ItemEquip {
public:
    static constexpr int kNoTemplate = -1;
    static constexpr int kTemplatesPerType = 5;

    static std::shared_ptr<ItemUnknownEquip> createUnknownEquipByType(
        int typeId, int level, int color, int templateIndex = kNoTemplate);
    /// Templates run through the five colours of each type in turn, at the player's level.
    static std::shared_ptr<ItemUnknownEquip> createTemplateUnknownEquip(int index);
    /// From a compose entry of the identify pack.
    static std::shared_ptr<ItemUnknownEquip> createUnknownEquipFromJson(const Json::Value& object);

    using ItemEquip::ItemEquip;

    bool isDisabled() const { return false; }

    void initTxtresource() override;
    std::string getPropertiesStr(const std::string&) const override { return desc; }
    void freshDesc() override {}

    bool isTemplate = false;
    int32_t templateIndex = kNoTemplate;

    // What the running compose has cost.
    int32_t costCoin = 0;
    int32_t costMaterial = 0;
    int32_t costAdvMaterial = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

}  // namespace vh
