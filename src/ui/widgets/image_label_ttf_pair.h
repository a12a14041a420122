#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// A scaled picture with plain text at its right, anchored at its centre.
class ImageLabelTTFPair : public MyWidgetLayer {
public:
    static ImageLabelTTFPair* create(const ImageData* image, const std::string& text,
                                     const std::string& font, float fontSize, float imageScale = 1,
                                     int gap = 0, engine::Color3 color = ccClorWhiteGray);
    bool init(const ImageData* image, const std::string& text, const std::string& font,
              float fontSize, float imageScale, int gap, engine::Color3 color);

    void setData(const ImageData* image, const std::string& text);
    /// Shrinks a picture that is wider.
    void zoomInIconToWidth(int width);

    engine::Sprite* getIcon() const { return icon_; }
    engine::TtfLabel* getLabelTTF() const { return label_; }

private:
    void adjustContentSize();

    const ImageData* image_ = nullptr;
    RefPtr<engine::Sprite> icon_;
    RefPtr<engine::TtfLabel> label_;
    int gap_ = 0;
};

}  // namespace vh
