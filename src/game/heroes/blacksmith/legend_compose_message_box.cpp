/*
 * Builds a box that sets a legend piece or its fragments on one side of an arrow and the outcome
 * on the other. init lays out the parts common to both forms, then hands over to exactly one of
 * showComposeForm and showExchangeForm, which fill the right side and hide what they don't need.
 * The compose form compares the player's fragment count with the piece's need, while the exchange
 * form asks the config table for two material amounts. Nothing here spends or grants anything; the
 * player's data is only read.
 */
#include "game/heroes/blacksmith/legend_compose_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPlateScale = 0.8f;
constexpr float kPlusShift = 61;

}  // namespace

LegendComposeMessageBox* LegendComposeMessageBox::showConfirm(
    BoxCallback callback, std::shared_ptr<ItemLengendEquip> part, bool composeForm, int fragments) {
    return open<LegendComposeMessageBox>(std::move(callback), std::move(part), composeForm,
                                         fragments);
}

bool LegendComposeMessageBox::init(BoxCallback callback, std::shared_ptr<ItemLengendEquip> part,
                                   bool composeForm, int fragments) {
    // The null check comes first because everything below reads the piece; on null the callback
    // has not been moved from yet.
    if (!part || !initBox(tr("legend_compose_title"), std::move(callback))) return false;
    part_ = std::move(part);
    // The OK handler is reached through the tip button instead, so the regular button is hidden.
    getButtonOk()->setVisible(false);

    // The fragments show in the compose form, and whenever a number of them is given.
    const bool showsFragments = composeForm || fragments > 0;
    fragment_ = ItemLegendFragment::create(part_->suitId, part_->partId);
    UnidentifyedItem* first = addCell("Icon", showsFragments ? fragment_ : ItemPtr(part_));
    if (!showsFragments) addName("text", *part_, 20);

    Sprite* plate = ResourceDataHelper::createSpirte(image_ui_number_smallboard);
    plate->setScale(kPlateScale);
    place("Icon", plate, Anchor::kBottomLeft, 20);
    // With 0 passed, the compose form shows the count held, and the exchange form gets 0 here but
    // hides it below. With 5 passed, both show 5.
    const int shown =
        composeForm && fragments <= 0
            ? player().getLengendpackData()->getLengendItemFragment(part_->suitId, part_->partId)
            : fragments;
    // The count stands in the middle of its plate, which is drawn smaller than its frame.
    MyNumber* count = addNumber("Icon", std::to_string(shown), 24);
    // The plate is anchored at its bottom left, so its position is a corner and half its scaled
    // size leads to the middle: a 50 by 30 frame gives an offset of 20 by 12.
    count->setPosition(plate->getPosition() + plate->getContentSize().center() * kPlateScale);
    count->setZOrder(21);
    const bool countShown = composeForm || fragments > 0;
    plate->setVisible(countShown);
    count->setVisible(countShown);
    first->setZOrder(10);

    place("arrow", Sprite::createWithFrameName("ui_unitarrowgreen"))->setRotation(-90);
    plus_ = place("Icon2", ResourceDataHelper::createSpirte(image_ui_button_plusicon));
    UIHelper::moveNode(plus_, {kPlusShift, 0});

    Node* face = UIHelper::createBoard(image_ui_button_biger_longboard.name, {61, 27, 1, 1},
                                       widget("tipBtn")->getContentSize());
    tipButton_ = addButton("tipBtn", RectTextButton::create(tr("legend_compose_gettip"), face, 28),
                           {this, &LegendComposeMessageBox::bnOkCallBack});
    tipButton_->setLabelScale(0.5f);
    tipButton_->setVisible(false);
    tip_ = addText("tip", tr("legend_compose_change"), 20);

    // This comes last because the forms change the tip, its button and the plus sign made above.
    composeForm ? showComposeForm()
                : showExchangeForm(fragments > 0 ? fragments : part_->getFragment());
    return true;
}

void LegendComposeMessageBox::showComposeForm() {
    const int held =
        player().getLengendpackData()->getLengendItemFragment(part_->suitId, part_->partId);
    // Judged by the fragments held, even when init was given another number to show. Holding
    // exactly the need is enough: for a need of 30, 30 succeeds, while 29 brings up the tip
    // button.
    const bool enough = held >= part_->getFragment();
    tip_->setString(tr(enough ? "legend_compose_success" : "legend_compose_notenough"));
    tipButton_->setVisible(!enough);

    addName("text", *part_, 20);
    addCell("Icon2", part_);
    for (const char* hidden : {"Icon3", "text2", "text3"}) widget(hidden)->setVisible(false);
    plus_->setVisible(false);
}

void LegendComposeMessageBox::showExchangeForm(int fragments) {
    const auto [normal, core] = ItemLengendConfig::Instance().getLengedFragment2Materials(
        part_->suitId, part_->partId, fragments);
    normal_ = ItemMaterialNormal::create();
    core_ = ItemMaterialCore::create();
    addCell("Icon2", normal_);
    addNumber("text2", std::to_string(normal), 20)->setColor(ccClorWhiteGray);
    addCell("Icon3", core_);
    addNumber("text3", std::to_string(core), 20)->setColor(ccClorWhiteGray);
    if (core > 0) return;

    // Without core material the normal one stands alone, where the row's middle is.
    plus_->setVisible(false);
    for (const char* hidden : {"Icon3", "text3"}) widget(hidden)->setVisible(false);
    // Half the gap between the two material places: with Icon2 at 300 and Icon3 at 420, the three
    // widgets move by 60.
    const float shift = (widget("Icon3")->getPositionX() - widget("Icon2")->getPositionX()) / 2;
    for (const char* moved : {"Icon", "arrow", "Icon2"}) {
        UIHelper::moveNode(widget(moved), {shift, 0});
    }
}

}  // namespace vh
