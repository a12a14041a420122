#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vh {

/// A value of any copyable type, or nothing. Every kind of text is held as a `std::string`.
class Any {
public:
    Any() = default;
    Any(const Any& other) : held_(other.held_ ? other.held_->Clone() : nullptr) {}
    Any(Any&&) = default;

    template <class T>
    Any(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            held_ = std::make_unique<AnyValue<std::string>>(std::string(std::string_view(value)));
        } else {
            held_ = std::make_unique<AnyValue<T>>(value);
        }
    }

    Any& operator=(Any other) {
        held_ = std::move(other.held_);
        return *this;
    }

    bool empty() const { return !held_; }

    /// The held value if it is exactly a `T`, else null.
    template <class T>
    const T* value() const {
        const auto* typed = dynamic_cast<const AnyValue<T>*>(held_.get());
        return typed ? &typed->value : nullptr;
    }

    /// The held value as a `T`. Booleans, integers and enumerations convert into each other, and
    /// so do integers and reals; any other mismatch gives nothing.
    template <class T>
    std::optional<T> to() const {
        if constexpr (std::is_base_of_v<std::string, T>) {
            if (const std::string* text = value<std::string>()) return T(*text);
        } else if (const T* exact = value<T>()) {
            return *exact;
        }

        if constexpr (kKindOf<T> != Kind::Other) {
            if (held_ && converts(held_->kind(), kKindOf<T>)) {
                using Number = std::conditional_t<std::is_floating_point_v<T>, double, int64_t>;
                return static_cast<T>(static_cast<Number>(held_->number()));
            }
        }
        return std::nullopt;
    }

    template <class T>
    T as(T fallback = T()) const {
        return to<T>().value_or(std::move(fallback));
    }

    bool SameTypeAs(const Any& other) const {
        return held_ && other.held_ && held_->type() == other.held_->type();
    }

    // Both read the other as this one's type, and are false when it cannot be read so.
    bool EqualsTo(const Any& other) const { return held_ && held_->EqualsTo(other); }
    bool LessThan(const Any& other) const { return held_ && held_->LessThan(other); }

    bool operator==(const Any& other) const {
        return (empty() && other.empty()) || (SameTypeAs(other) && EqualsTo(other));
    }

private:
    enum class Kind { Other, Code, Integer, Real };

    template <class T>
    static constexpr Kind kKindOf = std::is_enum_v<T> || std::is_same_v<T, bool> ? Kind::Code
                                    : std::is_integral_v<T>                      ? Kind::Integer
                                    : std::is_floating_point_v<T>                ? Kind::Real
                                                                                 : Kind::Other;

    static constexpr bool converts(Kind from, Kind to) {
        return from != Kind::Other && (from == to || from == Kind::Integer || to == Kind::Integer);
    }

    /// Containers and pairs declare `==` whether or not their contents have it.
    template <class T>
    static constexpr bool hasEquality() {
        if constexpr (requires { typename T::first_type; }) {
            return hasEquality<typename T::first_type>() && hasEquality<typename T::second_type>();
        } else if constexpr (requires { typename T::value_type; }) {
            return std::equality_comparable<T> && hasEquality<typename T::value_type>();
        } else {
            return std::equality_comparable<T>;
        }
    }

    struct AnyValueBase {
        virtual ~AnyValueBase() = default;
        virtual std::unique_ptr<AnyValueBase> Clone() const = 0;
        virtual const std::type_info& type() const = 0;
        virtual Kind kind() const = 0;
        virtual double number() const = 0;
        virtual bool EqualsTo(const Any& other) const = 0;
        virtual bool LessThan(const Any& other) const = 0;
    };

    template <class T>
    struct AnyValue final : AnyValueBase {
        explicit AnyValue(const T& held) : value(held) {}

        std::unique_ptr<AnyValueBase> Clone() const override {
            return std::make_unique<AnyValue>(value);
        }

        const std::type_info& type() const override { return typeid(T); }
        Kind kind() const override { return kKindOf<T>; }

        double number() const override {
            if constexpr (kKindOf<T> != Kind::Other) return static_cast<double>(value);
            return 0;
        }

        bool EqualsTo([[maybe_unused]] const Any& other) const override {
            if constexpr (hasEquality<T>()) {
                if (const std::optional<T> theirs = other.to<T>()) return value == *theirs;
            }
            return false;
        }

        bool LessThan([[maybe_unused]] const Any& other) const override {
            if constexpr (requires { value < value; }) {
                if (const std::optional<T> theirs = other.to<T>()) return value < *theirs;
            }
            return false;
        }

        T value;
    };

    std::unique_ptr<AnyValueBase> held_;
};

}  // namespace vh
