/*
 * Keeps the pets in line behind the hero by recording where he walked and how long each step took.
 * Each pet gets a delay from its place in the line, and getPositionInfo turns a delay into a pose
 * on the trail. The trail grows only while he walks, so the distances hold when he stops.
 */
#include "game/map/hero/map_hero_followers.h"

#include <algorithm>
#include <ranges>

#include "assets/skeleton/skeleton.h"
#include "engine/actions/actions.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/hero_follower.h"
#include "game/map/hero/map_hero.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFirstGap = 32;
constexpr float kGap = 56;

constexpr float kStepsPerSecond = 60;
constexpr size_t kSpareSteps = 20;

}  // namespace

MapHeroFollowers::MapHeroFollowers(MapGround& ground, MapHero& hero)
    : ground_(ground), hero_(hero) {
    initMapHeroFollows();
}

MapHeroFollowers::~MapHeroFollowers() = default;

void MapHeroFollowers::initMapHeroFollows() {
    // Pets are added in walking order; addFollower passes over a null one.
    addFollower(PetsManager::getInstance()->petForBattle());
    for (const PlayerPetPtr& pet : PetsManager::petsPrepareForBattle()) addFollower(pet);
    recordHero(0);
}

void MapHeroFollowers::addNewFollower(int petId) {
    const auto isThatPet = [petId](const auto& each) { return each->getPet().id == petId; };
    if (std::ranges::none_of(followers_, isThatPet)) {
        addFollower(PetsManager::getPlayerPetWithID(petId));
    }
}

void MapHeroFollowers::addFollower(const PlayerPetPtr& pet) {
    // followers_.size() is the number of pets ahead. With a hero 80 wide the first walks 40 + 32 =
    // 72 behind, or 0.21 s at kSpeed, and the second 128, or 0.38 s.
    const float distance = hero_.getBoundRect().size.width / 2 + kFirstGap +
                           kGap * static_cast<float>(followers_.size());
    const float delay = distance / MapHero::kSpeed;
    auto* follower = pet ? create<HeroFollower>(&ground_, delay, pet) : nullptr;
    if (!follower) return;

    // Must precede setPosition, which sets the drawing order only for a pet that has a parent.
    ground_.addChild(follower);
    follower->setPosition(hero_.getPosition());
    followers_.emplace_back(follower);
    maxDelay_ = delay;
}

void MapHeroFollowers::recordHero(float dt) {
    trail_.push_back({{hero_.getPosition(), hero_.isFacingLeft()}, dt});
    // The limit counts steps, not seconds: a longest delay of 0.38 s allows 22 + 20 = 42.
    if (trail_.size() > static_cast<size_t>(maxDelay_ * kStepsPerSecond) + kSpareSteps) {
        trail_.pop_front();
    }
}

// Adds up step times from the newest back. With steps of 0.1 s and a delay of 0.25, the ages 0.1,
// 0.2, 0.3 pick the third newest pose.
std::optional<HeroPose> MapHeroFollowers::getPositionInfo(float delay) const {
    float age = 0;
    for (const Step& step : std::views::reverse(trail_)) {
        age += step.dt;
        if (age >= delay) return step.pose;
    }
    return std::nullopt;
}

void MapHeroFollowers::update(float dt) {
    if (levelUp_ && !levelUp_->update(dt)) levelUp_.reset();

    // Taking the id sets it back to 0, which stands for none, so a pet is announced once.
    if (const int petId = std::exchange(PetsManager::getInstance()->notifiedPetId, 0)) {
        addNewFollower(petId);
    }
    if (hero_.isWalk()) recordHero(dt);
}

bool MapHeroFollowers::onClick(Vec2 point) {
    // Stops at the first pet that takes the tap, so one tap opens one dialog.
    return std::ranges::any_of(followers_,
                               [point](const auto& each) { return each->takeTap(point); });
}

void MapHeroFollowers::sleep() {
    for (const auto& follower : followers_) follower->sleep();
}

void MapHeroFollowers::wake() {
    for (const auto& follower : followers_) follower->wake();
}

void MapHeroFollowers::fadeAll(uint8_t opacity) {
    for (const auto& follower : followers_) follower->getSkeleton()->runAction(fadeTo(1, opacity));
}

void MapHeroFollowers::addEyeShotProduct() {
    for (const auto& follower : followers_) follower->addEyeShotProduct();
}

void MapHeroFollowers::followersLevelup(int petType) {
    // Ends a running effect even if no pet has this type. There is room for one effect, so among
    // several matches the last in line shows it.
    levelUp_.reset();
    for (const auto& follower : followers_) {
        if (follower->getPet().petType == petType) {
            levelUp_ = std::make_unique<MapLevelUpEffect>(*follower);
        }
    }
}

}  // namespace vh
