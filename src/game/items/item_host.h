#pragma once

#include <memory>
#include <string>

namespace vh {

class ClassType;
class ItemBase;
class ItemLengendEquip;

/// What items and their tables ask of the player. The application installs one that answers from
/// the player model; this base answers for nobody being logged in.
class ItemHost {
public:
    static ItemHost& current();
    /// Null brings the base back.
    static void install(std::unique_ptr<ItemHost> host);

    /// `heroClass` if there is one, else the player's, else the undead hero.
    static const ClassType* heroClassOr(const ClassType* heroClass = nullptr);

    virtual ~ItemHost() = default;

    virtual int getLevel() const { return 1; }
    /// Null before the hero is created.
    virtual const ClassType* getHeroType() const { return nullptr; }

    virtual int getUnitLevel(int /*classId*/) const { return 0; }
    virtual bool isUnitUnlocked(int /*classId*/) const { return false; }
    /// The class id that the army holds for a troop family (class id / 10), or -1.
    virtual int getFamilyUnit(int /*family*/) const { return -1; }

    /// The legend pack's piece, locked or not; null when it has none.
    virtual std::shared_ptr<ItemLengendEquip> getLengendItem(int /*suitId*/, int /*partId*/) const {
        return nullptr;
    }
    virtual int getLengendItemFragment(int /*suitId*/, int /*partId*/) const { return 0; }

    /// Puts an item that is being worked on into a slot of the identify pack.
    virtual void addToIdentifyPack(const std::shared_ptr<ItemBase>& /*item*/, int /*slot*/) {}

    /// What the blacksmith takes to compose gems of type `from` - 1 up to one of type `to`.
    virtual int calcGemCoinFromLvToLv(int /*from*/, int /*to*/) const { return 0; }
    virtual int calcGemCountFromLvToLv(int /*from*/, int /*to*/) const { return 0; }

    /// Empty for an unknown type.
    virtual std::string getPetIconFileName(int /*petType*/) const { return {}; }
};

}  // namespace vh
