/*
 * Lays the settings rows out on the setting_panel layout and ties them to their callbacks. init
 * loads the layout and must come before setData, which places labels, switches and buttons on its
 * widgets. The rows bring their own titles and actions, while the contact buttons are fixed here
 * and open pages through openPage or the feedback call. The handlers hold copies of the callbacks,
 * so the SettingRows need not outlive setData.
 */
#include "game/player/settings/setting_panel.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "platform/java/android_helper.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/toggle_buttons.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSmallFont = 20;
constexpr float kSwitchFont = 35;

// The buttons stand in two columns, counted in lines from the places of these two.
constexpr const char* kLeftColumn = "privacy_policy_btn";
constexpr const char* kRightColumn = "termsofservice_btn";

}  // namespace

void SettingPanel::menuEmail() {
    AndroidHelper::feedback();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void SettingPanel::openPage(std::string_view setting) {
    // `setting` is a key of the app's configuration, not the address itself.
    AndroidHelper::openURL(appConfig().getValue(setting));
}

bool SettingPanel::init() {
    setRootLayout("setting_panel");
    return true;
}

void SettingPanel::setData(const SettingRows& rows) {
    addLabel("version_label", HString::format("%s:%s", rows.version.title, rows.version.value),
             kSmallFont, Anchor::kRight);
    addLabel("play_id", HString::format("%s%d", tr("_id"), player().getPlayerId()), kSmallFont,
             Anchor::kLeft);

    addSwitch("sound", rows.soundEffect);
    addSwitch("music", rows.music);
    addSwitch("notify", rows.notification);
    addSwitch("country", rows.country);

    addRowButtons(rows);
    addContactButtons();
}

void SettingPanel::addSwitch(const std::string& name, const SettingData& row) {
    addLabel(name + "_label", row.title, kSwitchFont, Anchor::kLeft);

    MySwitchButton* button = MySwitchButton::create(image_ui_switch_mask, image_ui_switch_thumb);
    // Set before addButton attaches the handler, so showing the stored state does not run the
    // row's callback.
    button->setSwitch(row.state);
    addButton(name + "_btn", button,
              {this, [button, onSwitch = row.switchCallback] { onSwitch(button->getSwitch()); }});
}

void SettingPanel::addRowButtons(const SettingRows& rows) {
    // This edition keeps its legal pages to itself.
    addRowButton(kLeftColumn, 0, rows.privacy)->setVisible(false);
    addRowButton(kRightColumn, 0, rows.terms)->setVisible(false);

    addRowButton(kLeftColumn, 1, rows.feedback);
    addRowButton(kLeftColumn, 2, rows.account);

    // The stores' reviewers do not allow gift codes.
    const bool offersGifts = !player().getIsReviewServer();
    if (offersGifts) addRowButton(kRightColumn, 1, rows.giftCode);
    addRowButton(kRightColumn, offersGifts ? 2 : 1, rows.language);
}

Node* SettingPanel::addRowButton(std::string_view column, int line, const SettingData& row) {
    const Node* base = widget(kLeftColumn);
    const float lineHeight = widget("feedback_btn")->getPositionY() - base->getPositionY();

    Node* button = addButton(column, createLongButton(row.title, base->getContentSize()),
                             {this, [onPress = row.buttonCallback] { onPress(); }});
    UIHelper::moveNode(button, {0, line * lineHeight});
    return button;
}

void SettingPanel::addContactButtons() {
    // Built once and shared by all panels, which works because none of the handlers captures a
    // panel.
    static const std::pair<const char*, Handler> kContacts[] = {
        {"facebook", [] { openPage("contact.facebook"); }},
        {"twitter", [] { openPage("contact.twitter"); }},
        {"forum", [] { openPage("contact.forum"); }},
        {"email", &menuEmail},
    };
    UIHelper::setBackground(widget("btns_panel"), image_ui_setting_bg, {15, 15, 1, 1});

    const float width = widget("group_btns")->getWidth();
    const float share = width / std::size(kContacts);
    // Spreads the buttons evenly around the place of group_btns. With a width of 400 and four
    // contacts a share is 100, the first offset is (100 - 400) / 2 = -150, and the others follow
    // at -50, 50 and 150. Another contact in the table narrows the shares without any change here.
    float offset = (share - width) / 2;
    for (const auto& [name, handler] : kContacts) {
        auto* picture = create<Sprite>(HString::format("image/spIcon/%s.png", name));
        UIHelper::moveNode(addButton("group_btns", ScaleButton::create(picture), handler),
                           {offset, 0});
        offset += share;
    }
}

}  // namespace vh
