#pragma once

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class AnimItem;
class EquipEffect;
class IdentifyDialog;
class ImageNumberPair;
class MyProgress;
class RectTextButton;
class ScaleButton;

/// One of the blacksmith's work slots: the item at work with its countdown, the price of finishing
/// now and the buttons to cancel, hurry or pick it up; or an empty, trial or locked slot.
class IdentifyingItem : public MyWidgetLayer {
public:
    static IdentifyingItem* create(IdentifyDialog* owner) {
        return engine::create<IdentifyingItem>(owner);
    }
    bool init(IdentifyDialog* owner);
    ~IdentifyingItem() override;

    /// Null empties the slot.
    void setData(ItemPtr item);
    const ItemPtr& getData() const { return item_; }
    void update(float dt) override;

    void setEmptyState();
    void setFreeTryState();
    void setLockState();
    void setUpdateState();
    void setFinishState();
    void setFocusState();
    void setIdelState();
    /// When the flying picture of a new work arrives.
    void fadeIn();
    void toNormal() override;

    void setSpeedupText(const std::string& text, bool showPrice, int price);
    void setBgIcon(int color);
    void setContentIcon(const ImageData& image);
    void setGemType(int gemType);
    void refreshIdentifyEffect();
    void refreshWeaponEffect();

    bool getIsLocked() const { return locked_; }
    bool getIsFocus() const { return focus_; }
    bool getIsEmpty() const { return empty_; }
    bool getIsFinish() const { return finish_; }
    bool getIsFreeTry() const { return freeTry_; }
    int getSlot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }
    RectTextButton* getSpeedUpButton() const { return speedup_; }
    ScaleButton* getCancelButton() const { return cancel_; }
    ImageNumberPair* getSpeedupImageLabel() const { return price_; }
    /// The price shown, 0 while it is hidden.
    int getShownPrice() const { return shownPrice_; }

private:
    void addParts();
    void addButtons();
    void hideAll();
    bool isWaiting() const;
    void cancelCallback();
    void speedupOrPickupBtnCallback();

    WeakPtr<IdentifyDialog> owner_;
    ItemPtr item_;
    bool locked_ = false;
    bool focus_ = false;
    bool empty_ = true;
    bool finish_ = false;
    bool freeTry_ = false;
    int slot_ = -1;
    int shownPrice_ = 0;

    RefPtr<engine::Sprite> light_;
    RefPtr<engine::Sprite> board_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<MyLabel> completeLabel_;
    RefPtr<engine::Sprite> plate_;
    RefPtr<engine::Sprite> star_;
    RefPtr<MyNumber> level_;
    RefPtr<engine::Node> countdownBg_;
    RefPtr<MyProgress> countdown_;
    RefPtr<ScaleButton> cancel_;
    RefPtr<RectTextButton> speedup_;
    RefPtr<ImageNumberPair> price_;
    RefPtr<MyLabel> freeTryLabel_;
    RefPtr<MyNumber> tryRemain_;
    RefPtr<engine::Sprite> gem_;
    RefPtr<AnimItem> workEffect_;
    RefPtr<EquipEffect> equipEffect_;
};

}  // namespace vh
