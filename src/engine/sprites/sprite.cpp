/*
 * Shows a rectangle of a texture as one quad. The frame, rectangle and texture setters lead to
 * setTexture, which drops the remembered frame and rebuilds the quad from the stored geometry.
 * Drawing then only adds the current tint.
 */
#include "engine/sprites/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite_frame_cache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    auto* sprite = create<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

bool Sprite::init() {
    // The cast selects the pointer overload; a bare nullptr could also convert to a string_view.
    setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    return true;
}

bool Sprite::init(const std::string& file) {
    return init(TextureCache::instance().addImage(file));
}

bool Sprite::init(const std::string& file, const Rect& rect) {
    return init(TextureCache::instance().addImage(file), rect);
}

bool Sprite::init(Texture* texture) {
    return init(texture, texture ? Rect({}, texture->getSize()) : Rect());
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    show(texture, {.rect = rect, .originalSize = rect.size});
    return texture != nullptr;
}

bool Sprite::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return show(nullptr, {});

    // The caller may pass the frame this sprite already holds, and show() resets frame_. The local
    // reference keeps it alive until it is stored again, which must come after show().
    const RefPtr<SpriteFrame> kept = frame;
    show(frame->getTexture(), frame->getGeometry());
    frame_ = kept;
}

void Sprite::setSpriteFrame(std::string_view name) {
    setSpriteFrame(SpriteFrameCache::instance().require(name));
}

SpriteFrame* Sprite::getSpriteFrame() {
    // Built on first request and kept until the texture or rectangle changes.
    if (!frame_) frame_ = create<SpriteFrame>(texture_.get(), geometry_);
    return frame_;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    frame_.reset();
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    show(texture_, {.rect = rect, .rotated = geometry_.rotated, .originalSize = rect.size});
}

void Sprite::setFlipX(bool flip) {
    // An unchanged flip skips the rebuild, so a quad rewritten through getQuad survives.
    if (std::exchange(flipX_, flip) != flip) updateQuad();
}

void Sprite::setFlipY(bool flip) {
    if (std::exchange(flipY_, flip) != flip) updateQuad();
}

void Sprite::setDisplayedWidth(float width) {
    // An empty rectangle leaves the scale alone, avoiding a division by zero. A rectangle 50 wide
    // shown at 100 gets scale 2.
    if (geometry_.rect.size.width > 0) setScaleX(width / geometry_.rect.size.width);
}

void Sprite::setDisplayedHeight(float height) {
    if (geometry_.rect.size.height > 0) setScaleY(height / geometry_.rect.size.height);
}

Material Sprite::getMaterial() const {
    return {texture_, blend_, shader_};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_) return;

    quad_.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuad(getMaterial(), quad_, toWorld);
}

void Sprite::show(Texture* texture, const FrameGeometry& geometry) {
    // Geometry is stored first because setTexture rebuilds the quad from it.
    geometry_ = geometry;
    setTexture(texture);
    setContentSize(geometry_.originalSize);
}

void Sprite::updateQuad() {
    // The trimmed margins are mirrored along with the picture.
    FrameGeometry shown = geometry_;
    // The flip works on a copy, so geometry_ stays unflipped: an offset of 3 is shown as -3 and
    // returns to 3 when the flip is undone.
    if (flipX_) shown.offset.x = -shown.offset.x;
    if (flipY_) shown.offset.y = -shown.offset.y;
    quad_.setPositions(shown.contentRect());
    // Texture coordinates depend on the texture's size, so without one only the positions are set.
    if (!texture_) return;

    quad_.setTexCoords(shown.rect, texture_->getSize(), shown.rotated);
    if (flipX_) quad_.mirrorTexCoordsX();
    if (flipY_) quad_.mirrorTexCoordsY();
}

}  // namespace engine
