/*
 * Shows a found item in a dialog, with title, name, description and framed picture chosen by the
 * item's kind and type id. init stores the image, the point and the type id before it builds the
 * parts that read them. Afterwards setPickMapTaskItem and setOther may replace the description,
 * and setOther adds a count and can rule out the flight. toFadeOut closes the dialog and, if the
 * flight is still allowed, sends a copy of the picture across the board.
 */
#include "game/map_ui/objects/pickup_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_base.h"
#include "game/map/board/board_layer.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/two_text_panels.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// The light lies below the frame, so that it shines out from behind it.
constexpr int kLightOrder = 500;
constexpr int kFrameOrder = 1000;
constexpr int kFlightOrder = 10000;

constexpr int kNoKind = -1;
constexpr float kMargin = 10;

bool isQuality(int kind) {
    return kind >= item_color::kWhite && kind <= item_color::kLegend;
}

const char* titleKey(int kind, int typeId) {
    if (typeId == item_id::kSoldier) return "soilder_found";

    // The type id outranks the kind: an item of type 1500 gets the tool title even if its kind is
    // kMissionItem.
    const bool isChest = typeId >= 1500 && typeId <= 1699;
    const bool isTool = typeId >= 200 && typeId <= 226;
    if (isChest || isTool || kind == PickupDialog::kTool) return "gettool_title";
    return kind == PickupDialog::kMissionItem ? "getaim_title" : "getequip_title";
}

}  // namespace

PickupDialog* PickupDialog::create(const ImageData* image, const std::string& name, Vec2 point,
                                   int kind, int typeId) {
    return engine::create<PickupDialog>(image, name, point, kind, typeId);
}

WidgetLayout* PickupDialog::createRootWidget() {
    return loadLayout("pickup_dialog");
}

bool PickupDialog::init(const ImageData* image, const std::string& name, Vec2 point, int kind,
                        int typeId) {
    if (!CloseButtonDialog::init()) return false;

    image_ = image;
    point_ = point;
    typeId_ = typeId;

    addLabel("title", tr(titleKey(kind, typeId)), 40);
    addName(name, kind);
    addDescription(kind);
    addPicture(kind);
    return true;
}

void PickupDialog::addName(const std::string& name, int kind) {
    auto* panel = place("text", TextTTF1TTF2Panel::create(name, 24, "", 24));
    const bool isColored = kind > item_color::kWhite;
    panel->setColor(TextTTF1TTF2Panel::LABELTYPE::First,
                    isColored ? ItemBase::getColor3B(kind) : ccClorWhiteGray);
    UIHelper::shrinkToFit(panel, widget("text")->getContentSize());
}

void PickupDialog::addDescription(int kind) {
    // The layout keeps room for a button, which this dialog does without.
    Node* board = widget("use_bg");
    UIHelper::moveNode(board, {0, -widget("ok")->getHeight() / 2});
    UIHelper::setBackground(board, image_ui_setting_bg, {15, 15, 1, 1});

    const Size box(board->getWidth() - 2 * kMargin, board->getHeight());
    // isMissionItem_ is still false at this point, so the text goes by the type until
    // setPickMapTaskItem replaces it.
    description_ =
        place("use_bg", MyLabel::create(getTypeIDDescr(typeId_, kind), ccFontName, 20, box,
                                        TextAlignment::Left, VerticalAlignment::Center));
    description_->setColor(ccClorWhiteGray);
}

void PickupDialog::addPicture(int kind) {
    // A quality picks its frame by number, 5 giving icon_equipbackrank5; other kinds share the
    // plain board.
    Sprite* frame = Sprite::createWithFrameName(
        isQuality(kind) ? HString::format("icon_equipbackrank%d", kind) : "ui_button_middleboard");
    place("icon", frame, Anchor::kCenter, kFrameOrder);

    picture_ = ResourceDataHelper::createSpirte(image_);
    UIHelper::shrinkToFit(picture_, frame->getContentSize());
    UIHelper::addNodeToCenter(frame, picture_);
    if (kind != kMissionItem) return;

    light_ = AnimEffectManager::Instance()->addAnimItem(spine_sp_buttonlight, widget("icon"),
                                                        frame->getPosition(), kLightOrder);
}

std::string PickupDialog::getTypeIDDescr(int typeId, int kind) const {
    // A mission item's text is named after its id, so 1203 reads 1203_dis, and its type no longer
    // matters. Otherwise the first type that fits decides, and an item that fits none gets an
    // empty text.
    if (isMissionItem_) return tr(HString::format("%d_dis", typeId));
    if (typeId == item_id::kSoldier) return tr("pet_soilder_found");
    if (ItemBase::isUsedItem(typeId)) return tr("get_used_descr");
    if (ItemBase::isTreasure(typeId)) return tr("get_treasure_descr");
    if (ItemBase::isEquip(typeId)) {
        return tr(kind > item_color::kBlue ? "need_to_identify" : "go_camp_to_equip");
    }
    return ItemBase::isGemItem(typeId) ? "Gems" : "";
}

void PickupDialog::setPickMapTaskItem() {
    // The flag has to be set first, because getTypeIDDescr reads it.
    isMissionItem_ = true;
    description_->setString(getTypeIDDescr(typeId_, kNoKind));
}

void PickupDialog::setOther(int type, int count) {
    // Kept for toFadeOut, which lets the picture fly only for type 0. A type without a text of its
    // own leaves the description as it is.
    otherType_ = type;
    if (type == kOtherScroll) description_->setString(tr("spell_scroll_desce"));
    if (type == kOtherByItemType) description_->setString(getTypeIDDescr(typeId_, kNoKind));

    auto* badge = ImageNumberPair::create(&image_ui_number_smallboard, std::to_string(count), 20,
                                          ImageNumberPair::Side::Center);
    // As the picture's child, the badge sits in its lower right corner and is hidden with it when
    // the flight begins.
    badge->setPosition(picture_->getWidth() - kMargin, kMargin);
    picture_->addChild(badge);
}

void PickupDialog::toFadeOut() {
    // A second call during the closing would play the sound and start the flight again.
    if (isClosing()) return;

    SoundManager::sharedManager()->playMapSfx(MapSfx::PickItem);
    MyWidgetLayer::toFadeOut();
    EscHelper::shareHelper()->popDialog(this);

    // An animation still running would work against this one. The dialog shrinks for 0.1 s, then
    // swells and fades for 0.2 s, and only then reaches toFinish.
    stopAllActions();
    runAction(sequence(scaleTo(0.1f, 0.9f), spawn(engine::fadeOut(0.2f), scaleTo(0.2f, 1.15f)),
                       call({this, &PickupDialog::toFinish})));

    if (light_) AnimEffectManager::Instance()->removeAnimItem(light_.get());
    if (otherType_ == 0 && point_ != Vec2()) flyBack();
}

void PickupDialog::flyBack() {
    BoardLayer* layer = BoardLayer::_currentLayer.get();
    if (!layer) return;

    Sprite* flying = ResourceDataHelper::createSpirte(image_);
    // The copy belongs to the board, so its flight of 0.5 s can outlast the dialog's 0.3 s. The
    // start is measured in world coordinates and turned into the board's.
    flying->setPosition(layer->convertToNodeSpace(picture_->getWorldBoundingBox().center()));
    layer->addChild(flying, kFlightOrder);
    picture_->setVisible(false);

    // A wait of 0.4 s and a shrinking of 0.1 s match the 0.5 s of the move, so the copy vanishes
    // just as it arrives.
    Action* vanish = sequence(delay(0.4f), scaleTo(0.1f, 0));
    flying->runAction(sequence(spawn(moveTo(0.5f, point_), vanish), removeSelf()));
}

}  // namespace vh
