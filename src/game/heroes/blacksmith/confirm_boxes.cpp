/*
 * Builds the three boxes that ask the player to confirm before the blacksmith starts work. Each
 * showConfirm hands its arguments through open to init, which returns false for a missing piece or
 * a base box that fails, and otherwise fills the named places of the layout with pictures,
 * amounts, price and time. The figures come from the configuration tables and IdentifyManager. The
 * boxes only display: the player's answer goes to the callback, and the work itself is started by
 * whoever opened the box.
 */
#include "game/heroes/blacksmith/confirm_boxes.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/tables/item_configs.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// "At least this many, and perhaps more."
constexpr const char* kAtLeast = "%d-?";
// How far right of the Icon2 cell's own place the plus sign is moved.
constexpr float kPlusShift = 61;

const ItemConfigs& configs() {
    return ItemConfigs::sharedConfigs();
}

void addArrow(MyWidgetLayer& box) {
    box.place("arrow", Sprite::createWithFrameName("ui_unitarrowgreen"))->setRotation(-90);
}

/// Moves the holders of a row so that the visible ones are centred together.
void centreRow(MyWidgetLayer& box, std::initializer_list<std::string_view> shown,
               std::initializer_list<std::string_view> hidden) {
    for (std::string_view name : hidden) box.widget(name)->setVisible(false);

    // The bounds start far outside the layout, so the first holder replaces both. A holder's x
    // counts as its left edge, hence x plus width for the right one.
    float left = 1e9f, right = -1e9f;
    for (std::string_view name : shown) {
        const Node* holder = box.widget(name);
        left = std::min(left, holder->getPositionX());
        right = std::max(right, holder->getPositionX() + holder->getWidth());
    }
    // Holders that span 20 to 320 in a parent 500 wide give (500 - 300) / 2 - 20 = 80, so the row
    // ends up from 100 to 400. All holders must share the first one's parent, and the shown list
    // must not be empty, as its first name is read here.
    const float shift =
        (box.widget(*shown.begin())->getParent()->getWidth() - (right - left)) / 2 - left;
    for (std::string_view name : shown) UIHelper::moveNode(box.widget(name), {shift, 0});
}

}  // namespace

// IdentifyMessageBox

IdentifyMessageBox* IdentifyMessageBox::showConfirm(BoxCallback callback,
                                                    std::shared_ptr<ItemEquip> equip) {
    return open<IdentifyMessageBox>(std::move(callback), std::move(equip));
}

bool IdentifyMessageBox::init(BoxCallback callback, std::shared_ptr<ItemEquip> equip) {
    // The piece is tested first, so a null one stops before any part of the box is built.
    if (!equip || !initBox(tr("equip_identify"), std::move(callback))) return false;
    // The parameter is empty after this move; everything below has to read equip_.
    equip_ = std::move(equip);

    addName("text", *equip_, 24);
    addLabel("content", tr("identify_cost"), 20)->setColor(ccClorWhiteGray);
    addCell("Icon", equip_, true);
    addPriceAndTime(IdentifyManager::getIdentifyCoin(*equip_),
                    IdentifyManager::getIdentifyTime(*equip_));
    return true;
}

// ComposeEquipMessageBox

ComposeEquipMessageBox* ComposeEquipMessageBox::showConfirm(BoxCallback callback,
                                                            std::shared_ptr<ItemEquip> pattern) {
    return open<ComposeEquipMessageBox>(std::move(callback), std::move(pattern));
}

bool ComposeEquipMessageBox::init(BoxCallback callback, std::shared_ptr<ItemEquip> pattern) {
    if (!pattern || !initBox(tr("equip_compose"), std::move(callback))) return false;

    // The two materials are created only to be pictured in the cells; the amounts beside them are
    // worked out from the pattern.
    const ItemComposeEquipConfig& forge = configs().getItemComposeEquipConfig();
    normal_ = ItemMaterialNormal::create();
    core_ = ItemMaterialCore::create();
    addCell("Icon", normal_);
    addNumber("text", std::to_string(forge.getComposeNormalMaterial(*pattern)), 20);
    addCell("Icon2", core_);
    addNumber("text2", std::to_string(forge.getComposeCoreMaterial(*pattern)), 20);
    addArrow(*this);
    addCell("Icon3", pattern);
    addLabel("caption", tr("compose_equip_cost"), 20)->setColor(ccClorWhiteGray);
    addPriceAndTime(forge.getComposePrice(*pattern), forge.getComposeTime(*pattern));
    return true;
}

// RecycleMessageBox

RecycleMessageBox* RecycleMessageBox::showConfirm(BoxCallback callback,
                                                  std::shared_ptr<ItemEquip> equip) {
    return open<RecycleMessageBox>(std::move(callback), std::move(equip));
}

bool RecycleMessageBox::init(BoxCallback callback, std::shared_ptr<ItemEquip> equip) {
    if (!equip || !initBox(tr("equip_recycle"), std::move(callback))) return false;

    const ItemRecycleConfig& melting = configs().getItemRecycleConfig();
    normal_ = ItemMaterialNormal::create();
    core_ = ItemMaterialCore::create();

    addName("text", *equip, 20);
    addCell("Icon", equip);
    addArrow(*this);
    addCell("Icon2", normal_);
    // The first of the pair is the lower bound, so a least yield of 3 reads "3-?".
    addNumber("text2", HString::format(kAtLeast, melting.getRecycleNormalMaterial(*equip).first),
              20);
    Sprite* plus = place("Icon2", ResourceDataHelper::createSpirte(image_ui_button_plusicon));
    UIHelper::moveNode(plus, {kPlusShift, 0});
    addCell("Icon3", core_);
    addNumber("text3", HString::format(kAtLeast, melting.getRecycleCoreMaterial(*equip).first), 20);

    // Both conditions must hold: a blue piece shows no core material even when identified, and a
    // better one shows none until it is identified.
    showsCore_ =
        equip->color > item_color::kBlue && equip->state != ItemEquip::EQUIP_STATE::Unidentified;
    // The full row is already built at this point, so the core part is hidden and the remaining
    // three holders are moved to the middle.
    if (!showsCore_) {
        plus->setVisible(false);
        centreRow(*this, {"Icon", "arrow", "Icon2"}, {"Icon3", "text3"});
    }

    addLabel("caption", tr("recycle_cost"), 20)->setColor(ccClorWhiteGray);
    addPriceAndTime(melting.getRecyclePrice(*equip), melting.getRecycleTime(*equip));
    return true;
}

}  // namespace vh
