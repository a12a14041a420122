#pragma once

#include "game/battle_view/effects/spine_effect.h"

// The effects that show a number.

namespace engine {
class BitmapLabel;
}

namespace vh {

class MyNumber;
class Unit;

/// The damage of one blow. Flipped, it drifts the other way and still reads from left to right.
class HitBloodNumberEffect : public SpineEffect {
public:
    HitBloodNumberEffect();
    void show(engine::Vec2 point, int damage, bool flip);

private:
    void addSkeletonToLayer() override;
};

/// Coins that were stolen or collected, with their amount.
class AddCoinEffect : public Entity {
public:
    AddCoinEffect();

    void show(engine::Vec2 point, int amount);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    EffectFigure coins_;
    EffectFigure amount_;
};

/// A badge with a fighter's level. An enemy's fades after three seconds; the player's own stays.
class EnemyLevelEffect : public Entity {
public:
    EnemyLevelEffect();
    ~EnemyLevelEffect() override;

    void show(const Unit& unit, Skeleton& fighter);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    RefPtr<engine::Node> badge_;
    /// The badge's sibling and not its child: a whole army's badges then take two draw calls.
    RefPtr<MyNumber> level_;
    WeakPtr<Skeleton> fighter_;
    float elapsed_ = 0;
    bool fades_ = false;
};

/// The number of a round, in the middle of the window.
class PVPMultiRoundEffect : public SpineEffect {
public:
    PVPMultiRoundEffect();
    void show(int round);
};

/// A plain number that fades.
class NumberEffect : public Entity {
public:
    NumberEffect();
    ~NumberEffect() override;

    void show(engine::Vec2 point, float value);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    RefPtr<engine::BitmapLabel> label_;
};

}  // namespace vh
