#pragma once

#include "game/items/item_base.h"

namespace vh {

/// A potion or a tool.
class ItemUsed : public ItemBase {
public:
    /// Also the limit of boss tokens and spell scrolls.
    static constexpr int kStackLimit = 20;

    static std::shared_ptr<ItemUsed> createItemUsedByTypeID(int typeId);
    static std::shared_ptr<ItemUsed> createItemUsedFromJson(const Json::Value& item);

private:
    void initFromType();
};

/// A token that summons a boss to the map.
class ItemSummonBoss : public ItemBase {
public:
    static std::shared_ptr<ItemSummonBoss> createItemSummonBossByTypeID(int typeId);
    static std::shared_ptr<ItemSummonBoss> createItemmSummonBossFromJson(const Json::Value& item);

    int32_t bossId = 0;
    int32_t cd = 0;

private:
    void initFromType();
};

/// A box that opens at a player level.
class ItemLevelBox : public ItemBase {
public:
    static std::shared_ptr<ItemLevelBox> createItemLevelBoxFromJson(const Json::Value& item);

    void initTxtresource() override;

    int32_t boxLevel = 0;
};

/// A spell scroll. Its type id is the spell's id.
class ItemSkill : public ItemBase {
public:
    static std::shared_ptr<ItemSkill> createItemSkillByTypeID(int spellId);

    bool getIsScrollSkill() const { return isScrollSkill_; }
    void setIsScrollSkill(bool isScroll) { isScrollSkill_ = isScroll; }

    void initTxtresource() override;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;

    bool isScrollSkill_ = false;
};

}  // namespace vh
