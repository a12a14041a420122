#include "game/social/friends/friend_gift_list.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/base/ref.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/social/friends/friend_tab_item.h"
#include "ui/dialogs/esc_helper.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// Before the dialogs' own, so that the strip hears a touch first.
constexpr int kTouchPriority = -130;
constexpr float kPictureShare = 0.8f;

/// The pictures of the slots; the last three hold nothing yet.
const ImageData* const kGiftPictures[FriendGiftList::kSlots] = {&image_ui_tab_zeusicon,
                                                                &image_ui_shoe};

}  // namespace

bool FriendGiftList::init(int friendId) {
    if (!CloseButtonDialog::init()) return false;

    friendId_ = friendId;
    setTouchPriority(kTouchPriority);
    for (int i = 0; i < kSlots; ++i) {
        slots_[i] = widget(HString::format("gift%d", i + 1));
        UIHelper::setBackground(slots_[i], "ui_button_smallboard", {20, 20, 1, 1});
        if (!kGiftPictures[i]) continue;
        Sprite* picture = ResourceDataHelper::createSpirte(*kGiftPictures[i]);
        UIHelper::addNodeToCenter(slots_[i], picture, 1);
        UIHelper::shrinkToFit(picture, slots_[i]->getContentSize() * kPictureShare);
    }
    layOutSlots();
    hangFromArrow();
    getCloseBtn()->setVisible(false);
    return true;
}

void FriendGiftList::setContentBackground() {
    setContentBg(UIHelper::setBackground(getRootWidget(), image_spell_jumpboard9, {30, 30, 1, 1}));
}

void FriendGiftList::layOutSlots() {
    const Size room = getRootWidget()->getContentSize();
    const Size slot = slots_[0]->getContentSize();
    const int gap = static_cast<int>((room.width - kSlots * slot.width) / kSlots);
    const int left = gap / 2;
    const float y = std::trunc((room.height - slot.height) / 2);
    for (int i = 0; i < kSlots; ++i) {
        slots_[i]->setPosition(
            static_cast<float>(left) + static_cast<float>(i) * (gap + slot.width), y);
    }
}

void FriendGiftList::hangFromArrow() {
    Node* arrow = widget("popArrow");
    UIHelper::addNodeToCenter(arrow,
                              ResourceDataHelper::createSpirte(image_spell_jumpboardtriangle));

    // The strip hangs below the point where it is put, and its arrow points there.
    const Size room = getRootWidget()->getContentSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({(arrow->getPositionX() + arrow->getWidth() / 2) / room.width, 1});
}

int FriendGiftList::slotAt(Vec2 point) const {
    for (int i = 0; i < kSlots; ++i) {
        if (UIHelper::hitTest(point, slots_[i])) return i + 1;
    }
    return 0;
}

bool FriendGiftList::onTouchBegan(const Touch& touch) {
    // Nothing beneath answers while the strip is open.
    touchedSlot_ = slotAt(touch.getLocation());
    return true;
}

void FriendGiftList::onTouchEnded(const Touch& touch) {
    const int slot = slotAt(touch.getLocation());
    if (slot == 0 || slot != touchedSlot_) return close();

    using Action = void (FriendGiftList::*)();
    static constexpr Action kActions[kSlots] = {
        &FriendGiftList::gift1Callback, &FriendGiftList::gift2Callback,
        &FriendGiftList::gift3Callback, &FriendGiftList::gift4Callback,
        &FriendGiftList::gift5Callback};
    (this->*kActions[slot - 1])();
}

void FriendGiftList::choose(GiftType type) {
    // A second tap while the first still closes the strip sends nothing more.
    if (chosen_ != GiftType::None) return;

    chosen_ = type;
    if (FriendTabItem* tab = FriendTabItem::Instance()) tab->sendGift(friendId_, type);
    close();
}

void FriendGiftList::close() {
    // The touch that closes it is still being handed out.
    ReleasePool::hold(this);
    EscHelper::shareHelper()->popDialog(this);
    removeFromParent();
}

}  // namespace vh
