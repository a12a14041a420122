#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "util/weak_ptr.h"

namespace vh {

/// The half of every `Callback` that does not depend on its signature: whom it is for.
class CallbackTarget {
public:
    /// The living target; null when it is gone or there never was one.
    const Trackable* target() const { return target_.lock().get(); }

protected:
    /// Keeps a counted target alive for the length of a call.
    class Pin {
    public:
        explicit Pin(const CallbackTarget& callback);
        Pin(const Pin&) = delete;
        ~Pin();

    private:
        std::weak_ptr<const Trackable> target_;
    };

    CallbackTarget() = default;
    explicit CallbackTarget(const Trackable* target);

    bool targetIsGone() const { return bound_ && target_.expired(); }

private:
    std::weak_ptr<const Trackable> target_;
    bool bound_ = false;
};

template <class Signature>
class Callback;

/// A function to call on behalf of a target. It does not keep the target alive, and once the target
/// is gone a call does nothing and gives `Result{}`.
///
///     button->onTap({this, &RecruitDialog::onFinish});
///     button->onTap({this, [this, id] { recruit(id); }});
///
/// The function takes either all of the arguments or none.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackTarget {
    template <class Function>
    static constexpr bool kFits =
        std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Target* target, Method method)
        : CallbackTarget(target) {
        assign([target, method]([[maybe_unused]] Args... args) -> decltype(auto) {
            if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
                return (target->*method)(std::forward<Args>(args)...);
            } else {
                return (target->*method)();
            }
        });
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> && kFits<Function>)
        Callback(const Trackable* target, Function function)
        : CallbackTarget(target) {
        assign(std::move(function));
    }

    /// A free function or a lambda that captures nothing has nothing to outlive.
    template <class Function>
    requires((std::is_empty_v<Function> || std::is_pointer_v<Function>)&&kFits<Function>)
        Callback(Function function) {
        assign(std::move(function));
    }

    /// For a lambda that owns all that it captures.
    template <class Function>
    static Callback unbound(Function function) {
        Callback callback;
        callback.assign(std::move(function));
        return callback;
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return function_ && !targetIsGone(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();

        // The call may well replace or destroy this callback.
        const auto function = function_;
        const Pin pin(*this);
        return (*function)(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void assign(Function function) {
        function_ = std::make_shared<std::function<Result(Args...)>>();
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            *function_ = std::move(function);
        } else {
            *function_ = [function = std::move(function)](Args...) mutable { return function(); };
        }
    }

    std::shared_ptr<std::function<Result(Args...)>> function_;
};

}  // namespace vh
