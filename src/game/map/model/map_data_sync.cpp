// What the map tells the server, and the purchase of action points.

#include "core/event_util.h"
#include "core/login_state.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_operations.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/war_fog_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {
namespace {

// uploadLocalDatatoServer writes both keys and loadLocalData reads them back, so renaming one
// orphans the text already stored under it.
constexpr const char* kFogKey = "FOG_FLAG";
constexpr const char* kLocalKey = "LOCAL";

constexpr float kSharingReward = 50;
/// More than any hero can hold.
constexpr float kFullRefill = 1000;

/// Null for a text that is no JSON.
Json::Value parsed(const std::string& text) {
    // The fields sent to the server are nested JSON rather than strings, so the saved texts are
    // parsed again before they go into a message.
    return JsonUtil::parse(text).value_or(Json::Value());
}

/// The players of the group-boss map lift one fog together.
bool sharesFog() {
    // The id alone is not enough, as the map scene must also be the one on show.
    return MapHelper::fightingID == MapHelper::kMapGroupBossTag &&
           SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map;
}

}  // namespace

void MapData::addOpList(const Operation& operation) {
    addOpList(operation.toJsonValue());
}

// Only queues the operation. It leaves with the next uploadtoServer that passes its checks.
void MapData::addOpList(Json::Value operation) {
    operations_.push_back(std::move(operation));
}

// Saving comes first because the message is built from texts_, which save refreshes. A light sync
// skips the LocalServer upload and sends nothing when no operation is queued.
void MapData::sync(bool light) {
    save(light);
    uploadtoServer(light);
}

void MapData::save(bool skipUpload) {
    // A cleared flag skips a single save: this call sets it again and leaves texts_ as they were.
    if (!saveEnabled_) {
        saveEnabled_ = true;
        return;
    }
    if (serializeContent() && !skipUpload) LocalServer::Instance()->upload(true);
}

bool MapData::serializeContent() {
    // All three parts must exist, or the earlier texts stay untouched. The fog is only checked
    // here and not written to texts_.
    if (!fog_ || !hero_ || !units_) return false;

    texts_.explore = units_->toString();
    texts_.hero = hero_->toString();
    return true;
}

void MapData::uploadtoServer(bool skipIfEmpty) {
    if (skipIfEmpty && operations_.empty()) return;
    // Operations stay queued when this returns, so they go out with a later upload.
    // createMapOpsMessage relies on the hero_ check, as it uses the pointer without one of its
    // own.
    if (!mapEntered_ || !hero_ || !LoginState::instance().isLoggedIn()) return;

    // The message has to be built before the list is cleared, since it copies the operations and
    // may add one for the fog.
    const Json::Value message = createMapOpsMessage();
    operations_.clear();
    uploadtoServer(message);
}

void MapData::uploadPending() {
    if (operations_.empty() || !mapEntered_) return;

    // The result is ignored on purpose of the flow: if a part is absent, the message carries the
    // texts of the last successful save.
    serializeContent();
    uploadtoServer(true);
}

void MapData::uploadtoServer(const Json::Value& body) {
    HttpQuest quest;
    quest.init(kSyncTag, body, &MapData::uploadtoServerCallBack);
    HttpManager::sharedHttpManager()->onHttpRequest(std::move(quest));
}

// Needs a hero. Building a message changes state, as it can append to operations_ and empties the
// power log, so build one only to send it.
Json::Value MapData::createMapOpsMessage() {
    // The fog rides along with other operations and never causes a message by itself. back() is
    // the operation added one line earlier.
    if (!operations_.empty() && fog_ && sharesFog()) {
        addOpList(Operation(MapOp::GroupBossFog));
        operations_.back()["fog"] = fog_->toString();
    }

    return Request("CommitMapOps")
        .stamp()
        .set("action_point", hero_->getPower())
        .set("accelerate_ap_recover", hero_->getAccPower())
        .set("hero_position", parsed(texts_.hero))
        .set("explore", parsed(texts_.explore))
        .set("operations", operations_)
        .set("log", createMovePowerLog())
        .body();
}

Json::Value MapData::createMovePowerLog() {
    if (!hero_) return {};

    // The log is copied before the reset, so each message reports only what was logged since the
    // previous one.
    Json::Value log = hero_->getPowerLog();
    hero_->resetLogPower();
    return log;
}

void MapData::uploadLocalDatatoServer(Json::Value& document) {
    if (!hero_) return;

    // The document replaces the stored one, so a save from the camp must not leave the fog out.
    getLocalData().setInvisibleCd(static_cast<int>(player().invisibleRemain));
    // Without a live fog object, the text read by loadLocalData is written back unchanged.
    document[kFogKey] = fog_ ? fog_->toString() : texts_.fog;
    document[kLocalKey] = getLocalData().toString();
}

void MapData::loadLocalData(const Json::Value& document) {
    // Dropping the live objects keeps old state from winning over the new texts, because
    // uploadLocalDatatoServer prefers fog_ to texts_.fog.
    fog_.reset();
    local_.reset();
    texts_.fog = JsonUtil::getString(document, kFogKey);
    texts_.local = JsonUtil::getString(document, kLocalKey);
}

void MapData::loadPower(const Json::Value& prices) {
    // Order matters: the front is the price of the next purchase, and buyPower removes it.
    for (const float price : JsonUtil::AsVector<float>(prices)) powerPrices_.push_back(price);
}

float MapData::PowerPrice() const {
    if (powerPrices_.empty() || !hero_) return -1;
    // The price is per missing point: at 0.5 with 40 of 100 points left, a refill costs 30. The -1
    // above means that there is no price or no hero.
    return powerPrices_.front() * (hero_->getMaxPower() - hero_->getPower());
}

int MapData::getPowerCost() const {
    const float price = PowerPrice();
    // Rounds down but charges at least 1 for a real price: 7.9 gives 7 and 0.4 gives 1. The -1 of
    // PowerPrice becomes 0.
    return static_cast<int>(price < 1 ? price + 1 : price);
}

void MapData::purchasePower(BoxResult result, bool share) {
    if (result != BoxResult::Ok || !hero_) return;

    // Sharing is handled first and needs no price. The event is posted only after one of the two
    // branches has run.
    if (share) {
        takeSharingReward();
    } else if (canPurchasePower()) {
        buyPower();
    } else {
        return;
    }
    EventUtil::postEvent(map_event::kPowerRefilled);
}

void MapData::takeSharingReward() {
    const int before = hero_->getPower();
    // The server is told the difference and not the constant: a hero going from 80 to 100 reports
    // 20.
    const int after = hero_->addPower(kSharingReward);
    player().getPlayInfoData()->setIsTodaySharedToAddPower(true);

    Request("ShareActionPoint", {{"added_ap", after - before}, {"player_ap", after}})
        .send(&MapData::uploadtoServerCallBack);
}

void MapData::buyPower() {
    // The cost must be taken first, since both the refill and the removal of the front price would
    // change it. There must be a price to remove, which is why purchasePower asks canPurchasePower
    // before coming here.
    const int cost = getPowerCost();
    Purse().payZeus(cost).store();
    hero_->addPower(kFullRefill);
    powerPrices_.erase(powerPrices_.begin());
    EventUtil::postEvent(map_event::kPowerPaid);

    Request("BuyActionPoint")
        .set("hero_position", parsed(hero_->toString()))
        .set("action_point", hero_->getPower())
        .with(addTotals)
        .set("cost_zeus", cost)
        .tag(kSyncTag)
        .send(&MapData::uploadtoServerCallBack);
}

Json::Value MapData::getDataForFighting(const std::string& objId) const {
    // Live objects win over the saved texts, so the fight gets the present state without a save.
    // Without a hero the power is 0.
    return JsonUtil::object({{"action_point", hero_ ? hero_->getPower() : 0},
                             {"hero_position", parsed(hero_ ? hero_->toString() : texts_.hero)},
                             {"explore", parsed(units_ ? units_->toString() : texts_.explore)},
                             {"obj_id", objId}});
}

}  // namespace vh
