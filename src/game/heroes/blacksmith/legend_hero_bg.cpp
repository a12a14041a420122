/*
 * Draws a hero on a stage and changes what he wears. `init` places the stage, the figure and the
 * name bar, and the dressing methods then hand a set of slots to the skeleton factory. The figure
 * is optional: it depends on a known class and on a skeleton being there, so the methods that
 * touch it check for both and otherwise do nothing. Its animation advances only through `update`,
 * which `init` schedules.
 */
#include "game/heroes/blacksmith/legend_hero_bg.h"

#include <map>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/camp/folk/camp_unit.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/badges/player_name.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

/// The orc is a head taller than the others.
constexpr float kOrcScale = 0.76f;
// Fractions of the "hero" holder: a holder 200 by 300 puts the figure at (100, 24), centred and a
// little above the bottom edge.
constexpr Vec2 kFeet{0.5f, 0.08f};

const ClassType* ownClass() {
    return player().getHeroType();
}

}  // namespace

bool LegendHeroBg::init(const ClassType* heroClass) {
    if (!MyWidgetLayer::init()) return false;
    // This can still be null when the player has no hero type; `addFigure` then adds nobody and
    // the stage stays empty.
    heroClass_ = heroClass ? heroClass : ownClass();
    setRootLayout("legend_hero_bg");

    stage_ = place("hero_bg", Sprite::createWithFrameName("legend_hero_bg"));
    UIHelper::setScaleAsWidaget(widget("hero_bg"), stage_);
    addFigure();
    addName();

    finalReward_ = addLabel("finalReward", "", 20);
    finalReward_->setVisible(false);
    clickView_ = addText("clickView", tr("click_view"), 15);
    clickView_->setColor(ccClorWhiteGray);
    clickView_->setVisible(false);

    scheduleUpdate();
    return true;
}

void LegendHeroBg::addFigure() {
    if (!heroClass_) return;

    figure_ = engine::create<CampUnit>(heroClass_);
    Skeleton* skeleton = figure_->getSkeleton();
    // `figure_` stays set even without a skeleton, which is why later code tests the skeleton as
    // well as the figure.
    if (!skeleton) return;

    skeleton->setScale(heroClass_ == ClassType::hero_orc_none ? kOrcScale : 1);
    UIHelper::addNodeAt(widget("hero"), skeleton, kFeet);
    skeleton->setPosition(widget("hero")->getContentSize().width * kFeet.x,
                          widget("hero")->getContentSize().height * kFeet.y);
    figure_->changePlayer(CampUnit::kStand);
    UnitSkeletonFactory::updateSelfHeroLook(skeleton);
}

void LegendHeroBg::addName() {
    titleBar_ = place("name", Sprite::createWithFrameName("ui_blue_bg_title"));
    UIHelper::setScaleAsWidagetWidth(widget("name"), titleBar_);

    name_ = PlayerName::create(player().getUserName(), {.fontSize = 24,
                                                        .level = player().getLevel(),
                                                        .country = player().getPlayerCountry(),
                                                        .flagScale = 1.2f});
    place("name", name_.get(), Anchor::kCenter, 1);
}

// Dressing

EquipPackData::Slots LegendHeroBg::suitParts(int suitId) const {
    EquipPackData::Slots parts{};
    const LengendPackData& legends = *player().getLengendpackData();
    // Part numbers start at 1 and slots at 0, so part 1 lands in `parts[0]`.
    for (int part = 1; part <= EquipPackData::kSlotCount; ++part) {
        parts[part - 1] = legends.getLengendItem(suitId, part);
    }
    return parts;
}

void LegendHeroBg::dress(const EquipPackData::Slots& parts) {
    if (!figure_ || !figure_->getSkeleton() || !heroClass_) return;
    UnitSkeletonFactory::updateHeroLook(figure_->getSkeleton(), heroClass_->toUnitType(), parts);
}

void LegendHeroBg::viewSuit(int suitId) {
    dress(suitParts(suitId));
}

void LegendHeroBg::setData(bool inSuit, int suitId) {
    if (inSuit) return viewSuit(suitId);
    // The suit id plays no role on this path; the look comes from the player's own equipment.
    if (figure_ && figure_->getSkeleton()) {
        UnitSkeletonFactory::updateSelfHeroLook(figure_->getSkeleton());
    }
}

void LegendHeroBg::setDataOther(const EquipPackData::Slots& worn, const std::string& name,
                                const std::string& country) {
    // Counts the legend pieces by suit; empty slots and ordinary pieces fail the cast and are
    // skipped.
    std::map<int, int> partsOfSuit;
    for (const EquipPackData::EquipPtr& piece : worn) {
        if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(piece.get())) {
            ++partsOfSuit[legend->suitId];
        }
    }
    // One suit must fill each slot. A single ordinary piece or empty slot leaves the count one
    // short, and pieces of two suits make two entries in the map; either way the stage and the
    // title bar are hidden.
    const bool wholeSuit =
        partsOfSuit.size() == 1 && partsOfSuit.begin()->second == EquipPackData::kSlotCount;
    stage_->setVisible(wholeSuit);
    titleBar_->setVisible(wholeSuit);

    name_->setName(name, 0);
    name_->setCountry(country);
    // Detached before it is added again, so that it is centred anew with its new text. `name_`
    // holds a reference that keeps it alive in between.
    name_->removeFromParent();
    UIHelper::addNodeAt(widget("name"), name_, Anchor::kCenter, 1);
    dress(worn);
}

bool LegendHeroBg::isStageLit() const {
    return stage_->isVisible();
}

// The only place that reveals the two labels which `init` creates hidden.
void LegendHeroBg::setFinalDailyReward(const std::string& text) {
    finalReward_->setString(text);
    finalReward_->setVisible(true);
    clickView_->setVisible(true);
}

// Life

bool LegendHeroBg::hitTest(Vec2 point) {
    Skeleton* skeleton = figure_ ? figure_->getSkeleton() : nullptr;
    if (!skeleton || !skeleton->getParent()) return false;
    // The skeleton is tested in its parent's coordinates, so the point is converted first. A miss
    // returns false and starts no animation.
    if (!skeleton->hitTest(skeleton->getParent()->convertToNodeSpace(point))) return false;

    // Plays the click animation, with standing set as the state that follows it.
    figure_->changePlayer(CampUnit::kClick);
    figure_->setToNextState(CampUnit::kStand);
    return true;
}

void LegendHeroBg::update(float dt) {
    // Only the skeleton was added to the holder, not the `CampUnit`, so the unit's time is passed
    // on by hand.
    if (figure_) figure_->update(dt);
}

}  // namespace vh
