/*
 * Holds one hero of another player, filled in a single pass by fromJson and then read through
 * getters and public lists. The unit lists split the army by origin, while the layout is built
 * from the same JSON as a formation.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_info.h"

namespace vh {

// A forward declaration is enough here, as shared_ptr can hold an incomplete type.
class BattleLayout;

/// Another player's hero and army, as the hero viewer shows them.
class HeroInfoData : public JsonSerializable {
public:
    struct Soldiers {
        const ClassType* type = nullptr;
        int count = 0;
        int level = 1;
        int gem = 0;
        /// A `UnitSource`. A pet has no class, and its type here.
        int pool = 0;
    };

    /// Replaces all that was read before.
    void fromJson(const Json::Value& info) override;
    // Leaves the level at -1, unlike a new object, whose level is 1.
    void release();

    int getHeroId() const { return heroId_; }
    const ClassType* getHeroType() const { return heroType_; }
    const std::string& getHeroCountry() const { return heroCountry_; }
    const std::string& getUserName() const { return userName_; }
    const std::string& getSignature() const { return signature_; }
    int getLevel() const { return level_; }

    // By position.
    EquipPackData::Slots equips;
    // An empty place means that no spell was read for that position.
    std::array<std::optional<SpellInfo>, 8> spells;

    std::vector<Soldiers> selfUnits;
    std::vector<Soldiers> leagueUnits;
    std::vector<Soldiers> giftUnits;
    std::vector<Soldiers> purchaseUnits;
    // Copies of the entries of the four pools above, in that order; a change to one list does not
    // show in the other.
    std::vector<Soldiers> allUnits;
    std::vector<Soldiers> pets;

    std::vector<std::vector<int>> formationRows;
    std::shared_ptr<BattleLayout> layout;

private:
    void readEquipment(const Json::Value& info);
    void readSpells(const Json::Value& list);
    void readSoldiers(const Json::Value& info);
    void createLayout(const Json::Value& info);

    int heroId_ = -1;
    const ClassType* heroType_ = nullptr;
    std::string heroCountry_;
    std::string userName_;
    std::string signature_;
    int level_ = 1;
};

}  // namespace vh
