#pragma once

#include <memory>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace vh {

class ItemEquip;

/// The glows and sparks on the icon of a piece of equipment, which play one after another in a
/// loop.
class EquipEffect : public engine::Node {
public:
    /// Covers the owner, as its child.
    static EquipEffect* create(engine::Node* owner) { return engine::create<EquipEffect>(owner); }
    bool init(engine::Node* owner);

    /// Does nothing for the piece that it shows already. Without `clearFirst` the new effects join
    /// the old ones.
    void setData(const std::shared_ptr<const ItemEquip>& equip, bool clearFirst = true);
    void release();
    /// Moves the gem's charm from the corner that the art gives it, for the pieces that come after.
    void setGemShift(engine::Vec2 shift) { gemShift_ = shift; }

    /// A charm's skeleton, dressed as a gem of that type.
    static AnimatedSkeleton createGemEffect(int gemType, const ResourceData& record);

    void update(float dt) override;

private:
    void addEffectsOf(const ItemEquip& equip);
    void addEffect(const ResourceData& record);
    void addEffect(const AnimatedSkeleton& effect);
    void play(size_t index);

    std::vector<AnimatedSkeleton> effects_;
    size_t playing_ = 0;
    engine::Vec2 gemShift_;
    std::weak_ptr<const ItemEquip> shown_;
};

}  // namespace vh
