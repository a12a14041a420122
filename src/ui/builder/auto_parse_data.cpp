/*
 * Turns a JSON document into a tree of nodes. `buildDocument` reads the file through a cache
 * shared by all builds, checks that its root is a layer and walks the children depth first, while
 * `parseEntry` decides for each entry between a plain node and a button wrapped around one. Scroll
 * views and `Document` entries lead back to `buildDocument` for the file they name, so one
 * `TreeBuilder` spans the nested documents, which share its owner, its name map and its stack of
 * open files.
 */
#include "ui/builder/auto_parse_data.h"

#include <algorithm>

#include "assets/loading/configs_loader.h"
#include "engine/services/file_utils.h"
#include "ui/builder/auto_properties.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/scale_button.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

enum class Kind {
    Unknown,
    Layer,
    Node,
    Sprite,
    NineSlice,
    TtfLabel,
    BitmapLabel,
    ControlButton,
    ScrollView,
    Document,
};

constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"Layer", Kind::Layer},
    {"ColorLayer", Kind::Layer},
    {"GradientLayer", Kind::Layer},
    {"Node", Kind::Node},
    {"Sprite", Kind::Sprite},
    {"NineSlice", Kind::NineSlice},
    {"TtfLabel", Kind::TtfLabel},
    {"BitmapLabel", Kind::BitmapLabel},
    {"ControlButton", Kind::ControlButton},
    {"ScrollView", Kind::ScrollView},
    {"Document", Kind::Document},
};

/// The property of a `Document` entry that names its file.
constexpr std::string_view kDocumentKey = "document";

// A class that is not in the table gives `Unknown`, for which no node is made, so the entry is
// dropped along with its children.
Kind kindOf(const Json::Value& entry) {
    const std::string baseClass = JsonUtil::getString(entry, "baseClass");
    for (const auto& [name, kind] : kKinds) {
        if (name == baseClass) return kind;
    }
    return Kind::Unknown;
}

// The search is case-sensitive and matches anywhere in the name: "closeBtn" and "btn_ok" both
// count.
bool namesButton(std::string_view customClass) {
    const auto contains = [&](const char* word) {
        return customClass.find(word) != std::string::npos;
    };
    return contains("btn") || contains("button") || contains("Btn");
}

/// Documents refer to each other by the names of the editor's files. Empty without an extension.
std::string toJsonName(const Json::Value& name) {
    const std::string text = JsonUtil::asString(name);
    const size_t dot = text.rfind('.');
    // The dot is kept and what follows it replaced, so "shop/panel.abc" becomes "shop/panel.json".
    // An empty result makes `buildDocument` return null.
    return dot == std::string::npos ? "" : text.substr(0, dot + 1) + "json";
}

std::map<std::string, Json::Value>& documents() {
    static std::map<std::string, Json::Value> _cacheUIData;
    return _cacheUIData;
}

// The reference stays good while nested documents are loaded, since inserting into a `std::map`
// moves no existing element. The entry stays in the map whatever the load yields, so a path is not
// read again until `forgetDocuments`.
const Json::Value& loadDocument(const std::string& path) {
    const auto [entry, isNew] = documents().try_emplace(path);
    if (isNew) ConfigsLoader::loadFile(path, entry->second);
    return entry->second;
}

// The `AutoProperty` passed on views a local string and refers into the document, so `function`
// must use it during the call and not store it.
template <class Function>
void forEachProperty(const Json::Value& entry, Function function) {
    for (const Json::Value& property : JsonUtil::elements(entry, "properties")) {
        const std::string name = JsonUtil::getString(property, "name");
        function(AutoProperty{name, JsonUtil::member(property, "value")});
    }
}

/// Builds one document, with those that it includes, for one owner.
class TreeBuilder {
public:
    // The cast gives null for a null owner as well as for one of another type. The tree is then
    // built all the same, but its buttons and scroll views are registered nowhere.
    TreeBuilder(Node* owner, MemberMap* members)
        : owner_(dynamic_cast<MyWidgetLayer*>(owner)), members_(members) {}

    AutoNodeRGBA* buildDocument(const std::string& path);

private:
    // Properties are applied in the order of the file, so the later of two that set the same thing
    // wins.
    template <class T, class Reader>
    T* make(const Json::Value& entry, Reader reader) {
        T* node = create<T>();
        node->setCascadeOpacityEnabled(true);
        forEachProperty(entry, [&](const AutoProperty& property) { reader(property, *node); });
        return node;
    }

    void parseChildren(const Json::Value& entry, Node* parent);
    void parseEntry(const Json::Value& entry, Node* parent, int index);
    Node* makeNode(const Json::Value& entry, Kind kind);
    Node* makeScrollView(const Json::Value& entry);
    Node* makeSubDocument(const Json::Value& entry);
    Node* addButton(const Json::Value& entry, Kind kind, Node* parent);
    void setKeyValue(const std::string& name, Node* node, int index);

    MyWidgetLayer* owner_;
    MemberMap* members_;
    // The resolved paths of the documents now being built, outermost first.
    std::vector<std::string> openDocuments_;
};

AutoNodeRGBA* TreeBuilder::buildDocument(const std::string& path) {
    if (path.empty()) return nullptr;

    const std::string resolved = AutoParseData::dataPath(path);
    // Only documents still open count. A that includes B that includes A stops at the second A,
    // but two siblings may both include B, because B is popped once its children are done.
    if (std::ranges::count(openDocuments_, resolved) > 0) {
        logError("The document %s includes itself", path.c_str());
        return nullptr;
    }

    const Json::Value& entry = JsonUtil::member(loadDocument(resolved), "nodeGraph");
    if (kindOf(entry) != Kind::Layer) {
        logError("The document %s has no root layer", path.c_str());
        return nullptr;
    }

    auto* root = make<AutoNodeRGBA>(entry, setAutoNodeRGBAProperties);
    // The path must be on the stack before the children are parsed, since it is they that can name
    // further documents.
    openDocuments_.push_back(resolved);
    parseChildren(entry, root);
    openDocuments_.pop_back();
    return root;
}

void TreeBuilder::parseChildren(const Json::Value& entry, Node* parent) {
    int index = 0;
    for (const Json::Value& child : JsonUtil::elements(entry, "children")) {
        // The index advances for skipped entries too, so a node's z order is its position in the
        // file's list.
        parseEntry(child, parent, index++);
    }
}

void TreeBuilder::parseEntry(const Json::Value& entry, Node* parent, int index) {
    const std::string customClass = JsonUtil::getString(entry, "customClass");
    const std::string memberName = JsonUtil::getString(entry, "memberVarAssignmentName");
    // The whole subtree of a template is left out, not just the entry itself.
    if (customClass == "template" || memberName == "template") return;

    // The custom class takes precedence as the key in `members_`. The button test below looks at
    // the custom class alone, so a member name containing "btn" makes no button.
    const std::string& name = customClass.empty() ? memberName : customClass;
    const Kind kind = kindOf(entry);
    const bool isContainer = kind == Kind::Layer || kind == Kind::Node;
    const bool canBePressed = isContainer || kind == Kind::Sprite || kind == Kind::Document;
    if (canBePressed && namesButton(customClass)) {
        return setKeyValue(name, addButton(entry, kind, parent), index);
    }

    Node* node = makeNode(entry, kind);
    if (!node) return;

    // A container keeps its name from any child that shares it; other nodes yield theirs.
    parent->addChild(node);
    // `members_` keeps the last write. If a layer "a" has a child "a", the child is stored first
    // and the layer then replaces it; with a sprite as the parent it is the other way round.
    if (isContainer) parseChildren(entry, node);
    setKeyValue(name, node, index);
    if (!isContainer && kind != Kind::Document) parseChildren(entry, node);
}

Node* TreeBuilder::makeNode(const Json::Value& entry, Kind kind) {
    switch (kind) {
        case Kind::Layer:
        case Kind::Node: return make<AutoNodeRGBA>(entry, setAutoNodeRGBAProperties);
        case Kind::Sprite: return make<Sprite>(entry, setSpriteProperties);
        case Kind::NineSlice: return make<AutoScale9Sprite>(entry, setScale9SpriteProperties);
        case Kind::TtfLabel: return make<AutoLabelTTF>(entry, setAutoLabelTTFProperties);
        case Kind::BitmapLabel: return make<AutoLabelBMFont>(entry, setAutoLabelFontProperties);
        case Kind::ControlButton: return make<AutoButton>(entry, setAutoButtonProperties);
        case Kind::ScrollView: return makeScrollView(entry);
        case Kind::Document: return makeSubDocument(entry);
        case Kind::Unknown: break;
    }
    return nullptr;
}

Node* TreeBuilder::makeScrollView(const Json::Value& entry) {
    // The container is built while the view is still being made, so the names inside it are stored
    // before the view's own, which wins if they clash.
    const auto reader = [this](const AutoProperty& property, AutoScrollView& view) {
        if (property.name != "container") return setScrollViewProperties(property, view);

        view.setContainer(buildDocument(toJsonName(property.value)));
    };

    auto* view = make<AutoScrollView>(entry, reader);
    if (owner_) owner_->getInputLayerGroup()->addInputLayer(view->getInputLayer());
    return view;
}

// Builds from the first "document" property. The entry's own properties are applied after those of
// the file's root and override them: a root at (0, 0) whose entry says [10, 20] ends at (10, 20).
Node* TreeBuilder::makeSubDocument(const Json::Value& entry) {
    for (const Json::Value& property : JsonUtil::elements(entry, "properties")) {
        if (JsonUtil::getString(property, "name") != kDocumentKey) continue;

        AutoNodeRGBA* root = buildDocument(toJsonName(JsonUtil::member(property, "value")));
        if (!root) return nullptr;

        forEachProperty(entry,
                        [root](const auto& each) { setAutoNodeRGBAProperties(each, *root); });
        return root;
    }
    return nullptr;
}

Node* TreeBuilder::addButton(const Json::Value& entry, Kind kind, Node* parent) {
    const bool isContainer = kind == Kind::Layer || kind == Kind::Node;
    Node* face = isContainer ? make<Node>(entry, setAutoNodeRGBAProperties) : makeNode(entry, kind);
    if (!face) return nullptr;

    // The children hang on the face, not on the button, so they move and scale along with it.
    // Their names are stored before the button's own.
    parseChildren(entry, face);

    // A button is placed by its centre, and a layer by its corner.
    Vec2 position = face->getPosition();
    // A layer at (10, 20) of size 100 by 40 has its centre at (50, 20), which puts the button at
    // (60, 40).
    if (kind == Kind::Layer) position += face->getContentSize().center();

    // The button takes over the position read above. Left on the face as well, the offset would
    // count twice.
    face->setPosition(0, 0);
    face->setCascadeColorEnabled(true);
    ScaleButton* button = ScaleButton::create(face);
    button->setPosition(position);

    parent->addChild(button);
    if (owner_) owner_->getMyMenuItemGroup()->addMenuItem(button);
    return button;
}

// Sets the z order of unnamed nodes too; only the entry in the map needs a name. A null node, as
// from a failed `addButton`, is skipped.
void TreeBuilder::setKeyValue(const std::string& name, Node* node, int index) {
    if (!node) return;

    node->setZOrder(index);
    if (members_ && !name.empty()) (*members_)[name] = node;
}

}  // namespace

AutoNodeRGBA* AutoParseData::getRootNode(Node* owner, const std::string& path, MemberMap* members) {
    return TreeBuilder(owner, members).buildDocument(path);
}

// Must not run during a build, which holds references into the cached documents.
void AutoParseData::forgetDocuments() {
    documents().clear();
}

std::string AutoParseData::dataPath(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the bare
    // name.
    const std::string bareName = path.substr(path.rfind('/') + 1);
    const std::string found = FileUtils::instance().fullPathForFilename(bareName);
    // A lookup that returns the bare name unchanged counts as not found, and the path is then used
    // as given.
    return found == bareName ? path : found;
}

}  // namespace vh
