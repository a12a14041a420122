/*
 * Gives entities access to their battle's services and runs their manager. Once stopped, the
 * manager clears its entities on each update instead of advancing them.
 */
#include "battle/entity/battle_entity.h"

#include "battle/battle_manager.h"

namespace vh {

SkillActionManager& BattleEntity::skills() const {
    return battle_->getSkillActionManager();
}

BattleEffects& BattleEntity::effects() const {
    return battle_->effects();
}

void BattleEntityManager::updateEntities(float dt) {
    if (stopped_) return clear();

    EntityManager::updateEntities(dt);
}

void BattleEntityManager::setStopUpdate(bool stop) {
    stopped_ = stop;
    if (stop) clear();
}

bool BattleEntityManager::launch(std::unique_ptr<BattleEntity> entity) {
    // The battle must be set before the start, since skills() and effects() reach through it.
    entity->setBattleManager(battle_);
    entity->start();
    return addEntityToActive(std::move(entity));
}

}  // namespace vh
