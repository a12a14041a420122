#pragma once

#include <array>
#include <string>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

// What entities wear. The entity owns each of these and ticks it.

namespace vh {

/// The ring under a hero's feet.
class MapItemHalo {
public:
    /// `other` is the ring of another player.
    MapItemHalo(engine::Node& node, bool friendly, bool other, float height);

    void update(float dt);
    void setVisible(bool visible);

private:
    AnimatedSkeleton ring_;
};

/// The arrow that bounces over something's head.
class MapItemArrow {
public:
    /// Without a node it waits for `add`.
    MapItemArrow(engine::Node* node, float height);

    void add(engine::Node* node, float height);
    void update(float dt);

    bool getVisible() const;
    void setVisible(bool visible);
    /// Where its tip rests, in its node; it bobs up from there.
    engine::Vec2 getPosition() const;
    /// How high its picture reaches over its tip at rest, in its node.
    float getTop() const;
    void setPosition(engine::Vec2 point);
    void changeRed();

private:
    AnimatedSkeleton arrow_;
};

/// The column of light around whoever has gained a level. It leaves the node when it is destroyed.
class MapLevelUpEffect {
public:
    explicit MapLevelUpEffect(engine::Node& node);
    ~MapLevelUpEffect();

    /// Answers whether it goes on.
    bool update(float dt);

private:
    std::array<AnimatedSkeleton, 2> halves_;
};

/// The "zzz" over a sleeper, `gap` above the node. It leaves the node when it is destroyed.
class MapSleepEffect {
public:
    MapSleepEffect(engine::Node& node, float gap);
    ~MapSleepEffect();

    void update(float dt);

private:
    AnimatedSkeleton snore_;
};

/// The puffs that a walker kicks up in the desert, which stay behind on the board.
class MapDust {
public:
    /// Whether the current map is dusty.
    static bool isWanted();

    MapDust(engine::Node& board, float scale);

    /// Starts a puff there, unless the last one is still in the air.
    void kickUp(engine::Vec2 point, bool facesLeft);
    void update(float dt);

private:
    AnimatedSkeleton puff_;
};

/// A skeleton with one animation started. Both are null when the file cannot be read.
AnimatedSkeleton playMapSkeleton(const ResourceData& record,
                                 std::string_view animation = SkeletonFactory::kDefaultAni,
                                 bool loop = false);

}  // namespace vh
