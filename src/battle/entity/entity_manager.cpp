/*
 * Steps the running entities in order and moves the finished ones into pools, from which
 * `takeFromPool` hands them out again. A pass empties a slot by moving its pointer out and closes
 * the gaps at the end, so indices hold while updates add entities.
 */
#include "battle/entity/entity_manager.h"

#include <algorithm>

namespace vh {

EntityManager::EntityManager(std::size_t activeCapacity, std::size_t poolCapacity)
    : active_(activeCapacity), poolCapacity_(poolCapacity) {}

EntityManager::~EntityManager() = default;

void EntityManager::updateEntities(float dt) {
    // By index, because an update may start further entities.
    for (std::size_t index = 0; index < active_.size(); ++index) {
        // Tested before the update, so an entity that finishes in its own update keeps its slot,
        // and counts towards the capacity, until the next pass.
        if (active_[index]->isFinished()) {
            recycleEntity(std::move(active_[index]));
        } else {
            active_[index]->update(dt);
        }
    }
    active_.compact();
}

bool EntityManager::addEntityToActive(std::unique_ptr<Entity> entity) {
    if (!active_.isFull()) return active_.add(std::move(entity));

    if (!entity->isFinished()) entity->finish(true);
    recycleEntity(std::move(entity));
    return false;
}

void EntityManager::recycleEntity(std::unique_ptr<Entity> entity) {
    const Entity& finished = *entity;
    if (!finished.isRecycleAble()) return;

    // `typeid` of a reference gives the dynamic class, so a derived entity never lands in the pool
    // of its base.
    Pool& pool = poolOf(typeid(finished));
    // With the pool full, the entity is deleted when the parameter goes out of scope.
    if (pool.entities.size() < poolCapacity_) pool.entities.push_back(std::move(entity));
}

bool EntityManager::checkEntityValid(const Entity* entity) const {
    const auto isIt = [entity](const auto& slot) { return slot.get() == entity; };
    return entity && std::any_of(active_.begin(), active_.end(), isIt);
}

void EntityManager::clear() {
    for (std::size_t index = 0; index < active_.size(); ++index) dropActive(index);
    active_.clear();
    pools_.clear();
}

void EntityManager::clearArrayByID(const std::type_info& type) {
    for (std::size_t index = 0; index < active_.size(); ++index) {
        const Entity* entity = active_[index].get();
        if (entity && typeid(*entity) == type) dropActive(index);
    }
    active_.compact();
    poolOf(type).entities.clear();
}

EntityManager::Pool& EntityManager::poolOf(const std::type_info& type) {
    for (Pool& pool : pools_) {
        if (*pool.type == type) return pool;
    }
    return pools_.emplace_back(Pool{&type, {}});
}

std::unique_ptr<Entity> EntityManager::takeFromPool(const std::type_info& type) {
    auto& entities = poolOf(type).entities;
    if (entities.empty()) return nullptr;

    auto entity = std::move(entities.back());
    entities.pop_back();
    return entity;
}

void EntityManager::dropActive(std::size_t index) {
    // The slot is already null when the listener is told, and the entity lives until the end of
    // this method.
    const std::unique_ptr<Entity> entity = std::move(active_[index]);
    if (entity && !entity->isFinished()) entity->finish(true);
}

}  // namespace vh
