#pragma once

#include <memory>
#include <utility>

#include "battle/entity/entity_manager.h"

namespace vh {

class BattleEffects;
class BattleManager;
class SkillActionManager;

/// An entity inside a fight. It gets its values through its constructor, and first touches the
/// fight in `start`.
class BattleEntity : public Entity {
public:
    void setBattleManager(BattleManager& battle) { battle_ = &battle; }
    BattleManager& getBattleManager() const { return *battle_; }

protected:
    SkillActionManager& skills() const;
    BattleEffects& effects() const;

private:
    BattleManager* battle_ = nullptr;
};

/// The entities of one sort in one fight, with a switch that stops them for good.
class BattleEntityManager : public EntityManager {
public:
    BattleEntityManager(BattleManager& battle, std::size_t activeCapacity, std::size_t poolCapacity)
        : EntityManager(activeCapacity, poolCapacity), battle_(battle) {}

    void updateEntities(float dt) override;
    /// Stopping clears the manager, at once and again at every update.
    void setStopUpdate(bool stop);

    /// Builds a `T`, starts it and lets it run. Null when there was no room for it.
    template <class T, class... Args>
    T* spawn(Args&&... args) {
        std::unique_ptr<T> entity = fetchEntity<T>();
        if (entity) {
            // Only the memory is reused: no field and no handle survives from the last run.
            std::destroy_at(entity.get());
            std::construct_at(entity.get(), std::forward<Args>(args)...);
        } else {
            entity = std::make_unique<T>(std::forward<Args>(args)...);
        }

        T* started = entity.get();
        return launch(std::move(entity)) ? started : nullptr;
    }

protected:
    /// False when there was no room.
    bool launch(std::unique_ptr<BattleEntity> entity);
    BattleManager& battle() const { return battle_; }

private:
    BattleManager& battle_;
    bool stopped_ = false;
};

}  // namespace vh
