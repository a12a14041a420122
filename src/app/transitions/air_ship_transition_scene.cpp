/*
 * Covers a scene change with a tall sky that slides down, carrying an airship and a loading bar,
 * and slides up again to reveal the new scene. Between the two slides, `update` polls the loading
 * of the new scene; once it is ready, the fight type on the blackboard decides whether to go on at
 * once or to search for an opponent or a mine first. Search messages, a timeout and a waiting
 * scene switch all end in `enter`, which starts the upward slide once only.
 */
#include "app/transitions/air_ship_transition_scene.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/reply.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/player/login/loading_board.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "ui/bars/switch_progress.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;
using namespace MyProtocal;

namespace {

constexpr Color4 kSky{112, 200, 222, 255};
constexpr float kSlideSeconds = 1;
constexpr float kSlideEasing = 3;
// Keeps the airship and the bar in front of the clouds, which are added to the sky later without a
// z of their own.
constexpr int kHolderZ = 2;

Action* slide(float distance) {
    return easeInOut(moveBy(kSlideSeconds, {0, distance}), kSlideEasing);
}

/// Between 0 and just below 1.
float drawShare() {
    // The cap keeps a draw of exactly 1 from reaching the upper bound: over a range of 900, the
    // largest whole offset is 899.
    return std::min(MathUtils::random_0_1(), 0.999f);
}

// Replaces the plain duel type that led here with the revenge type. It reads `last`, so it must
// run before `last.release()`.
void putRevengeKeys(const LastPvpInfoData& last) {
    if (!last.isRevenge) return;
    blackboard().putValue(kFightPVPrevengeType, 1);
    blackboard().putValue(kFightType, FightingType::PvpRevenge);
}

}  // namespace

bool AirShipTransitionScene::init(MyScene* newScene) {
    if (!MyTransitionScene::init(newScene)) return false;

    ResourceDataHelper::loadPlistData(plist_pvpscene_switch);
    // Either message ends the wait through `enter`, which ignores one that comes outside the
    // switch state.
    for (const char* event : {kMsg_PVP_Search, kMsg_Mine_Search}) {
        EventUtil::addListener(this, &AirShipTransitionScene::enter, event);
    }
    return true;
}

// The listeners were registered with this object, so they must go before it does, or a later
// message would reach a destroyed scene.
AirShipTransitionScene::~AirShipTransitionScene() {
    for (const char* event : {kMsg_PVP_Search, kMsg_Mine_Search}) {
        EventUtil::removeListener(this, event);
    }
}

// The sky comes down

void AirShipTransitionScene::toHideOldState() {
    MyTransitionScene::toHideOldState();

    const float height = getHeight();
    // For a height of 640, the sky starts at 640, just above the screen, and is 1920 tall. After
    // sliding down by 1920 it spans -1280 to 640, so its top third fills the screen.
    sky_ = create<ColorLayer>(kSky, Size{getWidth(), 3 * height});
    sky_->setPosition(0, height);
    addChild(sky_);

    holder_ = create<Node>();
    holder_->setContentSize(getContentSize());
    // In the sky's top third: 1280 above its lower edge, which the slide brings to exactly 0 on
    // the screen.
    holder_->setPosition(0, 2 * height);
    sky_->addChild(holder_, kHolderZ);

    airship_ = SkeletonClip(spine_transition_airship, SkeletonFactory::kDefaultAni, true);
    airship_.addTo(holder_, getCentre());
    airship_.restart();

    addClouds();
    addProgress();

    // Loading is polled only after the slide, when the callback enters the switch state. The old
    // scene moves by the same distance, so the sky seems to push it out.
    sky_->runAction(sequence(slide(-3 * height), call({this, [this](Node*) { toSwitchState(); }})));
    if (Scene* old = getOutScene()) old->runAction(slide(-3 * height));
}

void AirShipTransitionScene::addClouds() {
    const float width = getWidth();
    const float height = getHeight();
    // A margin of 1/32 at each edge: for 960 by 640, x runs from 30 to 929 and y from 20 to 1898.
    const int left = static_cast<int>(width / 32);
    const int right = static_cast<int>(width) - left;
    const int bottom = static_cast<int>(height / 32);
    const int top = static_cast<int>(3 * height) - bottom;

    for (int n = 0; n < kCloudCount; ++n) {
        const ImageData& picture =
            MathUtils::randomBoolean() ? image_ss_camp_upcloud3 : image_ss_camp_upcloud2;
        Sprite* cloud = ResourceDataHelper::createSpirte(picture);
        cloud->setPosition(static_cast<int>(drawShare() * (right - left)) + left,
                           static_cast<int>(drawShare() * (top - bottom)) + bottom);
        sky_->addChild(cloud);
    }
}

void AirShipTransitionScene::addProgress() {
    // The loading bar, 480 wide, under the airship's gauge: the search's captions overrun 250.
    bar_ = createLoadingBar();
    bar_->setValue(0.01f);
    bar_->setTip(chooseTip());
    bar_->setVisible(true);

    // Without a figure the offset is zero and the bar sits at the centre.
    const Vec2 gauge = airship_.figure() ? airship_.figure()->getGpPoint() : Vec2{};
    bar_->setPosition(getCentre() + gauge);
    holder_->addChild(bar_, kHolderZ);
}

// The destination is tested first, so going from one mine to another still says that a mine is
// searched for. Without an old scene, the tip is the general one.
std::string AirShipTransitionScene::chooseTip() const {
    const MyScene* old = getOldScene();
    const SceneType leaving = old ? old->getSceneType() : SceneType::None;

    if (getNewScene()->getSceneType() == SceneType::Mine) return tr("search_mine");
    if (leaving == SceneType::Mine) return tr("enter_camp");
    return tr(leaving == SceneType::Camp ? "search_match" : "wait");
}

// Under the sky

void AirShipTransitionScene::update(float dt) {
    // Comes before the state check, so the airship also moves during both slides.
    airship_.advance(dt);
    if (getState() != State::Switch || hasEntered_) return;

    if (!isSceneReady_) {
        const float progress = getNewScene()->resourceLoadProcess(dt);
        // A progress of 0 leaves the bar at its starting 0.01.
        if (progress > 0) bar_->setValue(progress);

        // When another switch is already waiting, loaded resources are enough and the rest of the
        // new scene's loading is not awaited.
        const bool inAHurry = SceneManager::sharedManager()->hasPendingSwitch();
        if (getNewScene()->resourceLoadEnd() ||
            (inAHurry && getNewScene()->resourceLoadEnd_onlyRes())) {
            onSceneReady();
        }
        return;
    }
    updateSearch(dt);
}

// Runs once, since `isSceneReady_` sends later frames to `updateSearch`. The branches that start a
// search return without entering; a message or `updateSearch` does that later.
void AirShipTransitionScene::onSceneReady() {
    isSceneReady_ = true;

    switch (blackboard().getValue<FightingType>(kFightType, FightingType{})) {
        case FightingType::Pvp: return prepareDuel();
        case FightingType::PvpRevenge: player().getPvpInfoData()->release(); return enter();
        case FightingType::MineGuide: return SearchPVPorMine::Instance()->c2s_searchMineResoure();
        default: return enter();
    }
}

void AirShipTransitionScene::prepareDuel() {
    if (player().standaloneMode) return enter();

    LastPvpInfoData& last = *player().getPvpInfoData();
    SharedMapManager& board = blackboard();
    switch (last.state) {
        case LastPvpInfoData::State::Idle:
            // Starts the clock that `updateSearch` compares with the limit.
            isSearching_ = true;
            return SearchPVPorMine::Instance()->c2s_findPVPEnemy();

        case LastPvpInfoData::State::Matched: {
            // The opponent was found before the game was left.
            putRevengeKeys(last);
            // Round 0 stores only the first-round flag as true; round 3 stores false and the
            // number 3.
            board.putValue(kFightPVPFirstRound, last.round == 0);
            if (last.round != 0) board.putValue(kFightPVPRound, last.round);
            // A copy, because the record is released before the stored reply is handled as if it
            // had just arrived.
            const Json::Value stored = last.enemy;
            last.release();
            return SearchPVPorMine::Instance()->s2c_findPVPEnemy(stored);
        }

        default:
            // A run that was left at its decision goes on there.
            if (last.state == LastPvpInfoData::State::Lost) {
                putRevengeKeys(last);
                board.putValue(kFightPVPRetry, true);
            }
            // These values must be copied to the blackboard before the release below.
            board.putValue(kFightPVPFirstRound, false);
            board.putValue(kFightPVPRound, last.round);
            board.putValue(kFightPVPExistCoin, last.existingMoney);
            board.putValue(kFightPVPExistZeus, last.existingZeus);
            board.putValue(kFightPVPExistSoul, last.existingSoul);
            board.putValue(kFightPVPBonusRatio, last.bonusRatio);
            last.release();
            return enter();
    }
}

// Gives up on a search that takes longer than `heartBeatGap`, or as soon as another switch is
// waiting, provided that the resources are loaded. Only the timeout shows an error. Clearing
// `waitsForScene_` keeps this from happening twice.
void AirShipTransitionScene::updateSearch(float dt) {
    const bool inAHurry = SceneManager::sharedManager()->hasPendingSwitch();
    const bool tooLate = searchTime_ > appConfig().heartBeatGap;
    if ((inAHurry || tooLate) && waitsForScene_ && getNewScene()->resourceLoadEnd_onlyRes()) {
        if (tooLate) HttpManager::sharedHttpManager()->showErrorMsg("nework err");
        waitsForScene_ = false;
        enter();
    }
    if (isSearching_) searchTime_ += dt;
}

// The sky goes up

void AirShipTransitionScene::enter() {
    // The first caller wins: a reply that arrives after the timeout finds `hasEntered_` set and
    // changes nothing.
    if (hasEntered_ || getState() != State::Switch) return;
    hasEntered_ = true;
    toShowNewState();
}

void AirShipTransitionScene::toShowNewState() {
    MyTransitionScene::toShowNewState();

    const float height = getHeight();
    sky_->runAction(sequence(slide(3 * height), call({this, [this](Node*) { toFinishState(); }})));

    MyScene* scene = getNewScene();
    // The scene starts three heights below its place and rises with the sky: for a height of 640,
    // from 0 to -1920 and back to 0.
    scene->setPositionY(scene->getPositionY() - 3 * height);
    scene->runAction(slide(3 * height));
}

}  // namespace vh
