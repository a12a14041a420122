#pragma once

#include <utility>
#include <vector>

namespace vh {

/// Until they are won, maps 5 and 6 lend the player other troops for every fight. Those of map 6
/// carry gems, and its victory ends with a lesson on setting one (`GemInlayLesson`).
class GuideArmsInMap56 {
public:
    /// The page of the soldier gems' tutorial.
    enum class GemKind { Bomb = 0, Shield = 1, Heart = 2 };

    /// The player's own hero, and a unit of one class on every crossing of columns and rows.
    struct LentTroops {
        int heroX = 0;
        int heroY = 0;
        int classId = 0;
        std::vector<int> columns;
        std::vector<int> rows;
    };

    static GuideArmsInMap56* SharedManager();

    void reset() { *this = {}; }

    bool isMatchMap5Condition() const;
    bool isMatchMap6Condition() const;

    // The troops that the next fight adds in place of the player's; each call moves on to the
    // next set.
    const LentTroops& addMap5GuideArms();
    const LentTroops& addMap6GuideArms();

    static constexpr int getArmsLevelInMap5() { return 5; }
    static constexpr int getArmsLevelInMap6() { return 5; }
    // The gem that map 6's troops carry, and the page that shows it: those of the set that the
    // fight in hand has taken, which the fight asks for only after it has taken its troops.
    int getArmsGemIDInMap6() const;
    GemKind getArmsGemKind() const;

    // How often the gems' tutorial has opened since the login; nothing holds it back yet.
    int getArmsGemDialogPopCount() const { return gemDialogPops_; }
    void setArmsGemDialogPopCount(int count) { gemDialogPops_ = count; }
    void armsGemDialogPopCountAdd(int count) { gemDialogPops_ += count; }
    static constexpr int getArmsGemDialogPopMax() { return 3; }

    /// An offer holds up the map's entry sequence, which goes on when the menu comes back.
    void setPendingPop() { pendingPop_ = true; }
    bool takePendingPop() { return std::exchange(pendingPop_, false); }

private:
    int map5Counter_ = 0;
    int map6Counter_ = 0;
    /// The map 6 set of the fight in hand; before the first, the one it will take.
    int map6Set_ = 0;
    int gemDialogPops_ = 0;
    bool pendingPop_ = false;
};

}  // namespace vh
