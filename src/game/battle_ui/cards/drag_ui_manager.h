#pragma once

#include <map>
#include <utility>

#include "game/player/model/type_count_data.h"
#include "util/weak_ptr.h"

namespace vh {

class DragWarriorUI;
class WarController;

/// What a card stands for: a class and its `UnitSource`, or `pet_none` and the type of pet.
struct CardKey {
    const ClassType* type = nullptr;
    int kind = 0;

    bool operator<(const CardKey& other) const;
};

/// How many troops of each class and source are still in the player's hand, which card shows them,
/// and what has been bought for this fight. A negative count of own troops is yet to be bought.
class DragUIManager {
public:
    explicit DragUIManager(WarController& controller) : controller_(controller) {}
    /// Reports the purchases.
    ~DragUIManager();

    WarController& getWarController() const { return controller_; }

    // The counts

    /// From the army, by the kind of fight.
    void initOwnArmyData();
    void initData(const UnitCounts& own, const UnitCounts& donated, const UnitCounts& gift,
                  const UnitCounts& bought);
    UnitCounts getCounts(int kind) const;
    int getCountByClassType(const ClassType* type, int kind) const;
    /// Adds to the count, without telling its card.
    void setWarriorCount(const ClassType* type, int kind, int delta);
    void updateWarriorCount(const ClassType* type, int kind, int delta);
    bool isClassTypeAvailable(const ClassType* type, int kind) const;

    // The cards

    DragWarriorUI* getDragWarriorUI(const ClassType* type, int kind) const;
    /// Also gives the card its count.
    void addDragWarriorUI(DragWarriorUI& card);
    void removeDragWarriorUI(const DragWarriorUI& card);

    // Buying

    bool canBuyUnit() const;
    static int unitCost(const ClassType* type);
    /// Takes the coins at once. False, and nothing happens, for a player who is short.
    bool buyUnit(const ClassType* type);
    /// Enters those bought since the last call into the army, and counts afresh.
    void settlePurchases();
    void c2s_buyUnit();

private:
    UnitCounts getPVPUnits() const;

    WarController& controller_;
    std::map<CardKey, int> counts_;
    std::map<CardKey, WeakPtr<DragWarriorUI>> cards_;
    UnitCounts unsettled_;
    UnitCounts unreported_;
};

}  // namespace vh
