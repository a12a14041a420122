#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class AttackType;
class DefenceType;

/// One row of a hero's or a troop's numbers: a symbol, a value, and the change that a choice would
/// make. To hear taps, its panel gives it `setTargetSelector` and adds it to its pop items.
class HeroInfoItem : public MyWidgetLayer {
public:
    static constexpr engine::Color3 kIncreaseColor{89, 239, 109};
    static constexpr engine::Color3 kDecreaseColor{218, 59, 19};

    /// A row's symbol, and the keys of its name and of its explanation's title and text.
    struct Look {
        const ImageData* icon;
        const char* name;
        const char* title;
        const char* text;
    };
    /// How the attack and the defence rows look for a type, or null for a type that has no look.
    static const Look* attackLook(const AttackType* type);
    static const Look* defenceLook(const DefenceType* type);

    /// "Slow" to "very fast", in the player's language.
    static std::string getSpeedString(float speed);

    static HeroInfoItem* create(const ImageData& icon, const std::string& name);
    bool init(const ImageData& icon, const std::string& name);

    void setBackgroud(const ImageData* image, const engine::Rect& capInsets);
    void setIcon(const ImageData& icon);
    const ImageData* getImageData() const { return image_; }
    /// The name is kept, but not shown.
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // A value alone. An empty name leaves the present one.
    void setCount(int value, const std::string& name = {});
    void setCount(float value);
    void setCount(const std::string& value, const std::string& name = {});
    /// For a value in words.
    void setCountForLocation(const std::string& words, const std::string& name);

    /// A value with its signed change, unless that is 0. `byLanguage` is for a value in words.
    void setItemData(const std::string& value, const std::string& name, float delta,
                     bool decimals = false, bool byLanguage = false);
    /// The word for the changed speed, coloured if it is another word than before.
    void setItemDataForSpeedItem(float speed, const std::string& name, float delta);

    /// Whichever of the two labels shows the value.
    MyNumber* getValueLabel() const;
    MyNumber* getPreviewLabel() const { return preview_; }

private:
    void showValue(const std::string& value, const std::string& name, bool inWords);

    const ImageData* image_ = nullptr;
    std::string name_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<MyNumber> number_;
    RefPtr<MyLabel> words_;
    RefPtr<MyNumber> preview_;
};

}  // namespace vh
