/*
 * Holds a picture's pixels, or its packed PNG bytes, until the first bind creates the GL texture
 * from them. Setting up, writing and changing parameters only record work; binding carries it out
 * in a fixed order: upload, patches, parameters. Binding therefore needs a current GL context, and
 * the recording calls do not.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <utility>

#include "engine/render/gl_device.h"
#include "util/log.h"

namespace engine {
namespace {

GLint toGl(TextureWrap wrap) {
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

std::atomic<int> liveTextures = 0;

}  // namespace

Texture::Texture() {
    ++liveTextures;
}

Texture::~Texture() {
    if (name_) GlDevice::retireTexture(name_);
    --liveTextures;
}

int Texture::getLiveCount() {
    return liveTextures;
}

bool Texture::init(Image image) {
    image_ = std::move(image);
    return init(image_.getWidth(), image_.getHeight());
}

bool Texture::init(int width, int height) {
    width_ = width;
    height_ = height;
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

bool Texture::init(std::string pngBytes) {
    // Measured first, because the bytes are moved away below.
    const std::optional<Size> size = Image::measurePng(pngBytes);
    pngBytes_ = std::move(pngBytes);
    return size && init(static_cast<int>(size->width), static_cast<int>(size->height));
}

void Texture::setParams(const TextureParams& params) {
    params_ = params;
    paramsChanged_ = true;
}

void Texture::setFilter(TextureFilter filter) {
    setParams({filter, params_.wrapX, params_.wrapY});
}

void Texture::write(int x, int y, Image pixels) {
    patches_.push_back({x, y, std::move(pixels)});
    // A patch changes only the full-size level, so the smaller ones must be generated again.
    if (params_.filter == TextureFilter::Mipmapped) paramsChanged_ = true;
}

unsigned Texture::bind() {
    if (name_) {
        glBindTexture(GL_TEXTURE_2D, name_);
    } else {
        upload();
    }

    // Taking the list out leaves it empty for the next bind. Patches go in the order they were
    // written, so the later one wins where two overlap.
    for (const Patch& patch : std::exchange(patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.getWidth(),
                        patch.pixels.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.getPixels().data());
    }
    // Comes after the patches, so that mipmaps are made from the pixels as they now stand.
    if (std::exchange(paramsChanged_, false)) applyParams();
    return name_;
}

void Texture::upload() {
    Image image = std::exchange(image_, {});
    if (!pngBytes_.empty()) {
        image = Image::decode(std::exchange(pngBytes_, {})).value_or(Image());
        if (image.getPixels().empty()) vh::logError("damaged image of %dx%d", width_, height_);
    }
    // A texture made from a size alone gets here without pixels too, and starts out transparent
    // like a damaged one.
    if (image.getPixels().empty()) image = Image(width_, height_);

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
}

// Acts on whichever texture is bound, so this one must be bound first.
void Texture::applyParams() const {
    const GLint magnify = params_.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped =
        params_.filter == TextureFilter::Mipmapped && GlDevice::canMipmap(width_, height_);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // Without mipmaps the filter must not ask for them: GL treats a texture that lacks its smaller
    // levels as incomplete and samples it as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(params_.wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(params_.wrapY));
}

}  // namespace engine
