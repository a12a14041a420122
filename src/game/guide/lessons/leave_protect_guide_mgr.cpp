#include "game/guide/lessons/leave_protect_guide_mgr.h"

#include "assets/strings/localized_string.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/model/map_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "util/hstring.h"

namespace vh {

namespace {

constexpr int kMaskZ = 10000;
constexpr int kMascotZ = 10001;

/// The bag keeps the gift of level 3 first and that of level 6 second.
int giftIndexOf(int level) {
    return level == 3 ? 0 : level == 6 ? 1 : -1;
}

std::string line(const char* key, int level) {
    return tr(HString::format(key, level));
}

}  // namespace

LeaveProtectGuideMgr* LeaveProtectGuideMgr::SharedManager() {
    static LeaveProtectGuideMgr instance;
    return &instance;
}

bool LeaveProtectGuideMgr::openGuide(engine::Node* mapScene, HandOver handOver) {
    const int level = player().getLevel();
    const int index = giftIndexOf(level);
    if (index < 0 || !mapScene || isTalking() || given_.contains(level)) return false;

    const ItemList& gifts = player().getBackpackData()->getLevelBonusItems();
    if (index >= std::ssize(gifts) || !gifts[index]) return false;

    // The gift stays on the bag's list of levels' gifts, which is how the bag tells the server
    // which level's gift it places, now or later from the list of what waits for room; that it
    // has been offered is remembered here instead.
    gift_ = gifts[index];
    level_ = level;
    given_.insert(level);
    talk_ = 1;
    scene_ = mapScene;
    handOver_ = std::move(handOver);

    GuidLayer* mask = GuidLayer::create();
    mask->setCallback({this, &LeaveProtectGuideMgr::onClick});
    mapScene->addChild(mask, kMaskZ);
    mask_ = mask;

    GuidePumkinSpine* mascot = GuidePumkinSpine::create(GuidePumkinSpine::Place::BottomLeft);
    mascot->changeTalk(line("levelup_%d_1", level));
    mapScene->addChild(mascot, kMascotZ);
    mascot_ = mascot;

    engine::Scheduler::get().scheduleUpdate(this);
    return true;
}

void LeaveProtectGuideMgr::onClick(const engine::Touch& /*touch*/) {
    GuidePumkinSpine* mascot = mascot_.get();
    if (mascot && talk_ == 1) mascot->changeTalk(line("levelup_%d_2", level_));
    if (mascot && talk_ == 2) mascot->gone();
    ++talk_;
}

void LeaveProtectGuideMgr::update(float dt) {
    // The map has gone with the talk: the gift waits for room like any other.
    if (!scene_) {
        if (gift_) player().getBackpackData()->pushRemainItem(gift_);
        return stop();
    }
    // Meanwhile another scene may be on its way in, or the map still on its way in.
    if (engine::Director::get().getRunningScene() != scene_.get()) return;

    GuidePumkinSpine* mascot = mascot_.get();
    if (mascot && mascot->updateAni(dt)) return;

    giveGift();
    const std::shared_ptr<ItemBase> gift = std::move(gift_);
    HandOver handOver = std::move(handOver_);
    stop();
    handOver(gift);
}

void LeaveProtectGuideMgr::giveGift() {
    BackPackData& bag = *player().getBackpackData();
    Json::Value request;
    if (bag.insertItemByRemain(gift_, request, false)) {
        MapData::instance().uploadtoServer(request);
    } else {
        bag.pushRemainItem(gift_);
    }
}

void LeaveProtectGuideMgr::stop() {
    engine::Scheduler::get().unscheduleUpdate(this);
    if (GuidLayer* mask = mask_.get()) mask->removeFromParent();
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->removeFromParent();
    mask_.reset();
    mascot_.reset();
    scene_.reset();
    gift_.reset();
    talk_ = 0;
}

void LeaveProtectGuideMgr::reset() {
    stop();
    handOver_ = {};
    given_.clear();
}

}  // namespace vh
