/*
 * Works the settings, account and renaming dialogs by taps and typed text, then logs in again to
 * see what the server or the stored defaults have kept. The helpers open the settings and confirm
 * a deletion; the second needs the account box to be open already. Where the server has to refuse,
 * the reply is queued before the tap that sends the request. Checks that depend on an answer first
 * wait for a scene, a text or the end of the loading overlay.
 */
#include <gmock/gmock.h>

#include "assets/loading/resource_loader.h"
#include "assets/sound/sound_manager.h"
#include "engine/services/user_defaults.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/settings/account_boxes.h"
#include "game/player/settings/name_change_dailog.h"
#include "game/player/settings/new_settings_dialog.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/toggle_buttons.h"

namespace vh::test {
namespace {

using engine::EditBox;
using engine::UserDefaults;

// The common resources are loaded before the dialog is built, and the wait gives it time to open
// before the first tap.
void openSettings(GameDriver& game) {
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Common);
    openDialog<NewSettingsDialog>();
    game.wait(0.5f);
}

// Returns once the confirmation has closed, not when the server has answered; the callers wait for
// the login scene or for the request themselves.
void deleteAccount(GameDriver& game) {
    game.tapKey("delete_account");
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitUntilGone<MyMessageBox>();
}

SCREEN_TEST(Settings, TheSwitchesAndTheLanguageTakeEffect) {
    logIn(game);
    openSettings(game);
    game.screenshot("settings/dialog");

    for (MySwitchButton* button : game.findAll<MySwitchButton>()) game.tap(button);
    settleRequests(game);
    EXPECT_FALSE(SoundManager::sharedManager()->getEnableMusic());
    EXPECT_FALSE(SoundManager::sharedManager()->getEnableSfx());
    // The default is true, so only a stored false passes; a setting that was never written would
    // fail.
    EXPECT_FALSE(UserDefaults::instance().getBool("isEnableParse", true));

    logInAgain(game);
    // Has to be set before the dialog opens, as it is what keeps the gift code entry out of it.
    player().setIsReviewServer(true);
    openSettings(game);
    EXPECT_THAT(player().getPlayerCountry(), testing::StartsWith("0_"));
    for (MySwitchButton* button : game.findAll<MySwitchButton>()) EXPECT_FALSE(button->getSwitch());
    EXPECT_FALSE(game.showsKey("cdkey_setting"));

    game.tapKey("language_choose");
    game.tapText("简体中文");
    // Choosing a language leads back to the login, so the new code is checked only once that scene
    // is up.
    waitForScene(game, SceneType::Login);
    EXPECT_EQ(player().getLanguageCode(), "cn");
    EXPECT_EQ(UserDefaults::instance().getString("setting_language"), "cn");
}

SCREEN_TEST(Settings, AGiftCodeCountsOnce) {
    logIn(game);
    const int zeus = player().getZeus();
    openSettings(game);

    // An empty code is refused, "lantern" is accepted, and "LANTERN" is refused as used already,
    // since case makes no difference. Hence the balance grows by 100 once.
    for (const auto& [code, answer] :
         {std::pair("", "cdk_error_1"), {"lantern", "cdk_success"}, {"LANTERN", "cdk_error_2"}}) {
        game.tapKey("cdkey_setting");
        game.tap(game.waitFor<EditBox>());
        game.type(code);
        game.screenshot("settings/gift_code");
        game.tap(game.find<CDKeyInputBox>()->getButtonOk());
        game.waitForKey(answer);
        game.wait(1);
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }

    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus + 100);
}

SCREEN_TEST(Settings, ADeletedAccountIsGone) {
    logIn(game);
    // Read before the deletion, because the next login gives the player a new and higher id.
    const int deleted = player().getPlayerId();
    openSettings(game);
    game.tapKey("account_manager");
    game.wait(0.5f);
    game.screenshot("settings/account");

    game.tapKey("show_user");
    EXPECT_EQ(game.java().count("showUserInfo"), 1);

    deleteAccount(game);
    waitForScene(game, SceneType::Login);
    logInAgain(game);
    EXPECT_GT(player().getPlayerId(), deleted) << "the login of a new account";
}

TEST(Settings, ARefusedDeletionDoesNotLeaveTheOverlayUp) {
    GameDriver game;
    logIn(game);
    game.network().reply("AccountDelete", JsonUtil::object({{"ack_code", 3}}));
    openSettings(game);
    game.tapKey("account_manager");

    deleteAccount(game);
    // The request comes first: checked any earlier, the overlay might be absent only because it
    // had not come up yet.
    game.waitForRequest("AccountDelete");
    game.waitUntilGone<loading_layer>(2);
    EXPECT_TRUE(game.find<AccountManageMessageBox>());
}

TEST(Renaming, OnlyAnAcceptedNameUsesUpATag) {
    constexpr int kNameTag = 226;
    GameDriver game;
    logIn(game, {.patch = R"({"items": {"bag": {"tags": {"item_type": 226, "count": 2,
                                                        "pos_index": 35}}}})"});
    logInAgain(game, "second");
    // The id is the second account's here, so that account takes the name "Mira", which the first
    // one then asks for in vain.
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::parse(R"({"hero": {"name": "Mira"}})").value());
    logInAgain(game);

    // Looked up afresh each time, since the item is gone and the result null once the last tag is
    // used.
    const auto findTags = [] { return player().getBackpackData()->findItemByType(kNameTag); };
    // The game trims a name as the server does, the wide and the no-break spaces too.
    for (const auto& [name, tagsLeft] :
         {std::pair("Mira", 2), {"\u3000Tor\u00a0 ", 1}, {"Brom", 0}}) {
        // From two tags, the taken name costs none, "Tor" leaves one and "Brom" none. The line
        // break typed after the name submits it.
        openDialog<NameChangeDailog>(findTags(), Callback<void()>());
        game.wait(0.5f);
        game.type(std::string(name) + "\n");
        game.waitUntilGone<NameChangeDailog>();
        // The overlay goes when the answer is in; the tags and the name must not be read before
        // that.
        game.waitUntilGone<loading_layer>();
        EXPECT_EQ(findTags() ? findTags()->count : 0, tagsLeft) << name;
        // Holds for the refused name too: the client must not show a name that the server did not
        // store.
        EXPECT_EQ(player().getUserName(),
                  game.server().account(player().getPlayerId())["hero"]["name"].asString());
    }
    EXPECT_EQ(player().getUserName(), "Brom");

    logInAgain(game);
    EXPECT_EQ(player().getUserName(), "Brom");
    EXPECT_FALSE(findTags());
}

}  // namespace
}  // namespace vh::test
