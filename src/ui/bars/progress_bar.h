#pragma once

#include <string>

#include "engine/actions/action.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"

namespace vh {

class ImageData;

/// A horizontal bar whose picture is cut at its value, with an optional second picture that shows
/// a margin. It takes the size that its parent has when it is added, so the picture must be
/// at least that wide.
class ProgressBar : public engine::Node {
public:
    /// Where the label stands, as a fraction of the width.
    float labelPosition = 0;

    // These three show at the next change of value.
    float getMax() const { return max_; }
    void setMax(float maximum) { max_ = maximum; }
    bool getIsReverse() const { return isReverse_; }
    /// A reversed bar grows from the right edge.
    void setIsReverse(bool reversed) { isReverse_ = reversed; }
    bool getLabelMarginVisible() const { return labelMarginVisible_; }
    void setLabelMarginVisible(bool visible) { labelMarginVisible_ = visible; }

    float getCur() const { return cur_; }
    void setCur(float cur) { checkThenAdjust(cur, margin_); }
    /// The part of the value that the second picture shows in place of the first.
    float getMargin() const { return margin_; }
    void setMargin(float margin) { checkThenAdjust(cur_, margin); }
    void setValue(float cur, float margin) { checkThenAdjust(cur, margin); }

    void switchBarColor(const ImageData& bar, const ImageData* margin = nullptr);

    engine::Sprite* getBarSprite() const { return bar_; }
    /// Null without a margin picture.
    engine::Sprite* getMarginSprite() const { return marginBar_; }
    MyNumber* getLabel() const { return label_; }

    virtual bool init(engine::Node* parent, const ImageData& bar, const ImageData* margin,
                      float maximum);

protected:
    virtual MyNumber* createNumberLabel();
    virtual void adjustChilds() = 0;

    void checkThenAdjust(float cur, float margin);
    /// The length that stands for a value; 0 without a maximum.
    float lengthOf(float value) const;
    void setSpriteLen(engine::Sprite* sprite, float length);
    void adjustMarginSprite();
    float getLabelX() const;

    float cur_ = -1;  // So that the first value always draws.
    float margin_ = 0;
    RefPtr<engine::Sprite> bar_;
    RefPtr<engine::Sprite> marginBar_;
    RefPtr<MyNumber> label_;

private:
    float max_ = 100;
    bool isReverse_ = false;
    bool labelMarginVisible_ = true;
};

/// Gives a kind of bar its `addToParent`: `class Mine : public BarOf<Mine, MultiProgress>`.
template <class Bar, class Base>
class BarOf : public Base {
public:
    static Bar* addToParent(engine::Node* parent, const ImageData& bar, float maximum) {
        return addToParent(parent, bar, nullptr, maximum);
    }

    static Bar* addToParent(engine::Node* parent, const ImageData& bar, const ImageData* margin,
                            float maximum) {
        return engine::create<Bar>(parent, bar, margin, maximum);
    }
};

/// A bar that shows its value as a number, and its margin as a red negative one.
class MultiProgress : public BarOf<MultiProgress, ProgressBar> {
public:
    /// Hides the value label, whatever the argument.
    void setValueVisiable(bool) { label_->setVisible(false); }
    void chageValue(float change) { setCur(cur_ + change); }

    bool init(engine::Node* parent, const ImageData& bar, const ImageData* margin,
              float maximum) override;

protected:
    virtual void setLabelInt(MyNumber* label, int value);
    void adjustChilds() override;

private:
    void placeLabels();

    RefPtr<MyNumber> marginLabel_;
};

/// A health bar: a loss stays on the second picture and fades from there. It holds whole numbers.
class FadeProgress : public BarOf<FadeProgress, MultiProgress> {
public:
    void setValue(float value);

    bool init(engine::Node* parent, const ImageData& bar, const ImageData* margin,
              float maximum) override;

protected:
    void adjustChilds() override;
};

/// Takes an amount off the margin of a `FadeProgress`, and does nothing to any other node.
class MarginFadeBy : public engine::Action {
public:
    static MarginFadeBy* create(float seconds, float amount);
    bool init(float seconds, float amount);

private:
    void onStart(engine::Node&) override { lastProgress_ = 0; }
    void update(engine::Node& target, float progress) override;

    float amount_ = 0;
    float lastProgress_ = 0;
};

/// A bar with a text in place of the number. It can run past its full length.
class MyProgress : public BarOf<MyProgress, ProgressBar> {
public:
    /// Shows at the next change of value.
    void setProgressInfo(std::string text) { progressInfo_ = std::move(text); }

protected:
    void adjustChilds() override;

private:
    std::string progressInfo_;
};

}  // namespace vh
