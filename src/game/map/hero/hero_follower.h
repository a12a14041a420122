#pragma once

#include <json/value.h>

#include <memory>
#include <vector>

#include "game/map/entities/map_item_for_hero_action.h"

namespace vh {

class MapDust;
class MapGround;
class MapSleepEffect;
class PlayerPet;

/// A pet that retraces the hero's steps, and shows over its head what it has brought home.
class HeroFollower : public MapItemForHeroAction {
public:
    HeroFollower();
    ~HeroFollower() override;

    /// `delay` is how many seconds of walking it keeps behind the hero.
    bool init(MapGround* ground, float delay, std::shared_ptr<PlayerPet> pet);

    const PlayerPet& getPet() const { return *pet_; }
    float getDelay() const { return delay_; }

    /// Offers the pet's products, if it has any and the point is on it.
    bool takeTap(engine::Vec2 point);
    /// A pet with products keeps a sight circle of its own.
    void addEyeShotProduct();

    void sleep();
    void wake();

    using Node::setPosition;
    void setPosition(engine::Vec2 point) override;
    void update(float dt) override;

private:
    void play(AnimationPlayer* player);
    void turn(bool left);

    void initProduct();
    void updateProductIcon();
    void showIcon();
    void hideIcon();

    MapGround* ground_ = nullptr;
    std::shared_ptr<PlayerPet> pet_;
    float delay_ = 0;

    AnimationPlayer* standPlayer_ = nullptr;
    AnimationPlayer* walkPlayer_ = nullptr;
    AnimationPlayer* currentPlayer_ = nullptr;
    std::unique_ptr<MapSleepEffect> sleep_;
    std::unique_ptr<MapDust> dust_;

    // Null for a pet that came without products.
    Node* badge_ = nullptr;
    Node* icon_ = nullptr;
    std::vector<Json::Value> shownProducts_;
};

}  // namespace vh
