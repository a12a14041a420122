/*
 * Shows one of the hero's main numbers as an icon, a value and a coloured change. The value is
 * either a number or a word, on two labels that share one place, and the visibility of words_
 * records which is in use. The setters for the value go through showValue, which picks the label,
 * turns it white and empties the change, so a change or a colour has to be set after it. Attack
 * and defence types find their icons and texts in two fixed tables.
 */
#include "game/heroes/stats/hero_info_item.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/combat_types.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Look = HeroInfoItem::Look;

// lookOf compares a type's name with the second column. It accepts tables of exactly three
// entries, so a fourth needs its parameter changed too.
const Look kAttacks[] = {
    {&image_at_sword, "at_sword", "_sword", "sword_des"},
    {&image_at_explode, "at_explode", "_explosion", "explosion_desc"},
    {&image_at_energy, "at_energy", "_energy", "energy_desc"},
};

const Look kDefences[] = {
    {&image_dt_fur, "dt_fur", "_flesh", "flesh_desc"},
    {&image_dt_metal, "dt_metal", "_metal", "metal_desc"},
    {&image_dt_element, "dt_element", "_element", "element_desc"},
};

/// A type's look is the one named as the type is.
template <class Type>
const Look* lookOf(const Look (&looks)[3], const Type* type) {
    // A null type matches nothing and gives a null look. The std::string makes this a comparison
    // of text.
    const auto found = std::ranges::find_if(
        looks, [type](const Look& look) { return type && type->name() == std::string(look.name); });
    return found == std::end(looks) ? nullptr : found;
}

// Zero takes the decrease colour, which does not show: its text is empty, and a speed's word stays
// the same.
Color3 colorOfChange(float delta) {
    return delta > 0 ? HeroInfoItem::kIncreaseColor : HeroInfoItem::kDecreaseColor;
}

std::string changeText(float delta, bool decimals) {
    if (delta == 0) return {};
    if (!decimals) return HString::format("%+.0f", delta);

    // Small changes get a second decimal, or 0.04 would read "+0.0"; 1.26 reads "+1.3".
    return HString::format(std::abs(delta) < 0.1 ? "%+.2f" : "%+.1f", delta);
}

}  // namespace

const HeroInfoItem::Look* HeroInfoItem::attackLook(const AttackType* type) {
    return lookOf(kAttacks, type);
}

const HeroInfoItem::Look* HeroInfoItem::defenceLook(const DefenceType* type) {
    return lookOf(kDefences, type);
}

std::string HeroInfoItem::getSpeedString(float speed) {
    // The limits are floats like the speeds, so that a speed of exactly 0.8 is still slow.
    if (speed <= 0.8f) return tr("slow_speed");
    // A limit belongs to the slower side: 1.2 is still mid, 1.3 is fast and 1.7 is quick.
    if (speed <= 1.2f) return tr("mid_speed");
    return tr(speed <= 1.6f ? "fast_speed" : "quick_speed");
}

HeroInfoItem* HeroInfoItem::create(const ImageData& icon, const std::string& name) {
    return engine::create<HeroInfoItem>(icon, name);
}

bool HeroInfoItem::init(const ImageData& icon, const std::string& name) {
    setRootLayout("heroInfoItem");
    setBackgroud(&image_ui_smallboardback0909, {9, 9, 1, 1});

    name_ = name;
    // Only the address is kept, so the image data has to outlive this item.
    image_ = &icon;
    icon_ = addImage("icon", icon);
    number_ = addNumber("count", "", 18, Anchor::kLeft);
    words_ = addLabel("count", "", 20, Anchor::kLeft);
    preview_ = addNumber("count", "", 18, Anchor::kLeft);
    words_->setVisible(false);
    return true;
}

// The old background goes first, so that repeated calls do not stack them. Null just removes it.
void HeroInfoItem::setBackgroud(const ImageData* image, const Rect& capInsets) {
    getRootWidget()->removeChildByTag(UIHelper::kBackgroundTag);
    if (image) UIHelper::setBackground(getRootWidget(), *image, capInsets);
}

void HeroInfoItem::setIcon(const ImageData& icon) {
    image_ = &icon;
    ResourceDataHelper::createSpirte(icon, icon_);
}

MyNumber* HeroInfoItem::getValueLabel() const {
    return words_->isVisible() ? words_.get() : number_.get();
}

void HeroInfoItem::showValue(const std::string& value, const std::string& name, bool inWords) {
    // An empty name keeps the present one.
    if (!name.empty()) name_ = name;

    // Visibility is switched before the text is written, because getValueLabel chooses by it.
    words_->setVisible(inWords);
    number_->setVisible(!inWords);
    getValueLabel()->setString(value);
    getValueLabel()->setColor(ccClorWhite);
    preview_->setString("");
}

void HeroInfoItem::setCount(int value, const std::string& name) {
    showValue(std::to_string(value), name, false);
}

void HeroInfoItem::setCount(float value) {
    // Selects the number label and clears the change; the label then writes the number itself.
    showValue("", "", false);
    number_->setNumber(value);
}

void HeroInfoItem::setCount(const std::string& value, const std::string& name) {
    showValue(value, name, false);
}

void HeroInfoItem::setCountForLocation(const std::string& words, const std::string& name) {
    showValue(words, name, true);
}

void HeroInfoItem::setItemData(const std::string& value, const std::string& name, float delta,
                               bool decimals, bool byLanguage) {
    showValue(value, name, byLanguage);

    preview_->setString(changeText(delta, decimals));
    preview_->setColor(colorOfChange(delta));
    // Needs the value's text in place: a value 48 wide puts the change at 50.
    preview_->setPositionX(getValueLabel()->getWidth() + 2);
}

void HeroInfoItem::setItemDataForSpeedItem(float speed, const std::string& name, float delta) {
    const std::string word = getSpeedString(speed + delta);

    showValue(word, name, true);
    // The word is for the speed after the change, and is coloured only if it differs from the
    // present one: 1.1 with 0.2 more goes from mid to fast, while 1.0 with 0.1 more stays mid and
    // white.
    if (word != getSpeedString(speed)) words_->setColor(colorOfChange(delta));
}

}  // namespace vh
