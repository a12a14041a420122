#include "game/camp/folk/camp_pickup_helper.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/ground/money_figure.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "ui/effects/anim_effect_manager.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kOneCarrierIn = 10;
constexpr int kFewestCoins = 40;
constexpr int kMostCoins = 60;

/// From the coin bubble.
constexpr Vec2 kFigureOffset{-20, 50};

}  // namespace

CampPickupHelper* CampPickupHelper::getInstance() {
    static CampPickupHelper helper;
    return &helper;
}

void CampPickupHelper::reset() {
    pool_ = player().getPlayInfoData()->getMaxPickUp();
}

int CampPickupHelper::getHoldMoney() {
    if (pool_ < 1 || randomInt(kOneCarrierIn) != 0) return 0;

    const int amount = std::min(randomInt(kFewestCoins, kMostCoins + 1), pool_);
    pool_ -= amount;
    return amount;
}

void CampPickupHelper::pickup(CampUnit& unit) {
    PlayInfoData& account = *player().getPlayInfoData();
    // A full purse takes nothing: the soldier keeps his find, and the day its allowance.
    if (player().getCoin() >= account.getMoneyMax()) return;

    const int found = unit.getPickMoney();
    unit.setPickMoney(0);

    // What the purse cannot hold is lost on the road; it is neither shown nor counted as picked up,
    // as the server counts only what the report says came in.
    const int taken = postQuest(found, true);
    account.setMaxPickUp(account.getMaxPickUp() - taken);

    playMoneyAnim(taken, unit);
    SoundManager::sharedManager()->playMapSfx(MapSfx::PickCoin);
}

int CampPickupHelper::postQuest(int amount, bool quiet) {
    const int before = player().getCoin();
    Purse().gainCoin(amount).store();
    if (!quiet) EventUtil::postEvent(MyProtocal::Msg_SyncData);

    const int taken = player().getCoin() - before;
    Request(NetParams::kPickUpMoney).set("add_money", taken).with(addTotals).commit();
    return taken;
}

void CampPickupHelper::playMoneyAnim(int amount, CampUnit& unit) {
    Skeleton* figure = unit.getSkeleton();
    const Vec2 bubble = unit.getOverheadPoint();

    AnimEffectManager::Instance()->addAnimItem(spine_camp_unitcoinup, figure, bubble);
    playMoneyFigure(figure, bubble + kFigureOffset, amount);
    flyMoneyToBar(figure->convertToWorldSpace(bubble));
}

}  // namespace vh
