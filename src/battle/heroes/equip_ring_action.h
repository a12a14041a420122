#pragma once

#include <map>
#include <vector>

namespace vh {

class EquipAttackAction;
class Hero;
class Unit;

/// The rings around a hero, which change the troops that stand in them.
class EquipRingAction {
public:
    explicit EquipRingAction(Hero& hero) : hero_(hero) {}

    /// Keeps the attributes that are rings.
    void init(const std::map<int, float>& attrs);
    bool empty() const { return rings_.empty(); }

    void update(float dt);
    /// The ice and poison rings also touch all around whom the hero strikes.
    void doAttack(Unit& target, EquipAttackAction& attack);

private:
    struct Member {
        Unit* unit;
        float remaining;
    };

    struct Ring {
        int id;
        float value;
        std::vector<Member> members;
    };

    void expireMembers(Ring& ring, float dt);
    void admitMembers(Ring& ring);
    const Ring* find(int id) const;
    static void applyChange(const Ring& ring, Unit& unit, bool entering);

    Hero& hero_;
    std::vector<Ring> rings_;
};

}  // namespace vh
