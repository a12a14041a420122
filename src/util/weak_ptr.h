#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace vh {

/// Base of everything that can be held weakly or be the target of a `Callback`.
class Trackable {
public:
    /// Expires when this object starts to die.
    std::weak_ptr<const Trackable> lifetime() const;

    /// Counted objects override these to outlive a call made on them. Others cannot.
    virtual void pin() const {}
    virtual void unpin() const {}

protected:
    Trackable() = default;
    virtual ~Trackable() = default;

    // A copy is another object, and nobody is watching it yet.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

    /// Lets go of all watchers for good, before the destructors of derived classes run.
    void expire() const;

private:
    mutable std::shared_ptr<const Trackable> self_;  // Owns nothing; made for the first watcher.
    mutable bool expired_ = false;
};

/// A pointer that turns null when its object dies. `T` may be incomplete, and may be an interface
/// as long as the object behind it is a `Trackable`.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> WeakPtr(U* object) : object_(object) {
        if (!object) return;

        if constexpr (std::is_convertible_v<U*, const Trackable*>) {
            lifetime_ = static_cast<const Trackable*>(object)->lifetime();
        } else {
            lifetime_ = dynamic_cast<const Trackable&>(*object).lifetime();
        }
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !lifetime_.expired(); }

    void reset() { *this = {}; }

    friend bool operator==(const WeakPtr& weak, const T* object) { return weak.get() == object; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const Trackable> lifetime_;
};

}  // namespace vh
