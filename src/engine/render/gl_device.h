#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

class Shader;
class Texture;
struct DrawBatch;
struct DrawPass;
struct Quad;

/// Rasterises recorded passes with OpenGL ES 2. It leaves GL alone until it is first asked to.
class GlDevice {
public:
    GlDevice();

    void rasterise(const DrawPass& pass);

    /// From `target`, or from the screen when that is null.
    Image read(Texture* target, const Rect& pixels);

    // Objects may die with no context current, as at exit, so GL is told at the next pass.
    static void retireTexture(unsigned name);
    static void retireProgram(unsigned name);

    static bool canMipmap(int width, int height);

private:
    void drawBatch(const DrawPass& pass, const DrawBatch& batch, const Quad* quads);

    RefPtr<Shader> standardShader_;
    RefPtr<Texture> white_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
