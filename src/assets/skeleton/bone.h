#pragma once

#include <string>
#include <string_view>

#include "assets/skeleton/skeleton_data.h"
#include "assets/skeleton/sprite_batch_item.h"
#include "engine/base/color.h"

namespace vh {

/// One bone of a figure: its current pose and the picture it shows. It starts disabled, and a
/// disabled bone is neither animated nor drawn.
class Bone : public SpriteBatchItem {
public:
    Bone(BoneData& data, const Skeleton& skeleton, const Bone* parent);

    /// Shared by all figures of the same file.
    BoneData& getData() const { return data_; }
    const Bone* getParent() const { return parent_; }
    const Skeleton& getSkeleton() const { return skeleton_; }

    /// Only an active bone can be enabled.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable);
    bool getActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool getForceNodraw() const { return forceNoDraw_; }
    void setForceNodraw(bool hidden) { forceNoDraw_ = hidden; }

    /// `kNoAttachment` shows nothing, and any other index outside the list the first picture.
    void setAttachIndex(int32_t index);

    /// The attachment of that name or, failing that, the picture of that name.
    void setAttachName(std::string_view name);

    /// Shows a picture in the place of the current attachment.
    void setAttachInternal(std::string_view name);

    /// The name of the picture shown; empty for none.
    const std::string& getAttachName() const { return attachName_; }

    /// Gives a bone that shows nothing its first attachment's place, for a picture to come.
    void checkAttachData_shadowBone();

    const engine::ColorF& getColor() const { return color_; }
    void setColor(float r, float g, float b, float a) { color_ = {r, g, b, a}; }
    void setColor(float value) { setColor(value, value, value, value); }
    void resetColor() { setColor(data_.alpha); }

    void setToBindPose();

    /// Copies the set-up pose and leaves the colour.
    void resetPose();

    engine::Vec2 getPosition() const { return {x, y}; }

    /// "World" is the figure's own space if it has a batch of its own, and else its parent's.
    engine::Vec2 getWorldPosition() const { return worldPosition_; }
    engine::Vec2 getWorldScale() const { return worldScale_; }
    float getWorldRotation() const { return worldRotation_; }
    const engine::Affine& getTransform() const { return transform_; }

    void updateTransform() { updateTransformInternal(parent_); }
    void updateTransformForRoot(const Bone* boundBone);

    void draw(engine::Renderer& renderer, SpineBatch& batch, const engine::Affine& toWorld);

    // The pose relative to the parent bone; degrees turn counter-clockwise.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

private:
    void updateTransformInternal(const Bone* parent);
    void showFrame(std::string_view name);
    void showPictureFile(std::string_view name);
    void setPictureSize(engine::Size size);
    void reportMissingPicture();
    void placeCorners(const engine::Affine& toWorld);
    engine::Color4 drawColor() const;

    BoneData& data_;
    const Skeleton& skeleton_;
    const Bone* parent_;

    engine::Vec2 worldPosition_;
    engine::Vec2 worldScale_{1, 1};
    float worldRotation_ = 0;
    engine::Affine transform_;

    const AttachmentData* attachment_ = nullptr;
    std::string attachName_;
    /// Reported only if the bone is drawn: many pictures are chosen and never seen.
    std::string missingPicture_;
    /// Maps the square from (-1, -1) to (1, 1) onto the picture's corners in the bone's space.
    engine::Affine corners_ = engine::Affine::scaling(0, 0);
    engine::ColorF color_;

    bool enable_ = false;
    bool active_ = false;
    bool forceNoDraw_ = false;
};

}  // namespace vh
