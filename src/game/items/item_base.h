#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "game/items/item_ids.h"

namespace Json {
class Value;
}

namespace vh {

struct AccumItemData;
class ClassType;
class ImageData;
class ItemBase;

/// Items are shared: a pack, a work slot and a dialog may all hold the same one.
using ItemPtr = std::shared_ptr<ItemBase>;
using ItemList = std::vector<ItemPtr>;

/// Anything that the player can own, find, buy or receive. A null `heroClass` always stands for the
/// player's own. Icon records live as long as the process.
class ItemBase : public std::enable_shared_from_this<ItemBase> {
public:
    static constexpr int32_t MAX_GEM_COUNT = 99'999'999;

    // The kind follows from the type id. 1700 is both a treasure and a level box.
    static bool isEquip(int id) { return id >= item_id::kWeapon && id <= item_id::kRing; }
    static bool isUsedItem(int id) { return id >= 200 && id <= 227; }
    static bool isHPMP(int id) { return id == item_id::kHpPotion || id == item_id::kMpPotion; }
    static bool isGemUnitItem(int id) { return id >= 2100 && id <= 2510; }
    static bool isGemItem(int id) { return (id >= 300 && id <= 1210) || isGemUnitItem(id); }
    static bool isTreasure(int id) { return id >= 1500 && id <= 1700; }
    static bool isLevelBox(int id) { return id >= 1700 && id <= 1799; }
    static bool isSummonBossItem(int id) { return id >= 1800 && id <= 1899; }
    static bool isSpecialUsed(int id) { return id >= 1900 && id <= 1949; }
    static bool isSoldierSoul(int id) { return id == item_id::kSoldierSoul; }
    static bool isMaterialNormal(int id) { return id == item_id::kMaterialNormal; }
    static bool isMaterialCore(int id) { return id == item_id::kMaterialCore; }
    static bool isMaterial(int id) { return isMaterialNormal(id) || isMaterialCore(id); }
    static bool isSkillSoul(int id) { return id == item_id::kSkillSoul; }
    static bool isPetSkillSoul(int id) { return id == item_id::kPetSkillSoul; }
    static bool isLeagueOffer(int id) { return id == item_id::kLeagueCoin; }
    static bool isLegendFragment(int id) { return id == item_id::kLegendFragment; }

    /// The item that a bag object of the server describes, or null for an unknown "item_type".
    static ItemPtr createItemFromJson(const std::string& guid, const Json::Value& item,
                                      const ClassType* heroClass = nullptr);
    /// A gem, boss token, material or used item, which the type id alone describes; else null.
    static ItemPtr createGemLikeItemByTypeID(int typeId);
    /// A soul, material or coin of 1901 to 1907, with a count of 0 unless `item` is given.
    static ItemPtr getSpecialUsedById(int typeId, const Json::Value* item = nullptr);

    /// The display name of a type. Look, attribute, colour and class matter to equipment only.
    static std::string getItemName(int typeId, int lookId = -1, int attrId = -1, int color = 0,
                                   const ClassType* heroClass = nullptr);
    /// The name of a type's icon; empty when it has none.
    static std::string getItemIconPath(int typeId, int lookId,
                                       const ClassType* heroClass = nullptr);
    /// Null when the type has no icon. Only currencies have a `large` one.
    static const ImageData* getImageData(int typeId, int lookId = 0,
                                         const ClassType* heroClass = nullptr, bool large = false);
    /// An unknown quality has the colour of the plainest.
    static engine::Color3 getColor3B(int color);

    // Reward triples, shown without making their items.
    /// -1 for a reward that is no item.
    static int getTypeIdFromT0T1(int t0, int t1);
    static int getItemCountByT0T1T2(const AccumItemData& reward);
    static std::string getItemNameByT0T1T2(const AccumItemData& reward);
    static const ImageData* getImageDataByT0T1T2(const AccumItemData& reward, bool large);

    explicit ItemBase(int type = 0);
    virtual ~ItemBase() = default;

    bool isEquip() const { return isEquip(typeId); }
    bool isGem() const { return isGemItem(typeId); }
    bool isMaterial() const { return isMaterial(typeId); }
    bool isSummonBoss() const { return isSummonBossItem(typeId); }
    bool isHPMP() const { return isHPMP(typeId); }
    bool isSpecialUsed() const { return isSpecialUsed(typeId); }
    bool isLegendFragment() const { return isLegendFragment(typeId); }

    engine::Color3 getColor3B() const { return getColor3B(color); }
    /// The nearest level that the equipment tables were drawn up for.
    int getConfigLevel() const;
    const std::string& getIconPath() const { return iconName; }

    /// Gives the item a new `guid`.
    void createGUID();
    void resetShopData();

    /// Finds `iconImage` and `iconName`.
    void initIconPath(const ClassType* heroClass = nullptr, bool large = false);
    /// Builds `name` and `desc`.
    virtual void initTxtresource();

    /// What packs and the server know the item by.
    std::string guid;
    std::string clientId;
    std::string note;

    int32_t typeId = 0;
    int32_t level = 1;
    int32_t color = item_color::kWhite;
    /// The look of equipment; for other kinds, whatever else selects the icon.
    int32_t lookId = 0;
    /// The slot in the owning pack.
    int32_t posIndex = -1;
    int32_t count = 1;
    int32_t maxCount = 1;
    int32_t sellPrice = 0;

    std::string name;
    /// For ordinary equipment, the word that its main attribute puts before `baseName`.
    std::string desc;
    std::string baseName;
    std::string iconName;
    const ImageData* iconImage = nullptr;

    /// Set when the item enters the bag.
    bool isNew = false;
    /// Set for spell scrolls, whose type ids overlap those of gems.
    bool extraFlag = false;

    // Filled by the reward and shop lists.
    bool inShop = false;
    int32_t shopIndex = -1;
    int32_t shopPrice = 0;
    bool shopUseZeus = false;
    int32_t shopStock = 0;
    bool shopPriceByLevel = false;
    int32_t shopLevel = -1;
    int32_t rarityGroup = 0;

protected:
    virtual void initIconImage(const ClassType* heroClass, bool large);

    /// The last step of making an item.
    void initIconAndTexts(const ClassType* heroClass = nullptr, bool large = false);
    /// Reads "item_type", "pos_index" and "count"; a missing one keeps its value.
    void readStack(const Json::Value& item);

    /// The text whose key is made from a number, as in "%d_name".
    static std::string numberedText(const char* keyPattern, int number);
};

}  // namespace vh
