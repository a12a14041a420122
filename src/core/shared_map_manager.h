#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/any.h"

namespace vh {

/// The blackboard on which scenes leave parameters for each other, under the keys of `MyProtocal`.
///
///     blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
///     const auto back = blackboard().getAndRemoveValue<SceneType>(MyProtocal::kScene);
class SharedMapManager {
public:
    static SharedMapManager* sharedManager();

    void putValue(std::string_view key, Any value);
    bool hasValue(std::string_view key) const { return values_.contains(key); }

    Any getValue(std::string_view key, Any fallback = {}) const;
    Any getAndRemoveValue(std::string_view key, Any fallback = {});

    // The fallback stands in for a missing value, and for one that is no `T` (see `Any::to`).

    template <class T>
    T getValue(std::string_view key, std::type_identity_t<T> fallback = T()) const {
        return getValue(key).as<T>(std::move(fallback));
    }

    template <class T>
    T getAndRemoveValue(std::string_view key, std::type_identity_t<T> fallback = T()) {
        return getAndRemoveValue(key).as<T>(std::move(fallback));
    }

    /// Keeps only the pending network error, which the login scene has yet to show.
    void clear();

private:
    std::map<std::string, Any, std::less<>> values_;
};

inline SharedMapManager& blackboard() {
    return *SharedMapManager::sharedManager();
}

}  // namespace vh
