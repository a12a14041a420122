#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class MyProgress;

/// A small board with a picture and a bar that counts down.
class CountdownBoard : public MyWidgetLayer {
public:
    bool init(const ImageData& picture);

    void setPicture(const ImageData& picture);
    engine::Sprite* getPicture() const { return picture_; }

    void setCountdown(float secondsLeft, float total);
    /// A full bar, for what does not run out.
    void setEndless();

private:
    void setBar(float value, float total, std::string text);

    RefPtr<engine::Sprite> picture_;
    RefPtr<MyProgress> bar_;
};

}  // namespace vh
