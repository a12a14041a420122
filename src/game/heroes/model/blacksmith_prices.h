#pragma once

namespace vh {

class ItemBase;
class ItemEquip;

/// What the blacksmith asks for his work. Gems are named by type id: family x 100 + grade.
class BlacksmithPrices {
public:
    static int getIdentifyCoin(const ItemEquip& equip);
    static int getRecycleCoin(const ItemEquip& equip);
    static int getComposeEquipCoin(const ItemEquip& equip);
    static int getComposeEquipNormalMaterial(const ItemEquip& equip);
    static int getComposeEquipCoreMaterial(const ItemEquip& equip);

    static int getDecorateCoin(int gemType);
    static int getDismantleCoin(int gemType);
    /// For keeping both the piece and its gem.
    static int getDismantleZeus(const ItemEquip& equip);

    /// For making one gem of that type from two of the grade below.
    static int getComposeGemCoin(int gemType);
    /// The grade that `count` gems of type `nextType` - 1 reach; -1 for fewer than two.
    static int getComposeTopLvlByCount(int nextType, int count);
    static int getComposeGemCoinToTopLvl(int nextType, int count);
    // For composing gems of type `from` - 1 up to one of type `to`.
    static int calcGemCountFromLvToLv(int from, int to);
    static int calcGemCoinFromLvToLv(int from, int to);

    /// The zeus that skip a wait. Beginners skip for nothing, unless `force` is set.
    static int time2zeus(int seconds, bool force);
    /// The zeus that finish the work on an item now.
    static int getSpeedupZues(const ItemBase& item);
};

}  // namespace vh
