#pragma once

#include "ui/layout/my_widget_layer.h"

namespace engine {
class SpriteFrame;
}

namespace vh {

/// A picture with a number beside it, anchored at its centre: a price, a reward, a stock.
class ImageNumberPair : public MyWidgetLayer {
public:
    /// Where the number stands.
    enum class NUMORIENTATION { Left = 0, Right = 1, Above = 2, Below = 3, Center = 4 };
    using Side = NUMORIENTATION;

    static constexpr int kGap = 3;

    /// Without a picture it is the number alone.
    static ImageNumberPair* create(const ImageData* image, const std::string& text,
                                   float fontSize = 20, Side side = Side::Right, int gap = kGap);
    static ImageNumberPair* create(engine::Sprite* icon, const std::string& text,
                                   float fontSize = 20, Side side = Side::Right, int gap = kGap);

    bool init(const ImageData* image, const std::string& text, float fontSize, Side side, int gap);
    bool init(engine::Sprite* icon, const std::string& text, float fontSize, Side side, int gap);

    void setData(const ImageData* image, const std::string& text);
    void setDataWithSpriteFrame(engine::SpriteFrame* frame, const std::string& text);
    /// The picture and the number stay where they are; only the size follows.
    void setNumber(int number);
    /// Lays the pair out again.
    void setString(const std::string& text) { setText(text); }
    void setIconScaleByHeight(int height);

    engine::Sprite* getIcon() const { return icon_; }
    MyNumber* getNumber() const { return number_; }
    const ImageData* getImageData() const { return image_; }
    Side getNumberOrien() const { return side_; }
    int getGap() const { return gap_; }
    void setGap(int gap);

    /// Lays the pair out again, after a change made to its picture or number directly.
    void setImageLabelPosAndContenSize();

protected:
    virtual MyNumber* createText(const std::string& text, float fontSize);

private:
    void adjustContentSize();
    void setText(const std::string& text);

    RefPtr<engine::Sprite> icon_;
    RefPtr<MyNumber> number_;
    const ImageData* image_ = nullptr;
    Side side_ = Side::Right;
    int gap_ = kGap;
};

/// The same with words instead of digits.
class ImageMyLabelPair : public ImageNumberPair {
public:
    static ImageMyLabelPair* create(const ImageData* image, const std::string& text, float fontSize,
                                    Side side = Side::Right);
    static ImageMyLabelPair* create(engine::Sprite* icon, const std::string& text, float fontSize,
                                    Side side = Side::Right);

protected:
    MyNumber* createText(const std::string& text, float fontSize) override;
};

}  // namespace vh
