#pragma once

#include "game/items/equipment/item_equip.h"

namespace vh {

struct LengendConfig;

/// One part of a legend suit. Every part exists from the login on, locked until it is gained, and
/// takes its attributes from the suit's table.
class ItemLengendEquip : public ItemEquip {
public:
    enum class LegendPos { Nowhere = 0, EquipPack = 1, IdentifyPack = 2 };

    static constexpr int kLockedLevel = -1;

    /// A locked piece that shows the attributes of its default level. Never null.
    static std::shared_ptr<ItemLengendEquip> create(int suitId, int partId,
                                                    const ClassType* heroClass = nullptr);
    /// Empty for a part that the class's suits lack.
    static std::string getPieceName(int suitId, int partId, const ClassType* heroClass = nullptr);
    static bool checkIDValid(int id) { return id >= 1 && id <= 3; }

    ItemLengendEquip();

    /// Applies the player's data. A piece at work enters the identify pack.
    void fromJson(const Json::Value& piece, int suit, int part);

    bool isLock() const { return level == kLockedLevel; }
    bool isInEquipPack() const { return location == LegendPos::EquipPack; }
    bool isInIdentifyPack() const { return location == LegendPos::IdentifyPack; }
    int getEquipPos() const { return equipPos; }
    int getPriceZeus() const { return priceZeus; }
    void setLegendPos(int index, LegendPos where);

    /// How many fragments make the piece.
    int getFragment() const;
    int getDefaultLevel() const;
    /// Takes the attributes of the default level, without changing `level`.
    void initDefalutLevel();

    void initTxtresource() override;
    void freshDesc() override {}
    void setLevel(int newLevel) override;
    bool canLevelUp() const override;

    int32_t suitId = 0;
    int32_t partId = 0;
    int32_t priceZeus = 0;
    /// The server's word that the piece is worn, which holds while it is at the blacksmith's too.
    bool equipped = false;
    int32_t equipPos = -1;
    LegendPos location = LegendPos::Nowhere;

private:
    const LengendConfig& getConfig(const ClassType* heroClass = nullptr) const;
    void takeDefaultAttrs(const LengendConfig& config);
    void readWork(const Json::Value& operate);
};

}  // namespace vh
