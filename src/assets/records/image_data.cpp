/*
 * Works out where a picture lies in its sheet and which texture coordinates show it. The
 * constructors and initRect hand a rectangle to InitiateAtlas, which stores it and has
 * InitiateTexCoords divide it by the size of the parent, or of the picture itself when it has no
 * parent. A flip-book also cuts its rectangle into a grid, and cuts again after initRect has taken
 * a new one.
 */
#include "assets/records/image_data.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/sprite_frame_cache.h"

namespace vh {
namespace {

constexpr std::pair<std::string_view, std::string_view> kRenamedCoins[] = {
    {"ui_item_golden", "ui_item_coin"},
    {"ui_resources_golden", "ui_resources_coin"},
    {"ui_resources_golden_big", "ui_resources_coin_big"},
    {"ui_golden_big", "ui_coin_big"},
};

}  // namespace

ImageData::ImageData(std::string_view path, std::string_view type, std::string_view name,
                     const ImageData* parent, int32_t x, int32_t y, int32_t width, int32_t height)
    : ResourceData(path, type, name), parent(parent) {
    InitiateAtlas(x, y, width, height);
}

ImageData::ImageData(std::string_view name, const ImageData* sheet)
    : ImageData("", "image", name, sheet, 0, 0, 0, 0) {}

const ImageData* ImageData::find(std::string_view name) {
    return dynamic_cast<const ImageData*>(GetResourceDataByNameAndType(name, "image"));
}

const ImageData& ImageData::root() const {
    return parent ? parent->root() : *this;
}

ImageData& ImageData::getMyself() {
    for (const auto& [outdated, current] : kRenamedCoins) {
        // Only the public name changes: the registry still files the record under the name it was
        // made with.
        if (name == outdated) name = current;
    }
    return *this;
}

void ImageData::InitiateAtlas(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    quad = {x, y + height, width, -height};
    // A picture without a size, such as one made from just a name and a sheet, keeps the texture
    // coordinates it had.
    if (width == 0 || height == 0) return;

    const ImageData& atlas = parent ? *parent : *this;
    InitiateTexCoords(static_cast<float>(atlas.width), static_cast<float>(atlas.height));
}

void ImageData::InitiateTexCoords(float atlasWidth, float atlasHeight) {
    if (atlasWidth == 0 || atlasHeight == 0) return;

    // Half a pixel inside, so that filtering never reaches the neighbours.
    const engine::Rect rect(x, y, width, height);
    // For x = 0 and width = 64 in an atlas 128 wide, left is 0.5 / 128 and right is 63.5 / 128.
    const float left = (rect.minX() + 0.5f) / atlasWidth;
    const float right = (rect.maxX() - 0.5f) / atlasWidth;
    const float top = (rect.minY() + 0.5f) / atlasHeight;
    const float bottom = (rect.maxY() - 0.5f) / atlasHeight;
    texCoords = {left, top, left, bottom, right, top, right, bottom};
}

SequenceImageData::SequenceImageData(std::string_view path, std::string_view type,
                                     std::string_view name, const ImageData* parent, int32_t x,
                                     int32_t y, int32_t width, int32_t height, int32_t frameCount)
    : ImageData(path, type, name, parent, x, y, width, height),
      frameCount(std::max(frameCount, 1)) {
    cutFrames();
}

void SequenceImageData::initRect() {
    // The flag is set before the search, so a frame that isn't loaded yet is not looked for again
    // by a later call.
    if (std::exchange(rectsReady_, true)) return;

    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
    if (!frame) return;

    const auto& [origin, size] = frame->getRect();
    InitiateAtlas(static_cast<int32_t>(origin.x), static_cast<int32_t>(origin.y),
                  static_cast<int32_t>(size.width), static_cast<int32_t>(size.height));
    cutFrames();
}

void SequenceImageData::cutFrames() {
    // As near to a square as the count allows: 5 frames give 3 columns and 2 rows. frameCount is
    // at least 1, so neither divisor below is zero.
    const auto columns = static_cast<int32_t>(std::ceil(std::sqrt(frameCount)));
    const int32_t rows = (frameCount + columns - 1) / columns;
    const int32_t frameWidth = width / columns;
    const int32_t frameHeight = height / rows;

    frameRects.clear();
    for (int32_t i = 0; i < frameCount; ++i) {
        frameRects.emplace_back(x + frameWidth * (i % columns), y + frameHeight * (i / columns),
                                frameWidth, frameHeight);
    }
}

}  // namespace vh
