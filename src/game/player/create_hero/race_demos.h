#pragma once

#include "game/player/create_hero/race_hero.h"

// Each hero adds itself and its effects to `stage`.

namespace vh {

/// Smashes with fire, raises a grave under the orc, drains his blood, and sends a shock wave.
class HeroUndead : public RaceHero {
public:
    bool init(engine::Node* stage);

private:
    void castSpell(int spell) override;
    void stopSpell() override;
    void drainBlood();

    RefPtr<DemoEffect> grave_;
    RefPtr<DemoEffect> bloodHit_;
    RefPtr<BloodEffect> blood_;
};

/// Shakes the earth, roars, turns to stone, and throws a rock at the elf.
class HeroOrc : public RaceHero {
public:
    bool init(engine::Node* stage);

private:
    void castSpell(int spell) override;
    void stopSpell() override;
    void putOnLook() override;

    void roar();
    void turnToStone();
    void turnBack();
    void throwStone();
    void setStone(bool stone);

    RefPtr<DemoEffect> roar_;
    RefPtr<DemoEffect> stoneHit_;
    bool isStone_ = false;
};

/// Heals herself, and then tries a rock, a pig's shape and frost on her victim.
class HeroElf : public RaceHero {
public:
    bool init(engine::Node* stage, Skeleton* victim);

private:
    void castSpell(int spell) override;
    void stopSpell() override;
    void putOnLook() override;

    void freeze();
    void thaw();

    /// It goes with the weapon.
    const char* castAnimation_ = SkeletonFactory::kSpell1Ani;
    WeakPtr<Skeleton> victim_;
    RefPtr<DemoEffect> healing_;
    RefPtr<DemoEffect> skyRock_;
    RefPtr<DemoEffect> frost_;
    RefPtr<DemoEffect> melting_;
    RefPtr<PigEffect> pig_;
};

}  // namespace vh
