/*
 * Founds a league from a name, a notice and a banner. The button's callback checks the name and
 * asks the player to agree to the cost; on Ok, confirmCreateCallback reads the fields and sends
 * the request, and onCreateCompleted acts on the server's code. The wait overlay goes up just
 * before the request and comes down in each case handled there. As long as the banner's picker is
 * open, new touches go to the editor.
 */
#include "game/league/create/league_create_tab_item.h"

#include <utility>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/edit_box.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/league/banner/league_banner_editor.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_toasts.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/text_entry.h"
#include "util/hstring.h"
#include "util/names.h"

namespace vh {

using namespace engine;

namespace {

enum class CreateReply { Created = 30, NameTaken = 35, Refused = 47, InLeague = 88 };

constexpr int kNameLength = 12;
constexpr int kNoticeLength = 37;
/// The widest name that rows and boards have room for.
constexpr float kLongestName = 153;

// Builds a label just to measure it. Letters differ in width, so the limit on their number alone
// does not tell whether a name fits.
float widthOf(const std::string& text) {
    return engine::create<TtfLabel>(text, ccFontName, 24)->getWidth();
}

}  // namespace

bool LeagueCreateTabItem::init(LeagueManageDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("create_league");

    addTextButton("button", tr("create"), {this, &LeagueCreateTabItem::createBtnCallback});
    name_ = addTextEntry(*this, "name", tr("create_league_name"), kNameLength);
    notice_ = addTextEntry(*this, "announce", tr("click_to_edit_announcement"), kNoticeLength);
    addLabel("name_label", tr("league_name"), 24, Anchor::kLeft);
    addLabel("banner_label", tr("league_banner"), 24, Anchor::kLeft);
    addLabel("announce_label", tr("announce"), 24, Anchor::kLeft);

    banner_ = place("banner", engine::create<LeagueBannerEditor>());
    addInput(banner_);
    return true;
}

// Closes the keyboard on showing as well as on hiding, so neither entry keeps it across a change
// of tab. Both entries must exist, so this may be called only after init.
void LeagueCreateTabItem::setVisible(bool visible) {
    MyWidgetLayer::setVisible(visible);
    name_->closeKeyboard();
    notice_->closeKeyboard();
}

bool LeagueCreateTabItem::onTouchBegan(const Touch& touch) {
    // The banner's picker lies over what is below it, and sometimes outside.
    toEditor_ = banner_->isPopViewVisible();
    if (toEditor_) return banner_->onTouchBegan(touch);
    return MyWidgetLayer::onTouchBegan(touch);
}

void LeagueCreateTabItem::onTouchMoved(const Touch& touch) {
    // Keeps to the choice made when the touch began.
    if (toEditor_) return banner_->onTouchMoved(touch);
    MyWidgetLayer::onTouchMoved(touch);
}

void LeagueCreateTabItem::onTouchEnded(const Touch& touch) {
    // Clears the choice while reading it, so the next touch starts without it.
    if (std::exchange(toEditor_, false)) return banner_->onTouchEnded(touch);
    MyWidgetLayer::onTouchEnded(touch);
}

void LeagueCreateTabItem::onTouchCancelled(const Touch& touch) {
    if (std::exchange(toEditor_, false)) return banner_->onTouchCancelled(touch);
    MyWidgetLayer::onTouchCancelled(touch);
}

void LeagueCreateTabItem::createBtnCallback() {
    // The name is judged without the spaces around it, but sent as it was typed.
    const std::string name = HString(name_->getText()).trimWhiteSpace();
    const auto refusal = whyNotName(name_->getText());
    // Comes before the tests of the name, so a player already in a league is told that first,
    // whatever was typed.
    if (leagues().isInLeague()) return Toast::showWarning(tr("quit_before_create_league"));
    if (refusal == NameRefusal::Blank) return Toast::showWarning(tr("input_league_name"));
    // Blank has had its own message by now; the other refusals share this one.
    if (refusal) return Toast::showWarning(tr("name_with_control_character"));
    // A name exactly 153 wide still passes.
    if (widthOf(name) > kLongestName) return Toast::showWarning(tr("nickname_too_long"));

    // Nothing is sent yet: the request waits for the answer that confirmCreateCallback receives.
    purchases().purchase(Price(ItemConfigs::sharedConfigs().coalitionSilver, 0),
                         tr("create_league"), tr("create_league_cost"),
                         {this, &LeagueCreateTabItem::confirmCreateCallback});
}

void LeagueCreateTabItem::confirmCreateCallback(BoxResult result) {
    // Any answer but Ok leaves the tab and its fields as they were.
    if (result != BoxResult::Ok) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    // Raised before the request is committed, so it is already up when the reply comes to take it
    // down.
    showWaitOverlay();
    Request("CreateLeague", {{"league_name", name_->getText()},
                             {"logo", banner_->getBannerId()},
                             {"notice", notice_->getText()}})
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueCreateTabItem::onCreateCompleted}, false);
}

// For a new league, the amount paid is the player's total minus the one in the reply: with 5000
// coins held and 4000 reported, 1000 is paid. A total that the reply lacks defaults to the one
// held, which makes the payment 0.
void LeagueCreateTabItem::onCreateCompleted(const Reply& reply) {
    switch (reply.code<CreateReply>()) {
        case CreateReply::Created: {
            // The league is stored before the dialog turns to the tab that shows it.
            leagues().getMyLeagueFromJson(reply, LeagueData::JsonSource::Create);
            hideWaitOverlay();
            // The founding's price is the server's: its totals are taken as they come.
            Purse()
                .payCoin(player().getCoin() -
                         JsonUtil::getInt(reply, NetParams::kPlayerMoney, player().getCoin()))
                .payZeus(player().getZeus() -
                         JsonUtil::getInt(reply, NetParams::kPlayerZeus, player().getZeus()))
                .store();
            // Posted after the purse is stored, so that listeners find the new totals.
            EventUtil::postEvent(MyProtocal::Msg_SyncData);
            AchievementManager::getInstance()->addValue(AchieveType::League, 1);
            // The dialog may have closed while the request was under way; the league and the purse
            // are brought up to date either way.
            if (LeagueManageDialog* dialog = dialog_.get()) {
                dialog->setCurrentTab(LeagueManageDialog::TabType::MyLeague);
                dialog->refreshTabState();
            }
            return;
        }
        // The fields keep their contents, so the player can change the name and try again.
        case CreateReply::NameTaken:
            hideWaitOverlay();
            MyMessageBox::showMessage(tr("network_title"), tr("league_name_exist"));
            return;
        case CreateReply::Refused: return hideWaitOverlay();
        // Possible despite the check in createBtnCallback, since that knows only what the client
        // knew when the button was pressed.
        case CreateReply::InLeague:
            hideWaitOverlay();
            return showLeagueRefusal(tr("already_in_league"));
    }
}

}  // namespace vh
