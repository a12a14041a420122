#pragma once

#include <array>

#include "game/social/model/friends/friend_records.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// The gifts that can be sent to a friend, in a strip that hangs from the row's gift button. A tap
/// on one has the friends' tab send it; a tap anywhere else closes the strip.
class FriendGiftList : public CloseButtonDialog {
public:
    /// Also its z order in the running scene.
    static constexpr int kTag = 9998;
    static constexpr int kSlots = 5;

    static FriendGiftList* create(int friendId) { return engine::create<FriendGiftList>(friendId); }
    bool init(int friendId);

    void gift1Callback() { choose(GiftType::Zeus); }
    void gift2Callback() { choose(GiftType::ActionPoints); }
    void gift3Callback() { close(); }
    void gift4Callback() { close(); }
    void gift5Callback() { close(); }

    WidgetLayout* getSlot(int number) const { return slots_[number - 1]; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("friend_giftlist"); }
    void setContentBackground() override;

    void layOutSlots();
    void hangFromArrow();
    /// 1 to 5, or 0 for none.
    int slotAt(engine::Vec2 point) const;
    void choose(GiftType type);
    void close();

    int friendId_ = -1;
    std::array<WidgetLayout*, kSlots> slots_{};
    int touchedSlot_ = 0;
    GiftType chosen_ = GiftType::None;
};

}  // namespace vh
