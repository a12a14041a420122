/*
 * Fills the panel that describes the chosen race. The layer is built once, hidden, with all
 * portraits stacked in one place. Choosing a race then swaps the visible portrait, looks up its
 * texts by the race's word, refills five value panels from the class configuration and opens the
 * story bubble. The remembered race makes a repeated choice do nothing, so the bubble does not pop
 * up again on that path. The name label and the bubble are made in init, which therefore has to
 * run before a race is shown.
 */
#include "game/player/create_hero/hero_desc_layer.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton_clip.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "engine/actions/actions.h"
#include "game/guide/widgets/speech_board.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr float kIconSize = 32;
constexpr float kPortraitScale = 1.5f;
constexpr float kBubbleSeconds = 5;
constexpr float kFadeSeconds = 0.1f;

/// Ranges are configured a hair above the whole number that they mean.
constexpr double kRangeSlack = 0.0019;

// Diagonally opposite corners share an angle, so the four chains lie along the two diagonals.
constexpr std::pair<const char*, float> kChains[] = {{"left_top_chain", -45},
                                                     {"left_bottom_chain", 45},
                                                     {"right_top_chain", 45},
                                                     {"right_bottom_chain", -45}};

// Gives null for a name outside the six. The keys are views of literals, so they last as long as
// the static map.
const ImageData* iconOf(std::string_view combatType) {
    static const std::map<std::string_view, const ImageData*> kIcons = {
        {"at_sword", &image_at_sword},   {"at_explode", &image_at_explode},
        {"at_energy", &image_at_energy}, {"dt_fur", &image_dt_fur},
        {"dt_metal", &image_dt_metal},   {"dt_element", &image_dt_element}};

    const auto found = kIcons.find(combatType);
    return found == kIcons.end() ? nullptr : found->second;
}

}  // namespace

bool HeroDescLayer::init(Handler onShowClothes) {
    setRootLayout(loadLayout(json_ui_select_hero), true);

    UIHelper::setUIBoardBackground3030(widget("long_board"));
    addImage("avater_bg", image_ui_login_board);
    addPortraits();
    for (const auto& [where, degrees] : kChains) {
        place(where, Sprite::createWithFrameName("ui_login_chain"))->setRotation(degrees);
    }

    name_ = addLabel("hero_name", "", kFontSize);
    addClothesButton(std::move(onShowClothes));

    bubble_ = place("dialog1", create<SpeechBoard>(Size{520, 150}, Size{500, 200}));
    // The name and the value panels are still unfilled, so the layer stays out of sight until the
    // first race is chosen.
    setVisible(false);
    return true;
}

void HeroDescLayer::addPortraits() {
    for (const Race race : kRaces) {
        Skeleton* head =
            SkeletonFactory::sharedManager()->createAvatarSkeleton(kindOf(race), false);
        // The slot of a race without a skeleton stays null, and showHeroDesc passes over it.
        if (!head) continue;

        head->setScale(kPortraitScale);
        UIHelper::addNodeToCenter(widget("avater"), head);
        head->updateTransform();
        portraits_[static_cast<int>(race)] = head;
    }
}

void HeroDescLayer::addClothesButton(Handler onShowClothes) {
    auto* face = create<Node>();
    face->setContentSize(widget("hero_cloth_show_btn")->getContentSize());
    // Lets a change of the face's opacity reach the board and the label inside it.
    face->setCascadeOpacityEnabled(true);
    UIHelper::setUIBoardLongboardBackground(face);
    UIHelper::addNodeAt(face, ImageMyLabelPair::create(&image_ui_cloth, tr("fastion_show"), 24),
                        Anchor::kCenter);

    addButton("hero_cloth_show_btn", ScaleButton::create(face), std::move(onShowClothes));
}

void HeroDescLayer::showHeroDesc(Race race) {
    // Stores the new race and compares the old one. The optional is empty at first, so even
    // Undead, whose number is 0, counts as a change on the first call.
    if (std::exchange(race_, race) == race) return;

    for (const Race each : kRaces) {
        if (Node* portrait = portraits_[static_cast<int>(each)]) portrait->setVisible(each == race);
    }
    // For the orc this looks up "orc_name", and the bubble below takes "orc_login_des".
    name_->setString(tr(HString::format("%s_name", wordOf(race))));
    heroPanelSyncData(classOf(race));

    bubble_->setText(tr(HString::format("%s_login_des", wordOf(race))));
    setVisible(true);
    showDialog();
}

void HeroDescLayer::showDialog() {
    bubble_->popIn(0.6f);
    // The wait is 2 * 0.1 + 5 = 5.2 seconds from the call, and the fade follows it.
    bubble_->runAction(sequence(delay(2 * kFadeSeconds + kBubbleSeconds),
                                call({this, &HeroDescLayer::dialogToMiss})));
}

void HeroDescLayer::dialogToMiss() {
    // Drops a countdown that is still running. Otherwise it could close a bubble that was opened
    // again after an early dismissal.
    bubble_->stopAllActions();
    bubble_->runAction(sequence(fadeOut(kFadeSeconds), hide()));
}

void HeroDescLayer::heroPanelSyncData(const ClassType* heroClass) {
    const HeroClassConfig* config = BattleConfigs::sharedConfigs().getHeroClassConfig(heroClass);
    // Both types are dereferenced below. If anything is missing, the panels keep what they held.
    if (!config || !config->attackType || !config->defenceType) return;

    // The numbers shown are those of a hero at level 1.
    const ClassConfig hero = config->atLevel(1);
    // The type's name serves twice, as the key of the icon and as the key of the translated label.
    const std::string attack = hero.attackType->name();
    const std::string defence = hero.defenceType->name();
    const auto whole = [](double value) { return HString::format("%.0f", value); };

    showValue("hp_panel", &image_ui_symble_hp, "hp_value", whole(hero.hp));
    showValue("mp_panel", &image_spell_symble_mp, "mp_value", whole(hero.mp));
    showValue("attack_panel", iconOf(attack), attack, whole(hero.ap));
    showValue("defense_panel", iconOf(defence), defence, HString::format("%.1f", hero.dp));
    // A configured 5.001 becomes 4.9991 and is shown as 5. Without the slack, rounding up would
    // make it 6.
    showValue("attack_distance_panel", &image_ui_symble_distance, "attack_range",
              whole(std::ceil(hero.rangeX - kRangeSlack)));
}

void HeroDescLayer::showValue(std::string_view panel, const ImageData* icon,
                              std::string_view nameKey, const std::string& value) {
    // Each call adds a new icon, label and number, so those of the previous race have to go first.
    widget(panel)->removeAllChildren();

    UIHelper::shrinkToFit(place(panel, ResourceDataHelper::createSpirte(icon), Anchor::kLeft),
                          {kIconSize, kIconSize});
    // The label starts 32 + 8 = 40 units in, which clears the icon's box and leaves a small gap.
    UIHelper::moveNode(addLabel(panel, tr(nameKey), kFontSize, Anchor::kLeft), {kIconSize + 8, 0});
    addNumber(panel, value, kFontSize, Anchor::kRight);
}

}  // namespace vh
