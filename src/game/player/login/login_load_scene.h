#pragma once

#include "core/net/reply.h"
#include "game/player/login/loading_scene.h"
#include "game/player/login/resource_update.h"
#include "ui/dialogs/box_result.h"
#include "util/clock.h"

namespace vh {

class GuidePumkinSpine;

/// The road from the logos into the game: the publisher's login, the update check, the account
/// login, updated files, the configuration and the assets. A new player leaves it for the tutorial
/// fight, anyone else for the camp or the world map.
class LoginLoadScene : public LoadingScene {
public:
    LoginLoadScene() : LoadingScene(SceneType::LoginLoad) {}

    void onEnter() override;
    void update(float dt) override;

    /// The stretches of the road, in order; the benchmark times each.
    enum class State {
        Start,
        PublisherLogin,
        UpdateCheck,
        UpdateOffered,
        FacebookDetour,
        AccountLogin,
        UpdateFiles,
        CommonAssets,
        TutorialExit,
        GameExit,
        Left,
    };
    State getState() const { return state_; }

private:
    /// The skeletons, in the order in which the waits for the server read them.
    static constexpr Family kFamilyOrder[] = {Family::Units, Family::Undead, Family::Elf,
                                              Family::Orc, Family::Other};

    void step(float dt);
    void creepTowards(float limit, float dt);
    void advanceMascot(float dt);

    void startPublisherLogin();
    void awaitPublisherLogin();

    void awaitUpdateCheck(float dt);
    void c2s_firstLink_getUnixTimestamp();
    void s2c_firstLink_getUnixTimestamp(const Reply& reply);
    void offerUpdate(const Reply& reply);
    void forceUpdateMenuBack();
    void notForceUpdateMenuBack(BoxResult result);

    void changeLink_facebook();
    void changeLink_gamecenter();
    void awaitAccountLogin(float dt);
    void c2s_loginServer();
    void s2c_loginServer(const Reply& reply);
    void kakao_confirmUnregistCallback(BoxResult result);
    void c2s_kakaoUnregist(bool confirm);

    void updateFiles();
    /// Writes one file; true when none is left and all were saved.
    bool update_saveUpdateFile();

    void startCommonAssets();
    void update_loadFightGuideRes(float dt);
    void update_loginGameRes(float dt);
    void beforEnterGameScene();
    void leaveFor(SceneType scene);

    State state_ = State::Start;
    float progress_ = 0;

    std::string updateUrl_;
    WeakPtr<GuidePumkinSpine> mascot_;

    Clock::Time loginSentAt_;
    Json::Value loginReply_;
    bool loginReplyReceived_ = false;
    ResourceUpdate resourceUpdate_;
};

}  // namespace vh
