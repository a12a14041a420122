#pragma once

#include <cstdint>
#include <vector>

#include "battle/battle_constants.h"
#include "battle/headless/headless_battle.h"
#include "battle/records/army_info.h"

namespace vh::test {

/// The armies and the world of one made-up fight. As the number goes up, it also goes through all
/// classes, spells and pet skills in turn.
struct RandomFight {
    RandomFight(int number, int mostTroops, int mostLevel);

    HeadlessWorld world;
    ArmyInfo::Rows left;
    ArmyInfo::Rows right;
    std::map<int, float> equipment;
    bool autoFight = false;
};

/// Plays a `RandomFight` live, with a player who casts, drinks, picks up and taps at random.
class RandomPlayer : public HeadlessBattle {
public:
    static constexpr int kRetreatStep = 9000;

    explicit RandomPlayer(const RandomFight& fight);

    /// Updates with these frame times, over and over, until the fight ends.
    void playOut(const std::vector<float>& frameTimes = {kStepTime});

    /// The state's digest after each step, up to the one that ended the fight.
    std::vector<uint64_t> hashes;
    bool sawConjured = false;
    bool sawNaN = false;

private:
    void observe();
    void act();

    BattleRandom whim_;
    bool isDone_ = false;
};

}  // namespace vh::test
