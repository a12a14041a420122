/*
 * Builds the row of shortcuts for one legend suit and acts on their taps. The id given to `init`
 * picks the visible buttons: suit 1 has only the daily reward, suit 9 only the shop, and other
 * suits have both the shop and the boss rush. The id is also kept, because a later tap on the shop
 * button uses it to choose between the league's shop and the refreshed one.
 */
#include "game/camp/sources/buttons_in_legend_info.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/sources/boss_rush_way.h"
#include "game/league/model/league_manager.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

constexpr int kDailyRewardSuit = 1;
constexpr int kLeagueSuit = 9;
constexpr int kShopZ = 1001;
constexpr int kShopTag = 10;

}  // namespace

ButtonsInLegendInfo* ButtonsInLegendInfo::create(int suitId) {
    return engine::create<ButtonsInLegendInfo>(suitId);
}

bool ButtonsInLegendInfo::init(int suitId) {
    if (!initWithDocument("wg_get_legenditem")) return false;

    suitId_ = suitId;
    inputLayer_ = InputLayer::create(this);

    const bool isDaily = suitId == kDailyRewardSuit;
    const bool isLeagues = suitId == kLeagueSuit;
    bindButton("goDailyRewardBtn", {this, &ButtonsInLegendInfo::goDailyReward})
        ->setVisible(isDaily);
    bindButton("goBackpackBtn", {this, &ButtonsInLegendInfo::openShop})->setVisible(!isDaily);
    bindButton("goBossRushBtn", goToBossRush)->setVisible(!isDaily && !isLeagues);

    setText("bossRussNum", bossRushEntriesText());
    if (isLeagues) setImage("image_content1", image_campinfo_league_shop);
    return true;
}

void ButtonsInLegendInfo::goDailyReward() {
    const int suitId = blackboard().getAndRemoveValue<int>("suitId", kDailyRewardSuit);
    if (player().getLengendpackData()->isSuitOpen(suitId))
        Toast::showWarning(tr("had_got_this_suit"));
}

void ButtonsInLegendInfo::openShop() {
    // The league's shop sells to members only, as the camp's own way to it does: a player who has
    // left would pay for goods that the server never gives him.
    if (suitId_ == kLeagueSuit && !leagues().isInLeague()) {
        return Toast::showWarning(tr("not_in_league"));
    }
    // These events go out before the new dialog opens, so that the backpack and the legend info do
    // not stay open along with the shop.
    EventUtil::postEvent(MyProtocal::kCloseBackpackDialog);
    EventUtil::postEvent(MyProtocal::kCloseLegendInfoDialog);

    // The two shops are different classes, so one branch is cast to the base that they share; the
    // conditional operator would not find that common type by itself.
    CloseButtonDialog* shop =
        suitId_ == kLeagueSuit ? static_cast<CloseButtonDialog*>(engine::create<LeagueShopDialog>())
                               : RefreshedShopDialog::create();
    openDialog(shop, {.zOrder = kShopZ, .tag = kShopTag});
}

}  // namespace vh
