/*
 * Puts the hero to sleep in the tent and wakes the tent up again when he leaves. Each change plays
 * the touch animation, forwards on arrival and backwards on departure, and when it ends update
 * goes on with the standing animation that fits isResting_.
 */
#include "game/map/buildings/map_rest.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_operations.h"

namespace vh {

bool MapRest::init(const engine::Rect& rect) {
    if (!MapBuilding::init(MapItemType::restzone, rect, spine_map_restzoom, "stand")) return false;

    emptyPlayer_ = currentPlayer_;
    occupiedPlayer_ = skeleton_->createAnimationPlayer("stand2", true);
    touchPlayer_ = skeleton_->createAnimationPlayer("touch");
    // setResting and update use these without a null check, so init has to fail if the skeleton
    // lacks either.
    return occupiedPlayer_ && touchPlayer_;
}

void MapRest::onHeroStop() {
    MapBuilding::onHeroStop();
    setResting(true);

    if (MapHeroBase::_currentHero) MapHeroBase::_currentHero->toSleep(this);
    MapData::instance().addOpList(Operation(MapOp::Rest, getID()));
}

void MapRest::setResting(bool resting) {
    isResting_ = resting;
    touchPlayer_->setReversePlay(!resting);
    play(touchPlayer_);
}

void MapRest::update(float dt) {
    if (!currentPlayer_->isPlaying()) play(isResting_ ? occupiedPlayer_ : emptyPlayer_);
    MapBuilding::update(dt);
}

}  // namespace vh
