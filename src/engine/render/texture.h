#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

/// `Mipmapped` is `Linear` that stays smooth when the picture is drawn at under half its size.
enum class TextureFilter { Linear, Nearest, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

struct TextureParams {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrapX = TextureWrap::Clamp;
    TextureWrap wrapY = TextureWrap::Clamp;
};

/// A picture that can be drawn; one pixel is one point. It goes to the graphics card when it is
/// first rasterised, so making one needs no GL context. Files come through `TextureCache`.
class Texture : public Ref {
public:
    Texture();
    ~Texture() override;

    /// How many textures exist, cached or not.
    static int getLiveCount();

    bool init(Image image);

    /// A transparent texture.
    bool init(int width, int height);

    /// Keeps a PNG file's bytes packed until the pixels are needed.
    bool init(std::string pngBytes);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    const TextureParams& getParams() const { return params_; }
    void setParams(const TextureParams& params);
    void setFilter(TextureFilter filter);

    /// Replaces the pixels whose top left is (x, y).
    void write(int x, int y, Image pixels);

    /// For the renderer: brings the GL texture up to date, binds it and returns its name.
    unsigned bind();

private:
    struct Patch {
        int x;
        int y;
        Image pixels;
    };

    void upload();
    void applyParams() const;

    int width_ = 0;
    int height_ = 0;
    TextureParams params_;
    bool paramsChanged_ = true;
    unsigned name_ = 0;

    // What still waits for the upload.
    std::string pngBytes_;
    Image image_;
    std::vector<Patch> patches_;
};

}  // namespace engine
