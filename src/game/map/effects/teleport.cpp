/*
 * Plays the hero's departure, arrival and return to camp as short-lived nodes on the current map
 * ground. The base class runs the flash and calls onKeyPoint() once, then removes the node and
 * calls onOver(); the subclasses move, hide or show the hero in those hooks. A departure starts
 * the arrival from its onOver(). Touches are held back globally through the dispatcher and
 * released when a blocking flash leaves the scene.
 */
#include "game/map/effects/teleport.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/input/touch_dispatcher.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/map/board/board_layer.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/scene/map_layer.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kKeyPointTime = 0.4f;

template <class Flash, class... Args>
void play(Args... args) {
    MapGround* ground = MapBoard::_currentGround.get();
    if (ground) ground->addChild(create<Flash>(args...), board_order::kMarkers);
}

// Needs a current hero on the map.
MapHeroBase& hero() {
    return *MapHeroBase::_currentHero;
}

/// A flash during which the player must wait, even if the map goes before it ends.
class BlockingTeleport : public Teleport {
public:
    void onExit() override {
        // Tied to leaving the scene and not to onOver(), which is not reached if the scene is torn
        // down in the middle of the flash.
        TouchDispatcher::get().setDispatchEvents(true);
        Teleport::onExit();
    }
};

/// The arrival.
class TransTeleport2 : public BlockingTeleport {
public:
    bool init(Vec2 point) {
        SoundManager::sharedManager()->playMapSfx(MapSfx::TransferAfter);
        // The hero is moved at once but, after a departure, stays hidden until the key point. This
        // class does not block touches itself: it inherits the departure's block and lifts it on
        // exit.
        hero().changeToPosition(point);
        return Teleport::init(point);
    }

private:
    void onKeyPoint() override {
        hero().setVisible(true);
        hero().fogSpread();
    }

    void onOver() override {
        MapLayer* layer = MapLayer::_currentInstance.get();
        if (GuideBuyHighLevelUnit::SharedManager()->enterRandomTele() && layer) {
            layer->openPurchaseGuideDialog(GuideBuyHighLevelUnit::kStoryDialog);
        }
    }
};

/// The departure.
class TransTeleport1 : public BlockingTeleport {
public:
    bool init(Vec2 from, Vec2 to) {
        SoundManager::sharedManager()->playMapSfx(MapSfx::TransferBefore);
        TouchDispatcher::get().setDispatchEvents(false);
        to_ = to;
        return Teleport::init(from);
    }

private:
    void onKeyPoint() override { hero().setVisible(false); }

    void onOver() override {
        play<TransTeleport2>(to_);
        // The departure has just been removed, and its onExit() let touches through again. They
        // are blocked once more until the arrival exits.
        TouchDispatcher::get().setDispatchEvents(false);
        // Made ready early: the dispatcher still holds touches back while the arrival plays.
        if (BoardLayer::_currentLayer) BoardLayer::_currentLayer->setTouchEnabled(true);
        if (MapLayer::_currentInstance) MapLayer::_currentInstance->fadeMenuIn();
    }

    Vec2 to_;
};

/// Touches wait too: a fight or another map chosen while the camp is asked for would cross it.
class GoHomeTeleport : public BlockingTeleport {
public:
    bool init(Vec2 point) {
        TouchDispatcher::get().setDispatchEvents(false);
        return Teleport::init(point);
    }

private:
    void onKeyPoint() override {
        hero().setVisible(false);
        // Changing the scene takes this node away too, and its onExit() then frees the touches for
        // the camp.
        SceneManager::sharedManager()->runScene(SceneType::Camp, TransitionType::Common);
    }
};

}  // namespace

void Teleport::showTeleport(Vec2 from, Vec2 to) {
    play<TransTeleport1>(from, to);
}

void Teleport::showTeleport1(Vec2 point) {
    play<TransTeleport2>(point);
}

void Teleport::showGoHome(Vec2 point) {
    play<GoHomeTeleport>(point);
}

bool Teleport::init(Vec2 point) {
    // Without its skeleton it still does its work, at once.
    flash_ = playMapSkeleton(spine_map_effect_teleport);
    if (flash_.skeleton) addChild(flash_.skeleton);

    setPosition(point);
    scheduleUpdate();
    return true;
}

void Teleport::update(float dt) {
    const bool goesOn = flash_.player && flash_.player->update(dt);
    // The key point comes after 0.4 s, or at the end of a shorter flash. The exchange lets it
    // happen once. With no skeleton goesOn is false in the first update, so both hooks run in that
    // same frame.
    if ((!goesOn || elapsed_ > kKeyPointTime) && std::exchange(keyPointPending_, false)) {
        onKeyPoint();
    }
    elapsed_ += dt;
    if (goesOn) return;

    // Removal may drop the last reference, and onOver() still needs the object. The order matters
    // as well: onExit() has to release touches before a departure's onOver() blocks them again.
    const RefPtr<Teleport> keepAlive(this);
    removeFromParent();
    onOver();
}

}  // namespace vh
