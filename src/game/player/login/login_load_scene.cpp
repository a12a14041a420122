/*
 * Takes the player from the publisher's login to the first game scene, as a state machine that
 * does one step a frame. Some states move on by themselves; others wait for a server reply or a
 * dialog, whose callback sets the next state. The waits for the server are used to read the
 * skeletons. The account reply is kept in loginReply_, because the choice between tutorial and
 * game and the player's data draw on it later.
 */
#include "game/player/login/login_load_scene.h"

#include <algorithm>

#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "assets/loading/tmx_resource_unit.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "config/configs_manager.h"
#include "core/app_config.h"
#include "core/my_protocal.h"
#include "core/net/http_config.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "core/services/brisven.h"
#include "core/services/login_type.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/model/map_assets.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/login/account_login.h"
#include "game/player/login/loading_board.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/shop/model/store/provider_helper.h"
#include "platform/java/android_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/notice_boxes.h"
#include "ui/notices/toast.h"
#include "util/running_test_guard.h"

namespace vh {
namespace {

enum class LoginCode { Refused = 8, BeingDeleted = 99 };

// Where the bar stands at the end of each stretch, and how fast it creeps during a wait.
constexpr float kUpdateChecked = 0.1f;
constexpr float kLinked = 0.15f;
constexpr float kLoggedIn = 0.3f;
constexpr float kFilesWritten = 0.45f;
// At this pace the update check needs 0.1 / 0.04 = 2.5 seconds to reach its mark; after that the
// bar stands until the reply comes.
constexpr float kCreepPerSecond = 0.04f;

/// A slow update check is used to read the largest of the figures.
constexpr float kPreloadProgress = 0.06f;

constexpr int kTutorialFormationLevels[] = {5001, 5002, 5003};
constexpr int kMascotZ = 10000;
constexpr float kWideScreen = 1136;
constexpr float kLaterDelay = 0.3f;

void restartLogin() {
    SceneManager::sharedManager()->runScene(SceneType::Login);
}

void sendFirstInLine(const Request& request, ReplyCallback onReply) {
    HttpManager::sharedHttpManager()->initOrder();
    request.send(std::move(onReply));
}

/// A player who was on a PvP map comes back to the camp.
bool resumesOnMap() {
    return MapData::instance().isOutOfCamp() && MapData::instance().getPvpMapState() == 0;
}

void startMapAssets() {
    ResourceLoader& loader = *ResourceLoader::sharedLoader();

    TmxResourceUnit::clear();
    loader.removeResource(MyScene::kReource_Map, MapHelper::currentMapPath());
    addCurrentMapAssets();
    loader.asyncLoadGroup(MyScene::kReource_Map);
}

}  // namespace

void LoginLoadScene::onEnter() {
    // Other threads read the title picture, the skeletons and the tables while this one builds
    // the screen and then waits for the server.
    LoadingBoard::preloadOpeningPicture();
    SkeletonFactory::sharedManager()->prefetchAll();
    ConfigsLoader::prefetch();
    ProviderHelper::getInstance()->init();
    // The base class creates loadingBoard_, so the board can be hidden only after this call.
    // startPublisherLogin() shows it again.
    LoadingScene::onEnter();
    loadingBoard_->setVisible(false);
    // Comes before the first step, so that an older version's files and their list are gone before
    // the account login is sent.
    ResourceUpdate::first_purge_old_res();
}

void LoginLoadScene::update(float dt) {
    step(dt);
    // While assets load, progress_ stays at 0.45 and showAssetProgress() has already moved the bar
    // at least that far, so this call changes nothing then.
    showProgress(progress_);
    advanceMascot(dt);
}

void LoginLoadScene::step(float dt) {
    switch (state_) {
        case State::Start: return startPublisherLogin();
        case State::PublisherLogin: return awaitPublisherLogin();
        case State::UpdateCheck: return awaitUpdateCheck(dt);
        // Lasts one frame: the account login is sent without a look at how the Facebook login
        // went.
        case State::FacebookDetour: {
            const RunningTestGuard timing("LINK_FACEBOOK");
            creepTowards(kLinked, dt);
            return changeLink_gamecenter();
        }
        case State::AccountLogin: return awaitAccountLogin(dt);
        case State::UpdateFiles: return updateFiles();
        case State::CommonAssets: return startCommonAssets();
        case State::TutorialExit: return update_loadFightGuideRes(dt);
        case State::GameExit: return update_loginGameRes(dt);
        case State::UpdateOffered:
        case State::Left: return;
    }
}

void LoginLoadScene::creepTowards(float limit, float dt) {
    progress_ = std::min(progress_ + kCreepPerSecond * dt, limit);
}

void LoginLoadScene::advanceMascot(float dt) {
    if (mascot_ && mascot_->isVisible() && !mascot_->updateAni(dt)) mascot_->removeFromParent();
}

// The publisher's login

void LoginLoadScene::startPublisherLogin() {
    loadingBoard_->setVisible(true);
    Brisven::login();
    state_ = State::PublisherLogin;
}

void LoginLoadScene::awaitPublisherLogin() {
    if (!Brisven::isLoginSuccess()) return;

    c2s_firstLink_getUnixTimestamp();
    Brisven::showAnnouncement();
    setLastLoginType(LoginType::Publisher);
    state_ = State::UpdateCheck;
}

// The update check

void LoginLoadScene::awaitUpdateCheck(float dt) {
    const RunningTestGuard timing("LINK_SERVER");

    setTip(tr("login_questServer"));
    creepTowards(kUpdateChecked, dt);
    // Reached after 0.06 / 0.04 = 1.5 seconds of waiting. It brings the elves forward, who come
    // third in kFamilyOrder; a quicker reply moves on before this happens.
    if (progress_ >= kPreloadProgress) SkeletonFactory::sharedManager()->loadHeroElf();
    // The figures that the account login reads meanwhile; this wait serves as well.
    loadNextFamily(kFamilyOrder);
}

void LoginLoadScene::c2s_firstLink_getUnixTimestamp() {
    HttpConfig::sharedHttpConfig()->setChangeServerAddr(false);
    sendFirstInLine(Request::anonymous("GetUnixTimestamp")
                        .set("app_version", appConfig().version)
                        .tag(HttpManager::c2s_login_msg_tag1)
                        .plain(),
                    {this, &LoginLoadScene::s2c_firstLink_getUnixTimestamp});
}

void LoginLoadScene::s2c_firstLink_getUnixTimestamp(const Reply& reply) {
    player().adsHidden = reply.get<int>("ad_show") == 0;

    if (reply.get<bool>("need_update")) {
        offerUpdate(reply);
    } else {
        changeLink_facebook();
    }
}

void LoginLoadScene::offerUpdate(const Reply& reply) {
    updateUrl_ = reply.get<std::string>("url");
    // Halts step(), so that the bar and the loading stand still until the box is answered.
    state_ = State::UpdateOffered;

    const bool forced = reply.get<bool>("force");
    const BoxCallback onAnswer = forced
                                     ? BoxCallback{this, &LoginLoadScene::forceUpdateMenuBack}
                                     : BoxCallback{this, &LoginLoadScene::notForceUpdateMenuBack};
    UpdateMessageBox::showMessage(tr("updateTitle"), reply.get<std::string>("release_notes"),
                                  onAnswer, forced);

    auto* mascot = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::PeekCorner);
    mascot->setPosition(getWidth() < kWideScreen ? 22 : 72, 10);
    addChild(mascot, kMascotZ);
    mascot_ = mascot;
}

void LoginLoadScene::forceUpdateMenuBack() {
    if (mascot_) mascot_->gone();
    // The login scene replaces this one only at the end of the frame, so updateUrl_ can still be
    // read on the next line. A player who comes back from the page finds the login scene.
    restartLogin();
    AndroidHelper::openURL(updateUrl_);
}

void LoginLoadScene::notForceUpdateMenuBack(BoxResult result) {
    if (result == BoxResult::Ok) return forceUpdateMenuBack();

    if (mascot_) mascot_->gone();
    scheduleOnce("delayChangeLink_facebook", {this, &LoginLoadScene::changeLink_facebook},
                 kLaterDelay);
}

// The account login

void LoginLoadScene::changeLink_facebook() {
    if (getLastLoginType() != LoginType::Facebook) return changeLink_gamecenter();

    FacebookManager::SharedManager()->login();
    state_ = State::FacebookDetour;
}

void LoginLoadScene::changeLink_gamecenter() {
    state_ = State::AccountLogin;
    c2s_loginServer();
    // The longest wait: by its end the threads have the common pictures deciphered as well.
    if (isLoaderIdle()) ResourceLoader::sharedLoader()->findGroup(kResource_Common)->readAhead();
}

// The figures are read while the reply is on its way.
void LoginLoadScene::awaitAccountLogin(float dt) {
    constexpr int kFamilies = std::size(kFamilyOrder);
    const RunningTestGuard timing("LINK_SERVERLOGIN");

    setTip(tr("login_questlogin"));
    const std::optional<int> loaded = loadNextFamily(kFamilyOrder);
    // Two things must come together: no family is left to load, and the reply is in. The frame
    // that loads the last family still counts as unfinished.
    const bool isDone = !loaded && loginReplyReceived_;

    const int reached = isDone ? kFamilies : loaded.value_or(0) + 1;
    // The limit rises with the families: after the first it is 0.15 + 0.15 * 1 / 5 = 0.18, after
    // the third 0.24, and 0.3 when all is done.
    creepTowards(kLinked + (kLoggedIn - kLinked) * reached / kFamilies, dt);
    if (isDone) state_ = State::UpdateFiles;
}

void LoginLoadScene::c2s_loginServer() {
    loginSentAt_ = Clock::now();
    sendFirstInLine(makeAccountLoginRequest(), {this, &LoginLoadScene::s2c_loginServer});
}

void LoginLoadScene::s2c_loginServer(const Reply& reply) {
    RunningTestGuard::endTest("loginServer==Time", loginSentAt_, Clock::now(), false);
    // Kept before the code is looked at, because c2s_kakaoUnregist() needs the player_id even from
    // a reply that does not let the player in.
    loginReply_ = reply.json();

    // Both codes return with loginReplyReceived_ still false, so awaitAccountLogin() goes on
    // waiting while the message is up.
    switch (reply.code<LoginCode>()) {
        case LoginCode::BeingDeleted:
            KakaoPopMessageBox::showConfirm(true, tr("kakao_consideration_title"),
                                            tr("kakao_consideration_content"),
                                            {this, &LoginLoadScene::kakao_confirmUnregistCallback});
            return;
        case LoginCode::Refused: return HttpManager::sharedHttpManager()->showErrorMsg("8");
    }

    acceptAccountLogin(reply);
    resourceUpdate_ = ResourceUpdate(reply["res_update"]);
    // Set last, because it lets awaitAccountLogin() move on to updateFiles(), which works on
    // resourceUpdate_.
    loginReplyReceived_ = true;
}

// Ok sends a confirm_result of false and logs in again once that is answered; any other answer
// goes back to the login scene and sends nothing.
void LoginLoadScene::kakao_confirmUnregistCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        c2s_kakaoUnregist(false);
    } else {
        restartLogin();
    }
}

void LoginLoadScene::c2s_kakaoUnregist(bool confirm) {
    sendFirstInLine(Request::anonymous("AccountDeleteConfirm")
                        .set("player_id", JsonUtil::getInt(loginReply_, "player_id"))
                        .set("confirm_result", confirm)
                        .tag(HttpManager::c2s_login_msg_tag1),
                    {this, [this, confirm] { confirm ? restartLogin() : c2s_loginServer(); }});
}

// Updated files and the configuration

void LoginLoadScene::updateFiles() {
    const RunningTestGuard timing("UPDATE_FILE");
    // Runs frame after frame, one file at a time, and the tables are loaded only after the last.
    // If a file failed, this stays false and the scene goes no further.
    if (!update_saveUpdateFile()) return;

    // An unreadable table asks for the login scene, which ends this one with the frame.
    if (resourceUpdate_.stringsChanged()) LocalizedString::Instance()->resetLocalStrings();
    ConfigsLoader::load();

    progress_ = kFilesWritten;
    state_ = State::CommonAssets;
}

bool LoginLoadScene::update_saveUpdateFile() {
    ResourceUpdate& update = resourceUpdate_;
    // A reply without files is done at once and counts as saved, which also keeps the division
    // below from meeting a total of 0. After a failure this line gives false in each later frame,
    // so the error message further down is asked for once.
    if (update.isDone()) return update.allFilesSaved();

    if (!update.writeNext()) Toast::showWarning(tr("file_save_err"));

    const int written = update.getFilesWritten();
    const int total = update.getFilesToWrite();
    setTip(HString::format(tr("login_updateFile"), std::min(written + 1, total), total));
    // After the first of 4 files the tip counts 2 of 4 and the bar goes to 0.3 + 0.15 * 1 / 4 =
    // 0.3375. After the last file the tip stays at 4 of 4.
    progress_ = kLoggedIn + (kFilesWritten - kLoggedIn) * written / total;

    if (!update.isDone()) return false;
    if (!update.allFilesSaved()) HttpManager::sharedHttpManager()->showErrorMsg("reset");
    return update.allFilesSaved();
}

// The assets, and the two ways out

void LoginLoadScene::startCommonAssets() {
    // Lets a group that is still loading finish first. The state changes along with the start, so
    // the common group is asked for once.
    if (!isLoaderIdle()) return;

    ResourceLoader::sharedLoader()->asyncLoadGroup(kResource_Common);
    state_ = replyHasHero(loginReply_) ? State::GameExit : State::TutorialExit;
}

void LoginLoadScene::update_loadFightGuideRes(float dt) {
    const RunningTestGuard timing("LOAD_FIGHTGUIDE");

    showAssetProgress(dt, kFilesWritten);
    if (!isLoaderIdle()) return;

    // The loader falls idle here first for the common group and then for the war group; the fight
    // is prepared only the second time.
    if (isCommonGroupCurrent()) {
        ResourceLoader::sharedLoader()->asyncLoadGroup(kReource_War);
        return;
    }

    BattleLayouts rounds;
    for (const int level : kTutorialFormationLevels) {
        rounds.push_back(ConfigsManager::sharedInstance().getBattleLayoutByformationLevel(level));
    }
    blackboard().putValue(MyProtocal::kFightLayout, rounds);
    blackboard().putValue(MyProtocal::kFightType, FightingType::Guide);
    leaveFor(SceneType::Fight);
}

void LoginLoadScene::update_loginGameRes(float dt) {
    const RunningTestGuard timing("TEST_FUNCTION1");

    showAssetProgress(dt, kFilesWritten);
    if (!isLoaderIdle()) return;
    // This is the second arrival, with the camp or map group loaded. resumesOnMap() is asked here
    // and below, and both answers must agree, or the scene would open without its own assets.
    if (!isCommonGroupCurrent()) return leaveFor(resumesOnMap() ? SceneType::Map : SceneType::Camp);

    player().initiate(loginReply_);
    if (resumesOnMap()) {
        startMapAssets();
    } else {
        ResourceLoader::sharedLoader()->asyncLoadGroup(kReource_Camp);
    }
}

void LoginLoadScene::beforEnterGameScene() {
    reportEntryToPublisher();
    EscHelper::shareHelper()->init();
    Brisven::init();
    player().questLoginGameCenter();
}

// Both exits go through here. The skeleton families were all loaded before AccountLogin could end,
// so this scene has no more use for the prefetched data. Left is set before the scene change, so
// that a further frame does not leave a second time.
void LoginLoadScene::leaveFor(SceneType scene) {
    SkeletonFactory::sharedManager()->dropPrefetched();
    state_ = State::Left;
    beforEnterGameScene();
    SceneManager::sharedManager()->runScene(scene);
}

}  // namespace vh
