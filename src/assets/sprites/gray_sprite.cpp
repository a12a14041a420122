/*
 * Draws a sprite in grey by swapping its shader, which initWithTexture sets once the base sprite
 * has been set up.
 */
#include "assets/sprites/gray_sprite.h"

#include "engine/render/texture_cache.h"

namespace vh {
namespace {

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
constexpr const char* kGrayShader = R"(
void main() {
    float grey = dot(texture2D(u_texture, v_texCoord).rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, 1.0);
})";

/// Shared for as long as any grey sprite lives.
engine::Shader* grayShader() {
    static WeakPtr<engine::Shader> shader;

    // A weak pointer does not keep the shader alive, so a new one is made once the last owner is
    // gone.
    if (!shader) shader = engine::create<engine::Shader>(kGrayShader);
    return shader.get();
}

}  // namespace

GraySprite* GraySprite::create(const std::string& file) {
    return engine::create<GraySprite>(file);
}

bool GraySprite::init(const std::string& file) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture, {{}, texture->getSize()});
}

bool GraySprite::initWithTexture(engine::Texture* texture, const engine::Rect& rect) {
    if (!Sprite::init(texture, rect)) return false;

    setShader(grayShader());
    return true;
}

}  // namespace vh
