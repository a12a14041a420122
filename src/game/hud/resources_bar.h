#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The purse of a camp dialog: coins and zeus.
class ResourcesBarNew : public MyWidgetLayer {
public:
    static ResourcesBarNew* create() { return engine::create<ResourcesBarNew>(); }
    bool init();

    void syncData(bool animated);

private:
    RefPtr<engine::Sprite> coinIcon_;
    RefPtr<engine::Sprite> zeusIcon_;
    RefPtr<MyNumber> coins_;
    RefPtr<MyNumber> zeus_;
};

/// Coins, zeus and population.
class ResourcesBar : public MyWidgetLayer {
public:
    static ResourcesBar* create() { return engine::create<ResourcesBar>(); }
    bool init();

    void syncData();

private:
    RefPtr<MyNumber> coins_;
    RefPtr<MyNumber> zeus_;
    RefPtr<MyNumber> population_;
};

}  // namespace vh
