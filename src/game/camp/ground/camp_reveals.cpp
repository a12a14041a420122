/*
 * Brings earned parts of the camp into view when the player arrives on a page. The page picks at
 * most one of three reveals, and each compares the progress kept in LocalServer with the maps that
 * are won. A reveal that is due first stores and uploads its new state and only then starts its
 * show: a flash on the ground that carries one of the layer's delegates, or the pumpkin's own head
 * animation.
 */
#include "game/camp/ground/camp_reveals.h"

#include <algorithm>

#include "game/camp/ground/camp_ground.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/local_server.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kSmithMap = 3;
constexpr int kLeagueMap = 4;
constexpr Vec2 kLeagueHouseFoot{0, -100};

/// The pumpkin puts his head on, which needs no flash.
constexpr int kHeadStage = 2;

struct PumpkinStage {
    int stage;
    int mapToWin;
    /// Of the flash, from the pumpkin.
    Vec2 offset;
    bool isBehindPumpkin;
};

// The latest first: a player who has won several maps since the last visit skips the stages
// between.
constexpr PumpkinStage kPumpkinStages[] = {
    {7, 29, {30, 300}, false}, {6, 19, {70, 75}, false},  {5, 14, {-200, 140}, true},
    {4, 11, {270, 100}, true}, {3, 6, {-100, 240}, true}, {kHeadStage, 2, {}, false},
    {1, 1, {}, false},
};

// Takes the first row that is both newer than the stage last shown and earned. With stage 2 shown
// and maps 6 and 11 won but not 14, the rows for 7, 6 and 5 fail and stage 4 plays; stage 3 is
// then passed over for good.
void revealPumpkin(CampLayer& layer, LocalServer& saved) {
    const auto* earned = std::ranges::find_if(kPumpkinStages, [&](const PumpkinStage& each) {
        return each.stage > saved.getPumpkinShowState() && MapHelper::isWinforID(each.mapToWin);
    });
    if (earned == std::end(kPumpkinStages)) return;

    // Stored before the show starts, so another arrival on the page does not find the same stage
    // again.
    saved.setPumpkinShowState(earned->stage);
    saved.upload(false);

    CampPumpkin& page = *layer.getCampPumpkin();
    if (earned->stage == kHeadStage) {
        layer.refreshPumpkin();
        return page.getRenderPumpkinNPC()->playHead();
    }

    // A part behind the pumpkin flashes just above his car instead of above the whole ground.
    const int z = earned->isBehindPumpkin ? page.getCarZOrder() + 1 : CampGround::kEffectZOrder;
    layer.getCampGround()->playTeleport(page.getNPCPos() + earned->offset, z,
                                        layer.getPumpkinShowPartDelegate());
}

void revealSmith(CampLayer& layer, LocalServer& saved) {
    // State 0 means not yet shown; the 1 set below makes later arrivals end here.
    if (saved.getSmithShowState() != 0 || !MapHelper::isWinforID(kSmithMap)) return;

    saved.setSmithShowState(1);
    saved.upload(false);
    layer.getCampGround()->playTeleport(layer.getCampBlacksmith()->getNpcPos(),
                                        CampGround::kEffectZOrder,
                                        layer.getSmithShowPartDelegate());
}

void revealLeagueHouse(CampLayer& layer, LocalServer& saved) {
    if (saved.getLeagueShowState() != 0 || !MapHelper::isWinforID(kLeagueMap)) return;

    saved.setLeagueShowState(1);
    saved.upload(false);
    layer.getCampGround()->playTeleport(layer.getCampUnion()->getHosePos() + kLeagueHouseFoot,
                                        CampGround::kEffectZOrder,
                                        layer.getLeagueShowPartDelegate());
}

}  // namespace

void revealEarnedParts(CampLayer& layer, int page) {
    LocalServer& saved = *LocalServer::Instance();

    if (page == CampPage::kSalary) revealPumpkin(layer, saved);
    if (page == CampPage::kBlacksmith) revealSmith(layer, saved);
    if (page == CampPage::kLeague) revealLeagueHouse(layer, saved);
}

}  // namespace vh
