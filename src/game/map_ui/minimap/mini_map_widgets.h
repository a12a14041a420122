#pragma once

#include <array>

#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/my_label.h"

namespace vh {

/// The player's hero as the mini map shows him.
engine::Sprite* createMiniHeroIcon();

/// A caption in the mini map's own font.
class MiniMapLabel : public MyNumber {
public:
    static constexpr float kNoWrap = -1;

    /// `width` is as drawn.
    static MiniMapLabel* create(const std::string& text, float fontSize, float width,
                                TextAlignment alignment);
    bool init(const std::string& text, float fontSize, float width, TextAlignment alignment);
};

/// A map's name and its three stars.
class MiniMapStars : public MyWidgetLayer {
public:
    static MiniMapStars* create(int score = 0) { return engine::create<MiniMapStars>(score); }
    bool init(int score);

    void setScore(int score);
    void setData(int score, const std::string& caption);
    MiniMapLabel* getLabel() const { return label_; }

private:
    std::array<engine::Sprite*, 3> stars_{};
    MiniMapLabel* label_ = nullptr;
};

/// The stars of all maps together.
class MiniMapStarsStatis : public MyWidgetLayer {
public:
    static MiniMapStarsStatis* create() { return engine::create<MiniMapStarsStatis>(); }
    bool init();

    void setData(int earned, int maximum);

private:
    MyNumber* count_ = nullptr;
};

/// Gold when it has been earned, and else grey.
const char* smallStarFrame(bool earned);

}  // namespace vh
