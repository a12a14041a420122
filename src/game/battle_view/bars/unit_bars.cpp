/*
 * Draws the small bars and the arrow that go with a fighter or a pet. FieldBar::build lays a fill
 * over a board, and the two bar classes choose the picture and the place. HpProgress runs on a
 * countdown, showTime_, which requests and lost health renew and each visible update uses up;
 * PetSpProgress is placed once, and only its fill changes after that. SpellHitArrow follows its
 * fighter's figure for as long as the living unit carries the spell mark.
 */
#include "game/battle_view/bars/unit_bars.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/pets/war_pet.h"
#include "config/class_type.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kShowTime = 2;
// Large enough that a float loses a frame's time in rounding when it is subtracted, so a forced
// bar does not run out. Floats near 1e13 lie about a million apart.
constexpr float kForever = 1e13f;
constexpr float kWallBarY = 6.2f;
constexpr float kPetBarLift = 50;
/// How far the drawn "sp" reaches left of the bar, plus a point of room.
constexpr float kPetLabelOverhang = 5;
/// The bar pictures keep this much empty room below what they draw, which holds the fighters' bars
/// off their heads. The pet's "sp" is placed against the drawn board, so it rises by as much.
constexpr float kBarPictureRoom = 17;

const ImageData& chooseFill(const Unit& unit) {
    if (unit.isLeft()) return image_ui_battlehpbar;

    return unit.getUnitType() == GlobalType::boss ? image_ui_battleBosshpbar
                                                  : image_ui_battleEnemyhpbar;
}

/// For the figures whose top point is not just above the head.
float getLift(const ClassType& type) {
    // Added to the height of the top point, so 35 raises the bar and -64 or -150 lowers it.
    if (&type == ClassType::hero_orc_none) return 35;
    if (type.isBossOneeye() || type.isBossOrge()) return -64;

    return type.isBossMedusa() ? -150 : 0;
}

}  // namespace

void FieldBar::build(const ImageData& fill, bool drawnOnLeft) {
    Sprite* board = ResourceDataHelper::createSpirte(image_ui_battlehpboard);
    board->setAnchorPoint({0, 0});
    addChild(board);
    setContentSize(board->getContentSize());

    bar_ = create<ProgressTimer>(ResourceDataHelper::createSpirte(fill));
    bar_->setType(ProgressType::Bar);
    bar_->setBarChangeRate({1, 0});
    // The edge that stays fixed: at 40 percent a bar on the left keeps its leftmost 40 percent,
    // one on the right its rightmost.
    bar_->setMidpoint({drawnOnLeft ? 0.0f : 1.0f, 0});
    bar_->setAnchorPoint({0, 0});
    bar_->setPosition(5, 10);
    addChild(bar_);
}

float FieldBar::getPercentage() const {
    return bar_->getPercentage();
}

bool HpProgress::init(Unit& unit) {
    unit_ = &unit;
    build(chooseFill(unit), WarHelper::isBattleLeftSide(unit.isLeft()));
    setVisible(false);
    return true;
}

void HpProgress::forceShow(bool show) {
    showTime_ = show ? kForever : 0;
    // Drops a pending request, which would otherwise bring the bar back after hiding. A hurt
    // fighter's bar still returns at the next update that does not hide it.
    unit_->setShowHpBar(false);
    update(0, !show);
}

void HpProgress::update(float dt, bool hide) {
    if (hide || !unit_->isAlive()) return setVisible(false);

    if (unit_->getShowHpBar() || unit_->getHp_Real() < unit_->getHp_Orginal()) {
        unit_->setShowHpBar(false);
        // Renewed on each update while health is missing, so the bar stays for kShowTime after
        // full health returns. The max keeps a forced time from being cut short.
        showTime_ = std::max(showTime_, kShowTime);
    }

    setVisible(showTime_ > 0);
    if (!isVisible()) return;

    showTime_ -= dt;
    bar_->setPercentage(unit_->getHpPercent() * 100);
    setPosition(getPlace());
}

Vec2 HpProgress::getPlace() const {
    const float half = getWidth() / 2;
    if (const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(*unit_)) {
        return RenderUnitHelper::getUnitTopPoint(*view) +
               Vec2{-half, getLift(*unit_->getClassType())};
    }

    // Without a figure the bar goes beside the wall, a tenth of a cell outward, and is clamped to
    // the screen.
    constexpr float kOutward = WarHelper::kGridSize * 0.1f;
    const float wallX = WarHelper::isBattleLeftSide(unit_->isLeft())
                            ? WarHelper::kLeftWallOffset - kOutward
                            : WarHelper::kRightWallOffset + kOutward;
    return {std::clamp(wallX - half, 0.0f, WarHelper::getVisibleWidth() - getWidth()),
            WarHelper::battleEngineYToScreenY(kWallBarY)};
}

bool PetSpProgress::init(WarPet& pet) {
    const RenderWarPet* view = RenderUnitHelper::getRenderWarPetFromUnit(pet);
    if (!view || !view->getSkeleton()) return false;

    pet_ = &pet;
    const bool onLeft = view->isBattleLeft();
    build(image_ui_battlepetbar, onLeft);

    MyNumber* label = MyNumber::create("sp", 18);
    label->setAnchorPoint({onLeft ? 0.0f : 1.0f, 0.5f});
    label->setPosition(onLeft ? Vec2{0, 3 + kBarPictureRoom}
                              : Vec2{getWidth(), 5 + kBarPictureRoom});
    addChild(label);

    const Vec2 feet = view->getSkeleton()->getPosition();
    // On the left the bar is centred on the feet unless "sp" would leave the screen: feet at 20
    // and a width of 60 give -10, which is raised to 5.
    const float x = onLeft
                        ? std::max(feet.x - getWidth() / 2, kPetLabelOverhang)
                        : std::min(feet.x - 38.5f, WarHelper::getVisibleWidth() - getWidth() - 1);
    setPosition(x, feet.y + kPetBarLift);
    return true;
}

void PetSpProgress::refresh() {
    bar_->setPercentage(pet_->getSpFactor() * 100);
}

bool SpellHitArrow::init(Unit& unit) {
    unit_ = &unit;
    arrow_ = RenderUnitHelper::createLooping(spine_map_arrow, "stand");
    if (Bone* bone = arrow_.skeleton->findBone("arrowup")) {
        bone->setAttachName(unit.isLeft() ? "ui_spelltoa" : "ui_spelltoe");
    }

    addChild(arrow_.skeleton);
    setVisible(false);
    return true;
}

void SpellHitArrow::update(float dt) {
    const bool isMarked = unit_->getSpellCovered() && unit_->isAlive();
    // The figure is looked up anew each frame, and the arrow hides while there is none.
    const RenderUnit* view = isMarked ? RenderUnitHelper::getRenderUnitFromUnit(*unit_) : nullptr;
    setVisible(view != nullptr);
    if (!view) return;

    const Skeleton& figure = *view->getSkeleton();
    arrow_.skeleton->setPosition(figure.getPosition() + Vec2{0, figure.getSize().height});
    if (arrow_.player) arrow_.player->update(dt);
}

}  // namespace vh
