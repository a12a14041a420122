/*
 * Shows the state of one recruit queue: the class in training with its countdown, or the coffee
 * cup when there is none. The queue is read afresh in each update, so nobody has to tell the board
 * of a change.
 */
#include "game/camp/barracks/recruit_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/hud/pop_item.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBoardScale = 0.8f;
constexpr float kCupScale = 0.65f;

}  // namespace

bool RecruitBoard::init(int queue) {
    if (!CountdownBoard::init(image_ui_button_xboy)) return false;

    queue_ = queue;
    addImage("cupcoffee", image_ui_barrackboard);
    addImage("cupcoffee", image_ui_cupcoffee)->setScale(kCupScale);
    setScale(kBoardScale);

    getRootWidget()->setTargetSelector({this, &RecruitBoard::showDesc});
    // Settles at once which of the two faces is visible, without waiting for the first frame.
    update(0);
    return true;
}

void RecruitBoard::update(float) {
    const auto training = RecruitingManager::getInstance()->getCurrentCallingUnit(queue_);
    widget("timerUI")->setVisible(training != nullptr);
    widget("cupcoffee")->setVisible(training == nullptr);
    if (!training) return;

    const ClassType* type = training->getClassType();
    // Remembers the new class and compares the old one, so the picture is set only on a change. An
    // idle spell leaves shownClass_ alone, and the same class then keeps its picture.
    if (std::exchange(shownClass_, type) != type) {
        setPicture(*ResourceDataHelper::getUnitClassImageData(type));
    }
    setCountdown(training->getTimeLeft(), static_cast<float>(training->getCost().getTime()));
}

void RecruitBoard::showDesc(Node* sender) {
    if (blackboard().getValue<bool>(MyProtocal::kIsChickDown)) return;

    PopItemDesc::showDescPop(sender, tr("recruit_queue"), tr("recruit_queue_desc"));
}

}  // namespace vh
