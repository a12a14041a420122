#pragma once

#include <json/value.h>

#include "ui/layout/widget_layout.h"

namespace vh {

/// Turns the nodes of a layout document into `WidgetLayout` trees or flat `WidgetInfo` records.
/// Of two nodes with one name, a map keeps the first.
class WidgetReader {
public:
    /// The document's root node. A missing or malformed file is logged and gives a null value.
    static Json::Value jsonDictionaryFromJsonFile(const std::string& path);

    /// Null for a node that is no widget.
    static WidgetLayout* widgetFromJsonDictionary(const Json::Value& node,
                                                  WidgetMap* widgets = nullptr);
    static WidgetLayout* widgetFromJsonFile(const std::string& path);
    static void setPropsForWidgetFromJsonDictionary(WidgetLayout& layout,
                                                    const Json::Value& options);

    static void widgetInfoFromJsonDictionary(const Json::Value& node, WidgetInfoMap& infos);

    /// What a node's "options" say; its name is empty if it has none.
    static WidgetInfo infoOf(const Json::Value& node);
};

}  // namespace vh
