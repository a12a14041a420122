/*
 * Opens the formation editor, either for a mine's defence or, without the mine flag, for the
 * ordinary formation. The blackboard decides which, and the editor is told about the mine before
 * it receives its war data. The starting formation is laid out after that, and the interface comes
 * last.
 */
#include "game/fight/scenes/set_layout_scene.h"

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/player/model/battle_layout.h"

namespace vh {

using namespace MyProtocal;

SetLayoutScene::SetLayoutScene() : WarScene(SceneType::SetLayout) {}

void SetLayoutScene::setSetLayoutController(SetLayoutController* editor) {
    editor_ = editor;
    // The base class keeps the same pointer, so getWarContrller and getSetLayoutController agree.
    setWarContrller(editor);
}

void SetLayoutScene::onEnter() {
    BattleTipBorad::Instance()->enterFight();

    SharedMapManager& board = blackboard();
    const bool editsMine = board.getAndRemoveValue<bool>(kFightMineSetLayout);
    // Mine entries are removed even when no mine is edited, so none stays behind.
    const int mineId = board.getAndRemoveValue<int>(kMineId, 1);
    const int mineType = board.getAndRemoveValue<int>(kMineType, 1);
    const int campPage = board.getAndRemoveValue<int>(kCampPage, 1);
    WarScene::onEnter();

    const auto info = std::make_shared<SetLayoutInfoData>();
    info->fightingType = FightingType::SetLayout;
    info->selfLayout = std::make_shared<BattleLayout>();

    setSetLayoutController(engine::create<SetLayoutController>());
    if (editsMine) editor_->setMineLayout(mineId, mineType, campPage);
    addChild(editor_);
    editor_->initWarData(info);

    if (editsMine) {
        editor_->createMineBaseLayout();
    } else {
        editor_->refreshLayouShow();
    }
    editor_->setUILayout(nullptr);
}

void SetLayoutScene::onExit() {
    editor_ = nullptr;
    WarScene::onExit();
}

}  // namespace vh
