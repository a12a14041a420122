#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

/// One corner of a quad. Texture coordinates run from (0, 0) at a picture's top left to (1, 1).
struct Vertex {
    Vec2 position;
    Color4 color{255, 255, 255, 255};
    Vec2 uv;
};

/// The one shape that the renderer draws. A triangle is a quad with two equal corners.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    void setPositions(const Rect& rect);
    void setColor(Color4 color);
    void transform(const Affine& by);

    /// Shows `region` of a texture: pixels from its top left, sized as the picture appears. A
    /// `rotated` picture is stored turned a quarter clockwise.
    void setTexCoords(const Rect& region, Size textureSize, bool rotated = false);
    void mirrorTexCoordsX();
    void mirrorTexCoordsY();

    /// The vertex at a point inside the quad: (0, 0) is its bottom left, (1, 1) its top right.
    Vertex vertexAt(Vec2 fraction) const;

    /// The part between two such points.
    Quad part(Vec2 from, Vec2 to) const;
};

/// The vertex colour that tints and fades a texture; all textures have premultiplied alpha.
Color4 premultiplied(Color3 color, uint8_t opacity);
Color4 premultiplied(Color4 color);

/// One colour tinted by another.
Color4 modulated(Color4 color, Color4 tint);

}  // namespace engine
