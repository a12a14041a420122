/*
 * Runs a fighter with a limited life. It is built bare, which skips the level, health and guide
 * adjustments of an ordinary `Unit`, and then takes its statistics from `setLevel`. `initConfig`
 * has to follow any `setLevel`, and `update` ends the life and later removes the body.
 */
#include "battle/units/shadow_unit.h"

#include "battle/battle_manager.h"
#include "battle/seam/battle_host.h"
#include "battle/seam/view_feedback.h"
#include "config/battle_configs.h"

namespace vh {

ShadowUnit::ShadowUnit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle)
    : Unit(std::move(info), isLeft, battle, Bare()) {
    setUp(*getInfo().classConfig);

    const ClassType& type = *getClassType();
    setLevel(type.isMonster() ? getLevel() : battle.host().getPlayerUnitLevel(type));
}

void ShadowUnit::setLevel(int level) {
    UnitInfo& info = getInfo();
    info.level = std::max(level, 1);

    const auto* config = BattleConfigs::sharedConfigs().getClassConfig(getClassType(), info.level);
    if (config) info.classConfig = config;
    initLevelAttr(*info.classConfig);
}

void ShadowUnit::initConfig(float scale, float lifeTime) {
    // Base and current values shrink or grow together, so the health percentage is unchanged. A
    // second call multiplies the scale again.
    for (UnitBattleData* data : {&getBaseData(), &getCurrentData()}) {
        data->hp *= scale;
        data->mp *= scale;
        data->attack *= scale;
        data->defence *= scale;
        data->critical *= scale;
    }
    lifeTime_ = std::max(lifeTime, 1.0f);
}

void ShadowUnit::update(float dt) {
    countDownPurge(dt);
    Unit::update(dt);

    // Tested before the countdown: with a life of 1 and steps of 0.5, it dies in the third update.
    if (lifeTime_ <= 0) toDead();
    lifeTime_ -= dt;

    if (!isAlive() && getBattleManager().feedback().isDeathOver(*this)) removeFromBattle();
}

}  // namespace vh
