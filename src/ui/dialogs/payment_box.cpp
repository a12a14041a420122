/*
 * Supplies what the paying boxes share: the OK button, the content text and the flight of coins or
 * zeus. The flight reports its end to onOver, which calls onOk, and that schedules the closing.
 */
#include "ui/dialogs/payment_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "engine/text/ttf_label.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rich_label.h"

namespace vh {

using namespace engine;

// Even with a delay of 0 the closing goes through the scheduler, so the box is not closed inside
// the call to onOver.
void PaymentBox::onOk() {
    scheduleOnce("close", {this, &PaymentBox::asyncCallBack}, 0);
}

// Needs the OK button, which addConfirmButton sets, because the effect becomes its child and
// starts at its centre. The answer is recorded before the flight, not at its end.
void PaymentBox::payWithFlight(Currency currency) {
    if (isAnswered() || isClosing()) return;
    setResult(BoxResult::Ok);

    const bool coins = currency == Currency::Coin;
    Node* button = getButtonOk();
    AnimEffectManager::Instance()->addAnimItem(coins ? spine_ui_coin_fly : spine_ui_zeus_fly,
                                               button, button->getContentSize().center(), 10, this);
    SoundManager::sharedManager()->playCampSfx(coins ? CampSfx::BuyCoin : CampSfx::BuyZeus);
}

void PaymentBox::addConfirmButton(std::string_view where) {
    auto* button =
        RectButton::createWithImage(image_ui_button_confirm2, RectButton::ButtonType::Middle);
    setButtonOk(addButton(where, button, {this, &MessageBoxBase::bnOkCallBack}));
}

void PaymentBox::addContent(bool rich) {
    const Size room(widget("text")->getWidth() - 20, 0);

    if (rich && RichLabel::isAvailable()) {
        place("text", RichLabel::createWithString(content_, room, ccFontSmall, ccClorWhiteGray,
                                                  RichLabel::Alignment::Center));
        return;
    }

    // Without RichLabel, rich content is turned into plain text first; other content is shown
    // unchanged.
    const std::string text = rich ? UIHelper::getPlantTextFormRichText(content_) : content_;
    place("text", MyLabel::create(text, ccFontName, 20, room, TextAlignment::Center))
        ->setColor(ccClorWhiteGray);
}

}  // namespace vh
