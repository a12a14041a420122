#pragma once

namespace vh {

class ItemBase;
class ItemEquip;

/// What the blacksmith asks for his work. Gems are named by type id: family x 100 + grade.
class BlacksmithPrices {
public:
    static int getIdentifyCoin(const ItemEquip& equip);
    static int getIdentifyTime(const ItemEquip& equip);
    static int getRecycleCoin(const ItemEquip& equip);
    static int getRecycleTime(const ItemEquip& equip);
    static int getComposeEquipTime(const ItemEquip& equip);
    static int getComposeEquipCoin(const ItemEquip& equip);
    static int getComposeEquipNormalMaterial(const ItemEquip& equip);
    static int getComposeEquipCoreMaterial(const ItemEquip& equip);

    static int getDecorateCoin(int gemType);
    static int getDecorateTime(int gemType);
    static int getDismantleCoin(int gemType);
    static int getDismantleTime(int gemType);
    static int getDismantleZeus(const ItemEquip& equip);

    // For making one gem of that type from two of the grade below.
    static int getComposeGemCoin(int gemType);
    static int getComposeGemTime(int gemType);

    /// The grade that `count` gems of type `nextType` - 1 reach; -1 for fewer than two.
    static int getComposeTopLvlByCount(int nextType, int count);
    // For composing gems of type `from` - 1 up to one of type `to`.
    static int calcGemCountFromLvToLv(int from, int to);
    static int calcGemCoinFromLvToLv(int from, int to);
    static int calcGemTimeFromLvToLv(int from, int to);
    // The same, up to the best grade that `count` gems reach.
    static int getComposeGemCountToTopLvl(int nextType, int count);
    static int getComposeGemCoinToTopLvl(int nextType, int count);
    static int getComposeGemTimeToTopLvl(int nextType, int count);

    /// The zeus that skip a wait. Beginners skip for nothing, unless `force` is set.
    static int time2zeus(int seconds, bool force);
    /// The zeus that finish the work on an item now.
    static int getSpeedupZues(const ItemBase& item);
};

}  // namespace vh
