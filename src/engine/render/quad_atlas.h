#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// A reusable list of quads of one texture, for code that gathers them before it draws.
class QuadAtlas {
public:
    explicit QuadAtlas(Texture* texture, size_t capacity = 0) : texture_(texture) {
        quads_.reserve(capacity);
    }

    Texture* getTexture() const { return texture_.get(); }
    size_t size() const { return quads_.size(); }

    void add(const Quad& quad) { quads_.push_back(quad); }
    void clear() { quads_.clear(); }

    void draw(Renderer& renderer, const Affine& toWorld, BlendFunc blend = kBlendNormal) const {
        renderer.drawQuads({texture_.get(), blend}, quads_, toWorld);
    }

private:
    RefPtr<Texture> texture_;
    std::vector<Quad> quads_;
};

}  // namespace engine
