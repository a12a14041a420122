#pragma once

#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class Hero;
class Unit;
struct DropBallInWarConfig;

/// Is told when the fight has carried out the picking of a ball.
class PickItemListener {
public:
    virtual void onItemExecuted() = 0;

protected:
    ~PickItemListener() = default;
};

/// A ball that a dying fighter has dropped, and that the player may tap while it lasts. One that
/// expires tells its `EntityListener`, unless the fight is over.
class PickItem : public BattleEntity {
public:
    /// How long a helping ball flies to the hero before it acts.
    static constexpr float kFlightTime = 0.36f;

    PickItem(int index, int kind, Unit& source);

    void update(float dt) override;
    void finish(bool notify) override;
    /// The player has picked it up.
    void execute();

    /// What an input names it by. It counts from 0 in every fight.
    int getIndex() const { return index_; }
    /// One of the ids of `HeroRedBlueConfig`.
    int getKind() const { return kind_; }
    Unit& getSourceUnit() const { return source_; }
    BattlePoint getPosition() const { return position_; }
    float getAge() const { return age_; }
    float getLifePercent() const { return life_ > 0 ? 1 - age_ / life_ : 0; }

    void setPickListener(WeakPtr<PickItemListener> listener) {
        pickListener_ = std::move(listener);
    }

protected:
    virtual void act() = 0;
    void setLife(float seconds) { life_ = seconds; }
    /// Only a kind that has a record ever drops.
    const DropBallInWarConfig& getBallConfig() const;

private:
    int index_;
    int kind_;
    Unit& source_;
    BattlePoint position_;
    float age_ = 0;
    float life_ = 10;
    WeakPtr<PickItemListener> pickListener_;
};

/// A ball of health, mana or speed for the left hero. It vanishes when that hero dies.
class RedBluePickItem : public PickItem {
public:
    using PickItem::PickItem;

    void start() override;
    void update(float dt) override;

    bool isHpItem() const;
    bool isMpItem() const;
    bool isSpeedItem() const;

private:
    void act() override;
    Hero* findLivingHero() const;

    float amount_ = 0;
};

/// A ball that acts around the place where it lies: a bomb, ice, fire, poison or healing.
class OtherPickItem : public PickItem {
public:
    using PickItem::PickItem;

private:
    void act() override;
    void actOn(Unit& actor, Unit& target) const;
    Unit* findActor() const;
};

}  // namespace vh
