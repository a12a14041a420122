#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace vh {

class ResourceData;

/// The layout documents, parsed once at launch. A document is kept under its file path, and the
/// shared widgets and boxes under their names as well.
class WidgetJsonStorage {
public:
    static WidgetJsonStorage* shareLayoutStorage();

    /// Empties the store and reads all of the game's documents.
    void loadWidgetJson();
    /// With `indexed` the root's children are also stored by name; the last of a name wins.
    void loadWidgetJson(const ResourceData& record, bool indexed);

    // An unknown name gives null, no size and no children.
    const Json::Value* getWidgetJson(std::string_view name) const;
    engine::Size getWidgetSize(std::string_view name) const;
    std::map<std::string, engine::Vec2> getWidgetChildrenPositions(std::string_view name) const;

private:
    std::map<std::string, Json::Value, std::less<>> nodes_;
};

}  // namespace vh
