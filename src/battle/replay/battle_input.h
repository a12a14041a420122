#pragma once

#include <memory>
#include <vector>

#include "battle/battle_constants.h"

namespace vh {

class BattleManager;
class Hero;

/// Something that the player did, with the step at which it took effect. It is stored as
/// [type, frame, isLeft], followed by the fields of its kind.
class BattleInput {
public:
    enum class Type { HeroSpell = 0, UseHeroItem = 10, PickItem = 11, IceClick = 20, Retreat = 30 };

    /// Null for an unknown kind, and for a list that is too short for its kind.
    static std::shared_ptr<BattleInput> load(const std::vector<int>& data);

    virtual ~BattleInput() = default;

    /// Does nothing when what it concerns no longer exists.
    virtual void execute(BattleManager& battle) const = 0;
    std::vector<int> getData() const;

    const Type type;
    int frame = -1;
    bool isLeft;

protected:
    BattleInput(Type kind, bool left) : type(kind), isLeft(left) {}

    virtual std::vector<int> getFields() const { return {}; }

    Hero* getHero(const BattleManager& battle) const;
    /// The living hero that started at this place, or else the side's hero.
    Hero* getHero(const BattleManager& battle, int left, int bottom) const;
};

/// Casts a spell, without asking whether the hero may.
class HeroSpellInput : public BattleInput {
public:
    static constexpr int kNoPlace = -1;

    HeroSpellInput(bool left, int spell, int placeLeft, int placeBottom, bool scroll);
    void execute(BattleManager& battle) const override;

    int spellId;
    BattlePoint point;
    int heroLeft;
    int heroBottom;
    /// Not stored.
    bool isScroll;

private:
    std::vector<int> getFields() const override;
};

/// Drinks a potion.
class UseHeroItemInput : public BattleInput {
public:
    UseHeroItemInput(bool left, bool hp) : BattleInput(Type::UseHeroItem, left), isHp(hp) {}
    void execute(BattleManager& battle) const override;

    bool isHp;

private:
    std::vector<int> getFields() const override { return {isHp}; }
};

/// Picks up a dropped ball.
class PickItemInput : public BattleInput {
public:
    explicit PickItemInput(int itemIndex) : BattleInput(Type::PickItem, false), index(itemIndex) {}
    void execute(BattleManager& battle) const override;

    int index;

private:
    std::vector<int> getFields() const override { return {index}; }
};

/// Chips at the ice around the left fighter that started at this place.
class IceFrozenClickInput : public BattleInput {
public:
    IceFrozenClickInput(int placeColumn, int placeRow)
        : BattleInput(Type::IceClick, false), column(placeColumn), row(placeRow) {}
    void execute(BattleManager& battle) const override;

    int column;
    int row;

private:
    std::vector<int> getFields() const override { return {column, row}; }
};

/// Gives the fight up.
class RetreatInput : public BattleInput {
public:
    RetreatInput() : BattleInput(Type::Retreat, false) {}
    void execute(BattleManager& battle) const override;
};

}  // namespace vh
