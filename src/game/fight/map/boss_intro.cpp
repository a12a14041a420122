/*
 * Stages the scene before a boss fight: two extra battlefields are laid to the left of the first,
 * the walls rise, and the controller may be panned across them while the mascot talks. raiseWalls
 * opens the prologue, and update then waits until the boss is silent. From there a chain of
 * callbacks, one at the end of each pan, carries the tour along. With or without a tour, the last
 * step is nextScene on the switcher.
 */
#include "game/fight/map/boss_intro.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/units/unit_army.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/guide/widgets/guide_pumkin_spine.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kMascotOffset = {72, 10};
constexpr int kMascotZ = 10000;
/// For reading the mascot's first line.
constexpr float kTourDelay = 1.5f;

}  // namespace

GuidePumkinSpine* BossIntro::showMascot(const char* textKey) {
    GuidePumkinSpine* mascot = GuidePumkinSpine::create(GuidePumkinSpine::Place::PeekCorner);
    mascot->changeTalk(tr(textKey));
    UIHelper::moveNode(mascot, kMascotOffset);
    Director::get().getRunningScene()->addChild(mascot, kMascotZ);
    return mascot;
}

BossIntro::BossIntro(WarController& controller, FightRoundBossSPSwitcher& switcher, bool withTour)
    : controller_(controller), switcher_(switcher), withTour_(withTour) {
    for (int index = 0; index < std::ssize(walls_); ++index) addBattlefield(index);

    for (const bool isLeft : {true, false}) {
        if (RenderWall* wall = controller.getRenderArmy()->getWall(isLeft)) wall->setVisible(false);
    }
}

BossIntro::~BossIntro() = default;

// With a visible width of 1000, index 0 lies at x = -1000 and index 1 at -2000. The background is
// added before the wall is looked for, so a player without a wall still gets the scenery; the
// entry in walls_ then stays null, and its users have to check it.
void BossIntro::addBattlefield(int index) {
    const float x = -static_cast<float>(index + 1) * WarHelper::getVisibleWidth();

    auto* background = create<WarBackGround>(controller_);
    background->setImageData(controller_.getFightingType(), false);
    background->setPositionX(x);
    controller_.getBattleLayer()->addChild(background, BattleRenderLayer::kBackGroundZ);

    Unit* wall = controller_.getOwnArmy().getWall();
    if (!wall) return;

    walls_[index] = std::make_unique<RenderWall>(*wall, *controller_.getRenderArmy(), false);
    walls_[index]->offsetPosition({x, 0});
    walls_[index]->setVisible(false);
}

void BossIntro::raiseWalls() {
    step_ = Step::Prologue;

    for (const bool isLeft : {true, false}) {
        if (RenderWall* wall = controller_.getRenderArmy()->getWall(isLeft)) {
            wall->setVisible(true);
            wall->showBorn();
        }
    }
    SoundManager::sharedManager()->playWallUp();
}

void BossIntro::update(float dt, bool isBossSpeaking) {
    for (const auto& wall : walls_) {
        if (wall) wall->update(dt);
    }
    if (mascot_) mascot_->updateAni(dt);

    if (step_ == Step::Prologue && !isBossSpeaking) updatePrologue(dt);
}

// step_ leaves Prologue before the next scene or the first pan is started, so a later update
// cannot start it twice. The timer grows after the test: with frames of 0.5 s the test sees 0,
// 0.5, 1, 1.5 and 2, and the pan starts on the fifth.
void BossIntro::updatePrologue(float dt) {
    if (!withTour_) {
        step_ = Step::Touring;
        return backStartScene();
    }

    if (!mascot_) mascot_ = showMascot("boss_guide_1");
    if (timer_ > kTourDelay) {
        step_ = Step::Touring;
        pan(1, 1, 0.75f, {this, &BossIntro::arriveScene2});
    }
    timer_ += dt;
}

void BossIntro::arriveScene2() {
    presentWall(0, "boss_guide_2");
    pan(0, 1, 1, {this, &BossIntro::wall1Borned});
}

void BossIntro::wall1Borned() {
    pan(1, 1, 1, {this, &BossIntro::arriveScene3});
}

void BossIntro::arriveScene3() {
    presentWall(1, "boss_guide_3");
    pan(0, 2, 2, {this, &BossIntro::wall2Borned});
}

void BossIntro::wall2Borned() {
    pan(-2, 1.5f, 1.5f, {this, &BossIntro::backStartScene});
    if (mascot_) mascot_->gone();
}

void BossIntro::backStartScene() {
    switcher_.nextScene();
}

void BossIntro::presentWall(int index, const char* textKey) {
    if (RenderWall* wall = walls_[index].get()) {
        wall->setVisible(true);
        wall->showBorn();
    }
    if (mascot_) mascot_->changeTalk(tr(textKey));
    SoundManager::sharedManager()->playWallUp();
}

// A pan of 0 screens is a pause, which leaves time for a wall to rise. The distances of the tour,
// 1 + 0 + 1 + 0 - 2, add up to nothing, so the field ends where it began; a change to one of them
// must be balanced in another.
void BossIntro::pan(float screens, float seconds, float ease, Callback<void()> then) {
    const Vec2 way = {screens * WarHelper::getVisibleWidth(), 0};
    controller_.runAction(
        sequence(easeInOut(moveBy(seconds, way), ease), call({this, std::move(then)})));
}

}  // namespace vh
