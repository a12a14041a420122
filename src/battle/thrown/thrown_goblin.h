#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/thrown/thrown.h"

namespace vh {

/// A rocket that climbs, loops and dives. The system generator shapes the loop, and never the time
/// of the hit.
class ThrownRandomCircle : public Thrown {
public:
    ThrownRandomCircle(Unit& thrower, Unit& target);

    void start() override;
    void update(float dt) override;

private:
    void drawLoop();
    BattlePoint pointAt(float progress) const;

    FlightArc line_;
    float flightTime_;
    float elapsed_ = 0;

    BattlePoint loopStart_;
    BattlePoint loopEnd_;
    float radius_ = 0;
    float startAngle_ = 0;
    float sweep_ = 0;
};

/// A goblin's bomb. A special one explodes in place of the ordinary blow.
class ThrownGoblin : public ThrownRandomCircle {
public:
    ThrownGoblin(Unit& thrower, Unit& target, bool isSpecial)
        : ThrownRandomCircle(thrower, target), isSpecial_(isSpecial) {}

private:
    void hitTarget() override;

    bool isSpecial_;
};

/// A bomb that splits, late in its flight, to reach up to three targets.
class ThrownGoblinMulti : public Thrown {
public:
    /// Where a further bomb is, and its heading.
    struct BombInfo {
        BattlePoint position;
        float angle = 0;
    };

    /// The main target comes first.
    ThrownGoblinMulti(Unit& thrower, const std::vector<Unit*>& targets);

    void update(float dt) override;

    /// 0 before the split, 1 after it.
    int getStep() const { return hasSplit_ ? 1 : 0; }
    /// None before the split, and when there is no such target.
    std::optional<BombInfo> getTarget2Info() const { return getInfo(splinters_[0]); }
    std::optional<BombInfo> getTarget3Info() const { return getInfo(splinters_[1]); }

private:
    struct Splinter {
        Unit* target = nullptr;
        std::optional<FlightArc> line;
        BombInfo info;
    };

    static std::optional<BombInfo> getInfo(const Splinter& splinter);
    void split();
    void dive(float progress);
    void hitTarget() override;
    void hit(Unit& victim);

    FlightArc line_;
    float flightTime_;
    float elapsed_ = 0;
    bool hasSplit_ = false;
    std::array<Splinter, 2> splinters_;
};

/// The crazy goblin's bomb, which goes straight up and comes straight down on its target.
class ThrownGoblinCrazySp : public Thrown {
public:
    ThrownGoblinCrazySp(Unit& thrower, Unit& target, float ratio);

    void update(float dt) override;

private:
    void hitTarget() override;

    float ratio_;
    BattlePoint launch_;
    std::optional<BattlePoint> impact_;
    float flightTime_;
    float elapsed_ = 0;
};

}  // namespace vh
