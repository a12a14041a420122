#pragma once

namespace vh {

/// Map 4 shows off the stronger troops: until it is won its teleporters are not random, and three
/// of its creeps are fought with a lent army.
class GuideBuyHighLevelUnit {
public:
    static constexpr int kNone = -1;
    /// The key of the map's story dialogs under which the lessons put their talks.
    static constexpr int kStoryDialog = -10;

    static GuideBuyHighLevelUnit* SharedManager();

    void reset() { *this = {}; }
    bool canGuide() const;

    void setGateIndex(int gate) { gateIndex_ = gate; }
    /// At the end of a teleport: whether the gate's talk waits under `kStoryDialog` for the map
    /// to tell it.
    bool enterRandomTele();
    bool isGuideOver() const { return guideOver_; }
    /// Clears the flag, in spite of the name.
    void setGuideOver() { guideOver_ = false; }

    /// Chooses the staged battle of a creep, if it has one, and gives its enemy's layout.
    bool isFixBattle(int objectId, int& layoutId, int battleCount);
    bool isGuideFight() const;
    int getBattleCount() const { return battleCount_; }
    /// The lent army's; `kNone` outside a staged battle.
    int getSelfFormationLevel() const;

private:
    int fixedBattle_ = kNone;
    int battleCount_ = 0;
    int gateIndex_ = kNone;
    bool guideOver_ = false;
};

}  // namespace vh
