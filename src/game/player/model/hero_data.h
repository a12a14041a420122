#pragma once

#include <string>
#include <vector>

#include "util/json_serializable.h"

namespace vh {

class ClassType;

/// The class of a "hero_id": undead, orc or elf. Any other id counts as the first.
const ClassType* heroClassOfId(int heroId);
/// The same, but `fallback` for an unknown id.
const ClassType* findHeroClass(int heroId, const ClassType* fallback = nullptr);

/// The player's own hero.
class HeroData : public JsonSerializable {
public:
    enum class InCampStatus { Away = 0, Back = 1, Teleported = 2, TeleportedHome = 3 };

    /// Each is [class id, pool, column, row]; the pools are those of `UnitSource`.
    using FormationRows = std::vector<std::vector<int>>;

    static constexpr int kNoHero = -1;

    void fromJson(const Json::Value& hero) override;
    void release();

    /// Null until a login has been read.
    const ClassType* getHeroType() const { return heroType_; }
    int getHeroId() const { return heroId_; }
    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    int getHeroExp() const { return heroExp_; }
    void setHeroExp(int exp) { heroExp_ = exp; }
    InCampStatus getInCampStatus() const { return inCampStatus_; }
    void setInCampStatus(InCampStatus status) { inCampStatus_ = status; }

    int getHeroLevel() const { return heroLevel_; }
    /// Also grants what a new level brings.
    void setHeroLevel(int level);

    int getPopulationMax() const;
    void setPopulationMax(int base) { populationMax_ = base; }
    /// The army, those who wait in the camp and those being recruited. The saved formation is made
    /// of the army's soldiers, so it adds nothing.
    int getPopulationNow() const;
    int getLeaguePopulationNow() const;

    const FormationRows& getFormationRows() const { return formationRows_; }
    void setFormationRows(FormationRows rows) { formationRows_ = std::move(rows); }

private:
    void grantLevel(int level);

    const ClassType* heroType_ = nullptr;
    int heroId_ = kNoHero;
    std::string userName_;
    int heroExp_ = -1;
    int heroLevel_ = 1;
    int populationMax_ = 0;
    InCampStatus inCampStatus_ = InCampStatus::Away;
    FormationRows formationRows_;
};

}  // namespace vh
