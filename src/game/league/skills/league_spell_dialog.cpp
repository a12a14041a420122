/*
 * Lets members give coins or zeus to the league, its leader start an upgrade, and a member shorten
 * the one under way. Each begins with a button that opens a box, whose callback posts the request.
 * A donation credits the member's bag at once but leaves purse and league alone until the server
 * agrees, while an upgrade and a speed-up change the local data before they post. Cards count down
 * from toldAt_, so it has to move whenever the server or a new upgrade sets the times.
 */
#include "game/league/skills/league_spell_dialog.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "game/items/item_ids.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_toasts.h"
#include "game/league/skills/league_spell_item.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

enum class DonateReply { Donated = 82, NotInLeague = LeagueManager::kNotInLeague };
enum class ShowReply { NotInLeague = LeagueManager::kNotInLeague, Shown = 44 };

LeagueData& myLeague() {
    return leagues().getMyLeague();
}

BackPackData& bag() {
    return *player().getBackpackData();
}

int ownContribution() {
    return std::max(bag().getSpecialUsedCount(item_id::kLeagueCoin), 0);
}

/// What the member gives, with any coins that are short bought with zeus; none if it cannot be
/// paid.
std::optional<Purse> payFor(int coinCost, int zeusCost) {
    // Both payments go through one purse, so the check covers the zeus price as well as zeus spent
    // on short coins. This is a calculation only: the caller decides when to store() it.
    Purse purse;
    purse.payCoin(coinCost).payZeus(zeusCost);
    if (purse.isOverdrawn()) return std::nullopt;
    return purse;
}

/// Adds the gain to the member's own contribution, and says how: null if the bag has no room.
std::optional<Json::Value> creditContribution(int gain, int& before) {
    // Read before the insert, because takeBackCredit needs the old count: with 120 held and a gain
    // of 30, the bag goes to 150 and before stays 120.
    before = bag().getSpecialUsedCount(item_id::kLeagueCoin);
    before = std::max(before, 0);
    Json::Value op;
    if (!bag().insertSpecialUsedItemByTypeID(item_id::kLeagueCoin, gain, op)) return std::nullopt;
    op["item_type"] = item_id::kLeagueCoin;
    return op;
}

/// Takes back a credit of contribution: the bag holds what it held before.
void takeBackCredit(int before) {
    // The old count is set again, so 150 goes back to 120. If nothing was held before, the stack
    // is there only through the credit, and it is removed whole.
    if (before > 0) {
        bag().setItemCntWithTypeId(item_id::kLeagueCoin, before);
    } else if (const ItemPtr item = bag().findItemByType(item_id::kLeagueCoin)) {
        bag().removeItem(item->posIndex);
    }
}

/// The login token stays out of the log.
std::string loggable(Json::Value body) {
    // The body comes by value, so the mask lands on a copy and the request keeps its real token.
    if (body.isMember("auth_info")) body["auth_info"] = "***";
    return JsonUtil::toStyledString(body);
}

}  // namespace

WidgetLayout* LeagueSpellDialog::createRootWidget() {
    return loadLayout("league_spell");
}

std::string LeagueSpellDialog::getTitleText() const {
    return tr("league_spell");
}

bool LeagueSpellDialog::init() {
    if (!MyCampDialog::init()) return false;
    donation_ = std::make_shared<NumsInfo>();

    UIHelper::setBackground(widget("left"), "input_bg", {15, 8, 1, 1});
    banner_ = place("league_banner", LeagueBanner::create(myLeague().banner));
    name_ = addLabel("league_name", myLeague().name, 24);
    addLabel("league_wealth_label", tr("league_wealth"), 24, Anchor::kLeft);
    addLabel("member_contribution_label", tr("memeber_ontribution"), 24, Anchor::kLeft);
    addImage("league_icon", image_league_contribution_little);
    addImage("member_icon", image_member_contribution_little);
    wealth_ = addNumber("league_wealth", "0", 20, Anchor::kLeft);
    ownContribution_ = addNumber("member_contribution", "0", 20, Anchor::kLeft);

    list_ = ItemGrid<LeagueSpellItem>::addTo(*this, "league_spell_list",
                                             {this, &LeagueSpellDialog::fillCard},
                                             {.direction = ScrollDirection::Horizontal, .gap = 10});

    donateButton_ = addTextButton("donate_btn", tr("league_donate"),
                                  {this, &LeagueSpellDialog::donateBtnCallback});
    donateButton_->showNotify(!_hasShowOnce && player().getLeagueDonateSilve() <
                                                   player().getLeagueDonateSilverMax());

    outsideLabel_ = MyLabel::create(tr("not_join_league"), 20);
    outsideLabel_->setPosition(getContentSize().center());
    outsideLabel_->setVisible(false);
    addChild(outsideLabel_, 5);

    // Has to come before active(), which fills the cards: with toldAt_ still 0, the whole server
    // time would count as elapsed and a running upgrade would end on the spot.
    toldAt_ = LoginState::instance().getServerTime();
    active();
    // What a donation or a speed-up pays is in the purse, and the dialog's own bar shows it.
    EventUtil::addListener(this, &LeagueSpellDialog::syncData, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

// Cards take this off remainTime: told at 1000 with the clock at 1012.5, it gives 12.5. A clock
// that has fallen behind toldAt_ gives 0, so no time is added.
float LeagueSpellDialog::getElapsed() const {
    return static_cast<float>(std::max(LoginState::instance().getServerTime() - toldAt_, 0.0));
}

void LeagueSpellDialog::toFadeIn() {
    MyCampDialog::toFadeIn();
    c2s_showLeagueInfo();
}

void LeagueSpellDialog::toFadeOut() {
    MyCampDialog::toFadeOut();
    _hasShowOnce = true;
}

void LeagueSpellDialog::active() {
    const LeagueData& league = myLeague();
    name_->setString(league.name);
    banner_->setData(league.banner);
    wealth_->setString(std::to_string(league.contribution));
    ownContribution_->setString(std::to_string(ownContribution()));
    list_->updateCount(static_cast<int>(league.skills.size()));
    list_->refresh();

    const bool inLeague = league.leagueId != LeagueData::kNoLeague;
    widget("content")->setVisible(inLeague);
    outsideLabel_->setVisible(!inLeague);
}

void LeagueSpellDialog::reloadList() {
    list_->refresh();
}

// The position is used as the skill's type, so the third card shows the type with value 2, and the
// card then finds its skill by that type. A card past the end is hidden and left unfilled.
void LeagueSpellDialog::fillCard(LeagueSpellItem& card, int index) {
    const std::vector<LeagueSpellData>& skills = myLeague().skills;
    card.setVisible(index < std::ssize(skills));
    if (card.isVisible()) card.setData(this, static_cast<LeagueSpellType>(index));
}

// The league's word on its skills

void LeagueSpellDialog::c2s_showLeagueInfo() {
    showWaitOverlay();
    Request("ShowLeagueInfo")
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueSpellDialog::s2c_showLeagueInfo}, false);
}

void LeagueSpellDialog::s2c_showLeagueInfo(const Reply& reply) {
    hideWaitOverlay();
    switch (reply.code<ShowReply>()) {
        case ShowReply::NotInLeague: return leaveLeague();
        case ShowReply::Shown:
            // A reply without its league keeps what the server said before.
            if (!reply["league"].isObject() || reply.get<int>("league", "league_id") <= 0) return;
            leagues().getMyLeagueFromJson(reply, LeagueData::JsonSource::View);
            // The new times count from this moment. With the old toldAt_, time would come off
            // twice: 600 told 100 seconds ago and 500 told now would show as 400.
            toldAt_ = LoginState::instance().getServerTime();
            return active();
    }
}

void LeagueSpellDialog::leaveLeague() {
    leagues().reportPutOut();
    toFadeOut();
}

// Donations

void LeagueSpellDialog::donateBtnCallback() {
    _hasShowOnce = true;
    donateButton_->showNotify(false);

    const LeagueConfig& config = *LeagueConfig::getInstance();
    NumsInfo& nums = *donation_;
    // Cleared in place, so that donation_ stays the one object shared with the box and keeps
    // nothing of an earlier donation.
    nums = NumsInfo();
    nums.count = 1;
    nums.usedCount = 0;
    nums.item = nullptr;
    nums.isBuying = false;
    nums.isDonation = true;

    const int donated = player().getLeagueDonateSilve();
    const int cap = player().getLeagueDonateSilverMax();
    if (donated < cap) {
        const int step = config.silverBase;
        // With a cap of 1000, a step of 100 and 750 given, 250 is left and the limit is 2 steps;
        // with 950 given, 0 steps are raised to 1.
        nums.unitAmount = step;
        // Less than a step left below the cap is still one step: no limit would be none at all.
        nums.holdLimit = std::max((cap - donated) / step, 1);
        nums.goodsName = tr("coin");
        nums.limitText = tr("donate_money_reach_max");
        // The contribution for one step goes in the coin place of the call, and in the zeus branch
        // in the other. c2s_DonateLeague tells the two apart by coinPrice.
        const int gain = static_cast<int>(std::lround(step * config.silverToContribution));
        return purchases().leagueDonate(gain, 0, tr("league_donate"), tr("confirm_to_donate"),
                                        {this, &LeagueSpellDialog::confirmDonateCallback},
                                        donation_);
    }

    const int step = config.zeusBase;
    // One step has to be affordable, which keeps the limit below at 1 or more: 250 zeus at a step
    // of 100 make 2.
    if (player().getZeus() < step) return showLeagueRefusal(tr("not_enough_zeus"));
    nums.unitAmount = step;
    nums.holdLimit = player().getZeus() / step;
    nums.goodsName = tr("zeus");
    nums.limitText = tr("not_enough_zeus");
    const int gain = static_cast<int>(std::lround(step * config.zeusToContribution));
    purchases().leagueDonate(0, gain, tr("league_donate"), tr("confirm_to_donate"),
                             {this, &LeagueSpellDialog::confirmDonateCallback}, donation_);
}

void LeagueSpellDialog::confirmDonateCallback(BoxResult result) {
    _hasShowOnce = true;
    if (result == BoxResult::Ok) c2s_DonateLeague();
}

void LeagueSpellDialog::c2s_DonateLeague() {
    // In a donation the box's price of a step is the contribution, and the step is the cost.
    const NumsInfo& nums = *donation_;
    const LeagueConfig& config = *LeagueConfig::getInstance();
    const bool inCoins = nums.coinPrice >= 1;
    const int cost = nums.count * nums.unitAmount;
    const float rate = inCoins ? config.silverToContribution : config.zeusToContribution;
    // Worked out on the whole cost and rounded down: 3 steps of 50 at a rate of 0.25 cost 150 and
    // bring 37.
    const int gain = static_cast<int>(std::floor(cost * rate));

    const std::optional<Purse> after = payFor(inCoins ? cost : 0, inCoins ? 0 : cost);
    // Nothing has changed yet, so there is nothing to undo here, nor below when the bag has no
    // room for the credit.
    if (!after) return;

    int before = 0;
    const std::optional<Json::Value> op = creditContribution(gain, before);
    if (!op) {
        MyMessageBox::showMessage(tr("network_title"), tr("no_slot_for_cancel"));
        return;
    }

    // The totals wait in members because the handler reads just the code from the reply. Until
    // then the bag alone has changed, and contributionBefore_ is what a refusal needs to undo
    // that.
    pendingPurse_ = after;
    pendingContribution_ = myLeague().contribution + gain;
    pendingCoinsDonated_ = myLeague().coinContributed + (inCoins ? cost : 0);
    contributionBefore_ = before;

    Json::Value ops(Json::arrayValue);
    ops.append(*op);
    // addTotals is handed the purse after payment, since that purse is not stored yet; the
    // speed-up stores first and passes addTotals alone. The request is held in a variable so that
    // its body can be logged before the commit.
    const Request request =
        std::move(Request("ContributeLeague",
                          {{"use_zeus", !inCoins}, {"cost", cost}, {"add_contribution", gain}})
                      .with([&](Json::Value& body) { addTotals(body, *after); })
                      .set("item_ops", ops)
                      .stamp()
                      .tag("postDonateLeague"));
    logInfo("postDonateLeague:%s", loggable(request.body()).c_str());
    showWaitOverlay();
    request.commit({this, &LeagueSpellDialog::s2c_DonateLeague}, false);
}

void LeagueSpellDialog::s2c_DonateLeague(const Reply& reply) {
    logInfo("s2c_DonateLeague:%s", JsonUtil::toStyledString(reply).c_str());
    hideWaitOverlay();
    switch (reply.code<DonateReply>()) {
        case DonateReply::Donated: {
            myLeague().contribution = pendingContribution_;
            myLeague().coinContributed = pendingCoinsDonated_;
            // The donation is paid here and not earlier. The store comes before the event, so that
            // listeners find the new balance.
            if (pendingPurse_) pendingPurse_->store();
            active();
            EventUtil::postEvent(MyProtocal::Msg_SyncData);
            return;
        }
        // A refusal like the default below, so the credit goes back first; then the dialog closes
        // instead of redrawing.
        case DonateReply::NotInLeague: restoreContribution(); return leaveLeague();
        default:
            // The server did not take it, so neither does the member's contribution.
            restoreContribution();
            return active();
    }
}

void LeagueSpellDialog::restoreContribution() {
    takeBackCredit(contributionBefore_);
}

// Upgrades

void LeagueSpellDialog::onUpdateLeagueSpell(LeagueSpellType type, int level) {
    if (myLeague().getLeaderPlayerId() != player().getPlayerId()) {
        return showLeagueRefusal(tr("less_privilege_to_manage"));
    }
    // The box's callback brings just a BoxResult, so the choice waits here for
    // postUpdateLeagueSpell.
    upgradeType_ = type;
    upgradeLevel_ = level;
    purchases().updateLeagueSpell(LeagueConfig::getInstance()->getSpellCfg(type, level).cost,
                                  tr("update_league_spell"), tr("sure_to_update_league_spell"),
                                  {this, &LeagueSpellDialog::confirmUpdateSpellCallback});
}

void LeagueSpellDialog::confirmUpdateSpellCallback(BoxResult result) {
    if (result == BoxResult::Ok) postUpdateLeagueSpell();
}

void LeagueSpellDialog::postUpdateLeagueSpell() {
    LeagueData& league = myLeague();
    // Looked up again, as the league's data may have changed while the box was open.
    const LeagueSpellData* skill = league.findSpell(upgradeType_);
    if (!skill) return;
    const int cost = LeagueConfig::getInstance()->getSpellCfg(upgradeType_, upgradeLevel_).cost;

    // Booked before the server answers, so that the card turns to its countdown at once. Total and
    // remaining time start out equal: at 3600 of 3600 the bar stands at 100.
    league.contribution -= cost;
    league.skillUpgrades.push_back(
        {upgradeType_, skill->level, skill->nextUpgradeTime, skill->nextUpgradeTime});
    // The upgrade's time is counted from now, not from the last reply.
    toldAt_ = LoginState::instance().getServerTime();
    if (upgradeType_ == LeagueSpellType::ActionPoint) leagues().updateLeagueActionPoint();

    Request("UpgradeLeagueSkill", {{"skill_id", static_cast<int>(upgradeType_)},
                                   {"level", upgradeLevel_},
                                   {"cost_contribution", cost},
                                   {"cost_zeus", 0}})
        .with(addTotals)
        .stamp()
        .tag(AsynchManager::kTag)
        .commitInBatch(leagues().onUpgradeStartAnswered(upgradeType_));
    active();
}

// Speeding up

void LeagueSpellDialog::onSpeedupLeagueSpell(LeagueSpellType /*type*/) {
    // The type is not needed: the time comes off the first running upgrade, whichever card was
    // pressed.
    if (!myLeague().canBoostSkill) return showLeagueRefusal(tr("speedup_once_every_day"));

    LeagueSpellSpeedupDialog::showDialog(
        {this, [this](BoxResult result, bool useZeus) {
             if (result != BoxResult::Ok) return;
             // The local data has changed by the time this call returns, so active() already shows
             // the shortened time.
             c2s_spellSpeedup(useZeus, {this, &LeagueSpellDialog::leaveLeague});
             active();
         }});
}

void LeagueSpellDialog::c2s_spellSpeedup(bool useZeus, Callback<void()> onPutOut) {
    const LeagueConfig& config = *LeagueConfig::getInstance();
    const int level = player().getLevel();
    const int price =
        useZeus ? config.getConsumeZeusSpeedUp(level) : config.getConsumeSilverSpeedUp(level);
    const int gain = useZeus ? config.getContributionConsumeZeusSpeedUp(level)
                             : config.getContributionConsumeSilverSpeedUp(level);
    const int seconds = useZeus ? config.getTimeConsumeZeusSpeedUp(level)
                                : config.getTimeConsumeSilverSpeedUp(level);

    // Kept for the differences below, because a coin price may take both kinds: with 300 coins and
    // a price of 500, the 300 go and zeus covers the other 200.
    const Purse before;
    const std::optional<Purse> after = payFor(useZeus ? 0 : price, useZeus ? price : 0);
    if (!after) return;

    int contributionBefore = 0;
    // The credit comes before store(), so a bag without room stops the speed-up while the player's
    // purse is still untouched.
    const std::optional<Json::Value> op = creditContribution(gain, contributionBefore);
    if (!op) {
        MyMessageBox::showMessage(tr("network_title"), tr("no_slot_for_cancel"));
        return;
    }

    LeagueData& league = myLeague();
    league.canBoostSkill = false;
    after->store();
    // The result may be below 0: 1200 less 1800 gives -600, which showCountdown takes as finished.
    if (!league.skillUpgrades.empty()) league.skillUpgrades.front().remainTime -= seconds;
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    // A member put out of the league meanwhile is refused: what he paid and was credited goes
    // back, and his day's speed-up is still to come.
    const int coinsPaid = before.coin() - after->coin();
    const int zeusPaid = before.zeus() - after->zeus();
    const auto answered = [=](const Reply& reply) {
        const bool putOut = reply.code() == LeagueManager::kNotInLeague;
        if (putOut) {
            // Adds to the balance of this moment, so that income since the payment is kept: 1000
            // less 400 plus 50 earned is 650, and the refund makes it 1050.
            Purse().gainCoin(coinsPaid).refundZeus(zeusPaid).store();
            takeBackCredit(contributionBefore);
            myLeague().canBoostSkill = true;
        }
        // Posted after any refund and before the dialog closes or a box opens, so the bars show
        // the final balance.
        EventUtil::postEvent(MyProtocal::Msg_SyncData);
        if (putOut) onPutOut ? onPutOut() : leagues().reportPutOut();
    };

    Json::Value ops(Json::arrayValue);
    ops.append(*op);
    Request("BoostLeagueSkill",
            {{"use_zeus", useZeus}, {"cost", price}, {"add_contribution", gain}})
        .set("item_ops", ops)
        .with(addTotals)
        .stamp()
        .tag(AsynchManager::kTag)
        .commit(ReplyCallback::unbound(answered));
}

}  // namespace vh
