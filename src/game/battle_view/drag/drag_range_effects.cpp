/*
 * Draws how far a dragged class reaches from each place where it might land, once as blinking red
 * cells and once as flying arrows. Both effects take the class and its points in `show` and read
 * their sizes from the class config. The grid keeps one group of cells for each point and rebuilds
 * the groups only when the class or the number of points changes. The arrows share one clock:
 * `show` sets where and how far they fly, and `update` alternates between flight and fade.
 */
#include "game/battle_view/drag/drag_range_effects.h"

#include <algorithm>
#include <span>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/heroes/equip_attr.h"
#include "config/battle_configs.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "engine/sprites/particle_system.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCell = BattleGrid::kGridSize;
constexpr float kBlinkTime = 0.4f;

/// In pixels a second.
constexpr float kArrowSpeed = 480;
constexpr float kArrowExtraTime = 0.25f;
constexpr float kArrowFadeTime = 0.2f;
constexpr float kShortRange = 1.3f;

// The class must have a config, as the pointer is dereferenced at once.
const ClassConfig& getConfig(const ClassType* type) {
    return *BattleConfigs::sharedConfigs().getClassConfig(type, 1);
}

/// The whole cells that the player's hero gains from its equipment.
int getExtraReach(const ClassType* type) {
    // Only the class that the player's hero has now gains anything; any other hero class gets 0.
    if (!type->isHero() || type != player().getHeroType()) return 0;

    return toWhole(player().getEquippackData()->summaryEquipAttr()[equip_attr::kReach]);
}

Sprite* createBlinkingCell() {
    Sprite* cell = ResourceDataHelper::createSpirte(image_war_gridRed_cover, nullptr, kCell, kCell);
    cell->runAction(repeatForever(sequence(fadeTo(kBlinkTime, 50), fadeTo(kBlinkTime, 255))));
    return cell;
}

/// The cells in front of a fighter whose centre is at the node's origin.
Node* createReach(const ClassConfig& config, float columns) {
    const int spread = toWhole(config.rangeY);
    // In cells from the fighter's centre. A 1x1 fighter gives (1, 0), the next cell in its own
    // row. A 2x2 one gives (1.5, -0.5), and with a spread of 1 its rows run from -1.5 to 1.5.
    const Vec2 first = {(config.width - 1) * 0.5f + 1, -(config.height - 1) * 0.5f};

    Node* group = create<Node>();
    // `columns` may be fractional, and a started cell counts as a whole one: 1.3 gives two
    // columns.
    for (int column = 0; column < columns; ++column) {
        for (int row = -spread; row < spread + config.height; ++row) {
            Sprite* cell = createBlinkingCell();
            cell->setPosition((first.x + column) * kCell, (first.y + row) * kCell);
            group->addChild(cell);
        }
    }
    return group;
}

}  // namespace

void DragShowAttackGridEffect::show(const ClassType* type, const std::vector<Vec2>& points) {
    setVisible(true);
    // The exchange comes first, so `type_` already holds the new class when `fresh` builds from
    // it. While only the places change, the groups are moved and no sprite is made.
    if (std::exchange(type_, type) != type || points.size() != groups_.size()) fresh(points.size());

    for (std::size_t index = 0; index < points.size(); ++index) {
        groups_[index]->setPosition(points[index]);
    }
}

void DragShowAttackGridEffect::fresh(std::size_t count) {
    removeAllChildren();
    // These are plain pointers to the children, so they go together with them.
    groups_.clear();

    const ClassConfig& config = getConfig(type_);
    const float columns = getExtraReach(type_) + config.rangeX;
    while (groups_.size() < count) {
        groups_.push_back(createReach(config, columns));
        addChild(groups_.back());
    }
}

bool DragShowAttackAreaEffect::init() {
    for (Lane& lane : lanes_) {
        lane.trail = create<ParticleSystem>(plist_particle_arrow.filePath());
        // An empty system stands in for a missing particle file, so the code below uses `trail`
        // unchecked.
        if (!lane.trail) lane.trail = create<ParticleSystem>(ParticleConfig(), nullptr);
        lane.arrow = create<Sprite>();
        addChild(lane.trail);
        addChild(lane.arrow);
    }

    setVisible(false);
    return true;
}

void DragShowAttackAreaEffect::show(const ClassType* type, const std::vector<Vec2>& points) {
    // Being hidden marks the start of a new drag. The picture, scale and trail are chosen only
    // then, so the effect has to be hidden before it shows another class.
    if (!isVisible()) restart(type);

    const ClassConfig& config = getConfig(type);
    distance_ = config.rangeX * kCell;
    // The extra time is spread over the whole flight: 120 pixels take 0.25 + 0.25 = 0.5 seconds,
    // so short flights look slower. It also keeps the divisor in `updateFlight` above zero.
    duration_ = distance_ / kArrowSpeed + kArrowExtraTime;

    // Points beyond the number of lanes get no arrow.
    lanesInUse_ = std::min(points.size(), lanes_.size());
    for (std::size_t index = 0; index < lanes_.size(); ++index) {
        Lane& lane = lanes_[index];
        const bool inUse = index < lanesInUse_;
        lane.arrow->setVisible(inUse);
        lane.trail->setVisible(inUse);
        // The arrow starts at the fighter's front edge, one cell from the centre for a width of 2.
        if (inUse) lane.start = points[index] + Vec2{kCell * config.width * 0.5f, 0};
    }
    // Zero time moves the arrows to the new places at once. While they fade, they stay where they
    // landed.
    if (!fadeTime_) updateFlight(0);
}

void DragShowAttackAreaEffect::restart(const ClassType* type) {
    setVisible(true);
    elapsed_ = 0;
    fadeTime_.reset();

    const ClassConfig& config = getConfig(type);
    const bool heals = type == ClassType::mask_heal || type == ClassType::mask_saga;
    const ImageData& picture = heals ? image_attack_area_arrowgreen : image_attack_area_arrow;

    for (Lane& lane : lanes_) {
        ResourceDataHelper::createSpirte(picture, lane.arrow);
        lane.arrow->setOpacity(255);
        lane.arrow->setScale(config.height >= 2 ? 1.2f : 1);

        lane.trail->setTotalParticles(config.rangeX < kShortRange ? 1 : 3);
        // The arrow must have its picture by now, as the trail borrows its texture.
        lane.trail->setTexture(lane.arrow->getTexture());
        lane.trail->resetSystem();
    }
}

void DragShowAttackAreaEffect::update(float dt) {
    if (!isVisible()) return;

    if (fadeTime_) {
        updateFade(dt);
    } else {
        updateFlight(dt);
    }
}

void DragShowAttackAreaEffect::updateFade(float dt) {
    *fadeTime_ -= dt;
    const bool isOver = *fadeTime_ <= 0;

    for (Lane& lane : lanes_) {
        // With 0.1 of the 0.2 seconds left the opacity is 127. At the end it jumps back to 255 for
        // the next flight.
        lane.arrow->setOpacity(isOver ? 255
                                      : static_cast<uint8_t>(*fadeTime_ / kArrowFadeTime * 255));
        if (isOver) lane.trail->resetSystem();
    }

    if (!isOver) return;

    fadeTime_.reset();
    // `elapsed_` was zeroed at the landing, so this returns the arrows to their start in the step
    // that makes them opaque again.
    updateFlight(0);
}

void DragShowAttackAreaEffect::updateFlight(float dt) {
    // Tested before `dt` is added, so the arrows are drawn at the full distance before the fade
    // begins.
    const bool hasLanded = elapsed_ > duration_;

    for (Lane& lane : std::span(lanes_).first(lanesInUse_)) {
        const Vec2 tip = lane.start + Vec2{std::min(elapsed_ / duration_, 1.0f) * distance_, 0};
        lane.arrow->setPosition(tip);
        lane.trail->setPosition(tip - Vec2{hasLanded ? 15.0f : 0, 0});
        if (hasLanded) lane.trail->stopSystem();
    }

    elapsed_ = hasLanded ? 0 : elapsed_ + dt;
    if (hasLanded) fadeTime_ = kArrowFadeTime;
}

}  // namespace vh
