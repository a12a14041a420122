#pragma once

#include <string_view>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/widgets/scroll_view.h"
#include "game/shop/model/store/products.h"
#include "game/shop/widgets/sideways_swipe.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class AddedValueSalesDialog;
class ImageNumberPair;

/// A scroll view that stops where the finger lets go, so that the pages snap instead of gliding.
class CustomScrollView : public engine::ScrollView {
public:
    static CustomScrollView* create(engine::Size size, engine::Node* container = nullptr) {
        return engine::create<CustomScrollView>(size, container);
    }

protected:
    void decelerate(float /*dt*/) override {}
};

/// One page of the value sales: its crate, and the store product that its sale names. A sideways
/// swipe turns the page, and leaves the page's own controls alone.
class ActivityBaseLayer : public SidewaysSwipeFilter<MyWidgetLayer> {
public:
    /// The product of a sale's name; 0 for a name that the table lacks.
    static ProductIndex getPurchesId(std::string_view name);

    bool init(AddedValueSalesDialog* dialog, std::string_view layout);

    int getTypeId() const { return typeId_; }
    void setTypeId(int typeId) { typeId_ = typeId; }
    ProductIndex getProductIndex() const { return productIndex_; }
    RectTextButton* getBuyButton() const { return buyButton_; }

    void update(float dt) override;

protected:
    void initSpineImage(std::string_view node, const ResourceData& asset);
    /// The seconds left, shown from the next frame on.
    void startCountdown(float seconds) { timeLeft_ = seconds; }
    /// "remain_time_title", "extern_get_title" and the countdown in "remain_time_bg".
    void addTimeAndExtras(const std::string& extrasTitle);
    /// The buy button and the text below the page.
    void addBuyButtonAndDescription();

    AddedValueSalesDialog* dialog() const { return dialog_.get(); }
    virtual void buyBtnCallback() = 0;

    ProductIndex productIndex_ = -1;
    RefPtr<MyLabel> title_;
    RefPtr<engine::TtfLabel> description_;
    RefPtr<RectTextButton> buyButton_;

private:
    WeakPtr<AddedValueSalesDialog> dialog_;
    AnimatedSkeleton picture_;
    RefPtr<ImageNumberPair> remainTime_;
    float timeLeft_ = 0;
    int typeId_ = -1;
};

}  // namespace vh
