#pragma once

#include <vector>

#include "game/map_ui/boxes/my_map_dialog.h"
#include "util/clock.h"

namespace vh {

class ActivityBaseLayer;
class CustomScrollView;
class OperateBase;
class ScaleButton;

/// The sales of the live operations, a page for each: zeus packs that hold more, and boxes of
/// goods for zeus. A swipe or an arrow turns the page, and the dots tell which it is.
class AddedValueSalesDialog : public MyMapDialog {
public:
    /// None of the festivals has operations of its own here; 0 is none.
    enum class ActivityType { None = 0, Christmas = 1, NewYear = 2 };

    static AddedValueSalesDialog* create() { return engine::create<AddedValueSalesDialog>(); }
    /// Whether any of the sales that have pages, or might have, runs now.
    static bool isHaveAddedSalesActivity();

    ~AddedValueSalesDialog() override;
    bool init();

    /// Builds the pages; with none, the dialog fades out at once.
    virtual void setData();
    /// After a purchase: the rest of the game and the purse hear of it.
    virtual void synchData();
    virtual void scrollToAcivityPage(ActivityType type);
    virtual void setChildPositionByTypeId(int typeId);
    virtual void adjustScrollContainer(int page);

    void onTouchEnded(const engine::Touch& touch) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    bool canCloseByPurchaseDlg() const override { return false; }

    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    const std::vector<ActivityBaseLayer*>& getPages() const { return pages_; }
    ScaleButton* getLeftArrow() const { return leftArrow_; }
    ScaleButton* getRightArrow() const { return rightArrow_; }
    /// A turn faster than this, in points a millisecond, needs only a few points.
    static constexpr float kFlickSpeed = 1.8f;

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    void onReflashResource();
    void setScrollPoints(engine::Vec2 delta, float speed);
    void clearData();
    void btnPageChangedCallBack(bool right);
    void setArrowsVisible(bool visible);
    void setPointSelect();
    void setPointUnSelect();
    void adjustArrowsVisible();
    void turnBy(int pages);
    bool isOnArrow(engine::Vec2 point) const;

    RefPtr<CustomScrollView> scrollView_;
    RefPtr<ScaleButton> leftArrow_;
    RefPtr<ScaleButton> rightArrow_;
    int currentPage_ = 0;
    int pageCount_ = 0;
    engine::Vec2 touchStart_;
    Clock::Time touchStartTime_{};
    std::vector<ActivityBaseLayer*> pages_;
    std::vector<const OperateBase*> operations_;
    engine::Size pageSize_;
    float movingDistance_ = 0;
    bool scrollEnabled_ = true;
    bool arrowStepRunning_ = false;
};

}  // namespace vh
