#include "engine/sprites/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite_frame_cache.h"

namespace engine {
namespace {

struct Span {
    float from = 0;
    float to = 0;

    float length() const { return to - from; }
};

/// One of the three stripes along an axis: where it is drawn, and which fractions of the trimmed
/// picture it shows.
struct Stripe {
    Span drawn;
    Span shown;
};

/// The stripe that shows `source` at `drawn`, cut down to the `content` that trimming has left.
Stripe makeStripe(Span source, Span drawn, Span content, float inset) {
    const Span kept{std::max(source.from, content.from), std::min(source.to, content.to)};
    if (kept.length() <= 0) return {};

    const auto place = [&](float at) {
        return std::lerp(drawn.from, drawn.to, (at - source.from) / source.length());
    };
    const auto fraction = [&](float at) { return (at - content.from) / content.length(); };

    inset = std::min(inset, kept.length() / 2);
    return {{place(kept.from), place(kept.to)},
            {fraction(kept.from + inset), fraction(kept.to - inset)}};
}

std::array<Stripe, 3> sliceAxis(float original, Span middle, Span content, float length) {
    middle.from = std::clamp(middle.from, 0.f, std::max(0.f, original - 1));
    middle.to = std::max(middle.from, std::min(middle.to, original));

    const float caps = original - middle.length();
    const float squeeze = caps > length && caps > 0 ? std::max(0.f, length) / caps : 1;
    const Span stretched{middle.from * squeeze, length - (original - middle.to) * squeeze};

    // Stretching would smear the caps' pixels over the middle, so it stays half a pixel off them.
    const float inset = stretched.length() > middle.length() ? 0.5f : 0;
    return {makeStripe({0, middle.from}, {0, stretched.from}, content, 0),
            makeStripe(middle, stretched, content, inset),
            makeStripe({middle.to, original}, {stretched.to, length}, content, 0)};
}

/// From the bottom left.
Rect stretchingMiddle(const Rect& capInsets, Size original) {
    if (capInsets.size.width <= 0 || capInsets.size.height <= 0) {
        const Size third = original * (1.f / 3);
        return {{third.width, third.height}, third};
    }
    return {{capInsets.minX(), original.height - capInsets.maxY()}, capInsets.size};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchorPoint({0.5f, 0.5f});
}

NineSlice* NineSlice::createWithFrameName(std::string_view name, const Rect& capInsets) {
    auto* node = create<NineSlice>();
    node->init(SpriteFrameCache::instance().require(name), capInsets);
    return node;
}

bool NineSlice::init() {
    return true;
}

bool NineSlice::init(SpriteFrame* frame, const Rect& capInsets) {
    frame_ = frame;
    capInsets_ = capInsets;
    slicesStale_ = true;
    setContentSize(getOriginalSize());
    return frame != nullptr;
}

bool NineSlice::init(const std::string& file, const Rect& capInsets) {
    const Texture* texture = TextureCache::instance().addImage(file);
    return texture && init(file, {{}, texture->getSize()}, capInsets);
}

bool NineSlice::init(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return init(create<SpriteFrame>(file, rect), capInsets);
}

void NineSlice::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    slicesStale_ = true;
    if (Node::getContentSize() == Size()) setContentSize(getOriginalSize());
}

void NineSlice::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    slicesStale_ = true;
}

Size NineSlice::getOriginalSize() const {
    return frame_ ? frame_->getOriginalSize() : Size();
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;

    const Size size = Node::getContentSize();
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    if (slicesStale_ || size != slicedSize_ || color != slicedColor_) slice(size, color);

    // Handed over together, so that the renderer looks for their batch once rather than nine times.
    if (sliceCount_ > 0)
        renderer.drawQuads({frame_->getTexture()}, std::span(slices_).first(sliceCount_), toWorld);
}

void NineSlice::slice(Size size, Color4 color) {
    const Size original = frame_->getOriginalSize();
    const Rect middle = stretchingMiddle(capInsets_, original);
    const Rect content = frame_->getGeometry().contentRect();
    const auto columns = sliceAxis(original.width, {middle.minX(), middle.maxX()},
                                   {content.minX(), content.maxX()}, size.width);
    const auto rows = sliceAxis(original.height, {middle.minY(), middle.maxY()},
                                {content.minY(), content.maxY()}, size.height);

    Quad whole;
    whole.setTexCoords(frame_->getRect(), frame_->getTexture()->getSize(), frame_->isRotated());
    whole.setColor(color);

    sliceCount_ = 0;
    for (const Stripe& y : rows) {
        for (const Stripe& x : columns) {
            if (x.drawn.length() <= 0 || y.drawn.length() <= 0) continue;

            Quad& slice = slices_[sliceCount_++];
            slice = whole.part({x.shown.from, y.shown.from}, {x.shown.to, y.shown.to});
            slice.setPositions({x.drawn.from, y.drawn.from, x.drawn.length(), y.drawn.length()});
        }
    }
    slicesStale_ = false;
    slicedSize_ = size;
    slicedColor_ = color;
}

}  // namespace engine
