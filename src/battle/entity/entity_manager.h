#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "battle/entity/compact_array.h"
#include "battle/entity/entity.h"

namespace vh {

/// Runs a bounded number of entities, and keeps the finished ones for reuse in one pool per class.
/// Its destructor deletes them all without finishing any.
class EntityManager {
public:
    using Entities = CompactArray<std::unique_ptr<Entity>>;

    EntityManager(std::size_t activeCapacity, std::size_t poolCapacity);
    virtual ~EntityManager();

    /// An entity added during the pass runs in that pass. One that finishes is recycled in the
    /// next.
    virtual void updateEntities(float dt);

    /// Takes over a started entity. With no room left it is finished and recycled at once, and the
    /// answer is false.
    bool addEntityToActive(std::unique_ptr<Entity> entity);

    /// A finished entity of exactly this class, as it was left, or null.
    template <class T>
    std::unique_ptr<T> fetchEntity() {
        return std::unique_ptr<T>(static_cast<T*>(takeFromPool(typeid(T)).release()));
    }

    void recycleEntity(std::unique_ptr<Entity> entity);

    bool checkEntityValid(const Entity* entity) const;
    bool isAnyEntityActive() const { return !active_.empty(); }
    /// Slots may be null while `updateEntities` runs.
    const Entities& getActiveEntities() const { return active_; }

    /// Finishes (with notification) and deletes every entity, running or pooled.
    void clear();
    /// The same for one class, given as `typeid(T)`.
    void clearArrayByID(const std::type_info& type);

private:
    struct Pool {
        const std::type_info* type;
        std::vector<std::unique_ptr<Entity>> entities;
    };

    Pool& poolOf(const std::type_info& type);
    std::unique_ptr<Entity> takeFromPool(const std::type_info& type);
    void dropActive(std::size_t index);

    Entities active_;
    std::vector<Pool> pools_;
    std::size_t poolCapacity_;
};

}  // namespace vh
