#pragma once

#include "game/items/assisted_work.h"
#include "game/items/equipment/equip_data.h"
#include "game/items/item_base.h"
#include "game/items/tables/item_table.h"

namespace vh {

/// A piece of a hero's equipment: its attributes, its gem, the blacksmith's work on it, and a look
/// that it may borrow from another piece.
class ItemEquip : public ItemBase, public AssistedWork {
public:
    /// "operate_state". Each kind of work is followed by waiting to be picked up.
    enum class EQUIP_STATE : int32_t {
        Unidentified = 0,
        Identifying = 1,
        IdentifyDone = 2,
        Plain = 3,
        Decorating = 6,
        DecorateDone = 7,
        Dismantling = 8,
        DismantleDone = 9,
        Recycling = 10,
        RecycleDone = 11,
        Composing = 12,
        ComposeDone = 13,
    };

    /// What stays when the gem is taken out.
    enum class Reserve : int32_t { Equipment = 0, Gem = 1, Both = 2 };

    /// From an object of a pack.
    static std::shared_ptr<ItemEquip> createItemEquipFromJson(const Json::Value& item,
                                                              const ClassType* heroClass = nullptr);
    /// From an object of a reward or a shop.
    static std::shared_ptr<ItemEquip> createEquipByTypeID(int typeId, const Json::Value& item);
    static std::string createClientID();

    /// The one attribute of a gem in another player's equipment; none for an unknown family.
    static AttrMap getGemEquipAttr(int gemTypeId);

    using ItemBase::getIconPath;
    static std::string getIconPath(int typeId, int lookId, const ClassType* heroClass);
    /// The look's name, after the attribute's word if the colour has one.
    static std::string getFullName(int typeId, int lookId, int attrId, int color,
                                   const ClassType* heroClass);

    using ItemBase::ItemBase;

    bool isLengend() const { return legend; }
    bool isIdentified() const { return state > EQUIP_STATE::IdentifyDone; }
    bool hasGemAttached() const { return gem != 0; }
    /// The look number that dresses the hero's figure.
    int getGroupLeve() const { return lookId; }
    bool isSellByZeusInShop() const;

    // Attributes. After changing raw ones, call `initLevelAttr`.
    void getAttrFromJson(const Json::Value& item);
    void setItemEquipAttrData(int id, float value) { equipData.equipAttrs[id] = value; }
    void setItemGemAttrData(int id, float value) { equipData.gemAttrs[id] = value; }
    /// Scales the raw attributes to the level and colour. Legend pieces are not scaled.
    void initLevelAttr();
    /// Takes the gem's attribute anew. It counts only while the piece is plain or just decorated.
    void refreshGemProperties();
    virtual void mergeUnidentifiedAttr();
    void identifyComplete();

    // Texts.
    void initTxtresource() override;
    /// Puts the main attribute's word before the name of a piece that has just been identified.
    virtual void freshDesc();
    /// One line for each attribute, attack and defence first and the gem's last.
    virtual std::string getPropertiesStr(const std::string& lineEnd) const;
    std::string getEquipEffectDescribe(int id, const std::string& lineEnd) const;
    std::string getGemEffectDescribe(int id, const std::string& lineEnd) const;
    std::string getAttackDefenceStr() const;

    /// The states in which no work runs also dismiss the assistors.
    void setState(EQUIP_STATE newState);

    // Borrowed looks.
    bool hasBorrowedLook() const { return savedIconImage != nullptr; }
    void migration(const ItemEquip& other);
    void migrationRestore();
    /// Applies the server's {"t", "template"}: the look of an ordinary or of a legend piece.
    void setTransmogrification(const Json::Value& transmogrification, const ClassType* heroClass);

    // Levels.
    virtual void setLevel(int newLevel) { level = newLevel; }
    virtual bool canLevelUp() const;
    /// Whether the piece has been upgraded, and beyond level 10.
    bool isLevelUp() const;

    /// Takes over what `other` shows, for a preview.
    void copyData(const ItemEquip& other);

    EQUIP_STATE state = EQUIP_STATE::Unidentified;
    /// What a cancelled recycling goes back to.
    EQUIP_STATE stateBeforeRecycle = EQUIP_STATE::Plain;
    bool legend = false;
    /// The level at which the piece was found.
    int32_t initLevel = 0;

    EquipData equipData;
    /// The first common attribute, which lends the piece its epithet.
    int32_t mainAttr = 0;
    /// The special attributes, held back until the piece is identified.
    AttrMap unidentifiedAttrs;
    EquipADType adType = EquipADType::None;

    /// The type id of the set gem, or 0.
    int32_t gem = 0;
    Reserve reserve = Reserve::Equipment;

    // The piece's own look while it shows a borrowed one, and the name of that one.
    const ImageData* savedIconImage = nullptr;
    int32_t savedLookId = 0;
    EquipADType savedAdType = EquipADType::None;
    std::string lookName;

protected:
    void initADType(const ClassType* heroClass);

private:
    void saveOwnLook();
};

}  // namespace vh
