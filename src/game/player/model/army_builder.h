#pragma once

#include <memory>
#include <optional>

#include "game/player/model/hero_kit.h"

namespace vh {

class ArmyInfo;
class HeroInfo;

/// One row of another player's formation.
struct FormationRow {
    /// Nothing for a short row, an unknown class or a pet, which has no place on the grid.
    static std::optional<FormationRow> read(const Json::Value& row);

    const ClassType* type;
    /// A hero's level or a troop's source.
    int tag;
    int left;
    int bottom;
};

/// Puts another player's army together, record by record.
class ArmyBuilder {
public:
    /// `soldierInfo` has the "levels" and "gems" of the player's troops, and must outlive this.
    explicit ArmyBuilder(const Json::Value& soldierInfo);

    /// The formation's rows, then the wall of the hero's level, then the pet.
    static std::shared_ptr<ArmyInfo> build(const Json::Value& soldierInfo,
                                           const Json::Value& formation, const HeroKit& kit,
                                           const Json::Value& pets);

    int levelOf(const ClassType* troop) const;
    int gemOf(const ClassType* troop) const;

    HeroInfo& addHero(const FormationRow& row, const HeroKit& kit);
    void addTroop(const FormationRow& row);
    /// Adds none for a level without a configured wall.
    void addWall(int heroLevel);
    /// The "equippedPet", if there is one, with the "skills".
    void addPet(const Json::Value& pets);

    const std::shared_ptr<ArmyInfo>& army() const { return army_; }

private:
    const Json::Value& soldierInfo_;
    std::shared_ptr<ArmyInfo> army_;
};

}  // namespace vh
