#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "game/map/model/map_stage.h"

namespace vh {

class HeroFollower;
class MapGround;
class MapHero;
class MapLevelUpEffect;
class PlayerPet;

/// The line of pets behind the hero, and the trail of his on which they walk.
class MapHeroFollowers {
public:
    MapHeroFollowers(MapGround& ground, MapHero& hero);
    ~MapHeroFollowers();

    /// In walking order.
    const std::vector<RefPtr<HeroFollower>>& getFollowers() const { return followers_; }
    /// Joins the end of the line, unless the pet is in it already.
    void addNewFollower(int petId);

    /// Where the hero was that much walking ago; nothing when the trail is too short.
    std::optional<HeroPose> getPositionInfo(float delay) const;

    /// `dt` is the hero's walking time.
    void update(float dt);
    /// Whether a pet with something to hand over took the tap.
    bool onClick(engine::Vec2 point);

    void sleep();
    void wake();
    void invisible() { fadeAll(kInvisibleOpacity); }
    void visible() { fadeAll(255); }
    void addEyeShotProduct();
    void followersLevelup(int petType);

private:
    static constexpr uint8_t kInvisibleOpacity = 155;

    struct Step {
        HeroPose pose;
        float dt = 0;
    };

    void initMapHeroFollows();
    void addFollower(const std::shared_ptr<PlayerPet>& pet);
    void recordHero(float dt);
    void fadeAll(uint8_t opacity);

    MapGround& ground_;
    MapHero& hero_;
    /// Oldest first.
    std::deque<Step> trail_;
    std::vector<RefPtr<HeroFollower>> followers_;
    float maxDelay_ = 0;
    std::unique_ptr<MapLevelUpEffect> levelUp_;
};

}  // namespace vh
