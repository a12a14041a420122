/*
 * Shows a fraction by resizing a nine-slice, with a caption as its child. At zero the bar skips
 * its own drawing and stays visible as a node, so the caption remains. Widths that the picture
 * cannot shrink to go to a virtual method, where the two kinds of bar differ.
 */
#include "ui/bars/switch_progress.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/sprite_frame_cache.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCaptionSize = 20;

}  // namespace

bool SwitchProgress::init(float fullWidth) {
    return init(image_ss_loadingbar, {24, 14, 1, 1}, fullWidth);
}

bool SwitchProgress::init(const ImageData& image, const Rect& capInsets, float fullWidth) {
    if (!NineSlice::init(SpriteFrameCache::instance().require(image.name), capInsets)) return false;

    fullWidth_ = fullWidth;
    caption_ = createCaption();
    addChild(caption_);
    return true;
}

MyNumber* SwitchProgress::createCaption() {
    return MyLabel::create("", kCaptionSize);
}

void SwitchProgress::setValue(float fraction) {
    const float width = fraction * fullWidth_;
    if (fraction <= 0) {
        barShown_ = false;
    } else if (width > getOriginalSize().width) {
        showWidth(width);
    } else {
        showBelowPictureWidth();
    }
}

void SwitchProgress::showWidth(float width) {
    barShown_ = true;
    setContentSize({width, getHeight()});
}

void SwitchProgress::setText(const std::string& text) {
    caption_->setString(text);
    caption_->setAnchorPoint({0, 0});
    // Centred on the full width, not the current one, so the caption stays put while the bar
    // grows. The text must be set before its size is read.
    caption_->setPosition((fullWidth_ - caption_->getWidth()) / 2,
                          (getHeight() - caption_->getHeight()) / 2 - getCaptionDrop());
}

void SwitchProgress::draw(Renderer& renderer, const Affine& toWorld) {
    if (barShown_) NineSlice::draw(renderer, toWorld);
}

MyNumber* SwitchProgressWithNumber::createCaption() {
    return MyNumber::create("", kCaptionSize);
}

}  // namespace vh
