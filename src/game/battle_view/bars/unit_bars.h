#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace engine {
class ProgressTimer;
}

namespace vh {

class ImageData;
class Unit;
class WarPet;

/// A small bar on its board, which empties toward its own side's wall.
class FieldBar : public engine::Node {
public:
    float getPercentage() const;

protected:
    void build(const ImageData& fill, bool drawnOnLeft);

    engine::ProgressTimer* bar_ = nullptr;
};

/// A fighter's health. It shows while the fighter is hurt, and for a moment when it is asked for.
class HpProgress : public FieldBar {
public:
    bool init(Unit& unit);
    Unit& getUnit() const { return *unit_; }

    using Node::update;
    void update(float dt, bool hide);
    void forceShow(bool show);

private:
    engine::Vec2 getPlace() const;

    Unit* unit_ = nullptr;
    float showTime_ = 0;
};

/// How close a pet is to its next spell.
class PetSpProgress : public FieldBar {
public:
    /// Fails for a pet without a figure.
    bool init(WarPet& pet);
    void refresh();

private:
    WarPet* pet_ = nullptr;
};

/// The arrow over a fighter that the aimed spell would reach.
class SpellHitArrow : public engine::Node {
public:
    bool init(Unit& unit);
    Unit& getUnit() const { return *unit_; }

    void update(float dt) override;

private:
    Unit* unit_ = nullptr;
    AnimatedSkeleton arrow_;
};

}  // namespace vh
