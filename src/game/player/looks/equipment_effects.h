#pragma once

#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "config/attr_map.h"
#include "engine/scene/node.h"

namespace vh {

/// An effect that a hero's figure carries as a child. While it plays it stays where it started,
/// so a hero who walks leaves it behind like a trail.
class EquipmentEffect : public engine::Node {
protected:
    void setOwner(Skeleton* owner, bool onMap);
    Skeleton& owner() const { return *owner_; }

    /// A child that draws with the owner's bones; its skeleton is null when the file is bad.
    AnimatedSkeleton addEffect(const ResourceData& record);
    void attachToOwner(bool above);
    void leaveOwner();
    /// Figures on the map outlive a logout by a few frames.
    bool hasLostItsPlayer() const;

    /// The owner's origin stands in for a bone that it lacks.
    void startAt(Skeleton& effect, std::string_view bone);
    void trail(Skeleton& effect) const;

private:
    engine::Vec2 ownerPosition() const;

    Skeleton* owner_ = nullptr;  // The parent.
    bool onMap_ = false;
    engine::Vec2 startBonePos_;
    engine::Vec2 startOwnerPos_;
};

/// Frost, fire, poison and lightning around the weapon. They take turns.
class WeaponEffect : public EquipmentEffect {
public:
    static constexpr int kTag = 997;

    /// Fails when there is nothing to show.
    bool init(Skeleton* owner, const AttrMap& attributes, bool onMap, int suitType);
    /// Removes the node when there is nothing left to show.
    void changeAttrs(const AttrMap& attributes, int suitType);
    void update(float dt) override;

private:
    void initEffectFormAttr(const AttrMap& attributes, int suitType);
    void play(std::size_t index);

    std::vector<AnimatedSkeleton> effects_;
    std::size_t current_ = 0;
};

/// The aura, wings or cloud of a complete legend suit.
class LengendSuitEffect : public EquipmentEffect {
public:
    static constexpr int kTag = 991;
    static constexpr int kNoSuit = -1;

    bool init(const ClassType* heroClass, Skeleton* owner, int suitType, bool onMap);
    /// `kNoSuit` hides the node.
    void changeSuit(int suitType);
    int getSuitType() const { return suitType_; }
    void update(float dt) override;

private:
    bool initSuit();
    void removeSuit();
    void restart();
    void follow();

    const ClassType* heroClass_ = nullptr;
    int suitType_ = kNoSuit;
    AnimatedSkeleton effect_;
};

}  // namespace vh
