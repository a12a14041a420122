/*
 * Shows markup as a node and reports taps on its links. Each change of text parses and lays it out
 * again at once, into a layout whose origin is moved to the label's bottom left; draw() and
 * linkAt() both read that. Touches arrive through a child layer, which exists only once a listener
 * is set and asks its parent label what lies under a point.
 */
#include "engine/text/rich_text_label.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/text/markup.h"
#include "engine/text/rich_layout.h"
#include "util/log.h"

namespace engine {
namespace {

/// The child that listens for a label. It claims only the touches that start on a link.
class LinkTouches : public Layer {
public:
    bool init(Callback<void(const RichLink&)> listener) {
        listener_ = std::move(listener);
        setContentSize({});
        setTouchEnabled(true);
        return true;
    }

    bool onTouchBegan(const Touch& touch) override {
        return isVisibleInTree() && linkAt(touch.getLocation());
    }

    void onTouchEnded(const Touch& touch) override {
        const RichLink* pressed = linkAt(touch.getStartLocation());
        // Compared by value, because each character has its own area and copy of the link: a
        // finger may slide along the same link and still tap it.
        const RichLink* released = linkAt(touch.getLocation());

        // A copy, because the listener may well change the text.
        if (pressed && released && *pressed == *released) listener_(RichLink(*released));
    }

private:
    const RichLink* linkAt(Vec2 world) const {
        // The cast holds because setLinkListener() adds this layer to a label and nothing else
        // creates one.
        const auto* label = static_cast<const RichTextLabel*>(getParent());
        return label ? label->linkAt(label->convertToNodeSpace(world)) : nullptr;
    }

    Callback<void(const RichLink&)> listener_;
};

}  // namespace

// The layout exists from the start, so draw() and linkAt() need no null check.
RichTextLabel::RichTextLabel() : layout_(std::make_unique<RichLayout>()) {
    setAnchorPoint({0.5f, 0.5f});
}

// Defined here, where RichLayout is complete; the header only declares it, and unique_ptr can't
// delete an incomplete type.
RichTextLabel::~RichTextLabel() = default;

bool RichTextLabel::init(const std::string& markup, Size box, const std::string& fontAlias) {
    markup_ = markup;
    box_ = box;
    fontAlias_ = fontAlias;
    layOut();
    return true;
}

void RichTextLabel::setString(const std::string& markup) {
    markup_ = markup;
    layOut();
}

void RichTextLabel::setLinkListener(Callback<void(const RichLink&)> listener) {
    if (linkTouches_) linkTouches_->removeFromParent();
    linkTouches_ = create<LinkTouches>(std::move(listener));
    addChild(linkTouches_);
}

const RichLink* RichTextLabel::linkAt(Vec2 point) const {
    for (const auto& [area, link] : layout_->links) {
        if (area.contains(point)) return &link;
    }
    return nullptr;
}

void RichTextLabel::layOut() {
    const RichFontRegistry& registry = RichFontRegistry::instance();
    const RichFont* font = registry.find(fontAlias_);
    if (!font) font = registry.getDefaultFont();

    const std::optional<MarkupNode> root = parseMarkup(markup_);
    if (!root) vh::logError("malformed markup %.80s", markup_.c_str());

    // The tree and the font may be temporaries, as the result holds copies of what it needs.
    const RichLayout text =
        layOutRichText(root.value_or(MarkupNode()), font ? *font : RichFont(), box_.width);
    const Size size(text.size.width, std::max(box_.height, text.size.height));

    *layout_ = {.size = size};
    // Moves the origin from the top left to the bottom left. Text 60 high in a box of 100 is
    // shifted up by 100 and fills 40 to 100.
    layout_->append(text, {0, size.height});
    setContentSize(size);
}

void RichTextLabel::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (RichLayout::Piece& piece : layout_->pieces) {
        // Computed from the piece's untouched colour at each draw, so changes of tint or opacity
        // don't accumulate.
        piece.quad.setColor(modulated(premultiplied(piece.color), tint));
        renderer.drawQuad({piece.texture}, piece.quad, toWorld);
    }
}

}  // namespace engine
