/*
 * Reads a layout file down to its "widgetTree" object and walks the nodes recursively, either
 * building nested layouts or filling a flat map of records. Both routes take their fields from
 * readOptions, so a widget and its record agree on tag, position and size. They differ on a
 * missing name, which becomes "default" in a widget and stays empty in a record.
 */
#include "ui/layout/widget_reader.h"

#include "engine/services/file_utils.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr std::string_view kUnnamed = "default";

bool isWidget(const Json::Value& node) {
    return JsonUtil::has(node, "classname");
}

WidgetInfo readOptions(const Json::Value& options) {
    WidgetInfo info;
    info.setName(JsonUtil::getString(options, "name"));
    info.setTag(JsonUtil::getInt(options, "tag"));
    info.setPosition(JsonUtil::getFloat(options, "x"), JsonUtil::getFloat(options, "y"));
    info.setContentSize(
        {JsonUtil::getFloat(options, "width"), JsonUtil::getFloat(options, "height")});
    return info;
}

}  // namespace

Json::Value WidgetReader::jsonDictionaryFromJsonFile(const std::string& path) {
    // A missing file becomes empty text and a failed parse a null document, so both end in the
    // error branch below, as does a document without a "widgetTree" object.
    const std::string text = engine::FileUtils::instance().readFile(path).value_or("");
    const Json::Value document = JsonUtil::parse(text).value_or(Json::Value());

    const Json::Value& root = JsonUtil::member(document, "widgetTree");
    if (root.type() == Json::objectValue) return root;

    logError("read json file[%s] error!\n", path.c_str());
    return {};
}

WidgetLayout* WidgetReader::widgetFromJsonDictionary(const Json::Value& node, WidgetMap* widgets) {
    WidgetLayout* layout = isWidget(node) ? WidgetLayout::create() : nullptr;
    if (layout) {
        setPropsForWidgetFromJsonDictionary(*layout, JsonUtil::member(node, "options"));
        // The placeholder name is left out, as the map would otherwise hold the first unnamed
        // widget under it.
        if (widgets && layout->getName() != kUnnamed) widgets->emplace(layout->getName(), layout);
    }

    // Children are walked even if this node is no widget. Widgets below it then reach the map but
    // get no parent here.
    for (const Json::Value& childNode : JsonUtil::elements(node, "children")) {
        WidgetLayout* child = widgetFromJsonDictionary(childNode, widgets);
        if (layout && child) layout->addChild(child);
    }
    return layout;
}

WidgetLayout* WidgetReader::widgetFromJsonFile(const std::string& path) {
    return widgetFromJsonDictionary(jsonDictionaryFromJsonFile(path));
}

void WidgetReader::setPropsForWidgetFromJsonDictionary(WidgetLayout& layout,
                                                       const Json::Value& options) {
    const WidgetInfo info = readOptions(options);

    layout.setTag(info.getTag());
    layout.setName(info.getName().empty() ? std::string(kUnnamed) : info.getName());
    layout.setPosition(info.getPosition());
    layout.setZOrder(JsonUtil::getInt(options, "ZOrder"));
    layout.setContentSize(info.getContentSize());
}

void WidgetReader::widgetInfoFromJsonDictionary(const Json::Value& node, WidgetInfoMap& infos) {
    const WidgetInfo info = infoOf(node);
    // The parent is entered before its children, so on a shared name the outer one is kept.
    if (isWidget(node) && !info.getName().empty()) infos.emplace(info.getName(), info);

    for (const Json::Value& child : JsonUtil::elements(node, "children")) {
        widgetInfoFromJsonDictionary(child, infos);
    }
}

WidgetInfo WidgetReader::infoOf(const Json::Value& node) {
    return readOptions(JsonUtil::member(node, "options"));
}

}  // namespace vh
