#pragma once

#include <map>
#include <vector>

#include "util/json_util.h"

namespace vh {

/// A member of an object whose names are numbers: ids, levels, colours.
struct NumberedMember {
    int number;
    const Json::Value& value;
};

/// The members in text order ("10" before "2"), which is what "the last one wins" refers to.
std::vector<NumberedMember> numberedMembers(const Json::Value& object);

/// The member named by a number, or null.
const Json::Value& numberedMember(const Json::Value& object, int number);

/// Reads every numbered member with `read` into a map.
template <class Read>
auto readNumberedTable(const Json::Value& object, Read read) {
    std::map<int, decltype(read(object))> table;
    for (const auto& [number, value] : numberedMembers(object)) {
        table.insert_or_assign(number, read(value));
    }
    return table;
}

/// The entry of a key, or null.
template <class Map, class Key>
auto* findEntry(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of the entry of a key, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type entryOr(const Map& map, const Key& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto* found = findEntry(map, key);
    return found ? *found : fallback;
}

/// The entry of a key, or a shared empty one.
template <class Map, class Key>
const typename Map::mapped_type& entryOrEmpty(const Map& map, const Key& key) {
    static const typename Map::mapped_type kEmpty{};
    const auto* found = findEntry(map, key);
    return found ? *found : kEmpty;
}

}  // namespace vh
