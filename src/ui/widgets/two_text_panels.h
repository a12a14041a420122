#pragma once

#include <string>

#include "engine/scene/layer.h"

// Rows of a caption and a value, for information panels.

namespace engine {
class TtfLabel;
}

namespace vh {

class MyLabel;

/// Two TrueType texts side by side. It is as large as they are, and anchored at its centre.
class TextTTF1TTF2Panel : public engine::Layer {
public:
    enum class LABELTYPE { First = 0, Second = 1 };

    static TextTTF1TTF2Panel* create(const std::string& text1, float size1,
                                     const std::string& text2, float size2);
    bool init(const std::string& text1, float size1, const std::string& text2, float size2);

    void setData(const std::string& text1, const std::string& text2);

    using Layer::setColor;
    void setColor(LABELTYPE which, engine::Color3 color);

    /// Applies from the next `setData` on.
    int getGap() const { return gap_; }
    void setGap(int gap) { gap_ = gap; }

private:
    void layOut(float gap);

    RefPtr<engine::TtfLabel> first_;
    RefPtr<engine::TtfLabel> second_;
    int gap_ = 25;
};

/// A caption in the bitmap font and a TrueType value, in a row of a given size.
class TextBF1TTF2Panel : public engine::Layer {
public:
    using LABELTYPE = TextTTF1TTF2Panel::LABELTYPE;
    /// Where the value stands.
    enum class ALIGNMENT { AfterCaption = 0, RightEdge = 1 };

    static TextBF1TTF2Panel* create(engine::Size size);
    bool init(engine::Size size);

    /// An empty text leaves the present one.
    void setData(const std::string& text1, const std::string& text2, ALIGNMENT alignment);
    engine::TtfLabel* getText2() const { return value_; }

    using Layer::setColor;
    /// The caption keeps its font's colours.
    void setColor(LABELTYPE which, engine::Color3 color);

private:
    RefPtr<MyLabel> caption_;
    RefPtr<engine::TtfLabel> value_;
};

}  // namespace vh
