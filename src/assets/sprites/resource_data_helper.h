#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
class SpriteFrame;
class Texture;
struct TextureParams;
}  // namespace engine

namespace vh {

class ClassType;
class GlobalType;
class ImageData;
class ResourceData;
class SequenceImageData;
class SequenSprite;

/// Turns image records into sprites, frames and textures, and finds the records of icons and
/// portraits. Its lookups are quiet; showing a picture that is not there logs an error.
class ResourceDataHelper {
public:
    /// The tag of the child that shows a record's overlay.
    static constexpr int kOverlayTag = 999;

    static void init();

    /// Shows the record in `sprite`, or in a new one; never null. With both `width` and `height`
    /// the sprite is scaled to that size.
    static engine::Sprite* createSpirte(const ImageData& record, engine::Sprite* sprite = nullptr,
                                        float width = 0, float height = 0);

    /// The same for the result of a lookup: null logs an error and shows nothing.
    static engine::Sprite* createSpirte(const ImageData* record, engine::Sprite* sprite = nullptr,
                                        float width = 0, float height = 0);

    /// A flip-book that is not playing yet.
    static SequenSprite* createSequenSprite(const SequenceImageData& record,
                                            SequenSprite* sprite = nullptr);

    /// The loaded frame of the record's name, or null.
    static engine::SpriteFrame* getSpriteFrame(const ImageData& record);

    /// The texture of the record's root image, loaded if need be.
    static engine::Texture* getTexture2D(const ImageData& record);
    static void activeTextureAntiAlias(const ImageData& record, bool on);
    static void setTextureParams(const ImageData& record, const engine::TextureParams& params);
    static engine::Rect getTextureRect(const ImageData& record);

    static void loadPlistData(const ResourceData& sheet);

    // Item icons; each is null when there is no such record.
    static const ImageData* getItemUIImageData(const GlobalType* kind);
    static const ImageData* getItemUIImageData(int32_t number);
    static const ImageData* getItemUIImageDataForScrollSpell(int32_t number);
    static engine::Sprite* getItemUISprite(int32_t number, bool scroll = false);

    /// Never null: a class without a portrait gets a stand-in.
    static const ImageData* getUnitClassImageData(const ClassType* unitClass);
    static engine::Sprite* createUnitClassSprite(const ClassType* unitClass);

    /// The large portrait of a hero race; null for any other class.
    static engine::Sprite* createHerobigSprite(const ClassType* heroClass);

    /// Never null: the record is made on first use.
    static const ImageData* getStoryUnitImageData(int32_t number);

    static void loadUnitClassImage();

    // Look icons up ahead of time and remember them by id.
    static void loadImageByID(int32_t id);
    static void loadSpellImage();
    static void loadImageForResource(const GlobalType* kind);
    static void loadRewardImage();
};

}  // namespace vh
