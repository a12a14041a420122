/*
 * Lays out an icon and a line of text side by side and keeps the node's size in step with them.
 * Both children are anchored at their bottom left, and init, setData and zoomInIconToWidth end in
 * adjustContentSize, which places the text from the icon's drawn size. A change made directly
 * through getIcon or getLabelTTF does not lay the pair out again.
 */
#include "ui/widgets/image_label_ttf_pair.h"

#include <cmath>
#include <utility>

#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

ImageLabelTTFPair* ImageLabelTTFPair::create(const ImageData* image, const std::string& text,
                                             const std::string& font, float fontSize,
                                             float imageScale, int gap, Color3 color) {
    return engine::create<ImageLabelTTFPair>(image, text, font, fontSize, imageScale, gap, color);
}

bool ImageLabelTTFPair::init(const ImageData* image, const std::string& text,
                             const std::string& font, float fontSize, float imageScale, int gap,
                             Color3 color) {
    image_ = image;
    gap_ = gap;

    icon_ = ResourceDataHelper::createSpirte(image);
    icon_->setScale(imageScale);
    UIHelper::addNodeAt(this, icon_, Anchor::kBottomLeft);

    label_ = MyLabel::create(text, font, fontSize);
    label_->setColor(color);
    UIHelper::addNodeAt(this, label_, Anchor::kBottomLeft);

    setIgnoreAnchorPointForPosition(false);
    adjustContentSize();
    return true;
}

void ImageLabelTTFPair::setData(const ImageData* image, const std::string& text) {
    // The exchange stores the new image and compares the old one in one step, so the sprite is
    // rebuilt only for a different record. Records are compared by address.
    if (image != std::exchange(image_, image)) ResourceDataHelper::createSpirte(image, icon_);

    label_->setString(text);
    adjustContentSize();
}

void ImageLabelTTFPair::zoomInIconToWidth(int width) {
    if (icon_->getWidth() <= width) return;

    // A picture 80 wide brought down to 60 gets the scale 0.75. Its height shrinks too, so the
    // text has to be centred again.
    icon_->setScale(width / icon_->getWidth());
    adjustContentSize();
}

// With a gap of 4, a picture drawn 30.5 by 40 and a label 25 high, the text goes to x 34 (from
// 34.5) and y 7 (from 7.5). The height is the picture's alone, so a taller label gets a negative y
// and sticks out evenly above and below.
void ImageLabelTTFPair::adjustContentSize() {
    const Size picture = icon_->getBoundingBox().size;

    // On whole points the text stays sharp.
    label_->setPosition(std::trunc(gap_ + picture.width),
                        std::trunc((picture.height - label_->getHeight()) / 2));
    setContentSize({picture.width + gap_ + label_->getWidth(), picture.height});
}

}  // namespace vh
