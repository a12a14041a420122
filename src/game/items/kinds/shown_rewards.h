#pragma once

#include "game/items/item_base.h"

// Rewards that are items only so that the reward screens can show them. None lies in the bag.

namespace vh {

/// The hero's experience.
class ItemExp : public ItemBase {
public:
    static std::shared_ptr<ItemExp> create(int amount);

    int32_t amount = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

/// Points for the healer.
class ItemHealerPoint : public ItemBase {
public:
    static std::shared_ptr<ItemHealerPoint> create(int amount);

    int32_t amount = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

/// Experience for one kind of pet.
class ItemPetExp : public ItemBase {
public:
    static std::shared_ptr<ItemPetExp> create(int amount, int petKind);

    int32_t amount = 0;
    int32_t petKind = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

/// A new pet.
class ItemPet : public ItemBase {
public:
    static std::shared_ptr<ItemPet> create(int petType, int petId);

    int32_t petType = 0;
    int32_t petId = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

/// Troops of one class.
class ItemSoldier : public ItemBase {
public:
    static std::shared_ptr<ItemSoldier> create(int classId);
    static std::shared_ptr<ItemSoldier> createItemSoldierFromJson(const Json::Value& item);

    void initTxtresource() override;

    int32_t classId = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

}  // namespace vh
