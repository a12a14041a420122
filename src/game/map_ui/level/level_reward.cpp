/*
 * Plays a glory animation first and builds the unit's portrait, count and figure once that is half
 * through. `init` keeps the unit and starts the animation, `update` waits for the right moment,
 * and `showUnit` then runs once. Closing ends in `toFinish`, which may put a message in between,
 * then runs the callbacks of whoever opened the reward and leaves a note for the map's guide.
 */
#include "game/map_ui/level/level_reward.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/map/model/map_operations.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLeastShownTime = 1;
constexpr float kPortraitScale = 0.6f;
constexpr float kCountInset = 10;

// The count of the last gift if it was of this class, and else a fixed number by class: 30, 15 or
// 3. Classes are compared by address.
int countBonusUnits(const ClassType* unitClass) {
    const ArmyData& army = *player().getArmyData();
    if (unitClass == army.lastGiftClass) return army.lastGiftCount;

    if (unitClass == ClassType::orge_none || unitClass == ClassType::pikeman_none) return 30;
    return unitClass == ClassType::shooter_none ? 15 : 3;
}

}  // namespace

Node* LevelReward::createUnitBoard(const ClassType* unitClass) {
    Sprite* board = ResourceDataHelper::createSpirte(image_ui_button_middleboard);
    Sprite* portrait = ResourceDataHelper::createUnitClassSprite(unitClass);
    portrait->setScale(kPortraitScale);
    UIHelper::addNodeAt(board, portrait, Anchor::kCenter);
    return board;
}

WidgetLayout* LevelReward::createRootWidget() {
    return loadLayout("level_reward");
}

void LevelReward::setContentBackground() {
    UIHelper::setBackground(getRootWidget(), image_ui_boardnew, {10, 10, 1, 1});
}

bool LevelReward::init(const UnitOpenConfig* unit) {
    if (!initBoard(kDialogTouchPriority)) return false;

    unit_ = unit;
    UIHelper::adaptIphon5s(this, true);

    glory_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_ui_newunit);
    // Without a player there is no glory to wait for, and the first `update` shows the unit.
    if (glory_.player) {
        widget("glory")->addChild(glory_.skeleton);
        glory_.player->restart();
    }
    scheduleUpdate();
    return true;
}

void LevelReward::update(float dt) {
    shownTime_ += dt;

    // The player is asked before `built_` is looked at, so the glory plays on after the unit has
    // appeared. A false from its `update` also ends the wait.
    const bool isOpening =
        glory_.player && glory_.player->update(dt) && glory_.player->getPercent() <= 0.5f;
    // `exchange` sets the flag and returns the old one, so `showUnit` runs a single time.
    if (!isOpening && !std::exchange(built_, true)) showUnit();
}

void LevelReward::showUnit() {
    const ClassType* unitClass = unit_->getClassType();

    Node* board = place("portrait", createUnitBoard(unitClass));
    auto* count = ImageNumberPair::create(&image_ui_number_smallboard,
                                          std::to_string(countBonusUnits(unitClass)), 20,
                                          ImageNumberPair::Side::Center);
    UIHelper::addNodeAt(board, count, Anchor::kBottomRight, 1);
    // Moves the count 10 to the left and 10 up from the corner, into the board.
    UIHelper::moveNode(count, {-kCountInset, kCountInset});

    if (Skeleton* figure =
            SkeletonFactory::sharedManager()->createSkeletonByType(unitClass, true)) {
        figure->setPosition({widget("figure")->getWidth() / 2, 0});
        widget("figure")->addChild(figure);

        AnimationPlayer* stand = figure->createAnimationPlayer(SkeletonFactory::kStandAni);
        if (stand) {
            stand->restart();
            // One small step right after the restart puts the figure into its standing pose; this
            // class's `update` drives just the glory.
            stand->update(1.f / 30);
        }
    }

    addText("greeting", tr("now_is_on_your_service"), 24);
    place("hint", ImageMyLabelPair::create(Sprite::createWithFrameName("notify_28_28"),
                                           tr("unlock_the_army_from_barrack"), 20));
}

void LevelReward::onTouchEnded(const Touch& /*touch*/) {
    // Taps in the first second are ignored. The back key does not wait for it.
    if (shownTime_ >= kLeastShownTime) toFadeOut();
}

void LevelReward::toFinish() {
    // Reading the value also removes it. When the message closes and calls this method again, the
    // count is gone and the finish goes through.
    if (blackboard().getAndRemoveValue<BonusSoldiers>(MyProtocal::kRemainBonusUnits).count > 0) {
        MyMessageBox::showMessage(tr("network_title"), tr("daily_reward_soldier_overflow"),
                                  {this, &LevelReward::toFinish});
        return;
    }

    // The callbacks may drop the last other reference to this layer, and the lines below still use
    // it.
    const RefPtr<Node> alive = this;
    runFinishCallbacks();

    const MapLayer* map = MapLayer::_currentInstance.get();
    // The note is left only if there is a map on which the unlock can be taught.
    if (map && map->canTeachUnlock()) {
        blackboard().putValue(MyProtocal::kGuideUnlockType, unit_->getUnit());
    }
    ModalLayer::toFinish();
    removeFromParent();
}

}  // namespace vh
