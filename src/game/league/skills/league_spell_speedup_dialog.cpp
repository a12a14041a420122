/*
 * Asks whether a speed-up is to be paid with zeus or coins and hands the choice to the caller, who
 * does the paying. The choice is kept in useZeus_ until OK, when the balance is checked: enough
 * means an answer, too little zeus leads to the shop, and too few coins lead to a second box. The
 * dialog closes before any of these.
 */
#include "game/league/skills/league_spell_speedup_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_config.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/widgets/image_number_pair.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

void pulse(Node* frame, bool on) {
    frame->setVisible(on);
    // Old actions are stopped and the scale reset, as a second choice of the same side would
    // otherwise add another pulse, and a frame stopped midway would keep its size.
    frame->stopAllActions();
    frame->setScale(1);
    if (on) frame->runAction(repeatForever(sequence(scaleTo(0.3f, 1.02f), scaleTo(0.3f, 1))));
}

/// Opens the zeus shop. Nobody of an earlier purchase is told anything.
void leadToShop() {
    purchases().forget();
    purchases().confirmToBuyZeusCallback(BoxResult::Ok);
}

}  // namespace

LeagueSpellSpeedupDialog* LeagueSpellSpeedupDialog::showDialog(Answer answer) {
    return open<LeagueSpellSpeedupDialog>(std::move(answer));
}

WidgetLayout* LeagueSpellSpeedupDialog::createRootWidget() {
    return loadDocument(json_ui_league_spell_speedup);
}

bool LeagueSpellSpeedupDialog::init(Answer answer) {
    if (!AutoBaseMessageBox::init()) return false;
    answer_ = std::move(answer);

    bindButton("left_btn", {this, [this] { choose(true); }});
    bindButton("right_btn", {this, [this] { choose(false); }});
    bindButton("ok_btn", {this, &LeagueSpellSpeedupDialog::okBtnCallback});
    fillNumbers();
    choose(true);
    return true;
}

// Uses the same level and config getters as c2s_spellSpeedup, so the player sees what will be
// charged. left_coin and right_coin show the contribution gained, not a price.
void LeagueSpellSpeedupDialog::fillNumbers() {
    const LeagueConfig& config = *LeagueConfig::getInstance();
    const int level = player().getLevel();
    place("left_cost",
          ImageNumberPair::create(&image_ui_item_zeus,
                                  std::to_string(config.getConsumeZeusSpeedUp(level))));
    place("right_cost",
          ImageNumberPair::create(&image_ui_item_coin,
                                  std::to_string(config.getConsumeSilverSpeedUp(level))));
    place("left_coin",
          ImageNumberPair::create(&image_league_contribution_little,
                                  std::to_string(config.getContributionConsumeZeusSpeedUp(level))));
    place("right_coin", ImageNumberPair::create(
                            &image_league_contribution_little,
                            std::to_string(config.getContributionConsumeSilverSpeedUp(level))));
    setText("left_time", convertTime2String(config.getTimeConsumeZeusSpeedUp(level)));
    setText("right_time", convertTime2String(config.getTimeConsumeSilverSpeedUp(level)));
}

void LeagueSpellSpeedupDialog::choose(bool useZeus) {
    useZeus_ = useZeus;
    pulse(member("left_focus"), useZeus);
    pulse(member("right_focus"), !useZeus);
}

void LeagueSpellSpeedupDialog::answer(bool useZeus) {
    // Copied first, because closing may destroy this dialog and answer_ with it.
    const Answer answer = answer_;
    bnCancelCallBack();
    answer(BoxResult::Ok, useZeus);
}

void LeagueSpellSpeedupDialog::okBtnCallback() {
    const LeagueConfig& config = *LeagueConfig::getInstance();
    const int level = player().getLevel();

    if (useZeus_) {
        if (player().getZeus() >= config.getConsumeZeusSpeedUp(level)) return answer(true);
        // The caller gets no answer on this path, so no speed-up starts after the shop.
        bnCancelCallBack();
        return leadToShop();
    }

    const int price = config.getConsumeSilverSpeedUp(level);
    if (player().getCoin() >= price) return answer(false);

    // The coins that are short may be bought with zeus.
    const int shortfall = ItemConfigs::convertToZeus(price - player().getCoin());
    // Worked out before this dialog closes and copied into the callback. With a price of 500 and
    // 320 coins, the zeus needed is that for 180 coins.
    const bool canPay = player().getZeus() >= shortfall;
    const Answer caller = answer_;
    bnCancelCallBack();
    // Unbound, since this dialog is closed by the time the box answers.
    ConsumeMessageBox::showConfirm(
        tr("network_title"), tr("pay_for_zenus"),
        BoxCallback::unbound([canPay, caller](BoxResult result) {
            if (result != BoxResult::Ok) return;
            // The answer is still coins: nothing is charged here, and payFor buys the short coins
            // when the caller pays.
            if (canPay) return caller(BoxResult::Ok, false);
            leadToShop();
        }),
        {.price = {shortfall, &image_ui_item_zeus}, .payAnimation = canPay});
}

}  // namespace vh
