/*
 * Draws recorded passes through OpenGL ES and reads pixels back. `rasterise` first deletes the
 * retired names, then binds the target, clears if asked and draws the batches, moving through the
 * quads by each batch's count. The shader and the scissor box share one world-to-clip transform,
 * so clipping agrees with what is drawn. Drawing and reading need a current context, while
 * retiring only queues a name.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/draw_pass.h"
#include "util/log.h"

namespace engine {
namespace {

// The bias keeps mipmapped text from looking soft.
constexpr const char* kStandardShader =
    "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.6); }";

// Two triangles that share the edge between corners 1 and 2, so four vertices serve six indices.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 3, 2, 1};

struct RetiredNames {
    std::vector<GLuint> textures;
    std::vector<GLuint> programs;
};

RetiredNames& retired() {
    // Never destroyed, because the caches retire their names during exit.
    static auto* names = new RetiredNames;
    return *names;
}

void deleteRetired() {
    for (const GLuint name : retired().textures) glDeleteTextures(1, &name);
    for (const GLuint name : retired().programs) glDeleteProgram(name);
    retired() = {};
}

/// Directs drawing and reading to a texture while it lives; with none, they stay on the screen.
class TargetScope {
public:
    // Without a target `framebuffer_` stays 0, which tells the destructor that there is nothing to
    // undo. The current binding is asked for because the screen's framebuffer is not 0 on every
    // platform.
    explicit TargetScope(Texture* target) {
        if (!target) return;

        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->bind(),
                               0);
    }

    // A copy would restore the binding and delete the framebuffer a second time.
    TargetScope(const TargetScope&) = delete;

    ~TargetScope() {
        if (!framebuffer_) return;

        glBindFramebuffer(GL_FRAMEBUFFER, screen_);
        glDeleteFramebuffers(1, &framebuffer_);
    }

private:
    GLint screen_ = 0;
    GLuint framebuffer_ = 0;
};

/// Each edge is rounded on its own, so that neighbouring rectangles neither gape nor overlap.
struct PixelBox {
    // For spans 0 to 10.4 and 10.4 to 20.8 the shared edge becomes 10 in both, and the widths 10
    // and 11. Rounding the widths instead would give 10 and 10 and lose the last pixel.
    explicit PixelBox(const Rect& rect)
        : x(std::lround(rect.minX())),
          y(std::lround(rect.minY())),
          width(std::lround(rect.maxX()) - x),
          height(std::lround(rect.maxY()) - y) {}

    // Members are initialised in this order, and `width` and `height` are computed from `x` and
    // `y`, so those must stay first.
    GLint x, y, width, height;
};

/// Textures keep their top row first, so they are drawn into upside down.
Affine worldToClip(const DrawPass& pass) {
    const float up = pass.target ? -1 : 1;
    // Maps the world to -1 to 1 on both axes. In a world 600 high, y = 0 goes to -1 and 600 to 1
    // on the screen; for a texture the signs are swapped.
    return {2 / pass.worldSize.width, 0, 0, up * 2 / pass.worldSize.height, -1, -up};
}

void applyClip(const DrawPass& pass, const std::optional<Rect>& clip) {
    // The scissor test is lasting GL state, so a batch without a clip must switch off what an
    // earlier one set.
    if (!clip) return glDisable(GL_SCISSOR_TEST);

    // The scissor box is in framebuffer pixels, so clip space is scaled by half the viewport and
    // moved to its centre: with a viewport from 0 to 800, -1 lands on 0 and 1 on 800.
    const Vec2 half = pass.viewport.size.center();
    const Affine clipToPixels =
        Affine::translation(pass.viewport.center()) * Affine::scaling(half.x, half.y);
    const PixelBox box((clipToPixels * worldToClip(pass)).apply(*clip));

    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void clearTo(Color4 color) {
    // `glClear` obeys the scissor box, so one left over from an earlier batch would limit the
    // clearing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void feedAttribute(GLuint attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
}

}  // namespace

GlDevice::GlDevice()
    : standardShader_(create<Shader>(kStandardShader)),
      white_(create<Texture>(Image(1, 1, withAlpha(kWhite, 255)))) {}

void GlDevice::rasterise(const DrawPass& pass) {
    deleteRetired();
    const TargetScope scope(pass.target);

    const PixelBox viewport(pass.viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (pass.clearColor) clearTo(*pass.clearColor);

    glEnable(GL_BLEND);
    // Batches take consecutive stretches of the quads, so quads recorded out of batch order must
    // have been through `sortQuads`.
    const Quad* quads = pass.quads.data();
    for (const DrawBatch& batch : pass.batches) {
        drawBatch(pass, batch, quads);
        quads += batch.quadCount;
    }

    if (const GLenum error = glGetError()) vh::logError("GL error 0x%04x", error);
}

void GlDevice::drawBatch(const DrawPass& pass, const DrawBatch& batch, const Quad* quads) {
    // The attributes step by one `Vertex` across quad borders, which works only if a quad is four
    // vertices without padding.
    static_assert(sizeof(Quad) == 4 * sizeof(Vertex));

    // A shader that can't be used skips this batch only; the caller still moves past its quads.
    if (!(batch.shader ? batch.shader : standardShader_)->use(worldToClip(pass))) return;
    (batch.texture ? batch.texture : white_)->bind();
    glBlendFunc(static_cast<GLenum>(batch.blend.source),
                static_cast<GLenum>(batch.blend.destination));
    applyClip(pass, batch.clip);

    feedAttribute(Shader::Position, 2, GL_FLOAT, &quads->topLeft.position);
    feedAttribute(Shader::Color, 4, GL_UNSIGNED_BYTE, &quads->topLeft.color);
    feedAttribute(Shader::TexCoord, 2, GL_FLOAT, &quads->topLeft.uv);

    constexpr size_t kPerQuad = std::size(kQuadIndices);
    // The attribute pointers start at the batch's first quad, so all batches share one index table
    // that only grows. Quad 2 gives 8, 9, 10, 11, 10, 9; the last of `kMaxQuads` ends at vertex
    // 65535, the highest a 16-bit index can hold.
    for (size_t quad = indices_.size() / kPerQuad; quad < batch.quadCount; ++quad) {
        for (const uint16_t corner : kQuadIndices) indices_.push_back(quad * 4 + corner);
    }
    glDrawElements(GL_TRIANGLES, batch.quadCount * kPerQuad, GL_UNSIGNED_SHORT, indices_.data());
}

Image GlDevice::read(Texture* target, const Rect& pixels) {
    const TargetScope scope(target);
    const PixelBox box(pixels);

    Image image(box.width, box.height);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    // GL reads the bottom row first. Textures were drawn upside down, so their top row already
    // comes first.
    if (!target) image.flipVertically();
    return image;
}

void GlDevice::retireTexture(unsigned name) {
    retired().textures.push_back(name);
}

void GlDevice::retireProgram(unsigned name) {
    retired().programs.push_back(name);
}

bool GlDevice::canMipmap(int width, int height) {
    // OpenGL ES 2 itself mipmaps only power-of-two sides: 256 by 128 passes here, while 300 by 128
    // needs the extension.
    if (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height)) return true;

    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

}  // namespace engine
