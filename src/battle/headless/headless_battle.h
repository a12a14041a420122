#pragma once

#include <cstdint>
#include <functional>

#include "battle/battle_manager.h"
#include "battle/headless/headless_host.h"
#include "battle/headless/headless_view.h"

namespace vh {

class ArmyInfo;

/// A whole fight without a display, for tests, benchmarks and tools.
class HeadlessBattle : public HeadlessView {
public:
    explicit HeadlessBattle(HeadlessWorld world = {}) : host_(std::move(world)) {}

    void startFight(const ArmyInfo& left, const ArmyInfo& right);
    void startReplay(const Json::Value& document);
    void runSteps(int count);

    BattleManager& getManager() { return battle_; }

    /// A digest of the generator, of every fighter and of how many entities run. Two fights whose
    /// digests agree after every step are the same fight.
    uint64_t hashState();

    /// Called after each step: the place to look at the fight and to post inputs.
    std::function<void()> afterStep;

private:
    void onBattle_Step() override;

    HeadlessHost host_;
    BattleManager battle_{{host_, *this, *this, *this}};
};

}  // namespace vh
