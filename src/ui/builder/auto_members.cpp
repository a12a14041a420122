/*
 * Connects a screen to the named nodes of its builder document. `build` lets the parser fill
 * `members_`, and the setters look their nodes up there, so the document has to be loaded before
 * they are used. They need no null checks, because `member` yields a node even for an unknown
 * name.
 */
#include "ui/builder/auto_members.h"

#include "assets/records/resource_data.h"
#include "assets/records/resoure_manage.h"
#include "assets/sprites/resource_data_helper.h"
#include "util/log.h"

namespace vh {

using namespace engine;

Label* AutoMembers::setText(std::string_view name, const std::string& text) {
    Label* label = member<Label>(name);
    label->setString(text);
    return label;
}

Sprite* AutoMembers::setImage(std::string_view name, const ImageData& image) {
    return ResourceDataHelper::createSpirte(image, member<Sprite>(name));
}

Node* AutoMembers::setShown(std::string_view name, bool shown) {
    Node* node = member(name);
    node->setVisible(shown);
    return node;
}

ScaleButton* AutoMembers::bindButton(std::string_view name, MenuItem::Handler handler) {
    auto* button = member<ScaleButton>(name);
    button->setCallback(std::move(handler));
    return button;
}

ScaleButton* AutoMembers::bindCloseButton(MenuItem::Handler handler) {
    // Looks first with `findMember`, because a document may do without this button; `bindButton`
    // alone would log an error and bind a node that nobody sees.
    if (!findMember<ScaleButton>("closeBtn")) return nullptr;

    return bindButton("closeBtn", std::move(handler));
}

WidgetLayout* AutoMembers::build(MyWidgetLayer& owner, const ResourceData& document,
                                 WidgetMap& widgets) {
    AutoNodeRGBA* root = AutoParseData::getRootNode(&owner, document.filePath(), &members_);

    // Only layouts can serve as rectangles for the owner. Labels, sprites and buttons of other
    // types stay reachable through `members_` alone.
    for (const auto& [name, node] : members_) {
        if (auto* container = dynamic_cast<WidgetLayout*>(node.get())) widgets[name] = container;
    }
    return root;
}

WidgetLayout* AutoMembers::build(MyWidgetLayer& owner, std::string_view recordName,
                                 WidgetMap& widgets) {
    const ResourceData* document = ResoureManage::sharedManager()->findResource(recordName);
    if (document) return build(owner, *document, widgets);

    // A `string_view` need not end in a zero, which `%s` relies on, hence the copy.
    logError("There is no document named %s", std::string(recordName).c_str());
    return nullptr;
}

void AutoMembers::reportMissing(std::string_view name) {
    logError("The document has no member \"%s\" of that kind", std::string(name).c_str());
}

}  // namespace vh
