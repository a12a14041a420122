/*
 * Small building blocks for the mini map: the hero's icon, captions in a bitmap font, a row of
 * three stars and a counter of stars. The two star widgets build their nodes into a named layout
 * in `init`, and `setData` later only changes frames and text. `smallStarFrame` is the single
 * place that picks between the earned and the grey star.
 */
#include "game/map_ui/minimap/mini_map_widgets.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/text/bitmap_label.h"
#include "game/player/model/data_manager.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/fnt_minimap_hd.fnt";
/// The size at which that font is drawn.
constexpr float kFontSize = 50;

}  // namespace

Sprite* createMiniHeroIcon() {
    const ClassType* hero = player().getHeroType();
    if (hero == ClassType::hero_elf_none)
        return ResourceDataHelper::createSpirte(image_minimap_elf);

    // Any hero that is neither elf nor orc gets the last icon.
    const bool isOrc = hero == ClassType::hero_orc_none;
    return ResourceDataHelper::createSpirte(isOrc ? image_minimap_orc : image_minimap_ud);
}

const char* smallStarFrame(bool earned) {
    return earned ? "mm_small_star" : "mm_small_stargray";
}

// MiniMapLabel

MiniMapLabel* MiniMapLabel::create(const std::string& text, float fontSize, float width,
                                   TextAlignment alignment) {
    return engine::create<MiniMapLabel>(text, fontSize, width, alignment);
}

bool MiniMapLabel::init(const std::string& text, float fontSize, float width,
                        TextAlignment alignment) {
    // The font has one size, so the label is laid out in that size and then scaled. Since `width`
    // is meant as drawn, it is divided by the scale: size 18 gives 0.36, and a width of 170 wraps
    // at about 472 font units. `kNoWrap` stays negative through this.
    const float scale = fontSize / kFontSize;
    auto* label = engine::create<BitmapLabel>(text, kFont, width / scale, alignment);

    // Text in a script without spaces could not wrap otherwise.
    label->setLineBreakWithoutSpace(true);
    initWithLabel(label, scale);
    return true;
}

// MiniMapStars

bool MiniMapStars::init(int score) {
    setRootLayout("mini_map_stars");

    for (int index = 0; index < std::ssize(stars_); ++index) {
        stars_[index] = place(HString::format("star%d", index + 1), engine::create<Sprite>());
    }
    // Needs the sprites from the loop above, as `setScore` goes through all of them.
    setScore(score);

    label_ =
        place("text", MiniMapLabel::create("", 18, 170, TextAlignment::Center), Anchor::kBottom);
    return true;
}

// A score of 2 turns the first two stars gold and the third grey. Scores above 3 or below 0 do no
// harm, since the score is only compared with the index.
void MiniMapStars::setScore(int score) {
    for (int index = 0; index < std::ssize(stars_); ++index) {
        stars_[index]->setSpriteFrame(smallStarFrame(index < score));
    }
}

void MiniMapStars::setData(int score, const std::string& caption) {
    setScore(score);
    label_->setString(caption);
}

// MiniMapStarsStatis

bool MiniMapStarsStatis::init() {
    setRootLayout("mini_map_statics");
    UIHelper::setBackground(getRootWidget(), image_ui_boardmiddle, {10, 10, 1, 1});

    place("stars", Sprite::createWithFrameName("mm_big_star"))->setScale(1.2f);
    count_ = addNumber("label", "", 20);
    return true;
}

void MiniMapStarsStatis::setData(int earned, int maximum) {
    count_->setString(HString::format("%d/%d", earned, maximum));
}

}  // namespace vh
