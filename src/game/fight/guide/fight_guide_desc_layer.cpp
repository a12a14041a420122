/*
 * Walks the player through one step's explanation. init builds the speech board and the avatar,
 * whose pop-in ends by calling showDialog; from then on each tap raises line_ and shows the next
 * text, until the step's lines are spent. finish then either lets the controller show its hint or,
 * for the epilogue, moves on to the hero's creation.
 */
#include "game/fight/guide/fight_guide_desc_layer.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/color_layer.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/widgets/speech_board.h"
#include "game/hud/hero_avater.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kEpilogue = 4;
// Looked up by step - 1. With the text keys counted from 1, step 3 has only fight_guide_3_1 and
// step 4 ends with fight_guide_4_3.
constexpr int kLinesOfStep[kEpilogue] = {2, 2, 1, 3};
/// After the controller, whose skip button must stay within reach.
constexpr int kTouchPriority = 1;

}  // namespace

bool FightGuideDescLayer::init(GuideFightController& controller, int step) {
    controller_ = &controller;
    step_ = std::clamp(step, 1, kEpilogue);

    setTouchPriority(kTouchPriority);
    if (!MyWidgetLayer::init()) return false;

    if (step_ == kEpilogue) addChild(create<ColorLayer>(Color4{0, 0, 0, 255}), -1);
    WidgetLayout* layout = loadLayout(json_ui_mapDialog);
    setRootLayout(layout, false);
    UIHelper::adaptIphon5s(layout, true);

    board_ =
        place("dialog1", create<SpeechBoard>(Size{600, 135}, Size{500, 135}, TextAlignment::Left));
    board_->pointTo(SpeechBoard::Side::Left);
    // onTouchBegan takes a hidden board as not ready, so taps during the avatar's entrance skip no
    // line.
    board_->setVisible(false);
    avatar_ = place("avter1", HeroAvater::create());
    avatar_->setVisible(step_ != kEpilogue);

    showHeroDesc();
    return true;
}

void FightGuideDescLayer::showHeroDesc() {
    avatar_->setIcon(ResourceDataHelper::getSpriteFrame(image_ui_button_fightguider));
    avatar_->setString(tr("fight_guide_name"));
    avatar_->getAvatter()->runAction(
        sequence(SpeechBoard::popInAction(), call({this, &FightGuideDescLayer::showDialog})));
}

void FightGuideDescLayer::showDialog() {
    board_->setText(tr("fight_guide_" + std::to_string(step_) + "_" + std::to_string(line_)));
    board_->popIn();
}

bool FightGuideDescLayer::onTouchBegan(const Touch&) {
    if (!board_->isVisible()) return true;

    if (++line_ <= kLinesOfStep[step_ - 1]) {
        showDialog();
    } else {
        finish();
    }
    return true;
}

void FightGuideDescLayer::finish() {
    // Another tap would find line_ past the limit and finish again.
    enableTouch(false);
    if (step_ == kEpilogue) {
        return SceneManager::sharedManager()->runScene(SceneType::CreateHero,
                                                       TransitionType::Common);
    }

    controller_->enablePrepareUI();
    removeFromParent();
}

}  // namespace vh
