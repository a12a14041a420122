/*
 * Shows the running sales as a row of pages in a horizontal scroll view, with arrows and dots to
 * tell and turn the page. setData gathers the operations, makes a page for each entry of the kinds
 * it knows, and lines the pages up in one container. Arrows, swipes and jumps by type id all end
 * in adjustScrollContainer, which clamps the page, lights its dot and slides the container. The
 * old dot is found through currentPage_, so it has to be put out before that changes. After a
 * purchase, synchData posts the sync event and refreshes the resource bar.
 */
#include "game/shop/value_sales/added_value_sales_dialog.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/sprites/sprite.h"
#include "game/hud/resources_bar.h"
#include "game/shop/model/operations/operate_sales.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/value_sales/purcha_box_layer.h"
#include "game/shop/value_sales/sale_layers.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

// A dot's tag is its page index plus this, so page 2 finds its dot among the content's children
// under 1002.
constexpr int kDotTag = 1000;
constexpr float kDotGap = 10;
constexpr float kDotMargin = 20;
constexpr float kArrowMargin = 10;
constexpr float kTurnTime = 0.5f;
/// A flick needs only this many points.
constexpr float kFlickDistance = 5;

/// In the order of their pages: bundles, added value, the two accumulations, boxes.
constexpr OperateType kSales[] = {OperateType::BundleSales, OperateType::AddedValueSales,
                                  OperateType::PurchaseAccum, OperateType::ConsumeAccum,
                                  OperateType::PurchaseBox};

// Appends one page for each entry of the operation. The index given to setData counts entries and
// not pages: after two bundles, the first added value entry is index 0 but page 2. Pages get the
// operation's address, so it must outlive them. All pages of one operation carry the same type id.
template <class Page, class Operation>
void addPages(AddedValueSalesDialog* dialog, const Operation& operation, int count,
              std::vector<ActivityBaseLayer*>& pages) {
    for (int index = 0; index < count; ++index) {
        Page* page = Page::create(dialog);
        if (!page) continue;
        page->setData(&operation, index);
        page->setTypeId(static_cast<int>(operation.typeId));
        pages.push_back(page);
    }
}

}  // namespace

// The accumulations count here too, though setData makes no page for them, so true does not
// promise that the dialog will have a page.
bool AddedValueSalesDialog::isHaveAddedSalesActivity() {
    return std::ranges::any_of(kSales, [](OperateType type) {
        return !OperationConfig::sharedConfigs().queryCurrentOpByTypeGetArray(type).empty();
    });
}

// Pairs with the two addListener calls in init; a listener added there needs its removal here.
AddedValueSalesDialog::~AddedValueSalesDialog() {
    EventUtil::removeListener(this, StoreManager::kAddedValueEvent);
    EventUtil::removeListener(this, MyProtocal::Msg_SyncData);
}

WidgetLayout* AddedValueSalesDialog::createRootWidget() {
    return loadLayout(json_ui_added_sales);
}

std::string AddedValueSalesDialog::getTitleText() const {
    return tr("store");
}

bool AddedValueSalesDialog::init() {
    if (!MyMapDialog::init()) return false;
    EventUtil::addListener(this, &AddedValueSalesDialog::onReflashResource,
                           StoreManager::kAddedValueEvent);
    // Coins bought in the shop over the sales tell of themselves only by "sync_data", and the
    // dialog's own bar shows them too.
    EventUtil::addListener(this, &AddedValueSalesDialog::onReflashResource,
                           MyProtocal::Msg_SyncData);

    Node* content = widget("content");
    scrollView_ = CustomScrollView::create(content->getContentSize());
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setBounceable(false);
    place("content", scrollView_.get());
    // The distance that a slow swipe must pass: a view 600 points wide gives 600 * 0.25 - 10 =
    // 140.
    movingDistance_ = scrollView_->getViewSize().width * 0.25f - 10;

    for (bool right : {false, true}) {
        ScaleButton* arrow =
            ScaleButton::create(Sprite::createWithFrameName("scroll_arrow"),
                                {this, [this, right] { btnPageChangedCallBack(right); }});
        // Both arrows use one picture, turned half round for the right side.
        if (right) arrow->setRotation(180);
        addButton(content, arrow);
        const float inset = arrow->getWidth() * 0.5f + kArrowMargin;
        arrow->setPosition({right ? content->getWidth() - inset : inset, content->getHeight() / 2});
        AnimaHelper::doNotifyShakeAnima(arrow, true);
        (right ? rightArrow_ : leftArrow_) = arrow;
    }
    // One size serves the pages of every kind, so page n starts at n times this width.
    pageSize_ = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("added_value_sales");
    return true;
}

// Both lists hold plain pointers, so clearing them destroys neither pages nor operations.
void AddedValueSalesDialog::clearData() {
    pages_.clear();
    operations_.clear();
}

void AddedValueSalesDialog::setData() {
    clearData();
    for (OperateType type : kSales) {
        for (const OperateBase* operation :
             OperationConfig::sharedConfigs().queryCurrentOpByTypeGetArray(type)) {
            operations_.push_back(operation);
        }
    }

    // An operation that matches none of these casts adds no page.
    for (const OperateBase* operation : operations_) {
        if (const auto* sale = dynamic_cast<const OperateAddedValueSales*>(operation)) {
            addPages<AddedValueSalesLayer>(this, *sale, std::ssize(sale->entries), pages_);
        } else if (const auto* boxes = dynamic_cast<const OperationPurchaBox*>(operation)) {
            addPages<PurchaBoxLayer>(this, *boxes, std::ssize(boxes->boxes), pages_);
        } else if (const auto* bundles = dynamic_cast<const OperateBundleSales*>(operation)) {
            addPages<BundleSalesLayer>(this, *bundles, std::ssize(bundles->bundles), pages_);
        }
    }

    pageCount_ = std::ssize(pages_);
    if (pageCount_ == 0) {
        // Opened already, it closes; not yet opened, its opener leaves it.
        if (getParent()) toFadeOut();
        return;
    }

    Node* container = engine::create<Node>();
    for (int index = 0; index < pageCount_; ++index) {
        pages_[index]->setPosition({pageSize_.width * index, 0});
        container->addChild(pages_[index]);
        addInput(pages_[index]);
    }
    scrollEnabled_ = pageCount_ > 1;
    container->setContentSize({pageCount_ * pageSize_.width, 0});
    scrollView_->setContainer(container);
    // The new container starts at its first page; the last call of this method then slides it to
    // currentPage_, clamped to the new count. If page 4 was open and two pages are left, page 1 is
    // shown.
    scrollView_->setContentOffset({0, 0});

    Node* content = widget("content");
    for (int index = 0; index < pageCount_; ++index) {
        Sprite* dot = Sprite::createWithFrameName("scrollview_unselct");
        const float width = dot->getWidth();
        // The row of dots ends kDotMargin short of the right edge. With a content width of 800 and
        // three dots of 20, the row takes 3 * 20 + 2 * 10 = 80, so it starts at 700 and the dots
        // are centred on 710, 740 and 770.
        const float start =
            std::floor(content->getWidth() - (pageCount_ * width + kDotGap * (pageCount_ - 1))) -
            kDotMargin;
        dot->setPosition({start + width * 0.5f + (width + kDotGap) * index,
                          content->getHeight() - dot->getHeight() * 0.5f});
        dot->setVisible(scrollEnabled_);
        content->addChild(dot, 0, index + kDotTag);
    }
    adjustScrollContainer(currentPage_);
}

void AddedValueSalesDialog::synchData() {
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    onReflashResource();
}

void AddedValueSalesDialog::onReflashResource() {
    if (ResourcesBarNew* bar = getResourceBar()) bar->syncData(true);
}

void AddedValueSalesDialog::scrollToAcivityPage(ActivityType /*type*/) {
    // No festival has operations of its own, so there is never a page to move to.
}

// Goes to the first page with this type id, which is the operation's first entry. With no match
// the page stays, and adjustScrollContainer lights its dot again.
void AddedValueSalesDialog::setChildPositionByTypeId(int typeId) {
    setPointUnSelect();
    const auto found = std::ranges::find(pages_, typeId, &ActivityBaseLayer::getTypeId);
    if (found != pages_.end()) currentPage_ = static_cast<int>(found - pages_.begin());
    adjustScrollContainer(currentPage_);
}

// Lights the new dot but does not put out the old one: a caller that changes the page calls
// setPointUnSelect first.
void AddedValueSalesDialog::adjustScrollContainer(int page) {
    // Without the inner max, an empty dialog would give clamp an upper bound of -1, below its
    // lower one, which is undefined.
    currentPage_ = std::clamp(page, 0, std::max(pageCount_ - 1, 0));
    adjustArrowsVisible();
    setPointSelect();
    // The container moves left as the page grows: page 2 of width 600 lies at -1200.
    scrollView_->setContentOffsetInDuration({-pageSize_.width * currentPage_, 0}, kTurnTime);
}

void AddedValueSalesDialog::btnPageChangedCallBack(bool right) {
    // While a turn is still sliding, further presses are ignored.
    if (scrollView_->getContainer()->getNumberOfRunningActions() > 0) return;
    arrowStepRunning_ = true;
    turnBy(right ? 1 : -1);
}

void AddedValueSalesDialog::turnBy(int pages) {
    setPointUnSelect();
    adjustScrollContainer(currentPage_ + pages);
}

void AddedValueSalesDialog::setArrowsVisible(bool visible) {
    leftArrow_->setVisible(visible);
    rightArrow_->setVisible(visible);
}

void AddedValueSalesDialog::adjustArrowsVisible() {
    if (pageCount_ < 2) return setArrowsVisible(false);
    leftArrow_->setVisible(currentPage_ > 0);
    rightArrow_->setVisible(currentPage_ < pageCount_ - 1);
}

void AddedValueSalesDialog::setPointSelect() {
    if (auto* dot =
            dynamic_cast<Sprite*>(widget("content")->getChildByTag(currentPage_ + kDotTag))) {
        dot->setSpriteFrame("scrollview_select");
    }
}

void AddedValueSalesDialog::setPointUnSelect() {
    if (auto* dot =
            dynamic_cast<Sprite*>(widget("content")->getChildByTag(currentPage_ + kDotTag))) {
        dot->setSpriteFrame("scrollview_unselct");
    }
}

// A hidden arrow does not count. onTouchMoved hides both, so a drag that ends over an arrow's
// place is still a swipe.
bool AddedValueSalesDialog::isOnArrow(Vec2 point) const {
    return std::ranges::any_of(std::array{leftArrow_.get(), rightArrow_.get()}, [&](Node* arrow) {
        return arrow->isVisible() && UIHelper::hitTest(point, arrow);
    });
}

bool AddedValueSalesDialog::onTouchBegan(const Touch& touch) {
    const bool taken = MyMapDialog::onTouchBegan(touch);
    touchStart_ = touch.getLocation();
    scrollView_->onTouchBegan(touch);
    touchStartTime_ = Clock::now();
    return taken;
}

void AddedValueSalesDialog::onTouchMoved(const Touch& touch) {
    if (scrollEnabled_) scrollView_->onTouchMoved(touch);
    MyMapDialog::onTouchMoved(touch);
    setArrowsVisible(false);
}

void AddedValueSalesDialog::onTouchEnded(const Touch& touch) {
    scrollView_->onTouchEnded(touch);
    // If this runs an arrow's callback, arrowStepRunning_ is set before the check below, and the
    // same touch does not also count as a swipe.
    MyMapDialog::onTouchEnded(touch);
    const Vec2 end = touch.getLocation();
    if (!isOnArrow(end) && scrollEnabled_ && !arrowStepRunning_) {
        // A touch that takes no time still counts as one millisecond.
        const auto held =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - touchStartTime_);
        const float milliseconds = std::max<float>(static_cast<float>(held.count()), 1);
        // Start minus end makes a move to the left positive, which means the next page. From x 500
        // to 400 in 50 ms is a delta of 100 at a speed of 2.
        setScrollPoints(touchStart_ - end, std::abs(end.x - touchStart_.x) / milliseconds);
    }
    // Brings back the arrows that onTouchMoved hid, as far as the page allows.
    adjustArrowsVisible();
    arrowStepRunning_ = false;
}

void AddedValueSalesDialog::setScrollPoints(Vec2 delta, float speed) {
    // At 2 points a millisecond, a move of 100 passes the 5 needed and turns the page. At 1 it
    // must pass movingDistance_, say 140, and the page slides back.
    const float needed = speed >= kFlickSpeed ? kFlickDistance : movingDistance_;
    if (delta.x < -needed || delta.x > needed) {
        setPointUnSelect();
        currentPage_ = std::clamp(currentPage_ + (delta.x > 0 ? 1 : -1), 0, pageCount_ - 1);
    }
    adjustScrollContainer(currentPage_);
}

}  // namespace vh
