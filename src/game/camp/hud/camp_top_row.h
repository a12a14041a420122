#pragma once

#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

class CampUI;
class ImageNumberPair;

/// The buttons beside the resource bar: the mini map, the tasks, and what is on offer.
class CampTopRow {
public:
    /// `start` is the row's top left corner, in the HUD.
    CampTopRow(CampUI& hud, engine::Vec2 start);
    ~CampTopRow();

    RectNotifyButton* getMiniMapButton() const { return miniMap_; }
    RectNotifyButton* getTasksButton() const { return tasks_; }
    RectButton* getZeusButton() const { return zeus_; }
    // Each is null unless its offer was running when the row was made.
    RectNotifyButton* getActivityButton() const { return activity_.button; }
    RectNotifyButton* getFirstPurchaseButton() const { return firstPurchase_.button; }

    const UIHelper::Nodes& getButtons() const { return buttons_; }
    /// The top left corner of the place after the last button that shows.
    engine::Vec2 getFreePlace() const { return freePlace_; }

    void checkNotify();
    void updateForActivityBtn();

private:
    struct Offer {
        RefPtr<RectNotifyButton> button;
        RefPtr<ImageNumberPair> countdown;
        int shownSeconds = 0;

        void show(bool visible, float secondsLeft);
    };

    RectNotifyButton* add(const ImageData& picture, MyWidgetLayer::Handler handler);
    void add(RectButton* button, MyWidgetLayer::Handler handler);
    void addMiniMapButton();
    void addZeusButton();
    void addLuckBox();
    Offer addOffer(MyWidgetLayer::Handler handler);
    void lineUp();

    CampUI& hud_;
    engine::Vec2 start_;
    engine::Vec2 freePlace_;

    /// The HUD owns them, and outlives the row.
    UIHelper::Nodes buttons_;
    RefPtr<RectNotifyButton> miniMap_;
    RefPtr<RectNotifyButton> tasks_;
    RefPtr<RectButton> zeus_;
    Offer activity_;
    Offer firstPurchase_;
};

}  // namespace vh
