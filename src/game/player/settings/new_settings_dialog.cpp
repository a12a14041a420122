/*
 * Fills the settings dialog and carries out what its rows ask for. init collects titles, states
 * and callbacks in makeRows and gives them to a SettingPanel inside a scroll view; a press there
 * comes back to one of the functions here. Switches and the language choice act at once on the
 * device and the player's data. Deleting the account passes through the account box, a
 * confirmation and postQuest before onRequestCompleted acts on the reply, and a gift code goes
 * from its input box to the server and ends in a message.
 */
#include "game/player/settings/new_settings_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "core/services/parse_helper.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/scroll_view.h"
#include "game/player/login/account_login.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/player/settings/account_boxes.h"
#include "game/player/settings/setting_panel.h"
#include "ui/builder/my_pop_sheet_dialog.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kAccountDeleted = 24;
// Shared by the two waits of this dialog, for the account's deletion and for a gift code.
constexpr int kPatientTimeout = 500;
constexpr float kPanelIndent = 15;

struct Language {
    const char* code;
    const char* name;
};
constexpr Language kLanguages[] = {{"en", "English"}, {"cn", "简体中文"}};

SoundManager& sound() {
    return *SoundManager::sharedManager();
}

void musicBtnCallback(bool on) {
    // Compared before the new value is written, since afterwards the two would agree and the click
    // would not be played.
    const bool changed = on != sound().getEnableMusic();
    sound().setEnableMusic(on);
    if (changed) sound().playCampSfx(CampSfx::Press);
}

void soundEffectBtnCallback(bool on) {
    const bool changed = on != sound().getEnableSfx();
    sound().setEnableSfx(on);
    // The click is asked for only once the new setting is in force.
    if (changed) sound().playCampSfx(CampSfx::Press);
}

void notificationBtnCallback(bool on) {
    on ? ParseHelper::subScribe() : ParseHelper::unSubScribe();
}

bool isCountryShown() {
    const HString country = player().getPlayerCountry();
    // A player without a stored country counts as showing it. Otherwise the number in the value
    // decides, which countryBtnCallback writes in front of the country.
    return country.empty() || country.to<int>() != 0;
}

void countryBtnCallback(bool on) {
    // With the country US this makes 1_US when on and 0_US when off, so the country itself is kept
    // while it is hidden.
    const std::string country = (on ? "1_" : "0_") + ParseHelper::getCountry();
    player().updatePlayerCountry(country);
    player().getPlayInfoData()->setPlayerCountry(country);
}

void openLegalPage(std::string_view setting) {
    SettingPanel::openPage(setting);
    sound().playCampSfx(CampSfx::Press);
}

/// Every screen was built in the old language, so the game starts over.
void switchLanguage(BoxResult result, int index) {
    if (result != BoxResult::Ok) return;

    // The stored setting and the player's code are both written before the login scene is run, so
    // that it does not start with the old language.
    UserDefaults::instance().setString("setting_language", kLanguages[index].code);
    player().setLanguageCode(kLanguages[index].code);
    SceneManager::sharedManager()->runScene(SceneType::Login);
}

void languageBtnCallback() {
    std::vector<MyPopSheetDialog::Option> options;
    // The options keep the order of kLanguages, because switchLanguage uses the chosen index to
    // look the language up there. A new language needs no more than a row in that table.
    for (const Language& language : kLanguages) options.push_back({language.name, true});

    MyPopSheetDialog::showDialog(tr("language_choose"), options, &switchLanguage);
}

SettingData switchRow(std::string_view key, bool state, Callback<void(bool)> onSwitch) {
    // Only the fields of a switch are named; the others, such as buttonCallback, keep their
    // defaults.
    return {.title = tr(key), .switchCallback = std::move(onSwitch), .state = state};
}

SettingData buttonRow(std::string_view key, Callback<void()> onPress) {
    return {.title = tr(key), .buttonCallback = std::move(onPress)};
}

}  // namespace

WidgetLayout* NewSettingsDialog::createRootWidget() {
    return loadLayout(json_ui_settings);
}

bool NewSettingsDialog::init() {
    if (!CloseButtonDialog::init()) return false;

    addLabel("titleText", tr("settings"), 40);

    auto* panel = create<SettingPanel>();
    panel->setData(makeRows());
    panel->setPositionX(kPanelIndent);

    auto* view = place("panel", create<ScrollView>(widget("panel")->getContentSize()));
    view->setDirection(ScrollDirection::Vertical);
    // The content is as wide as the view and as tall as the panel, so there is nothing to scroll
    // sideways and the last line can still be reached.
    view->setContentSize({view->getViewSize().width, panel->getHeight()});
    view->addChild(panel);
    // Comes after the content size is set, since the top depends on the panel's height.
    view->scrollToTop();

    addInput(panel);
    addInput(view);
    return true;
}

SettingRows NewSettingsDialog::makeRows() {
    // Notifications count as on until a choice has been stored.
    const bool notifies = UserDefaults::instance().getBool(ParseHelper::kEnabledKey, true);

    // The states are read once, while the dialog is built; after that the switches carry their own
    // state and report it through the callbacks.
    return {
        .version = {.title = tr("current_version"), .value = appConfig().versionClient},
        .music = switchRow("music", sound().getEnableMusic(), &musicBtnCallback),
        .soundEffect = switchRow("sound_effect", sound().getEnableSfx(), &soundEffectBtnCallback),
        .notification = switchRow("_notification", notifies, &notificationBtnCallback),
        .country = switchRow("country", isCountryShown(), &countryBtnCallback),
        .feedback = buttonRow("feedback", &SettingPanel::menuEmail),
        .account =
            buttonRow("account_manager", {this, &NewSettingsDialog::accountManagerBtnCallback}),
        .terms = buttonRow("the_terms_of_service_agreement", [] { openLegalPage("page.terms"); }),
        .privacy = buttonRow("privacy_policy", [] { openLegalPage("page.privacy"); }),
        .language = buttonRow("language_choose", &languageBtnCallback),
        .giftCode = buttonRow("cdkey_setting", {this, &NewSettingsDialog::cdkeyBtnCallback}),
    };
}

// The account

void NewSettingsDialog::accountManagerBtnCallback() {
    AccountManageMessageBox::showMessage(tr("account_manager"),
                                         {this, &NewSettingsDialog::deleteBtnCallback});
}

void NewSettingsDialog::deleteBtnCallback() {
    // Nothing is sent yet: the request waits in postQuest for an OK.
    MyMessageBox::showConfirm(tr("network_title"), tr("delete_confirm"),
                              {this, &NewSettingsDialog::postQuest});
}

void NewSettingsDialog::postQuest(BoxResult result) {
    if (result != BoxResult::Ok) return;

    sound().playCampSfx(CampSfx::Close);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    loading_layer::sharedManager()->showLoading(getParent(), kPatientTimeout);

    Request("AccountDelete", {{"channel_info", getChannel()}})
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &NewSettingsDialog::onRequestCompleted});
}

void NewSettingsDialog::onRequestCompleted(const Reply& reply) {
    // The overlay goes before the reply is looked at, so no branch below can leave the screen
    // covered.
    hideWaitOverlay();

    // A reply without a body counts as a failed call and is shown as a network error, before its
    // code is considered.
    if (reply.json().empty()) {
        HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    } else if (reply.code() == kAccountDeleted) {
        // The mark is cleared before the login scene runs, which would otherwise start with the
        // deleted account's mark still set.
        UserDefaults::instance().setBool(kExistingUserKey, false);
        SceneManager::sharedManager()->runScene(SceneType::Login);
    }
}

// Gift codes

void NewSettingsDialog::cdkeyBtnCallback() {
    CDKeyInputBox::showInputBox({this, &NewSettingsDialog::cdkeyInputCallback});
}

void NewSettingsDialog::cdkeyInputCallback(const std::string& code) {
    Request("CdkReward", {{"mykey", code}}).send({this, &NewSettingsDialog::cdkeyS2CCallback});
    showWaitOverlay(kPatientTimeout);
}

void NewSettingsDialog::cdkeyS2CCallback(const Reply& reply) {
    hideWaitOverlay();

    // The server may know more kinds of refusal than this package has words for.
    const std::string key =
        reply.code() == 0 ? "cdk_success" : HString::format("cdk_error_%d", reply.code());
    // A refusal without a text of its own shows its key instead, so an unknown code 7 would read
    // cdk_error_7.
    MyMessageBox::showMessage(tr("network_title"),
                              LocalizedString::Instance()->getLocalStringOrKey(key));
}

}  // namespace vh
