#pragma once

#include <memory>
#include <vector>

#include "core/scene/my_scene.h"

namespace vh {

class CampGround;
class CampLayer;
class ItemBase;

/// The home screen, and the base of the mines' scene. Soon after entering it goes through its
/// pop-ups one at a time: the items that did not fit the bag, a limited sale, a lesson.
class CampScene : public MyScene {
public:
    enum class PopState {
        Start = 0,
        Overflow = 1,
        Sales = 2,
        Guide = 3,
        Entered = 4,
        LevelBoxOverflow = 100005,
        RecycleOverflow = 100007,
        Idle = 999999,
    };

    /// The running camp or mine scene, or null.
    static CampScene* current();

    explicit CampScene(SceneType type = SceneType::Camp);

    /// Null while the scene is not on stage.
    virtual CampLayer* getCampLayer() const { return layer_.get(); }
    CampGround* getCampGround() const;
    void goToPage(int page);

    // The pop-ups. Each step calls `pushPopDialog` once: when its dialog closes, or at once.

    void startEnterPopSequence();
    /// Takes the next step on the next tick.
    void pushPopDialog();
    void popDialog();
    PopState getPopState() const { return popState_; }
    void setPopState(PopState state) { popState_ = state; }

    // Items without a place in the bag

    /// Each takes over the bag's overflow; call `backPackCallback` next. `onArranged` runs when
    /// every item has been placed or sold.
    void setLevelBoxArrangeCallBack(Callback<void()> onArranged);
    void setRecycleArrangeCallBack(Callback<void()> onArranged);
    /// Places the items that fit. The others are sold with `sell`, and else offered again.
    void backPackCallback(bool sell = false);
    /// Offers the waiting items for arranging; false if there are none.
    bool checkArrangePackage();
    void clearRemainItems() { remainItems_.clear(); }

    void onEnter() override;
    void onExit() override;

private:
    void takeOverflow(PopState state);
    bool placeRemainItem(const std::shared_ptr<ItemBase>& item, bool sell);
    void offerLesson();

    WeakPtr<CampLayer> layer_;
    std::vector<std::shared_ptr<ItemBase>> remainItems_;
    Callback<void()> onArranged_;
    PopState popState_ = PopState::Start;
    bool hasOfferedLesson_ = false;
};

}  // namespace vh
