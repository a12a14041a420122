#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vh {

/// Base of the named enumerations. A value is an object with an id (for files and messages) and a
/// name; code holds it as `const T*` and compares by identity. All values are built at compile
/// time, so they are safe to use during static initialisation.
///
/// `T` supplies `static std::span<const T> values()`, in registration order.
template <class T>
class BetterEnum {
public:
    constexpr BetterEnum(std::string_view name, int id) : name_(name), id_(id) {}
    BetterEnum(const BetterEnum&) = delete;
    BetterEnum& operator=(const BetterEnum&) = delete;

    constexpr int id() const { return id_; }
    std::string name() const { return std::string(name_); }
    constexpr bool isNamed(std::string_view name) const { return name_ == name; }

    /// The value with this id, or null. Where two share an id, the later one hides the earlier.
    static const T* Get(int id) {
        const std::span<const T> values = T::values();
        for (auto value = values.rbegin(); value != values.rend(); ++value) {
            if (value->id() == id) return &*value;
        }
        return nullptr;
    }

    /// The value with this name, or null.
    static const T* Get(std::string_view name) {
        for (const T& value : T::values()) {
            if (value.isNamed(name)) return &value;
        }
        return nullptr;
    }

    /// Orders values by id and never by address, so that iteration is the same in every run.
    struct ById {
        bool operator()(const T* a, const T* b) const {
            if (!a || !b) return !a && b;
            return a->id_ != b->id_ ? a->id_ < b->id_ : a->name_ < b->name_;
        }
    };

private:
    std::string_view name_;
    int id_;
};

/// A map keyed by the values of an enumeration, in id order.
template <class Enum, class Value>
using EnumMap = std::map<const Enum*, Value, typename Enum::ById>;

/// Picks a value out of its table at compile time; a name that is not there does not compile.
template <class T, std::size_t N>
consteval const T* enumValueNamed(const T (&values)[N], std::string_view name) {
    std::size_t index = 0;
    while (!values[index].isNamed(name)) ++index;
    return &values[index];
}

}  // namespace vh

// A long enumeration is one table of X(name, id, ...) rows. The class expands it with
// VH_ENUM_DECLARE and its source file, after building `kValues`, with VH_ENUM_DEFINE; both expect
// `Enum` to name the class.
#define VH_ENUM_DECLARE(name, ...) static const Enum* const name;
#define VH_ENUM_DEFINE(name, ...) const Enum* const Enum::name = enumValueNamed(kValues, #name);
