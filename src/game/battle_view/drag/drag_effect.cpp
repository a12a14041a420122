/*
 * Guides the player's hand while fighters, pets and spells are dragged over the field. Before the
 * battle it shows free and barred cells, column tips, the dragged figure, ghosts at the landing
 * places and the attack range. Msg_Start runs onWarStart, which removes all of this and creates
 * spellAim_ for the battle. The show and hide methods change what is visible at once, while update
 * runs the animations and keeps the statue on the dragged figure. draggedClass_ and draggedSpell_
 * let repeated calls tell whether the thing in hand has changed.
 */
#include "game/battle_view/drag/drag_effect.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/drag/drag_range_effects.h"
#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/player/model/data_manager.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kColumns = WarHelper::kGridColums;
constexpr int kRows = WarHelper::kGridRows;
constexpr float kCell = WarHelper::kGridSize;

constexpr int kGridTipZ = 50;
constexpr int kFigureZ = 100;
constexpr int kRangeZ = 101;
constexpr int kDraggedTag = 1010;

constexpr uint8_t kDarkCellOpacity = 100;
constexpr uint8_t kPreviewOpacity = 180;
constexpr std::size_t kGuideColumn = 4;

Vec2 getCellCentre(int column, int row) {
    return {WarHelper::leftGridToScreenCenterX(column, 1, true),
            WarHelper::bottomGridToScreenCenterY(row, 1)};
}

Sprite* addHiddenCell(Node& parent, const ImageData& picture, Vec2 centre) {
    Sprite* cell = ResourceDataHelper::createSpirte(picture, nullptr, kCell, kCell);
    cell->setPosition(centre);
    cell->setVisible(false);
    parent.addChild(cell);
    return cell;
}

/// Each mark blinks at a pace of its own.
Action* blink() {
    // Opacity swings between 50 and 255, and the toss below decides which way a mark starts, so
    // that marks can differ in phase as well.
    Action* first = fadeTo(randomFloat(0.3f, 0.5f), 50);
    Action* second = fadeTo(randomFloat(0.3f, 0.5f), 255);
    if (MathUtils::randomBoolean()) std::swap(first, second);
    return repeatForever(sequence(first, second));
}

void advance(const AnimatedSkeleton& figure, float dt) {
    if (figure.player) figure.player->update(dt);
}

}  // namespace

// Defined here, where the include above makes DragSpellEffectEX a complete type, which the
// destructor of a unique_ptr to it needs.
DragEffect::DragEffect() = default;
DragEffect::~DragEffect() = default;

bool DragEffect::init(FieldController& controller) {
    controller_ = &controller;
    createCells();
    createTips();

    if (controller.getBattleHost().getControllerType() == ControllerType::SetLayout) {
        statue_ = RenderHero::createStatue(player().getHeroType());
        statue_->setAnchorPoint({0.5f, 0});
        statue_->setVisible(false);
        addChild(statue_, kFigureZ);
    }

    attackGrid_ = create<DragShowAttackGridEffect>();
    attackArea_ = create<DragShowAttackAreaEffect>();
    addChild(attackGrid_, kRangeZ);
    addChild(attackArea_, kRangeZ);

    EventUtil::addListener(this, &DragEffect::onWarStart, MyProtocal::Msg_Start);
    return true;
}

void DragEffect::createCells() {
    // These hang in the battle layer at kTaskGridZ, below the army, while the free cells are drawn
    // with this node. As they are not its children, onWarStart has to remove them separately.
    barredCells_ = create<Node>();
    controller_->getBattleLayer()->addChild(barredCells_, BattleRenderLayer::kTaskGridZ);

    // Filled row by row, which coverCell relies on when it takes row * kColumns + column as the
    // index.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 centre = getCellCentre(column, row);
            cells_.push_back({.free = addHiddenCell(*this, image_war_grid_1, centre),
                              .barred = addHiddenCell(*barredCells_, image_war_grid_task, centre)});
            // Makes a chequered pattern: cell 0,0 is dimmed and cell 1,0 is not.
            if ((column + row) % 2 == 0) cells_.back().free->setOpacity(kDarkCellOpacity);
        }
    }
}

void DragEffect::createTips() {
    for (int column = 0; column < kColumns; ++column) {
        const auto tip = RenderUnitHelper::createLooping(spine_war_effect_dragmulttip,
                                                         SkeletonFactory::kDefaultAni);
        tip.skeleton->setPosition(getCellCentre(column, kRows));
        tip.skeleton->setVisible(false);
        addChild(tip.skeleton);
        columnTips_.push_back(tip);
    }

    // One mark for each row, so markPlaces can mark at most kRows points.
    for (int row = 0; row < kRows; ++row) {
        gridTips_.push_back(ResourceDataHelper::createSpirte(image_war_grid_cover));
        gridTips_.back()->setVisible(false);
        addChild(gridTips_.back(), kGridTipZ);
    }
}

void DragEffect::onWarStart() {
    EventUtil::removeListener(this, MyProtocal::Msg_Start);
    // Done first, so that the tip board closes and the dragged figure and ghosts are let go before
    // the children are removed.
    hideDragUnit();

    cells_.clear();
    gridTips_.clear();
    columnTips_.clear();
    faces_ = nullptr;
    statue_ = nullptr;
    attackGrid_ = nullptr;
    attackArea_ = nullptr;
    std::exchange(barredCells_, nullptr)->removeFromParent();
    removeAllChildren();

    // Made after removeAllChildren, so that nothing it may add to this node is swept away.
    spellAim_ = std::make_unique<DragSpellEffectEX>(*this);
}

// The grid

void DragEffect::showBackGrids(bool show, const ClassType* type) {
    if (!isPreparing()) return;

    // Puts each cell back to its plain state first; the cover calls below then only take free
    // cells away and turn barred ones on.
    for (const Cell& cell : cells_) {
        cell.free->setVisible(show && !guideMode_);
        cell.barred->setVisible(false);
    }
    if (faces_) faces_->hideFaceEffect();

    // Column tips are for troops: a dragged hero gets none, nor does a pet, which has a figure but
    // no class. With nothing dragged they show as well.
    const bool fillsColumns = !dragged_.skeleton || (draggedClass_ && !draggedClass_->isHero());
    showColumnTips(show && fillsColumns);
    if (!show) return;

    coverOccupiedCells();
    coverForbiddenCells(type);
    if (faces_ && draggedClass_) faces_->showFaceEffect(draggedClass_);
}

void DragEffect::coverCell(int column, int row, bool barred) {
    if (!WarHelper::isGridValid(column, row, 1, 1)) return;

    const Cell& cell = cells_[row * kColumns + column];
    cell.free->setVisible(false);
    if (barred) cell.barred->setVisible(true);
}

void DragEffect::coverOccupiedCells() {
    for (const auto& view : controller_->getBattleLayer()->getRenderArmy()->getRenderUnits()) {
        if (!view->isLeftInBattle()) continue;

        const UnitInfo& place = view->getUnitInfo();
        for (int across = 0; across < place.width; ++across) {
            for (int up = 0; up < place.height; ++up) {
                // A fighter's left is its highest column: left 5, width 2, bottom 1 and height 2
                // cover columns 5 and 4 in rows 1 and 2. Only a fighter that cannot be dragged
                // shows the barred picture.
                coverCell(place.left - across, place.bottom + up, !place.canDrag);
            }
        }
    }
}

void DragEffect::coverForbiddenCells(const ClassType* type) {
    if (controller_->getBattleHost().getControllerType() == ControllerType::Task) {
        for (const auto& [column, row] : controller_->getReservedCells())
            coverCell(column, row, true);
        return;
    }

    // An empty list bars the whole grid. With {0, 1} the columns from 2 upward are barred.
    const std::vector<int> allowed = controller_->getValidGridCols(type);
    for (int column = 0; column < kColumns; ++column) {
        if (std::ranges::count(allowed, column) > 0) continue;

        for (int row = 0; row < kRows; ++row) coverCell(column, row, true);
    }
}

void DragEffect::showColumnTips(bool show) {
    for (std::size_t column = 0; column < columnTips_.size(); ++column) {
        columnTips_[column].skeleton->setVisible(show && (!guideMode_ || column == kGuideColumn));
    }
}

// Only the column tips change at once; the free cells follow at the next showBackGrids.
void DragEffect::guideShow(bool on) {
    guideMode_ = on;
    showColumnTips(on);
}

void DragEffect::initFaceEffect(const UnitArmy& enemy) {
    if (!isPreparing()) return;
    if (faces_) faces_->removeFromParent();

    faces_ = fieldEffects().createFaceEffect(enemy);
    if (faces_) addChild(faces_);
}

// The dragged fighter

void DragEffect::setDragged(Skeleton* skeleton, AnimationPlayer* player, const ClassType* type) {
    // The same figure can be passed in again as it moves, so it is only swapped when it is a new
    // one.
    if (skeleton != dragged_.skeleton.get()) {
        if (dragged_.skeleton) dragged_.skeleton->removeFromParent();
        if (skeleton) addChild(skeleton, kFigureZ, kDraggedTag);
    }

    // The ghosts show the old class. The test has to come before draggedClass_ is overwritten.
    if (type != draggedClass_) removePreviews();
    dragged_ = {skeleton, player};
    draggedClass_ = type;
}

void DragEffect::showDragUnit(Skeleton* skeleton, AnimationPlayer* player, const ClassType* type) {
    if (skeleton != dragged_.skeleton.get()) BattleDragTipBorad::Instance()->showDragUnitTip(type);

    setDragged(skeleton, player, type);
    // The statue is shown in place of a hero who is no boss. The hidden figure still gives it its
    // position in updatePreparation.
    if (statue_ && type->isHero() && !type->isBoss()) skeleton->setVisible(false);
}

void DragEffect::showDragPet(Skeleton* skeleton, AnimationPlayer* player) {
    setDragged(skeleton, player, nullptr);
}

void DragEffect::hideDragUnit() {
    if (draggedClass_) BattleDragTipBorad::Instance()->disappear();

    setDragged(nullptr, nullptr, nullptr);
    // setDragged removes the ghosts only when the class changes, so this covers a drag whose class
    // was already null.
    removePreviews();
}

// Where it would land

void DragEffect::showGridTip(Vec2 point, int width, int height, const ClassType* type) {
    if (!isPreparing()) return;

    showPreviews(false);
    markPlaces({point}, width, height, type);
}

void DragEffect::showGridTip(const std::vector<Vec2>& points, int width, int height,
                             const ClassType* type, int unitSource) {
    if (points.empty() || !isPreparing()) return hideGridTip(false);

    // Ghosts of the dragged class are kept between calls and only moved, as long as the number of
    // points stays the same. A type other than the dragged one has them made anew.
    if (type != draggedClass_ || previews_.size() != points.size()) {
        createPreviews(points.size(), type, unitSource);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        previews_[index].skeleton->setPosition(points[index]);
    }

    showPreviews(true);
    markPlaces(points, width, height, type);
}

void DragEffect::hideGridTip(bool keepRange) {
    if (!isPreparing()) return;

    for (Sprite* tip : gridTips_) tip->setVisible(false);
    showPreviews(false);
    // The range can outlast the marks and ghosts, but updatePreparation still hides it once
    // nothing is dragged.
    if (keepRange) return;

    attackGrid_->setVisible(false);
    attackArea_->setVisible(false);
}

void DragEffect::createPreviews(std::size_t count, const ClassType* type, int unitSource) {
    removePreviews();

    while (previews_.size() < count) {
        Skeleton* ghost = RenderUnitHelper::orBlank(
            SkeletonFactory::sharedManager()->createSkeletonByType(type, true));
        if (const char* skin = RenderUnitHelper::getSourceSkin(unitSource)) {
            SkeletonFactory::changeSkeletonWithSkinKey(ghost, skin);
        }
        ghost->enableShadowBone(false);
        ghost->setOpacity(kPreviewOpacity);
        addChild(ghost, kFigureZ);

        const char* animation = ghost->hasAnimation("pickedup") ? "pickedup" : "stand";
        AnimationPlayer* player = ghost->tryCreateAnimationPlayer(animation, true);
        if (player) player->restart();
        previews_.push_back({ghost, player});
    }
}

void DragEffect::removePreviews() {
    // The vector is emptied before the nodes are removed, so previews_ holds no removed figure.
    for (const auto& preview : std::exchange(previews_, {})) preview.skeleton->removeFromParent();
}

void DragEffect::showPreviews(bool show) {
    for (const AnimatedSkeleton& preview : previews_) preview.skeleton->setVisible(show);
}

void DragEffect::markPlaces(const std::vector<Vec2>& points, int width, int height,
                            const ClassType* type) {
    for (std::size_t index = 0; index < gridTips_.size(); ++index) {
        if (index < points.size()) {
            bindActionToSprite(*gridTips_[index], width, height, points[index]);
        } else {
            gridTips_[index]->setVisible(false);
        }
    }

    attackArea_->show(type, points);
    attackGrid_->show(type, points);
}

void DragEffect::bindActionToSprite(Sprite& sprite, int width, int height, Vec2 point) {
    if (guideMode_) return;

    // Only a hidden mark starts to blink, as a restart on each move would hold it near its
    // beginning. stopAllActions drops the blink left from the last showing.
    if (!sprite.isVisible()) {
        sprite.setVisible(true);
        sprite.stopAllActions();
        sprite.runAction(blink());
    }

    // The picture covers two cells each way.
    sprite.setScaleX(width * 0.5f);
    sprite.setScaleY(height * 0.5f);
    sprite.setPosition(point);
}

// Spells

void DragEffect::showDragSpell(Vec2 point, float range, int spellId, bool isScroll) {
    // The tip opens only when the spell changes, so repeated calls during a drag just move the
    // aim.
    if (spellId != draggedSpell_) {
        BattleDragTipBorad::Instance()->showDragSpellTip(spellId, isScroll, true);
    }

    draggedSpell_ = spellId;
    if (spellAim_) spellAim_->show(point, range);
}

void DragEffect::fadeOutDragSpell(bool success, int spellId, bool isScroll) {
    if (spellId == draggedSpell_) {
        BattleDragTipBorad::Instance()->disappear();
    } else if (spellId != 0) {
        // Reached for a spell that is not the one being dragged; 0 stands for no spell and opens
        // no tip.
        BattleDragTipBorad::Instance()->showDragSpellTip(spellId, isScroll, false);
    }

    draggedSpell_ = 0;
    if (spellAim_) spellAim_->fadeOut(success);
}

void DragEffect::hideDragSpell() {
    if (draggedSpell_ != 0) BattleDragTipBorad::Instance()->disappear();

    draggedSpell_ = 0;
    if (spellAim_) spellAim_->hide();
}

// Each frame

void DragEffect::update(float dt) {
    if (isPreparing()) {
        updatePreparation(dt);
    } else {
        spellAim_->update(dt);
    }
}

void DragEffect::updatePreparation(float dt) {
    if (statue_) {
        statue_->setVisible(draggedClass_ && draggedClass_->isHero() && !draggedClass_->isBoss());
        // setDragged stores the figure and the class together, so a class here means that there is
        // a figure to follow.
        if (statue_->isVisible()) statue_->setPosition(dragged_.skeleton->getPosition());
    }

    if (!dragged_.skeleton) {
        attackGrid_->setVisible(false);
        attackArea_->setVisible(false);
    }
    attackArea_->update(dt);

    for (const AnimatedSkeleton& tip : columnTips_) advance(tip, dt);
    for (const AnimatedSkeleton& preview : previews_) advance(preview, dt);
    advance(dragged_, dt);
}

}  // namespace vh
