/*
 * Fills in, moves and cuts the four corners of a quad. Positions, colours and texture coordinates
 * are set separately and in any order, while transforming and mirroring change what is already
 * there. The colour functions multiply channel by channel, which is also how a colour gets its
 * premultiplied form.
 */
#include "engine/render/quad.h"

#include <utility>

namespace engine {

void Quad::setPositions(const Rect& rect) {
    topLeft.position = {rect.minX(), rect.maxY()};
    bottomLeft.position = {rect.minX(), rect.minY()};
    topRight.position = {rect.maxX(), rect.maxY()};
    bottomRight.position = {rect.maxX(), rect.minY()};
}

void Quad::setColor(Color4 color) {
    topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
}

void Quad::transform(const Affine& by) {
    topLeft.position = by.apply(topLeft.position);
    bottomLeft.position = by.apply(bottomLeft.position);
    topRight.position = by.apply(topRight.position);
    bottomRight.position = by.apply(bottomRight.position);
}

void Quad::setTexCoords(const Rect& region, Size textureSize, bool rotated) {
    // A 30x10 picture turned clockwise takes up 10x30 pixels, so at the origin of a 100x100
    // texture `right` is 0.1 and `bottom` 0.3. Its top left corner then reads from (0.1, 0) and
    // its top right from (0.1, 0.3).
    const Size stored = rotated ? Size(region.size.height, region.size.width) : region.size;
    const float left = region.origin.x / textureSize.width;
    const float right = (region.origin.x + stored.width) / textureSize.width;
    const float top = region.origin.y / textureSize.height;
    const float bottom = (region.origin.y + stored.height) / textureSize.height;

    topLeft.uv = rotated ? Vec2(right, top) : Vec2(left, top);
    bottomLeft.uv = rotated ? Vec2(left, top) : Vec2(left, bottom);
    topRight.uv = rotated ? Vec2(right, bottom) : Vec2(right, top);
    bottomRight.uv = rotated ? Vec2(left, bottom) : Vec2(right, bottom);
}

void Quad::mirrorTexCoordsX() {
    std::swap(topLeft.uv, topRight.uv);
    std::swap(bottomLeft.uv, bottomRight.uv);
}

void Quad::mirrorTexCoordsY() {
    std::swap(topLeft.uv, bottomLeft.uv);
    std::swap(topRight.uv, bottomRight.uv);
}

Vertex Quad::vertexAt(Vec2 fraction) const {
    const auto interpolate = [&](Vec2 Vertex::*field) {
        const Vec2 bottom = lerp(bottomLeft.*field, bottomRight.*field, fraction.x);
        const Vec2 top = lerp(topLeft.*field, topRight.*field, fraction.x);
        return lerp(bottom, top, fraction.y);
    };
    // The colour is the bottom left corner's and is not blended, so a cut quad is taken to have
    // one colour.
    return {interpolate(&Vertex::position), bottomLeft.color, interpolate(&Vertex::uv)};
}

Quad Quad::part(Vec2 from, Vec2 to) const {
    return {vertexAt({from.x, to.y}), vertexAt(from), vertexAt(to), vertexAt({to.x, from.y})};
}

Color4 premultiplied(Color3 color, uint8_t opacity) {
    // At opacity 128 a channel of 200 becomes 100, and the alpha of 255 becomes 128.
    return modulated(withAlpha(color, 255), {opacity, opacity, opacity, opacity});
}

Color4 premultiplied(Color4 color) {
    return premultiplied(color.rgb(), color.a);
}

Color4 modulated(Color4 color, Color4 tint) {
    // Adding 127 rounds to the nearest, and 255 times 255 still gives 255, so the result fits a
    // byte.
    const auto scale = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b),
            scale(color.a, tint.a)};
}

}  // namespace engine
