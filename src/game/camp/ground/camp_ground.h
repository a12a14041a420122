#pragma once

#include <optional>
#include <vector>

#include "game/camp/ground/camp_page.h"
#include "ui/layout/my_widget_layer.h"
#include "util/clock.h"

namespace vh {

class AnimDelegate;
class AnimEffectItem;
class AnimItem;
class CampLayer;
class CampUnit;

/// The long strip on which the camp, or the mines, stand. It follows the finger and snaps to whole
/// pages. Its layer hands it the touches.
class CampGround : public MyWidgetLayer {
public:
    /// Which way the finger first moved.
    enum class DragDirection { Left = 0, Right = 1, None = 2 };

    /// Above everything that is sorted by where it stands.
    static constexpr int kEffectZOrder = 999;

    static CampGround* create(CampLayer* layer, bool isMine);
    bool init(CampLayer* layer, bool isMine);

    CampLayer* getCampLayer() const { return layer_.get(); }
    const CampBack& getCampBack() const { return *back_; }

    // Pages

    /// Null for a number that is no page's.
    const CampPage* getPage(int page) const;
    int getCurPage() const { return curPage_; }
    /// The highest page number.
    int getTotalPage() const { return static_cast<int>(pages_.size()) - 1; }

    /// The ground's x at which a page shows, and the reverse.
    int calPageToPositionX(int page) const;
    int calPositionToPage(float x) const;

    // Scrolling

    /// True during the snap, which follows every touch.
    bool getIsMoving() const { return isMoving_; }
    DragDirection getDragDirection() const { return direction_; }
    void showCurPage();
    void scorllToCurPage();
    void scrollToPage(int page);
    /// Snaps to the nearest page, wherever the chat has pushed the ground.
    void finishChatDialog();

    // What stands on it

    /// Those who can be tapped. The ground does not own them, and forgets one that has gone.
    std::vector<CampUnit*> getUnits() const;
    void addUnit(CampUnit* unit);
    void removeUnit(CampUnit* unit);

    /// A board that the visitors' names keep clear of. The ground does not own it.
    void addSign(engine::Node* sign);
    /// Where the signs that show are drawn, in world coordinates.
    std::vector<engine::Rect> getSignBoxes() const;
    /// Where the buildings' own buttons in the window, such as the barracks' queue boards, are
    /// drawn.
    std::vector<engine::Rect> getButtonBoxes();

    /// Puts up a building that plays `state`. The caller keeps and updates it.
    AnimItem* addItem(const ResourceData& record, engine::Vec2 position, const std::string& state);
    /// The flash, with its sound, in which things come and go.
    AnimEffectItem* playTeleport(engine::Vec2 position, int zOrder, WeakPtr<AnimDelegate> delegate);

    /// Has the mine of the current page claim what the robbed pet had gathered.
    void receivePetProcCallBack();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override {}

private:
    void addPages();
    int takeFirstPage() const;
    int getLastReachablePage() const;
    int getFlickTarget() const;
    bool turnTo(int page);
    void settleOn(int page);
    void toMoveFinishState();
    void moveFinishStateForCamp();
    void onMineRobbed();

    WeakPtr<CampLayer> layer_;
    bool isMine_ = false;
    std::optional<CampBack> back_;
    std::vector<CampPage> pages_;
    std::vector<WeakPtr<CampUnit>> units_;
    std::vector<WeakPtr<engine::Node>> signs_;

    int curPage_ = 1;
    bool isMoving_ = false;

    DragDirection direction_ = DragDirection::None;
    float lastStep_ = 0;
    float touchStartX_ = 0;
    Clock::Time touchStartTime_{};
};

}  // namespace vh
