/*
 * Builds two boxes of the settings: one shows the hero and leads to the account's page and to its
 * deletion, the other takes a gift code. The callback given to the static opener reaches init,
 * which fills the layout that createRootWidget loads. Neither box deletes an account or redeems a
 * code itself; the choice goes back through the callback. The account box also runs a frame update
 * for the hero's animation, and the code box tells a tap on its text field from a swipe.
 */
#include "game/player/settings/account_boxes.h"

#include "assets/strings/localized_string.h"
#include "core/services/brisven.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/text_entry.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kButtonFont = 30;
constexpr float kSheetFont = 24;
constexpr float kIconRoom = 40;

constexpr int kMaxCodeLength = 32;
constexpr float kTapSlack = 10;

bool isOnFacebook() {
    return FacebookManager::SharedManager()->loginSucess();
}

void facebookCallBack() {
    // The login state is asked at the press, so the action follows that moment and not the wording
    // the button was built with.
    isOnFacebook() ? player().quitFacebook() : player().loginFacebook();
}

}  // namespace

AccountManageMessageBox* AccountManageMessageBox::showMessage(const std::string& title,
                                                              Callback<void()> onDelete) {
    return open<AccountManageMessageBox>(title, std::move(onDelete));
}

WidgetLayout* AccountManageMessageBox::createRootWidget() {
    return loadLayout("account_manager");
}

bool AccountManageMessageBox::init(const std::string& title, Callback<void()> onDelete) {
    if (!MessageBoxBase::init(title, "", {})) return false;

    addLabel("title", title, 40);

    const Size buttonSize = widget("facebook_btn")->getContentSize();
    // The handler keeps its own copy of onDelete, since the parameter is gone once init returns.
    addButton("gamecenter_btn", createLongButton(tr("delete_account"), buttonSize, kButtonFont),
              {this, [onDelete] { onDelete(); }});

    // In this edition the publisher's account has taken Facebook's place.
    const std::string facebook = tr("facebook_login") + tr(isOnFacebook() ? "_logout" : "_login");
    addAccountButton("image/spIcon/acount_facebook.png", facebook, &facebookCallBack)
        ->setVisible(false);
    // This button stands in the same place as the hidden one above, because addAccountButton puts
    // both at facebook_btn.
    addAccountButton("image/spIcon/account_dorva.png", tr("show_user"), &Brisven::showUserInfo);

    addHero();
    return true;
}

Node* AccountManageMessageBox::addAccountButton(const std::string& iconFile,
                                                const std::string& text, Handler handler) {
    const Size size = widget("facebook_btn")->getContentSize();
    RectTextButton* button = createLongButton(text, size, kButtonFont);
    // Moves the text right by 20, half of kIconRoom, to make up for the icon on the left.
    UIHelper::moveNode(button->getMyText(), {kIconRoom / 2, 0});

    // Without a picture the button is still added, just with its text alone.
    if (auto* icon = create<Sprite>(iconFile)) {
        icon->setPosition(kIconRoom, size.height / 2);
        button->addChild(icon);
    }
    return addButton("facebook_btn", button, std::move(handler));
}

void AccountManageMessageBox::addHero() {
    Skeleton* figure = UnitSkeletonFactory::createOwnSkeleton(true);
    UnitSkeletonFactory::updateSelfHeroLook(figure);
    hero_ = SkeletonClip(figure, SkeletonFactory::kStandAni, true);
    hero_.addTo(widget("hero"), {widget("hero")->getWidth() / 2, 0});
    hero_.restart();
    // From here on update runs on each frame and advances hero_; without it the figure would stand
    // still.
    scheduleUpdate();

    // The name may hold any character, so it needs the TrueType face.
    const auto addLine = [this](const char* where, const char* key, const std::string& value) {
        addText(where, tr(key) + value, kSheetFont, TextAlignment::Left);
    };
    addLine("name", "name_colon", player().getUserName());
    addLine("level", "level_colon", std::to_string(player().getLevel()));
    addLine("playId", "_id", std::to_string(player().getPlayerId()));
}

CDKeyInputBox* CDKeyInputBox::showInputBox(CodeCallback onCode) {
    return open<CDKeyInputBox>(std::move(onCode));
}

WidgetLayout* CDKeyInputBox::createRootWidget() {
    return loadDocument("mg_cdkey_input");
}

bool CDKeyInputBox::init(CodeCallback onCode) {
    if (!AutoBaseMessageBox::init()) return false;

    onCode_ = std::move(onCode);
    setButtonOk(bindButton("ok_btn", {this, &CDKeyInputBox::bnOkCallBack}));
    editBox_ = addTextEntry(*this, "editbox_widget", tr("cdkey_setting"), kMaxCodeLength);
    return true;
}

void CDKeyInputBox::bnOkCallBack() {
    // Checked before anything else, so that another press on an answered box does not hand the
    // code over a second time.
    if (isAnswered()) return;

    AutoBaseMessageBox::bnOkCallBack();
    onCode_(editBox_->getText());
}

bool CDKeyInputBox::onTouchBegan(const Touch& touch) {
    // The start is kept so that onTouchMoved measures from the first contact and not from the last
    // step: two moves of 6 in one direction make 12, which is over kTapSlack, though neither is by
    // itself.
    touchStart_ = touch.getLocation();
    return AutoBaseMessageBox::onTouchBegan(touch);
}

// A swipe across the text box does not open the keyboard.
void CDKeyInputBox::onTouchMoved(const Touch& touch) {
    AutoBaseMessageBox::onTouchMoved(touch);
    if ((touch.getLocation() - touchStart_).length() > kTapSlack) {
        getInputLayerGroup()->onTouchCancelled(touch);
    }
}

}  // namespace vh
