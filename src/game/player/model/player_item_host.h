/*
 * Implements the `ItemHost` interface on top of the player model, so code holding an `ItemHost`
 * can query the player through virtual calls. The class adds no fields of its own.
 */
#pragma once

#include "game/items/item_host.h"

namespace vh {

/// Answers the items' questions from the player model.
class PlayerItemHost : public ItemHost {
public:
    int getLevel() const override;
    const ClassType* getHeroType() const override;
    int getFamilyUnit(int family) const override;
    int getUnitLevel(int classId) const override;
    bool isUnitUnlocked(int classId) const override;

    std::shared_ptr<ItemLengendEquip> getLengendItem(int suitId, int partId) const override;
    int getLengendItemFragment(int suitId, int partId) const override;
    // The one non-const member: it changes the identify pack instead of answering a question.
    void addToIdentifyPack(const std::shared_ptr<ItemBase>& item, int slot) override;

    int calcGemCoinFromLvToLv(int from, int to) const override;
    int calcGemCountFromLvToLv(int from, int to) const override;
    std::string getPetIconFileName(int petType) const override;
};

}  // namespace vh
