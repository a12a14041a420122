#pragma once

#include "util/object_counter.h"
#include "util/weak_ptr.h"

namespace vh {

/// Is told once when an entity finishes with notification.
class EntityListener {
public:
    virtual void onTargetFinish() = 0;

protected:
    ~EntityListener() = default;
};

/// Something that is updated once per step or frame until it declares itself finished.
class Entity : public Trackable, private ObjectCounter<Entity, 1000> {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() override = default;

    virtual void update(float /*dt*/) {}
    virtual bool isRecycleAble() const { return true; }
    virtual void start() { finished_ = false; }
    virtual void finish(bool notify);

    bool isFinished() const { return finished_; }
    void setEntityListener(WeakPtr<EntityListener> listener) { listener_ = std::move(listener); }

private:
    WeakPtr<EntityListener> listener_;
    bool finished_ = false;
};

/// How a view holds an action, projectile or pick-up. It turns null when the entity finishes, and
/// stays null when the pool hands the same memory out again.
template <class T>
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(T* entity) : entity_(entity) {}

    T* get() const {
        T* entity = entity_.get();
        return entity && !entity->isFinished() ? entity : nullptr;
    }

    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    WeakPtr<T> entity_;
};

}  // namespace vh
