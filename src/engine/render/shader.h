#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

/// A fragment shader on the engine's vertex shader, compiled when it is first rasterised. The
/// source is just `void main() { ... }`: the precision, `sampler2D u_texture`, `vec2 v_texCoord`
/// and `vec4 v_color` are declared for it. Share one among sprites, so that they merge.
class Shader : public Ref {
public:
    /// Where the vertex shader takes its inputs.
    enum Attribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

    ~Shader() override;

    bool init(std::string fragmentSource);

    /// For the renderer: makes this the current program. False when it does not compile.
    bool use(const Affine& worldToClip);

private:
    void link();

    std::string fragmentSource_;
    unsigned program_ = 0;
    int projectionLocation_ = -1;
    bool broken_ = false;
};

}  // namespace engine
