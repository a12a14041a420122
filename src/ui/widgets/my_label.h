#pragma once

#include <set>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/ttf_label.h"
#include "ui/style.h"

namespace vh {

/// Digits in one of the number fonts, anchored at their centre. The font size is the node's scale,
/// and `getContentSize` answers the size as drawn.
class MyNumber : public engine::Node {
public:
    enum class FontColor { White = 0, Green = 1, Plain = 2 };

    static MyNumber* create(const std::string& text, float size,
                            FontColor color = FontColor::Plain);
    bool init(const std::string& text, float size, FontColor color = FontColor::Plain);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    void setNumber(int number);
    void setNumber(float number);
    void setNumber(const std::string& text) { setString(text); }

    float getValue() const { return value_; }
    /// For counting up: keeps the fraction and shows the whole part.
    void chageValue(float change);
    void setValue(float value) { setNumber(static_cast<int>(value)); }

    void setAlignment(TextAlignment alignment);
    engine::Label* getLabel() const { return label_; }

    /// The scale that gives the font size.
    float getMyScale() const { return fontScale_; }
    /// From now on a text wider than this is drawn smaller; 0 lifts the limit.
    void setMaxWidth(float width);

    engine::Size getContentSize() const override;

protected:
    void initWithLabel(engine::Label* label, float scale);

private:
    void fitToLabel();

    RefPtr<engine::Label> label_;
    float fontScale_ = 1;
    float maxWidth_ = 0;
    float value_ = 0;
};

/// Text in the language's outlined bitmap font, or in TrueType where the language has none.
class MyLabel : public MyNumber {
public:
    static constexpr float kNoWrap = -1;

    static MyLabel* create(const std::string& text, float size, bool useBitmapFont = true,
                           float width = kNoWrap, TextAlignment alignment = TextAlignment::Left);
    bool init(const std::string& text, float size, bool useBitmapFont = true, float width = kNoWrap,
              TextAlignment alignment = TextAlignment::Left);

    /// A plain TrueType line in the usual text colour.
    static engine::TtfLabel* create(const std::string& text, const std::string& font, float size);
    /// Plain white TrueType text in a box.
    static engine::TtfLabel* create(const std::string& text, const std::string& font, float size,
                                    engine::Size box, TextAlignment alignment,
                                    VerticalAlignment vertical = VerticalAlignment::Top);

    /// Adds the characters of `text`, and answers whether any was new.
    static bool insertArtString(std::set<std::string>& characters, const std::string& text);
};

}  // namespace vh
