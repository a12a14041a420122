#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/player/create_hero/demo_effects.h"
#include "game/player/create_hero/race.h"

namespace vh {

/// One of the three heroes at the camp fire. While chosen, it casts its four spells in turn.
class RaceHero : public engine::Layer {
public:
    static constexpr int kNextLook = -1;

    /// Where the race stands on a screen of the present size.
    static engine::Vec2 pointOf(Race race);

    Skeleton* getSkeleton() const { return figure_; }
    bool hitTest(engine::Vec2 point) const { return figure_ && figure_->hitTest(point); }

    void active(bool chosen);

    /// Takes an index into the outfits on offer.
    void chageLook(int index);
    int getLookId() const;

    void update(float dt) override;

protected:
    static constexpr float kUsualPause = 1;

    /// Also adds the hero to `stage`.
    bool initRace(engine::Node* stage, Race race, bool flipX);

    /// `spell` runs from 1 to 4.
    virtual void castSpell(int spell) = 0;
    virtual void stopSpell();
    virtual void putOnLook();

    /// Plays an animation, stands for the pause and goes on to the next spell.
    void cast(const char* animation, float pause = kUsualPause);
    /// Plays an animation and stays in its last pose.
    void play(const char* animation, Callback<void()> onEnded, bool loop = false);
    void rest(float pause);
    /// Unless another hero is chosen first.
    void after(float seconds, Callback<void()> step);

    /// An effect on a hero, in front of all three.
    DemoEffect* addEffect(const ResourceData& record, Race on,
                          std::string_view animation = SkeletonFactory::kDefaultAni);
    void addInFront(engine::Node* effect);

    void wear(int lookId);
    void showBones(std::initializer_list<const char*> names, bool shown);

private:
    void castNextSpell();

    Race race_ = Race::Undead;
    RefPtr<Skeleton> figure_;
    std::map<std::string, SkeletonClip> clips_;
    const SkeletonClip* playing_ = nullptr;
    Callback<void()> onEnded_;
    std::vector<RefPtr<DemoEffect>> effects_;

    /// 0 while it only stands.
    int spell_ = 0;
    int lookIndex_ = 0;
};

}  // namespace vh
