#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player/model/type_count_data.h"
#include "util/json_serializable.h"

namespace vh {

class ItemUnitAttach;

/// The player's soldiers: the four pools that march with the hero (own, donated by the league,
/// gifts and bought), those who wait in the camp, and the class that each of the nine lines has
/// reached.
class ArmyData : public JsonSerializable {
public:
    static constexpr int kLineCount = 9;
    using UnitLines = std::array<int, kLineCount>;

    // Each adds one member of the login reply to its pools.
    void fromJson(const Json::Value& soldiers) override;
    void leagueFromJson(const Json::Value& soldiers);
    void giftFromJson(const Json::Value& soldiers);
    void buyedFromJson(const Json::Value& soldiers);
    void release() { *this = {}; }

    /// A server may send counts near the most that 32 bits hold, of several pools and classes: the
    /// sums of soldiers stop at the limits of an int rather than wrap.
    static void addTo(int& count, int64_t more);
    static int getUnitsStockPopulation(const UnitCounts& units);
    static UnitCounts mergeUnits(UnitCounts units, const UnitCounts& more);
    /// Sets the counts that an object of class ids names.
    static void updateUnitsData(UnitCounts& units, const Json::Value& counts);

    // The pools

    const UnitCounts& getAvailableCampUnits() const { return armyUnits; }
    const UnitCounts& getDonatedCampUnits() const { return donatedUnits; }
    const UnitCounts& getGiftUnits() const { return giftUnits; }
    const UnitCounts& getBuyedUnits() const { return buyedUnits; }
    const UnitCounts& getDonatedUnits() const { return leagueWaitingUnits; }
    /// With the hero or waiting.
    UnitCounts getAllRecruitedUnits() const;
    UnitCounts getAllLeagueUnits() const;

    // These are populations, not head counts.
    int getAvailableCampUnitsCount() const { return getUnitsStockPopulation(armyUnits); }
    int getRecruitedUnitsCount() const { return getUnitsStockPopulation(campWaitingUnits); }
    int getDonatedCampUnitsCount() const { return getUnitsStockPopulation(donatedUnits); }
    int getDonatedUnitsCount() const { return getUnitsStockPopulation(leagueWaitingUnits); }
    int getFightintwarUnitsCount() const { return getUnitsStockPopulation(lostArmyUnits); }

    /// Takes as many as the population has room for.
    void addWarrior(const ClassType* type, int count);
    void addRecruitedUnit(const ClassType* type, int count) {
        addTo(campWaitingUnits[type], count);
    }
    void addLeagueSoldier(const ClassType* type, int count) {
        addTo(leagueWaitingUnits[type], count);
    }
    void addWarriortDonated(const ClassType* type, int count) { addTo(donatedUnits[type], count); }
    void addBuyedWarrior(const ClassType* type, int count) { addTo(buyedUnits[type], count); }
    void addGiftWarrior(const ClassType* type, int count);
    /// Sends soldiers to a member of the league.
    void donateSoldier(const ClassType* type, int count) {
        addTo(armyUnits[type], -int64_t{count});
    }
    /// Soldiers sent whom the server did not send on come back.
    void takeBackDonated(const ClassType* type, int count) { addTo(armyUnits[type], count); }
    /// Those who waited join the hero.
    void herobackcamp();

    // The lines

    /// The class id of each line; a class's line is its id / 10 - 1.
    const UnitLines& getUnitLines() const { return unitLines_; }
    /// The lines in the order in which they unlock.
    const std::vector<int>& getLineOrder() const { return lineOrder_; }
    const std::vector<std::shared_ptr<ItemUnitAttach>>& getUnitAttaches() const {
        return unitAttaches_;
    }
    /// Null unless the class is its line's current one.
    std::shared_ptr<ItemUnitAttach> getUnitAttachByClassType(const ClassType* type) const;
    int getUnitAttachGemTypeByClassType(const ClassType* type) const;

    /// The soldiers of one class become the other, and so does their line.
    void transferUnit(int fromId, int toId);
    void unlockUnit(int classId);

    // The soldiers of each pool that stand in the saved formation

    UnitCounts getSetlayoutUnits() const;
    UnitCounts getSetlayoutUnitsDonated() const;
    UnitCounts getSetlayoutUnitsGift() const;
    UnitCounts getSetlayoutUnitsBuyed() const;

    // Battles. `dead` leave the pool for good; `lost` are out of it until the war is quit.

    void enterWar() { quitWar(); }
    void quitWar();
    void summaryFightLostUnits(UnitCounts lost, const UnitCounts& dead);
    void summaryFightLostUnitsDonated(UnitCounts lost, const UnitCounts& dead);
    void summaryFightLostUnitsGift(UnitCounts lost, const UnitCounts& dead);
    void summaryFightLostUnitsBuyed(UnitCounts lost, const UnitCounts& dead);
    UnitCounts getWarAvailableUnits() const;
    UnitCounts getWarAvailableDonatedUnits() const;
    UnitCounts getWarAvailableGiftUnits() const;
    UnitCounts getWarAvailableBuyedUnits() const;

    // A special task lends its own soldiers.
    void setAvailableSptaskUnits(UnitCounts units) { spTaskUnits = std::move(units); }
    void summarySpTaskFightLostUnits(UnitCounts lost, const UnitCounts& dead);
    UnitCounts getWarSpTaskAvailableUnits() const;
    void clearSpTask();

    UnitCounts armyUnits;
    UnitCounts donatedUnits;
    UnitCounts giftUnits;
    UnitCounts buyedUnits;
    UnitCounts spTaskUnits;

    UnitCounts campWaitingUnits;
    UnitCounts leagueWaitingUnits;

    UnitCounts lostArmyUnits;
    UnitCounts lostDonatedUnits;
    UnitCounts lostGiftUnits;
    UnitCounts lostBuyedUnits;
    UnitCounts spTaskLostUnits;

    const ClassType* lastGiftClass = nullptr;
    int lastGiftCount = 0;

private:
    void initCategoryInfos();
    void switchLineTo(int classId);

    UnitLines unitLines_{10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::vector<int> lineOrder_;
    std::vector<std::shared_ptr<ItemUnitAttach>> unitAttaches_;
};

}  // namespace vh
