/*
 * Wraps a text label in a node whose scale turns the font's drawn size into the size asked for.
 * MyNumber and MyLabel choose the inner label and hand it to initWithLabel, which has to run
 * before any other method uses label_. Each later change of text passes through fitToLabel, which
 * keeps the content size, the centring and the width limit right. The static helpers that return a
 * TtfLabel make plain labels without this wrapper.
 */
#include "ui/widgets/my_label.h"

#include "ui/layout/ui_helper.h"
#include "ui/widgets/bm_label.h"

namespace vh {

using namespace engine;

namespace {

// The sizes at which the bitmap fonts are drawn.
constexpr float kNumberFontSize = 40;
constexpr float kLanguageFontSize = 50;

// By `MyNumber::FontColor`.
constexpr const char* kNumberFonts[] = {"fonts/num_white.fnt", "fonts/num_green.fnt",
                                        "fonts/num.fnt"};

}  // namespace

// MyNumber

MyNumber* MyNumber::create(const std::string& text, float size, FontColor color) {
    return engine::create<MyNumber>(text, size, color);
}

bool MyNumber::init(const std::string& text, float size, FontColor color) {
    // Size 20 on a font drawn at 40 gives the node a scale of 0.5.
    initWithLabel(engine::create<BitmapLabel>(text, kNumberFonts[static_cast<int>(color)]),
                  size / kNumberFontSize);
    return true;
}

void MyNumber::initWithLabel(Label* label, float scale) {
    label_ = label;
    fontScale_ = scale;

    addChild(label);
    setScale(scale);
    setAnchorPoint(Anchor::kCenter);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    fitToLabel();
}

// Sizes here are in the node's own units, before its scale. A label 400 wide at a font scale of
// 0.5 would be drawn 200 wide; with a limit of 100 the inner scale becomes 0.5, the content width
// 200 and the drawn width 100. The limit reckons with fontScale_, not with a scale the owner sets
// later.
void MyNumber::fitToLabel() {
    Size size = label_->getContentSize();

    // The inner label does the shrinking, which leaves this node's scale to its owner.
    if (maxWidth_ > 0) {
        const float width = size.width * fontScale_;
        label_->setScale(width > maxWidth_ ? maxWidth_ / width : 1);
        size = size * label_->getScale();
    }

    setContentSize(size);
    // The local size is used because getContentSize answers the scaled one, which would put the
    // label off centre.
    label_->setPosition(size.center());
}

void MyNumber::setMaxWidth(float width) {
    maxWidth_ = width;
    // fitToLabel leaves the inner scale alone when there is no limit, so lifting one has to reset
    // it here.
    label_->setScale(1);
    fitToLabel();
}

void MyNumber::setString(const std::string& text) {
    label_->setString(text);
    fitToLabel();
}

void MyNumber::setNumber(int number) {
    setString(std::to_string(number));
    // setString does not touch value_, so it is stored separately for chageValue to count on from.
    value_ = static_cast<float>(number);
}

void MyNumber::setNumber(float number) {
    setString(std::to_string(number));
    value_ = number;
}

void MyNumber::chageValue(float change) {
    value_ += change;
    // From 9.6 a change of 0.5 keeps 10.1 and shows 10. The cast cuts towards zero, so -0.5 shows
    // as 0.
    setString(std::to_string(static_cast<int>(value_)));
}

void MyNumber::setAlignment(TextAlignment alignment) {
    label_->setAlignment(alignment);
}

Size MyNumber::getContentSize() const {
    const Size size = Node::getContentSize();
    return {size.width * getScaleX(), size.height * getScaleY()};
}

// MyLabel

MyLabel* MyLabel::create(const std::string& text, float size, bool useBitmapFont, float width,
                         TextAlignment alignment) {
    return engine::create<MyLabel>(text, size, useBitmapFont, width, alignment);
}

bool MyLabel::init(const std::string& text, float size, bool useBitmapFont, float width,
                   TextAlignment alignment) {
    const float scale = size / kLanguageFontSize;
    // The wrap width is given as drawn, but the label breaks lines before scaling: 100 at size 25
    // has the scale 0.5 and becomes 200. kNoWrap, like any width or size that is not above zero,
    // gives 0.
    const float innerWidth = width > 0 && scale > 0 ? width / scale : 0;

    if (const auto font = useBitmapFont ? findLanguageFont() : std::nullopt) {
        auto* label = engine::create<BitmapLabel>(text, *font, innerWidth, alignment);
        label->setLineBreakWithoutSpace(true);
        initWithLabel(label, scale);
    } else {
        const Size box(innerWidth, 0);
        // The TrueType label is made at the bitmap font's size too, so the same scale and inner
        // width serve both branches.
        initWithLabel(engine::create<TtfLabel>(text, "Arial", kLanguageFontSize, box, alignment),
                      scale);
    }
    return true;
}

TtfLabel* MyLabel::create(const std::string& text, const std::string& font, float size) {
    auto* label = engine::create<TtfLabel>(text, font, size);
    label->setColor(ccClorWhiteGray);
    return label;
}

TtfLabel* MyLabel::create(const std::string& text, const std::string& font, float size, Size box,
                          TextAlignment alignment, VerticalAlignment vertical) {
    return engine::create<TtfLabel>(text, font, size, box, alignment, vertical);
}

// The set ignores characters it already holds, so comparing its size before and after tells
// whether any was new. An empty text adds nothing and answers false.
bool MyLabel::insertArtString(std::set<std::string>& characters, const std::string& text) {
    const size_t before = characters.size();

    for (std::string_view rest = text; !rest.empty();) {
        // The text is cut by whole characters, not bytes, since one character can take several
        // bytes.
        const size_t length = UIHelper::getSubStrlengthForUnicode(rest, 1);
        characters.emplace(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return characters.size() > before;
}

}  // namespace vh
