/*
 * Draws one work slot and switches it between its looks: empty, trial, locked, at work and
 * finished. init builds the parts once; after that the state methods show or hide them and set the
 * flags that the getters report. setData chooses between the empty and the working look, and
 * update moves the countdown and the price and makes the switch to the finished look. Both buttons
 * hand the slot to the dialog, held weakly, which decides what happens.
 */
#include "game/heroes/blacksmith/identifying_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/equip_effect.h"
#include "game/hud/item_frames.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/free_identify_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "ui/bars/progress_bar.h"
#include "ui/effects/anim_item.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;
using EquipState = ItemEquip::EQUIP_STATE;

namespace {

using Pictures = ResourceDataHelper;

// setGemType shows no picture for a type below this, such as the 0 it gets for an item that is not
// equipment.
constexpr int kFirstGemType = 301;
constexpr int kHighlightZ = 6;
constexpr float kIconMargin = 20;
constexpr int kPriceHeight = 30;

const ItemEquip* asEquip(const ItemPtr& item) {
    return dynamic_cast<const ItemEquip*>(item.get());
}

const ItemGem* asGem(const ItemPtr& item) {
    return dynamic_cast<const ItemGem*>(item.get());
}

/// The picture of a gem family's big icon, for troop charms that have one.
std::string gemPicture(int gemType, bool big) {
    // Integer division drops the last two digits: 305 gives family 300, so gems of one family
    // share a picture.
    const int family = gemType / 100 * 100;
    std::string bigName = HString::format("gem_icon_%d_big", family);
    if (big && SpriteFrameCache::instance().find(bigName)) return bigName;
    return HString::format("gem_icon_%d", family);
}

void attach(Skeleton& skeleton, std::string_view bone, const std::string& picture) {
    if (Bone* found = skeleton.findBone(bone)) found->setAttachName(picture);
}

}  // namespace

bool IdentifyingItem::init(IdentifyDialog* owner) {
    if (!MyWidgetLayer::init()) return false;
    owner_ = owner;
    setRootLayout("identifying_item");

    // setEmptyState goes through hideAll, which touches parts and buttons alike, so both sets have
    // to exist by then.
    addParts();
    addButtons();
    setEmptyState();
    return true;
}

IdentifyingItem::~IdentifyingItem() = default;

void IdentifyingItem::addParts() {
    // Every slot is a sunken row, whatever it holds.
    UIHelper::setUIBoardDown(getRootWidget());
    light_ = addImage("lightWidget", image_ui_skillboard);
    light_->setZOrder(kHighlightZ);
    board_ = addImage("bg", image_ui_button_middleboard);
    board_->setZOrder(-1);
    equipEffect_ = EquipEffect::create(widget("bg"));
    icon_ = addImage("content", image_ui_locker);
    completeLabel_ = addLabel("content", tr("identify_complete"), 15);
    completeLabel_->setVisible(false);

    plate_ = addImage("level", image_ui_tinyboard);
    plate_->setZOrder(-1);
    UIHelper::setScaleAsWidaget(widget("level"), plate_);
    star_ = addImage("level_start", image_spell_spelllv);
    level_ = addNumber("level_label", "", 20);
    widget("level_label")->setZOrder(widget("level_start")->getZOrder() + 1);

    Node* holder = widget("countdown_bg");
    countdownBg_ = UIHelper::createBoard(image_ui_identify_1318.name, {13, 18, 1, 3},
                                         holder->getContentSize());
    place("countdown_bg", countdownBg_.get(), Anchor::kCenter, -1);
    countdown_ = MyProgress::addToParent(widget("countdown"), image_ui_process_yellow, 100);

    freeTryLabel_ = addLabel("freeTry", tr("free_try"), 20);
    tryRemain_ = addNumber("tryRemain", "", 20);
    gem_ = addImage("gem", image_gem_icon_300);
}

void IdentifyingItem::addButtons() {
    Node* cancelFace = Pictures::createSpirte(image_ui_tinyboard);
    UIHelper::addNodeToCenter(cancelFace, Pictures::createSpirte(image_ui_canceltraining));
    cancel_ = addButton("cancel", ScaleButton::create(cancelFace),
                        {this, &IdentifyingItem::cancelCallback});
    UIHelper::setScaleAsWidagetWidth(widget("cancel"), cancel_);

    speedup_ = addButton("speedup", RectTextButton::create(tr("speedup"), 24),
                         {this, &IdentifyingItem::speedupOrPickupBtnCallback});
    speedup_->setNotifyYOffset(-8);
    speedup_->showIcon(false);
    price_ = ImageNumberPair::create(&image_ui_item_zeus, "0", 15, ImageNumberPair::Side::Right, 3);
    price_->setIconScaleByHeight(kPriceHeight);
    price_->setAnchorPoint(Anchor::kCenter);
    // The price is a child of the button, so hiding the button hides it too.
    speedup_->addChild(price_, 1);
}

// Data

void IdentifyingItem::setData(ItemPtr item) {
    // Compared before the move, since item_ is overwritten next. The work animation is rebuilt
    // only for a different object, so filling the cell again with the same item does not restart
    // it.
    const bool changed = item != item_;
    item_ = std::move(item);
    refreshWeaponEffect();
    if (changed) refreshIdentifyEffect();
    if (!item_) return setEmptyState();

    // An item that carries no AssistedWork gets a maximum of 1 and 0 remaining.
    const auto* work = dynamic_cast<const AssistedWork*>(item_.get());
    countdown_->setMax(work ? work->totalTime : 1);
    const float remaining = work ? work->remainTime : 0;
    countdown_->setProgressInfo(convertTime2String(static_cast<int>(remaining)));
    countdown_->setCur(remaining);

    setBgIcon(item_->color);
    if (item_->iconImage) setContentIcon(*item_->iconImage);
    // This clears finish_ even for work that is done; the next update sees it waiting and calls
    // setFinishState again.
    setUpdateState();
}

void IdentifyingItem::refreshWeaponEffect() {
    equipEffect_->release();
    // The cast gives null for a gem or an empty slot, so the effect gets null data after its
    // release.
    equipEffect_->setData(std::dynamic_pointer_cast<const ItemEquip>(item_));
}

void IdentifyingItem::setBgIcon(int color) {
    Pictures::createSpirte(qualityFrame(color, image_icon_equipbackrank0), board_);
}

void IdentifyingItem::setContentIcon(const ImageData& image) {
    Pictures::createSpirte(image, icon_);
    // Back to full size before measuring, as an earlier item may have left the reused icon shrunk.
    icon_->setScale(1);
    // A board 120 wide at scale 1 leaves 100; an icon 125 wide is shrunk to 0.8, one of 90 stays
    // at 1.
    const float room = board_->getWidth() * board_->getScale() - kIconMargin;
    if (icon_->getWidth() > room) icon_->setScale(room / icon_->getWidth());
}

void IdentifyingItem::setGemType(int gemType) {
    // In the two decorating states the gem picture stays hidden whatever the type; otherwise it
    // needs both a type from kFirstGemType up and a loaded frame.
    const ItemEquip* equip = asEquip(item_);
    const bool setting = equip && (equip->state == EquipState::Decorating ||
                                   equip->state == EquipState::DecorateDone);
    SpriteFrame* frame = gemType >= kFirstGemType && !setting
                             ? SpriteFrameCache::instance().find(gemPicture(gemType, false))
                             : nullptr;
    if (frame) gem_->setSpriteFrame(frame);
    gem_->setVisible(frame != nullptr);
}

// Looks

void IdentifyingItem::hideAll() {
    // Hides the parts but leaves the flags alone, so each caller sets them after.
    for (Node* part : std::initializer_list<Node*>{
             light_, board_, icon_, widget("level"), countdownBg_, countdown_, cancel_, speedup_,
             completeLabel_, gem_, freeTryLabel_, tryRemain_}) {
        part->setVisible(false);
    }
}

void IdentifyingItem::setEmptyState() {
    hideAll();
    // The empty frame stands where a piece at work would.
    Pictures::createSpirte(image_ui_item_empty, board_);
    board_->setVisible(true);
    empty_ = true;
    finish_ = false;
    freeTry_ = false;
    locked_ = false;
}

void IdentifyingItem::setFreeTryState() {
    // Builds on the empty look, so empty_ stays true beside freeTry_; setEmptyState clears
    // freeTry_, so it is set last.
    setEmptyState();
    freeTryLabel_->setVisible(true);
    tryRemain_->setVisible(true);
    freeTry_ = true;
}

void IdentifyingItem::setLockState() {
    hideAll();
    board_->setVisible(true);
    setBgIcon(0);
    Pictures::createSpirte(image_ui_locker, icon_);
    icon_->setScale(1);
    icon_->setVisible(true);
    setIdelState();
    locked_ = true;
    empty_ = finish_ = freeTry_ = false;
}

void IdentifyingItem::setUpdateState() {
    hideAll();
    for (Node* part : std::initializer_list<Node*>{board_, icon_, widget("level"), countdownBg_,
                                                   countdown_, speedup_, cancel_}) {
        part->setVisible(true);
    }
    level_->setNumber(item_ ? item_->level : 0);
    const ItemEquip* equip = asEquip(item_);
    setGemType(equip ? equip->gem : 0);
    // The price stays hidden until update works it out from the remaining time; for a gem it stays
    // hidden.
    setSpeedupText(tr("speedup"), false, 0);
    locked_ = empty_ = finish_ = freeTry_ = false;
}

void IdentifyingItem::setFinishState() {
    // Changes the working look in place instead of hiding everything, so board_ and icon_ keep
    // showing the item.
    cancel_->setVisible(false);
    speedup_->setVisible(true);
    setSpeedupText(tr("pick_up"), false, 0);
    for (Node* part :
         std::initializer_list<Node*>{countdown_, countdownBg_, plate_, star_, level_}) {
        part->setVisible(false);
    }
    finish_ = true;
    freeTry_ = false;
}

void IdentifyingItem::setFocusState() {
    if (empty_ || locked_) return;
    Pictures::createSpirte(image_ui_skillboard, light_);
    light_->setVisible(true);
    focus_ = true;
}

void IdentifyingItem::setIdelState() {
    light_->setVisible(false);
    focus_ = false;
}

void IdentifyingItem::toNormal() {
    // Stopped first, or a scale action of fadeIn would go on changing the scale set next.
    stopAllActions();
    setScale(1);
    MyWidgetLayer::toNormal();
}

void IdentifyingItem::fadeIn() {
    // 204 of 255 is 80 percent; the last step of the 0.3 second bounce brings back full opacity.
    setOpacity(204);
    runAction(sequence(scaleTo(0.1f, 1.05f), scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1),
                       call({this, [this] { setOpacity(255); }})));
}

void IdentifyingItem::setSpeedupText(const std::string& text, bool showPrice, int price) {
    // While is_guide11ing holds the price is 0, and getShownPrice reports that too.
    if (NewbieGuideMgr::SharedManager()->is_guide11ing()) price = 0;
    shownPrice_ = showPrice ? price : 0;
    price_->setVisible(showPrice);
    speedup_->setString(text);
    MyLabel* caption = speedup_->getMyText();
    const float width = speedup_->getContentSize().width;
    const float middle = speedup_->getContentSize().height / 2;
    if (!showPrice) {
        caption->setPosition(width / 2, caption->getPositionY());
        return;
    }

    price_->setNumber(price);
    const float pairWidth = price_->getBoundingBox().size.width;
    const float captionWidth = caption->getBoundingBox().size.width;
    // Price and caption are centred as one block, 10 apart. On a button 200 wide with a price of
    // 40 and a caption of 90, left is 30, so the price is centred at 50 and the caption at 125.
    const float left = (width - (pairWidth + captionWidth + 10)) / 2;
    price_->setPosition(left + pairWidth / 2, middle);
    caption->setPosition(left + pairWidth + 10 + captionWidth / 2, caption->getPositionY());
}

// The clock

bool IdentifyingItem::isWaiting() const {
    // Waiting means the work is over and the item can be picked up. Equipment is judged by its own
    // state, a gem by ComposeDone alone, and an empty slot is never waiting.
    if (const ItemEquip* equip = asEquip(item_)) {
        switch (equip->state) {
            case EquipState::IdentifyDone:
            case EquipState::DecorateDone:
            case EquipState::DismantleDone:
            case EquipState::RecycleDone:
            case EquipState::ComposeDone: return true;
            default: return false;
        }
    }
    const ItemGem* gem = asGem(item_);
    return gem && gem->state == ItemGem::GemState::ComposeDone;
}

// An occupied slot runs its own countdown; a trial slot instead shows the time left on the
// player's free trial; other slots have no clock.
void IdentifyingItem::update(float dt) {
    if (item_) {
        const auto* work = dynamic_cast<const AssistedWork*>(item_.get());
        const int remaining = work ? static_cast<int>(work->remainTime) : 0;
        countdown_->setProgressInfo(convertTime2String(remaining));
        countdown_->setCur(work ? work->remainTime : 0);
        const bool waiting = isWaiting();
        // finish_ keeps setFinishState from running again on each later update.
        if (waiting && !finish_) setFinishState();
        if (!waiting && asEquip(item_)) {
            // Worked out anew on each update, so that the price follows the time left. It starts
            // from a time cut to a whole number: 59.9 counts as 59.
            setSpeedupText(tr("speedup"), true, IdentifyManager::time2zeus(remaining, false));
        }
        speedup_->showNotify(waiting);
    } else if (freeTry_) {
        const FreeIdentifyData& trial = *player().getInventoryData()->getFreeIdentifyData();
        tryRemain_->setString(convertTime2String(static_cast<int>(trial.getRemainTime())));
    }

    if (workEffect_) workEffect_->update(dt);
}

void IdentifyingItem::refreshIdentifyEffect() {
    // The skeleton hangs in the slot's node tree, so letting go of workEffect_ alone would leave
    // it on show.
    if (workEffect_ && workEffect_->getSkeleton()) workEffect_->getSkeleton()->removeFromParent();
    workEffect_ = nullptr;
    if (!item_) return;

    const ResourceData* record = nullptr;
    std::string animation;
    if (const ItemEquip* equip = asEquip(item_)) {
        // The ranges compare the raw values of EQUIP_STATE, so reordering that enum changes which
        // animation plays. States outside them, such as 0 or 5, get no animation.
        const int state = static_cast<int>(equip->state);
        if (state >= 8 && state <= 13) {
            record = &spine_teardown, animation = "teardown";
        } else if (state == 6 || state == 7) {
            record = &spine_inlay, animation = "inlay";
        } else if (state == 1 || state == 2) {
            record = &spine_appraisal, animation = "appraisal";
        }
    } else if (asGem(item_)) {
        record = &spine_combine, animation = "combine";
    }
    if (!record) return;

    auto* effect = engine::create<AnimEffectItem>(*record, false);
    Skeleton* skeleton = effect ? effect->getSkeleton() : nullptr;
    if (!skeleton) return;

    if (const ItemEquip* equip = asEquip(item_); equip && animation == "inlay") {
        // A troop charm takes the big picture when there is one.
        const bool troops = dynamic_cast<const ItemUnitAttach*>(equip) != nullptr;
        attach(*skeleton, "diamond", gemPicture(equip->gem, troops));
    } else if (asGem(item_)) {
        // The gems that go into a composed one are a type lower: for 305 the three bones show the
        // picture for 304, which gemPicture rounds to family 300.
        const int below = item_->typeId - 1;
        for (const char* bone : {"diamond2", "diamond3", "diamond4"}) {
            attach(*skeleton, bone, gemPicture(below, ItemBase::isGemUnitItem(below)));
        }
    }
    workEffect_ = effect;
    skeleton->setVisible(true);
    place("topmost", skeleton, Anchor::kCenter, 1);
    effect->changePlayer(animation);
}

// Buttons

void IdentifyingItem::cancelCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::BlacksmithCancel);
    if (IdentifyDialog* dialog = owner_.get()) dialog->cancelCallback(this);
}

void IdentifyingItem::speedupOrPickupBtnCallback() {
    if (IdentifyDialog* dialog = owner_.get()) dialog->speedupOrPickupCallback(this);
}

}  // namespace vh
