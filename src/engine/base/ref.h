#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "util/callback.h"
#include "util/weak_ptr.h"

namespace engine {

using vh::Callback;
using vh::Trackable;
using vh::WeakPtr;

/// A counted object of the GL thread. Made by `create`, held by `RefPtr` or `WeakPtr`.
class Ref : public Trackable {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// The second phase of construction. Derived classes hide it with one that takes their
    /// arguments.
    bool init() { return true; }

    int referenceCount() const { return references_; }

    void pin() const final { ++references_; }
    void unpin() const final {
        if (--references_ == 0) destroy();
    }

protected:
    Ref() = default;
    ~Ref() override = default;

private:
    void destroy() const;

    mutable int references_ = 0;
};

/// Shared ownership of a `Ref`. `T` may be incomplete, so headers need only declare it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.object_, other.counted_) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }

    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}

    ~RefPtr() {
        if (counted_) counted_->unpin();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

    void reset() { *this = nullptr; }

private:
    RefPtr(T* object, const Ref* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->pin();
    }

    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

/// Holds objects until the end of the frame, so that a new one can be passed around as a plain
/// pointer until someone keeps it.
class ReleasePool {
public:
    static void hold(const Ref* object);
    static void drain();
};

/// Builds a `T` in two phases: its default constructor, then `init(args...)`, where virtual calls
/// and callbacks on `this` work. Null if `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object(new T);
    if (!object->init(std::forward<Args>(args)...)) return nullptr;

    ReleasePool::hold(object);
    return object;
}

}  // namespace engine

namespace vh {
using engine::RefPtr;
}
