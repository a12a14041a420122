/*
 * Handles what a player can do with the mine on one page: search, look at the loot, collect
 * products, fetch a pet's gains and attack. Events named after the page start the handlers, c2s_
 * methods send the requests, and s2c_ methods treat the replies with the mine id caught at
 * sending. The records live in the shared MineDataManage, which has to be updated before the site
 * or the buttons are redrawn from it. Where a reply is tested for Stale, all handlers end in
 * resetMineData.
 */
#include "game/camp/mine/mine_net_operate.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/mine_rewards.h"
#include "game/fight/model/war_info_data.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"

namespace vh {
namespace {

/// The name of a new owner who has no hero.
constexpr const char* kMonster = "monster";

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

std::string pageEvent(const char* stem, int page) {
    return HString::format(stem, page);
}

MineNetOperate::Code codeOf(const Reply& reply) {
    return reply.get<MineNetOperate::Code>("code");
}

std::shared_ptr<ItemTreasure> productsOf(const Reply& reply) {
    return ItemTreasure::createItemTreasureFromJsonInMine(reply["products"]);
}

/// The coins and zeus that the reply carries; a total that it lacks stays as it is.
void takeBalances(const Json::Value& totals) {
    player().getPlayInfoData()->readBalances(totals);
    // Posted after the balances are stored, so that listeners read the new ones.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace

MineNetOperate::MineNetOperate(Site& site, int page) : site_(site), page_(page) {
    // Must come before the event below, which would otherwise find no listener in this object.
    listen();
    // An own mine asks about its products as soon as its site stands.
    EventUtil::postEvent(MineDataManage::productCheckEvent(page_));
}

MineNetOperate::~MineNetOperate() = default;

void MineNetOperate::listen() {
    // The page number is part of the event's name: page 3 listens to mine_search_page_3, so sites
    // on different pages do not answer each other's events.
    const auto on = [this](const char* stem, void (MineNetOperate::*handler)()) {
        EventUtil::addListener(this, handler, pageEvent(stem, page_));
    };
    on("mine_search_page_%d", &MineNetOperate::onSearchMine);
    on("show_robbed_mine_page_%d", &MineNetOperate::onShowRobMineRes);
    on("receive_mine_res_page_%d", &MineNetOperate::onReceiveMineRes);
    on("mine_query_before_fight_page_%d", &MineNetOperate::onQueryMineResBeforeFight);
    on("receive_pet_products_%d", &MineNetOperate::oneReceivePetPro);
    on("check_have_product_rece_%d", &MineNetOperate::checkHaveProduToReceForMyself);
}

// Gives kNone for a page without a record. The search sends that value as it is, since such a page
// can be searched too.
int MineNetOperate::getMineId() const {
    const auto mine = mines().getMineDataByPage(page_);
    return mine ? mine->id : MineData::kNone;
}

// The result tells callers whether there is a new record to redraw from. The method is const
// because it changes the shared data and not this object.
bool MineNetOperate::refreshMine(int mineId, const Reply& reply) const {
    // A reply without the mine must not blank the record.
    if (!reply.has("mine")) return false;

    mines().setMineDataByMineId(mineId, reply["mine"]);
    return true;
}

void MineNetOperate::resetMineData(const Json::Value& mineData) {
    // The records are replaced at once, before the player answers. Only the redrawing waits for
    // Ok.
    mines().resetMineDatas(mineData);
    MyMessageBox::showConfirm(tr("network_title"), tr("mine_data_have_updated"),
                              {this, &MineNetOperate::confirmResetCallback});
}

void MineNetOperate::confirmResetCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // The reset covers more than this page's mine, so all mines are told to redraw.
    EventUtil::postEvent(MyProtocal::kReflashAllMine);
    reflashBtnsInMineResources();
}

void MineNetOperate::reflashBtnsInMineResources() const {
    CampUI* hud = CampUI::current();
    // There may be no camp HUD at the moment, and then there are no buttons to refresh.
    if (!hud) return;

    hud->setMineBtnFormationEditOrFight(page_);
    hud->refreshToggleButtons();
}

// Searching

void MineNetOperate::onSearchMine() {
    // A second search is ignored until the reply to the first has been handled, which is where the
    // flag is cleared.
    if (searching_) return;

    searching_ = true;
    c2s_searchMineResoure();
}

void MineNetOperate::c2s_searchMineResoure() {
    // Caught now and handed to the reply, so that the reply updates the mine that was asked about
    // even if the page has another one by then.
    const int mineId = getMineId();
    showWaitOverlay();
    Request("SearchMine")
        .tag("search_mine")
        .set("mine_id", mineId)
        .send({this, [this, mineId](const Reply& reply) { s2c_searchMineResoure(mineId, reply); }});
}

void MineNetOperate::s2c_searchMineResoure(int mineId, const Reply& reply) {
    searching_ = false;
    hideWaitOverlay();
    // The effect and the clearing of the product sign come before the switch, so they happen
    // whatever code the reply carries.
    site_.scheduleSearchEffect();
    site_.setHaveProductToReceive(false, nullptr);
    blackboard().putValue(MyProtocal::kFromMineSearch, true);

    switch (codeOf(reply)) {
        case Code::Done:
            takeBalances(reply);
            refreshMine(mineId, reply);
            break;
        case Code::Stale: resetMineData(reply["mine_data"]); break;
        default: break;
    }
    // Also reached after Stale. The buttons then follow the new records at once, while the mines
    // wait for the player's Ok.
    reflashBtnsInMineResources();
}

void MineNetOperate::offerSearchForOverMine() {
    MyMessageBox::showConfirm(tr("network_title"), tr("mine_is_overed"),
                              {this, &MineNetOperate::confirmSearchMineCallback});
}

void MineNetOperate::confirmSearchMineCallback(BoxResult result) {
    // Goes through onSearchMine, so the guard against a second search holds here as well.
    if (result == BoxResult::Ok) onSearchMine();
}

// What a robber would win

void MineNetOperate::onShowRobMineRes() {
    // An exhausted mine has nothing to show, so the player is offered a search and no query is
    // sent.
    if (mines().isMiningOver(page_)) return offerSearchForOverMine();
    // While a treasure box is open, another tap sends nothing and opens no second box.
    if (PetTreasureMessageBox::s_instance) return;

    const int mineId = getMineId();
    c2s_showRobMineResoure(
        {this, [this, mineId](const Reply& reply) { s2c_showRobMineResoure(mineId, reply); }},
        true);
}

// Serves two callers. A tap on the loot button waits behind the overlay; the check of the player's
// own mine runs unseen, and so its reply handler hides no overlay.
void MineNetOperate::c2s_showRobMineResoure(ReplyCallback onReply, bool showOverlay) {
    if (showOverlay) showWaitOverlay();
    Request("QueryMineProduct").set("mine_id", getMineId()).send(std::move(onReply));
}

void MineNetOperate::s2c_showRobMineResoure(int mineId, const Reply& reply) {
    // Done before the early returns, or a refused query would leave the overlay up.
    hideWaitOverlay();
    if (codeOf(reply) == Code::Stale) return resetMineData(reply["mine_data"]);
    if (codeOf(reply) != Code::Done) return;

    // The skeleton is rebuilt only when the reply brought a record. The box opens either way.
    if (refreshMine(mineId, reply)) site_.initResSkeleton();
    PetTreasureMessageBox::showConfirm(tr("can_robbed_res"), tr("rob_win_get_res"),
                                       productsOf(reply), false);
}

// The products of the player's own mine

void MineNetOperate::checkHaveProduToReceForMyself() {
    if (!mines().isMySelfOwnMine(page_)) return;

    const int mineId = getMineId();
    c2s_showRobMineResoure(
        {this,
         [this, mineId](const Reply& reply) { s2c_checkHaveProduToReceForMyself(mineId, reply); }},
        false);
}

void MineNetOperate::s2c_checkHaveProduToReceForMyself(int mineId, const Reply& reply) {
    if (codeOf(reply) == Code::Stale) return resetMineData(reply["mine_data"]);
    if (codeOf(reply) != Code::Done) return;

    const auto before = mines().getMineDataByMineId(mineId);
    // Copied as a plain number before refreshMine overwrites the record, so that the owners before
    // and after can be compared. Without a record it is kNone.
    const int ownerBefore = before ? before->owner.playerId : MineData::kNone;
    if (!refreshMine(mineId, reply)) return;
    site_.initResSkeleton();

    // Looked up again, because the record may have been replaced by the refresh.
    const auto mine = mines().getMineDataByMineId(mineId);
    if (!mine) return;
    // Player 7 before and 9 after means that the mine changed hands since the last record. The
    // product sign is cleared, the buttons follow the new owner, and the products in the reply are
    // not offered.
    if (mine->owner.playerId != ownerBefore) {
        site_.setHaveProductToReceive(false, nullptr);
        return reflashBtnsInMineResources();
    }

    mine->setTimeCheckHaveRece(reply.get<float>("product_left_time"));
    const auto products = productsOf(reply);
    // The site gets only the first item to display. An empty list leaves its state as it was.
    if (!products->contents.empty())
        site_.setHaveProductToReceive(true, products->contents.front());
}

// Collecting them

void MineNetOperate::onReceiveMineRes() {
    c2s_receiveMineResoure();
}

void MineNetOperate::c2s_receiveMineResoure() {
    const auto mine = mines().getMineDataByPage(page_);
    // Leaves before the overlay goes up, since without a request no reply would come to take it
    // down.
    if (!mine) return;

    const int mineId = mine->id;
    showWaitOverlay();
    Request("ReceiveMineProduct")
        .set("mine_id", mineId)
        .set("pre_pet_id", mine->pet.id)
        .send(
            {this, [this, mineId](const Reply& reply) { s2c_receiveMineResoure(mineId, reply); }});
}

void MineNetOperate::s2c_receiveMineResoure(int mineId, const Reply& reply) {
    hideWaitOverlay();
    // Cleared for every code, so the sign is gone even when the reply brings no products.
    site_.setHaveProductToReceive(false, nullptr);

    switch (codeOf(reply)) {
        case Code::Done: {
            PetTreasureMessageBox::showConfirm(tr("recevie_mine_res"), "", productsOf(reply), true);
            // The box only displays the products. The backpack changes through add_result, and
            // only if the reply has it.
            if (reply.has("add_result")) receiveItemsToBackpack(reply);
            if (!refreshMine(mineId, reply)) return;

            if (const auto mine = mines().getMineDataByMineId(mineId)) {
                // The products have just been handed out, so the time to the next check is set
                // from the reply and the count starts at 0. Without a mine in the reply both stay
                // as they were.
                mine->setTimeCheckHaveRece(reply.get<float>("product_left_time"));
                mine->productCount = 0;
            }
            return;
        }
        case Code::Stale: return resetMineData(reply["mine_data"]);
        case Code::OwnerChanged: {
            // The new owner's data sits under mine and player. When it is null the message names
            // the monster in place of a hero.
            const Json::Value& owner = JsonUtil::at(reply, "mine", "player");
            const std::string name =
                owner.isNull() ? kMonster : JsonUtil::getString(owner, "hero_name");
            // The callback ignores which button closed the box, so the pet's products are fetched
            // in either case. The request waits until then, so its overlay does not cover the
            // message.
            PetTreasureMessageBox::showConfirm(
                tr("mine_been_robbed"), HString::format(tr("mine_owner_change"), name),
                productsOf(reply), true, {this, [this](BoxResult) { c2s_receivePetPro(); }});
            return;
        }
    }
}

// What a robbed pet had gathered

void MineNetOperate::oneReceivePetPro() {
    c2s_receivePetPro();
}

void MineNetOperate::c2s_receivePetPro() {
    const auto mine = mines().getMineDataByPage(page_);
    // As with collecting, a page without a mine returns before the overlay goes up.
    if (!mine) return;

    const int mineId = mine->id;
    showWaitOverlay();
    Request("ReceivePetProducts")
        .set("pet_id", mine->pet.id)
        .send({this, [this, mineId](const Reply& reply) { s2c_receivePetPr(mineId, reply); }});
}

void MineNetOperate::s2c_receivePetPr(int mineId, const Reply& reply) {
    hideWaitOverlay();
    // This reply is read by what it carries and not by its code: without a mine the record stays,
    // and without add_result the backpack does. The skeleton is rebuilt either way.
    refreshMine(mineId, reply);
    if (reply.has("add_result")) receiveItemsToBackpack(reply);
    site_.initResSkeleton();
}

// Attacking

void MineNetOperate::onQueryMineResBeforeFight() {
    // Same rule as for the loot: an exhausted mine leads to the offer of a search.
    if (mines().isMiningOver(page_)) return offerSearchForOverMine();
    c2s_queryMineResBeforeFight();
}

void MineNetOperate::c2s_queryMineResBeforeFight() {
    const int mineId = getMineId();
    showWaitOverlay();
    Request("QueryMine").set("mine_id", mineId).send({this, [this, mineId](const Reply& reply) {
                                                          s2c_queryMineResBeforeFight(mineId,
                                                                                      reply);
                                                      }});
}

void MineNetOperate::s2c_queryMineResBeforeFight(int mineId, const Reply& reply) {
    hideWaitOverlay();
    blackboard().putValue(MyProtocal::kFromMineSearch, true);

    // No fight starts from outdated records. The player has to attack again once they are
    // replaced.
    if (codeOf(reply) == Code::Stale) return resetMineData(reply["mine_data"]);
    // Comes before the record is read below, so that the fight gets the type and layout that the
    // reply brought.
    if (codeOf(reply) == Code::Done) refreshMine(mineId, reply);

    const auto mine = mines().getMineDataByPage(page_);
    // Without a record there is no layout to fight against, so the camp stays on screen.
    if (!mine) return;

    // runScene gets no details of the fight, only the scene and the transition, so the mine,
    // layout, page and fight type must all be on the blackboard before it is called.
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kMineId, mine->id);
    board.putValue(MyProtocal::kMineType, mine->mineType);
    // The layout goes into a list of one, because the blackboard's value is a set of layouts.
    board.putValue(MyProtocal::kFightLayout, BattleLayouts{mine->layout});
    board.putValue(MyProtocal::kCampPage, page_);
    board.putValue(MyProtocal::kFightType, FightingType::Mine);

    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace vh
