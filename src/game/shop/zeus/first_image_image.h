#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The animated banner of the first purchase, with the price of the first pack.
class FirstImageImage : public MyWidgetLayer {
public:
    static constexpr float kPriceY = 51;

    static FirstImageImage* create(engine::Size size, float priceY = kPriceY);
    bool init(engine::Size size, float priceY);

    Skeleton* getSkeleton() const { return banner_.skeleton.get(); }
    void update(float dt) override;

private:
    AnimatedSkeleton banner_;
};

}  // namespace vh
