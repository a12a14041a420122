/*
 * Offers the player a choice between paying zeus and a free way, and reports the outcome through
 * one Answer callback. initOffer builds the paying half that both offer boxes share, and each box
 * then adds its own right-hand button. Payment and the free way meet in accept, which answers and
 * closes, except when the player is short of zeus: then the purchase flow gives the answer. The
 * third box only explains how to get healers and answers nothing.
 */
#include "game/map_ui/walk/map_power_boxes.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/services/brisven.h"
#include "core/services/platform_callback_helper.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/map/model/healer_manager.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rich_label.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr int kShareTimeout = 300;

ImageNumberPair* createAmount(const ImageData& icon, int amount) {
    return ImageNumberPair::create(&icon, std::to_string(amount), kTextSize);
}

}  // namespace

// Zeus or healers

MapPowerHealthMsgBox* MapPowerHealthMsgBox::showMessage(int cost, int healers, int owned,
                                                        const std::string& text, Answer answer) {
    return open<MapPowerHealthMsgBox>(cost, healers, owned, text, std::move(answer));
}

WidgetLayout* MapPowerHealthMsgBox::createRootWidget() {
    return loadDocument(json_ui_health_msg);
}

bool MapPowerHealthMsgBox::init(int cost, int healers, int owned, const std::string& text,
                                Answer answer) {
    // Must come first: it runs the base class's init and stores the answer before this box adds
    // its own button and labels.
    if (!initOffer(cost, text, std::move(answer))) return false;

    Node* button = bindButton("right_btn", {this, &MapPowerHealthMsgBox::healerBtnCallBack});
    UIHelper::addNodeAt(button, createAmount(image_ui_healer_icon, healers), Anchor::kCenter, 1);

    addLabel("stock_caption", tr("have_healer"), kTextSize, Anchor::kRight);
    place("stock", createAmount(image_ui_healer_icon, owned), Anchor::kLeft);
    return true;
}

bool MapPowerHealthMsgBox::initOffer(int cost, const std::string& text, Answer answer) {
    if (!AutoBaseMessageBox::init()) return false;

    s_instance = this;
    answer_ = std::move(answer);

    // The cost is captured by value, since the button is pressed long after this method has
    // returned.
    Node* button = bindButton("left_btn", {this, [this, cost] { pay(cost); }});
    UIHelper::addNodeAt(button, createAmount(image_ui_middle_zenus, cost), Anchor::kCenter, 1);

    // Without rich text the markup would show as characters, so the fallback strips it first.
    if (RichLabel::isAvailable()) {
        const Size room = widget("content")->getContentSize();
        place("content",
              RichLabel::createWithString(text, {room.width - 20, room.height}, ccFontSmall,
                                          ccClorWhiteGray, RichLabel::Alignment::Center));
    } else {
        addText("content", UIHelper::getPlantTextFormRichText(text), kTextSize);
    }
    return true;
}

void MapPowerHealthMsgBox::pay(int cost) {
    if (player().isAffordable(0, cost)) return accept(false);

    // The price check leads a player who is short to the shop.
    const auto onChecked = [answer = answer_](BoxResult result) { answer(result, false); };
    toFadeOut();
    purchases().purchase(Price(0, cost), tr("purchase_power_title"), "",
                         BoxCallback::unbound(onChecked), {.offerTopUp = true});
}

void MapPowerHealthMsgBox::accept(bool free) {
    // Keeps the answer from being given twice, for instance when a second press or a late share
    // result arrives during the fade.
    if (isClosing()) return;

    answer_(BoxResult::Ok, free);
    toFadeOut();
}

void MapPowerHealthMsgBox::healerBtnCallBack() {
    // A day stamp other than 0 lets the player go on for free. With 0, this method gives no
    // answer; it closes the offer and opens the explanation instead.
    if (HealerManager::shareManager()->getHealerDayStamp() != 0) return accept(true);

    toFadeOut();
    MapHealerInsureMsgBox::showMsgBox();
}

// Zeus or an invitation

MapPowerShareMsgbox* MapPowerShareMsgbox::showMessage(int cost, const std::string& text,
                                                      Answer answer) {
    return open<MapPowerShareMsgbox>(cost, text, std::move(answer));
}

bool MapPowerShareMsgbox::init(int cost, const std::string& text, Answer answer) {
    if (!initOffer(cost, text, std::move(answer))) return false;

    Node* button = bindButton("right_btn", {this, &MapPowerShareMsgbox::share});
    UIHelper::addNodeAt(button, MyLabel::create(tr("shared_to_add"), 24), Anchor::kCenter, 1);
    addText("note", tr("share_to_add_desc"), kTextSize);
    return true;
}

void MapPowerShareMsgbox::share() {
    showWaitOverlay(kShareTimeout);
    // Registered before the invitation starts, so that a quick result still finds its handler.
    PlatformCallbackHelper::shareManager()->registerCallback(
        MyProtocal::kPlatFbShare, {this, &MapPowerShareMsgbox::shareResult}, false);
    Brisven::facebookInvite();
}

void MapPowerShareMsgbox::shareResult(const std::string& result, const std::string& message) {
    // Runs first for every outcome, so the overlay does not outlast a failed or cancelled
    // invitation.
    hideWaitOverlay();

    if (result == "success") {
        accept(true);
    } else if (result == "error" && message.find("cancel") == std::string::npos) {
        Toast::showWarning(message);
    }
}

// Where healers come from

MapHealerInsureMsgBox* MapHealerInsureMsgBox::showMsgBox() {
    return open<MapHealerInsureMsgBox>();
}

WidgetLayout* MapHealerInsureMsgBox::createRootWidget() {
    return loadDocument(json_ui_health_insure_msg);
}

bool MapHealerInsureMsgBox::init() {
    if (!AutoBaseMessageBox::init()) return false;

    s_instance = this;
    place("title", ImageMyLabelPair::create(&image_ui_notify, tr("network_title"), 40));
    setText("get_way", tr("healer_description"));
    return true;
}

}  // namespace vh
