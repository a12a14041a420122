/*
 * Plays the map tools' effects and deals their damage at a set moment of the animation.
 * `TargetedEffect::update` drives the effects with a victim: it calls `onPlaying` on each frame
 * until the animation runs out, then `onEnd` once. A hit is guarded by a flag, so it falls once
 * however the frames are cut. The super cannon's shell has no victim and reports its landing to
 * the menu instead.
 */
#include "game/map/markers/tool_effects.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "config/table_util.h"
#include "game/items/tables/item_configs.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh {
namespace {

constexpr int kFirstBolt = 216;
constexpr int kLethal = 100;

// Shares of their animations.
constexpr float kBombLands = 0.5f;
constexpr float kBombKills = 0.7f;
constexpr float kShellLands = 0.4f;

constexpr float kBoltStrikeTime = 0.7f;
constexpr float kShakeTimePerDamage = 0.005f;

void shakeMap(int damage) {
    constexpr float kAmplitude = 20;
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        // The time grows with the damage: 100 gives 0.5, and 40 gives 0.2.
        layer->shake(static_cast<float>(damage) * kShakeTimePerDamage, kAmplitude, 0);
    }
}

}  // namespace

void TargetedEffect::setTarget(MapItemForHeroAction* target) {
    target_ = target;
}

void TargetedEffect::update(float dt) {
    if (getIsFinished()) return;
    if (currentPlayer_->update(dt)) return onPlaying();

    // `onEnd` still uses the target, so the reference is dropped after it. The finished check
    // above then keeps later updates from reaching the null target.
    onEnd();
    target_.reset();
    finish();
}

void TargetedEffect::reportToMenu() const {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->opAnimationOver(target_->getID());
}

bool MapCanon::init(MapItemForHeroAction* target) {
    setTarget(target);
    // A null target makes `init` fail, which is why the other methods use it unchecked.
    return target && initSkeletonData(spine_map_bomb, "animation", 0.6f);
}

void MapCanon::onPlaying() {
    const float progress = currentPlayer_->getPercent();
    if (progress > kBombLands && !std::exchange(shaken_, true)) shakeMap(kLethal);
    // The progress is tested first, so the flag is not set before the moment has come.
    if (progress > kBombKills && !std::exchange(hit_, true)) target_->cutHP(kLethal);
}

void MapCanon::onEnd() {
    // The frame that ends the animation does not call `onPlaying`. If a long frame jumps from 0.6
    // past the end, the damage is dealt here.
    if (!hit_) target_->cutHP(kLethal);
    reportToMenu();
}

bool MapLightEffect::init(MapItemForHeroAction* target, int toolType) {
    setTarget(target);
    damage_ = entryOr(ItemConfigs::sharedConfigs().cannonAttack, toolType);
    const auto& bolt = toolType == kFirstBolt ? spine_map_lightMagic_1 : spine_map_lightMagic_2;
    return target && initSkeletonData(bolt, "animation", 0.6f);
}

void MapLightEffect::onPlaying() {
    // The flag is exchanged only once the strike time has passed; from then on it stops a second
    // strike.
    if (currentPlayer_->getElapsedTime() <= kBoltStrikeTime || std::exchange(hit_, true)) return;

    target_->cutHP(damage_);
    shakeMap(damage_);
    target_->shocked();
}

void MapLightEffect::onEnd() {
    if (!hit_) target_->cutHP(damage_);
    reportToMenu();
}

bool MapLightedEffect::init(MapItemForHeroAction* target) {
    setTarget(target);
    return target && initSkeletonData(spine_map_creepLighted, "animation", 0.9f);
}

void MapLightedEffect::onEnd() {
    target_->shockedover();
}

bool MapSuperCannon::init(float delay) {
    delay_ = delay;
    setVisible(false);
    return initSkeletonData(spine_war_effect_bossoneeyespell0, "animation", 0.8f);
}

void MapSuperCannon::update(float dt) {
    delay_ -= dt;
    if (delay_ >= 0 || getIsFinished()) return;

    setVisible(true);
    if (!currentPlayer_->update(dt)) finish();

    // A frame that runs past the end counts as landed too, so the menu hears of every shell that
    // plays out, even at a low frame rate.
    const bool hasLanded = getIsFinished() || currentPlayer_->getPercent() > kShellLands;
    if (!hasLanded || std::exchange(landed_, true)) return;

    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->opAnimationSuperOver();
    shakeMap(kLethal);
}

}  // namespace vh
