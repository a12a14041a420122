/*
 * Stores values of any type by key in one shared map; reading copies an entry, while
 * getAndRemoveValue takes it out.
 */
#include "core/shared_map_manager.h"

#include "core/my_protocal.h"

namespace vh {

SharedMapManager* SharedMapManager::sharedManager() {
    static SharedMapManager manager;
    return &manager;
}

void SharedMapManager::putValue(std::string_view key, Any value) {
    values_[std::string(key)] = std::move(value);
}

Any SharedMapManager::getValue(std::string_view key, Any fallback) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return fallback;
    return entry->second;
}

Any SharedMapManager::getAndRemoveValue(std::string_view key, Any fallback) {
    auto entry = values_.extract(std::string(key));
    // Both branches are lvalues, so without the move the result would be copied.
    return std::move(entry ? entry.mapped() : fallback);
}

void SharedMapManager::clear() {
    const std::string error = getValue<std::string>(MyProtocal::kMsgErr);
    values_.clear();
    // Written even when no error was pending; the key then holds an empty string.
    putValue(MyProtocal::kMsgErr, error);
}

}  // namespace vh
