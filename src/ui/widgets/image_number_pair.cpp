/*
 * Places a picture and a number next to each other, or the number on the picture, and sizes the
 * node to fit. Both ways of creating a pair meet in the init that takes a sprite, which makes the
 * text through the virtual createText, so the label variant shares all the layout. Changes of
 * picture, text, gap or icon scale go through setImageLabelPosAndContenSize, which works from a
 * table indexed by Side. setNumber is the exception and only updates the size.
 */
#include "ui/widgets/image_number_pair.h"

#include "assets/sprites/resource_data_helper.h"
#include "core/display_util.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

using Side = ImageNumberPair::Side;

/// Digits look centred when they sit a little low.
constexpr Vec2 kDigitDrop{0, -3};

// Both nodes are first pinned to the content box by their anchors, then the second is moved along
// towardsSecond. The rows of the table must keep the order of the Side values, which index it.
struct Arrangement {
    Vec2 iconAnchor;
    Vec2 numberAnchor;
    Vec2 towardsSecond;  ///< From the one at the anchored edge to the other.
    bool iconFirst;
};

// By `Side`.
constexpr Arrangement kArrangements[] = {
    {Anchor::kLeft, Anchor::kLeft, {1, 0}, false},
    {Anchor::kLeft, Anchor::kLeft, {1, 0}, true},
    {Anchor::kBottom, Anchor::kBottom, {0, 1}, true},
    {Anchor::kTop, Anchor::kTop, {0, -1}, true},
    {Anchor::kBottomLeft, Anchor::kCenter, {0, 0}, true},
};

bool isStacked(Side side) {
    return side == Side::Above || side == Side::Below;
}

Size drawnSize(const Node* node) {
    return node->getBoundingBox().size;
}

}  // namespace

ImageNumberPair* ImageNumberPair::create(const ImageData* image, const std::string& text,
                                         float fontSize, Side side, int gap) {
    return engine::create<ImageNumberPair>(image, text, fontSize, side, gap);
}

ImageNumberPair* ImageNumberPair::create(Sprite* icon, const std::string& text, float fontSize,
                                         Side side, int gap) {
    return engine::create<ImageNumberPair>(icon, text, fontSize, side, gap);
}

bool ImageNumberPair::init(const ImageData* image, const std::string& text, float fontSize,
                           Side side, int gap) {
    image_ = image;
    // The conditional has the type Sprite*, so even a null image goes to the other overload and
    // not back into this one.
    return init(image ? ResourceDataHelper::createSpirte(image) : nullptr, text, fontSize, side,
                gap);
}

bool ImageNumberPair::init(Sprite* icon, const std::string& text, float fontSize, Side side,
                           int gap) {
    // An empty sprite stands in for a missing one, so the layout and the setters can use icon_
    // without a null check.
    icon_ = icon ? icon : engine::create<Sprite>();
    // This virtual call reaches the override in ImageMyLabelPair because init runs on the finished
    // object; from a constructor it would not.
    number_ = createText(text, fontSize);
    side_ = side;
    gap_ = gap;

    addChild(icon_);
    addChild(number_);
    setIgnoreAnchorPointForPosition(false);
    setCascadeColorEnabled(true);
    setImageLabelPosAndContenSize();
    return true;
}

MyNumber* ImageNumberPair::createText(const std::string& text, float fontSize) {
    return MyNumber::create(text, fontSize);
}

void ImageNumberPair::setData(const ImageData* image, const std::string& text) {
    if (!image) return setDataWithSpriteFrame(nullptr, text);

    // The frame is compared as well as the record, because the sprite handed out by getIcon can be
    // given another frame while image_ stays the same.
    if (image != image_ || ResourceDataHelper::getSpriteFrame(*image) != icon_->getSpriteFrame()) {
        ResourceDataHelper::createSpirte(image, icon_);
    }
    image_ = image;
    setText(text);
}

void ImageNumberPair::setDataWithSpriteFrame(SpriteFrame* frame, const std::string& text) {
    // With the record forgotten, a later setData with the same image differs from image_ and
    // builds the picture again.
    image_ = nullptr;
    // The overlay is a child of the sprite and would otherwise stay on top of the new frame.
    icon_->removeChildByTag(ResourceDataHelper::kOverlayTag);
    icon_->setSpriteFrame(frame);
    setText(text);
}

void ImageNumberPair::setText(const std::string& text) {
    // An unchanged text is not set again, but the layout still runs, since the callers may just
    // have changed the icon.
    if (text != number_->getString()) number_->setString(text);
    setImageLabelPosAndContenSize();
}

void ImageNumberPair::setNumber(int number) {
    number_->setNumber(number);
    adjustContentSize();
}

void ImageNumberPair::setIconScaleByHeight(int height) {
    UIHelper::setScaleAsHeight(static_cast<float>(height), icon_);
    setImageLabelPosAndContenSize();
}

void ImageNumberPair::setGap(int gap) {
    gap_ = gap;
    setImageLabelPosAndContenSize();
}

void ImageNumberPair::adjustContentSize() {
    const Size icon = drawnSize(icon_);
    const Size number = drawnSize(number_);

    // Only the icon counts here, so a number larger than it reaches beyond the content size.
    if (side_ == Side::Center) {
        setContentSize(icon);
    } else if (isStacked(side_)) {
        setContentSize({std::max(icon.width, number.width), icon.height + gap_ + number.height});
    } else {
        setContentSize({icon.width + gap_ + number.width, std::max(icon.height, number.height)});
    }
}

// Take Side::Right, an icon of 30 by 20, a number of 50 by 24 and a gap of 3. The size becomes 83
// by 24, both nodes are pinned at (0, 12), and the number moves right by 33 and down by 3 to (33,
// 9). With Side::Left the number stays at the edge and the icon moves by 53.
void ImageNumberPair::setImageLabelPosAndContenSize() {
    // The size has to be settled first, because pin reads it to find each position.
    adjustContentSize();

    const Arrangement& arrangement = kArrangements[static_cast<int>(side_)];
    const auto pin = [this](Node* node, Vec2 anchor) {
        node->setAnchorPoint(anchor);
        // Setting the position outright undoes the moves of an earlier layout; without it the
        // shifts below would add up with each call.
        node->setPosition(pointInSize(getContentSize(), anchor.x, anchor.y));
    };
    pin(icon_, arrangement.iconAnchor);
    pin(number_, arrangement.numberAnchor);

    Node* first = icon_;
    Node* second = number_;
    if (!arrangement.iconFirst) std::swap(first, second);

    // Stacked pairs advance by the first node's height, the others by its width. For Side::Center
    // the direction is zero, so the length does not matter.
    const float length = isStacked(side_) ? drawnSize(first).height : drawnSize(first).width;
    UIHelper::moveNode(second, arrangement.towardsSecond * (length + gap_));
    if (!isStacked(side_)) UIHelper::moveNode(number_, kDigitDrop);
}

// ImageMyLabelPair

ImageMyLabelPair* ImageMyLabelPair::create(const ImageData* image, const std::string& text,
                                           float fontSize, Side side) {
    return engine::create<ImageMyLabelPair>(image, text, fontSize, side, kGap);
}

ImageMyLabelPair* ImageMyLabelPair::create(Sprite* icon, const std::string& text, float fontSize,
                                           Side side) {
    return engine::create<ImageMyLabelPair>(icon, text, fontSize, side, kGap);
}

MyNumber* ImageMyLabelPair::createText(const std::string& text, float fontSize) {
    return MyLabel::create(text, fontSize);
}

}  // namespace vh
