#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/records/resource_data.h"
#include "engine/base/geometry.h"

namespace vh {

/// The record of a picture: a root image with a file of its own, or a frame cut from a sheet.
/// `ResourceDataHelper` makes sprites of it.
class ImageData : public ResourceData {
public:
    ImageData(std::string_view path, std::string_view type, std::string_view name,
              const ImageData* parent, int32_t x, int32_t y, int32_t width, int32_t height);

    /// A picture that is shown through the sprite frame of its name, wherever that lies in `sheet`.
    ImageData(std::string_view name, const ImageData* sheet);

    /// The "image" record of that name, or null.
    static const ImageData* find(std::string_view name);

    /// The record whose file holds this picture.
    const ImageData& root() const;

    /// The root's path as it stands, without the search of `ResourceData::filePath`.
    const std::string& filePath() const { return root().path; }

    /// Replaces an outdated "golden" name with its "coin" name.
    ImageData& getMyself();

    void InitiateAtlas(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight);
    void InitiateTexCoords(float atlasWidth, float atlasHeight);

    const ImageData* parent = nullptr;

    /// In the parent's pixels, from the top left.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    /// (u, v) of the top left, bottom left, top right and bottom right corner.
    std::array<float, 8> texCoords{};
    /// The rectangle from its bottom left, with a negative height.
    std::array<int32_t, 4> quad{};

    /// A picture that is laid over every sprite of this one.
    const ImageData* overlay = nullptr;
};

/// A picture that is a grid of flip-book frames, played by `SequenSprite`.
class SequenceImageData : public ImageData {
public:
    SequenceImageData(std::string_view path, std::string_view type, std::string_view name,
                      const ImageData* parent, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t frameCount);

    /// Once only: takes the rectangle from the loaded sprite frame of this name, if there is one.
    void initRect();

    const int32_t frameCount;
    /// Left to right, then top to bottom, in the root image.
    std::vector<engine::Rect> frameRects;

private:
    void cutFrames();

    bool rectsReady_ = false;
};

}  // namespace vh
