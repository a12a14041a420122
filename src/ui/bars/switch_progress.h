#pragma once

#include <string>

#include "engine/sprites/nine_slice.h"
#include "ui/widgets/my_label.h"

namespace vh {

class ImageData;

/// A bar that stretches its picture, with a caption over the middle of its full length.
class SwitchProgress : public engine::NineSlice {
public:
    /// `fullWidth` is the width at a value of 1.
    bool init(float fullWidth);
    bool init(const ImageData& image, const engine::Rect& capInsets, float fullWidth);

    float getMax() const { return fullWidth_; }

    /// At 0 only the caption shows. A value too small for the picture changes nothing.
    void setValue(float fraction);
    void setText(const std::string& text);
    virtual void setTip(const std::string& text) { setText(text); }

    bool isBarShown() const { return barShown_; }
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

protected:
    virtual MyNumber* createCaption();
    virtual float getCaptionDrop() const { return 0; }
    virtual void showBelowPictureWidth() {}
    void showWidth(float width);

private:
    RefPtr<MyNumber> caption_;
    float fullWidth_ = 0;
    bool barShown_ = true;
};

/// The same with a caption in the number font. A small value shows as the picture's own width.
class SwitchProgressWithNumber : public SwitchProgress {
public:
    void setTip(const std::string& text) override { setText(text + "..."); }

protected:
    MyNumber* createCaption() override;
    float getCaptionDrop() const override { return 3; }
    void showBelowPictureWidth() override { showWidth(getOriginalSize().width); }
};

}  // namespace vh
