/*
 * Applies one name and value of a document entry to a node. The setter of a richer kind hands the
 * property to a plainer kind's setter for the shared names and then tests its own, so one property
 * can take effect at both levels. Each call sees a single property, so a setter cannot count on
 * another having been applied before it. The helpers at the top turn JSON values into sizes,
 * points, colours, paths and pictures.
 */
#include "ui/builder/auto_properties.h"

#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "ui/builder/auto_parse_data.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

int intAt(const Json::Value& value, int index) {
    return JsonUtil::asInt(JsonUtil::element(value, index));
}

// Sizes are read as whole numbers, points as floats. Only the first two elements count.
Size asSize(const Json::Value& value) {
    return {intAt(value, 0), intAt(value, 1)};
}

Vec2 asPoint(const Json::Value& value) {
    return {JsonUtil::asFloat(JsonUtil::at(value, 0)), JsonUtil::asFloat(JsonUtil::at(value, 1))};
}

Color3 asColor(const Json::Value& value) {
    // The cast keeps the low eight bits, so channels have to lie between 0 and 255: 256 would
    // become 0.
    const auto channel = [&](int index) { return static_cast<uint8_t>(intAt(value, index)); };
    return {channel(0), channel(1), channel(2)};
}

// Goes through `dataPath`, so a file of the same name in a search path replaces this one too.
std::string asPath(const Json::Value& value) {
    return AutoParseData::dataPath(JsonUtil::asString(value));
}

std::string asLocalText(const Json::Value& value) {
    return LocalizedString::Instance()->getLocalStringOrKey(JsonUtil::asString(value));
}

/// [sheet, frame], or ["", picture file]. Null if there is no such picture.
SpriteFrame* getSpriteFrame(const Json::Value& value) {
    const std::string sheet = JsonUtil::asString(JsonUtil::at(value, 0));
    const std::string name = JsonUtil::asString(JsonUtil::at(value, 1));
    if (name.empty()) return nullptr;

    if (sheet.empty()) {
        auto* picture = create<Sprite>(AutoParseData::dataPath(name));
        // The sprite is made only to get at its frame. The pool holds the frame so that the
        // returned pointer does not depend on the sprite.
        if (picture) ReleasePool::hold(picture->getSpriteFrame());
        return picture ? picture->getSpriteFrame() : nullptr;
    }

    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // Frames are looked up by name alone, and the sheet is added only when the name is not yet
    // known. A frame of the same name from a sheet loaded earlier is therefore used instead.
    if (!frames.find(name)) frames.addSheet(sheet);
    return frames.require(name);
}

}  // namespace

void setAutoNodeProperties(const AutoProperty& property, Node& node) {
    const auto& [name, value] = property;

    if (name == "visible") node.setVisible(JsonUtil::asBool(value));
    if (name == "contentSize") node.setContentSize(asSize(value));
    if (name == "anchorPoint") node.setAnchorPoint(asPoint(value));
    if (name == "position") node.setPosition(asPoint(value));
    if (name == "rotation") node.setRotation(JsonUtil::asInt(value));
    if (name == "ignoreAnchorPointForPosition") {
        node.setIgnoreAnchorPointForPosition(JsonUtil::asBool(value));
    }
    // The value is a pair, as in [1, 0.5], which keeps the full width and halves the height.
    if (name == "scale") {
        node.setScaleX(asPoint(value).x);
        node.setScaleY(asPoint(value).y);
    }
}

void setAutoNodeRGBAProperties(const AutoProperty& property, Node& node) {
    setAutoNodeProperties(property, node);
    const auto& [name, value] = property;

    if (name == "color") node.setColor(asColor(value));
    if (name == "opacity") node.setOpacity(static_cast<uint8_t>(JsonUtil::asInt(value)));
}

void setSpriteProperties(const AutoProperty& property, Sprite& sprite) {
    setAutoNodeRGBAProperties(property, sprite);
    const auto& [name, value] = property;

    if (name == "flip") {
        sprite.setFlipX(JsonUtil::asBool(JsonUtil::at(value, 0)));
        sprite.setFlipY(JsonUtil::asBool(JsonUtil::at(value, 1)));
    }
    if (name == "displayFrame") {
        // Without a picture the sprite keeps the frame it has.
        if (SpriteFrame* frame = getSpriteFrame(value)) sprite.setSpriteFrame(frame);
    }
}

void setScale9SpriteProperties(const AutoProperty& property, AutoScale9Sprite& sprite) {
    setAutoNodeRGBAProperties(property, sprite);
    const auto& [name, value] = property;

    if (name == "spriteFrame") {
        if (SpriteFrame* frame = getSpriteFrame(value)) sprite.setSpriteFrame(frame);
    }
    // Sets the same size as "contentSize", which the call above handles, so of the two the later
    // in the document wins.
    if (name == "preferedSize") sprite.setContentSize(asSize(value));
    // The insets are only stored here. `updateCapInset`, run after every property, works out the
    // middle from all four, so the result is right once the last property is in.
    if (name == "insetLeft") sprite.insets.left = JsonUtil::asInt(value);
    if (name == "insetTop") sprite.insets.top = JsonUtil::asInt(value);
    if (name == "insetRight") sprite.insets.right = JsonUtil::asInt(value);
    if (name == "insetBottom") sprite.insets.bottom = JsonUtil::asInt(value);

    // The picture and its insets may come in any order.
    sprite.updateCapInset();
}

void setAutoLabelTTFProperties(const AutoProperty& property, AutoLabelTTF& label) {
    setAutoNodeRGBAProperties(property, label);
    const auto& [name, value] = property;

    if (name == "fontName") label.setFontName(JsonUtil::asString(value));
    // The size comes as an array, of which the first element counts, whereas a button's
    // "titleTTFSize|1" is a plain number.
    if (name == "fontSize") label.setFontSize(intAt(value, 0));
    if (name == "dimensions") label.setDimensions(asSize(value));
    // The document's text serves as the key to look up in the player's language.
    if (name == "string") label.setString(asLocalText(value));
    if (name == "horizontalAlignment") label.setAlignment(JsonUtil::as<TextAlignment>(value));
    if (name == "verticalAlignment") {
        label.setVerticalAlignment(JsonUtil::as<VerticalAlignment>(value));
    }
}

void setAutoLabelFontProperties(const AutoProperty& property, AutoLabelBMFont& label) {
    setAutoNodeRGBAProperties(property, label);
    const auto& [name, value] = property;

    if (name == "fntFile") label.setFntFile(asPath(value));
    if (name == "string") label.setString(asLocalText(value));
}

void setAutoButtonProperties(const AutoProperty& property, AutoButton& button) {
    // Builds on the plain node's setter, so "color" and "opacity" have no effect on a button. Its
    // title is also taken as written, without the lookup that label strings get.
    setAutoNodeProperties(property, button);
    const auto& [name, value] = property;

    // "|1" is the normal state.
    if (name == "title|1") button.setTitle(JsonUtil::asString(value));
    if (name == "titleColor|1") button.setTitleColor(asColor(value));
    if (name == "titleTTF|1") button.setTitleFont(asPath(value));
    if (name == "titleTTFSize|1") button.setTitleFontSize(JsonUtil::asInt(value));
    if (name == "labelAnchorPoint") button.setLabelAnchorPoint(asPoint(value));
    if (name == "preferedSize") button.setPreferredSize(asSize(value));
    if (name == "backgroundSpriteFrame|1") {
        if (SpriteFrame* frame = getSpriteFrame(value)) {
            button.setBackground(create<NineSlice>(frame));
        }
    }
}

void setScrollViewProperties(const AutoProperty& property, AutoScrollView& view) {
    const auto& [name, value] = property;
    // Here the scale is a single number. Returning at once keeps it from `setAutoNodeProperties`,
    // which would read it as a pair.
    if (name == "scale") return view.setScale(JsonUtil::asFloat(value));

    setAutoNodeProperties(property, view);
    if (name == "clipsToBounds") view.setClippingToBounds(JsonUtil::asBool(value));
    if (name == "bounces") view.setBounceable(JsonUtil::asBool(value));
    if (name == "direction") view.setDirection(JsonUtil::as<ScrollDirection>(value));
    // The call above has already given the node this size; the view size has to be set as well.
    if (name == "contentSize") view.setViewSize(asSize(value));
}

}  // namespace vh
