// Opening a level box: the server draws what it holds, and the bag takes what fits.

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/reply.h"
#include "core/net/request.h"
#include "game/camp/scene/camp_scene.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/blacksmith/level_box_message_box.h"
#include "game/hud/pop_item.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

/// A reply that opened the box.
constexpr int kOpened = 76;
constexpr int kWaitSeconds = 35;

BackPackData& bag() {
    return *player().getBackpackData();
}

/// What the box held, for the box that shows it: items, scrolls by spell, coins and zeus.
ItemList rewardsOf(const Json::Value& content) {
    ItemList rewards;
    const Json::Value& items = JsonUtil::member(content, "item");
    if (items.isObject()) {
        for (const std::string& guid : items.getMemberNames()) {
            if (ItemPtr item = ItemBase::createItemFromJson(guid, items[guid])) {
                rewards.push_back(item);
            }
        }
    }
    const Json::Value& scrolls = JsonUtil::member(content, "scroll");
    if (scrolls.isObject()) {
        for (const std::string& spell : scrolls.getMemberNames()) {
            const auto scroll = ItemSkill::createItemSkillByTypeID(std::atoi(spell.c_str()));
            if (!scroll || !scrolls[spell].isIntegral()) continue;
            scroll->setIsScrollSkill(true);
            scroll->count = scrolls[spell].asInt();
            rewards.push_back(scroll);
        }
    }
    if (const Json::Value& money = JsonUtil::member(content, "money"); money.isIntegral()) {
        ItemPtr coins = ItemCoin::create();
        coins->count = money.asInt();
        rewards.push_back(coins);
    }
    if (const Json::Value& zeus = JsonUtil::member(content, "zeus"); zeus.isIntegral()) {
        ItemPtr diamonds = ItemZeus::create();
        diamonds->count = zeus.asInt();
        rewards.push_back(diamonds);
    }
    return rewards;
}

/// The reply carries all that the model takes from it.
bool isWhole(const Reply& reply) {
    const Json::Value& result = reply["result"];
    return result.isObject() && result["player_money"].isIntegral() &&
           result["player_zeus"].isIntegral() && reply["content"].isObject();
}

}  // namespace

void BackpackDialog::openLevelBoxBtnCallback() {
    PopItemBtns::fadeOut();
    const ItemPtr box = sellItemData();
    if (box && ItemBase::isLevelBox(box->typeId)) openLevelBox(box);
}

void BackpackDialog::openLevelBox(const ItemPtr& box) {
    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kOpenLevelBox)
        .set("item_guid", box->guid)
        .tag(NetParams::kOpenLevelBox)
        .commit({this, [this, box](const Reply& reply) { onLevelBoxOpened(reply, box); }});
}

void BackpackDialog::onLevelBoxOpened(const Reply& reply, const ItemPtr& box) {
    // Whatever the answer, nothing is left to wait for.
    hideWaitOverlay();
    const Json::Value& code = reply.json()[NetParams::kAckCode];
    if (!code.isIntegral() || code.asInt() < 0) {
        return HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    }
    // An answer that neither opens the box nor refuses it leaves the box as it was, and says so.
    if (code.asInt() != kOpened || !isWhole(reply)) {
        MyMessageBox::showMessage(tr("network_title"), tr("level_box_not_opened"));
        return;
    }

    const Json::Value& result = reply["result"];
    levelBoxItems_ = rewardsOf(reply["content"]);
    player().getPlayInfoData()->readBalances(result);

    // The box that was sent goes, not whichever level box comes first in the bag, nor, for a box
    // that the game placed itself, whichever item it knows by the empty GUID comes first.
    if (const int slot = bag().findItem(*box); slot >= 0) bag().removeItem(slot);
    if (const Json::Value& ops = result["item_ops"]; ops.isArray()) bag().updateJson(ops);
    if (const Json::Value& scrolls = result["scroll"]; scrolls.isObject()) {
        for (const std::string& spell : scrolls.getMemberNames()) {
            if (scrolls[spell].isIntegral()) {
                player().getSpellData()->buyScrollSpellById(std::atoi(spell.c_str()),
                                                            scrolls[spell].asInt());
            }
        }
    }
    levelBoxRemainItems_ = BackPackData::readRemainItems(result["remain_items"]);

    LevelBoxMessageBox::showConfirm({this, [this](BoxResult) { confirmLevelBoxCallback(); }},
                                    levelBoxItems_);
}

void BackpackDialog::confirmLevelBoxCallback() {
    bagTab_->refreshGrids();
    bagTab_->getBpGroupGrid()->setActiveUI(0);
    syncData(true);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    levelBoxItems_.clear();
    if (levelBoxRemainItems_.empty()) return;

    for (const ItemPtr& item : levelBoxRemainItems_) bag().pushRemainItem(item);
    levelBoxRemainItems_.clear();
    askSceneToArrange();
}

void BackpackDialog::askSceneToArrange() {
    const Callback<void()> arranged{this, &BackpackDialog::afterRearrangeBackpack};
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        layer->setLevelBoxArrangeCallBack(arranged);
        layer->backPackCallback(false);
    } else if (auto* camp = CampScene::current()) {
        camp->setLevelBoxArrangeCallBack(arranged);
        camp->backPackCallback(false);
    }
}

}  // namespace vh
