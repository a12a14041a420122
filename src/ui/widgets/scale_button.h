#pragma once

#include "engine/widgets/menu_item.h"

namespace vh {

class ImageData;

/// The game's button: one picture, which grows while it is pressed.
class ScaleButton : public engine::MenuItemImage {
public:
    static ScaleButton* create(const ImageData& image, Handler handler = {});
    static ScaleButton* create(engine::Node* picture, Handler handler = {});

    /// The scale at rest, to which a release returns.
    float getScale() const override { return restingScale_; }
    void setScale(float scale) override;

    /// How much a press enlarges it.
    float getScaleParam() const { return pressFactor_; }
    void setScaleParam(float factor) { pressFactor_ = factor; }

    void selected() override;
    void unselected() override;

    virtual void toFadeIn();
    virtual void toFadeOut();

private:
    float pressFactor_ = 1.15f;
    float restingScale_ = 1;
};

}  // namespace vh
