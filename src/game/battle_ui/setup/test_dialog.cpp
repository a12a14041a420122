/*
 * Lays out three groups of controls: formations on top, the walls' health below them, then a
 * button for each own hero. The left and right handlers share one method per task and differ in a
 * flag that picks both the box to read and the army to change. Loading a formation swaps the units
 * of one side and closes the dialog, while the health controls leave it open. Heroes are looked up
 * anew at each tap, because the hero dialog may have replaced their units.
 */
#include "game/battle_ui/setup/test_dialog.h"

#include "assets/loading/configs_loader.h"
#include "battle/battle_manager.h"
#include "battle/records/army_info.h"
#include "battle/records/wall_info.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/setup/test_hero_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/player/model/battle_layout.h"
#include "ui/dialogs/open_dialog.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

bool TestDialog::init(WarController& controller, PrepareUI& screen) {
    if (!SetupDialog::init(controller, screen)) return false;

    leftFormation_ = addBox({50, 480});
    addCaptioned("left", {300, 480}, {this, &TestDialog::leftFID});
    rightFormation_ = addBox({450, 480});
    addCaptioned("right", {700, 480}, {this, &TestDialog::rightFID});
    addCaptioned("fresh", {820, 480}, {this, &TestDialog::refreshFormation});

    addCaptioned("hp show", {10, 420}, {this, &TestDialog::hpShow});
    leftWallBox_ = addBox({150, 420});
    addCaptioned("left", {400, 420}, {this, &TestDialog::leftWall});
    rightWallBox_ = addBox({550, 420});
    addCaptioned("right", {800, 420}, {this, &TestDialog::rightWall});

    const std::vector<Unit*> heroes = ownHeroes();
    for (int index = 0; index < std::ssize(heroes); ++index) {
        const Unit& hero = *heroes[index];
        const std::string caption = HString::format("%d %d %d", hero.getClassType()->id(),
                                                    hero.getInfo().left, hero.getInfo().bottom);
        // The handler keeps the index and not the unit, since an edit in the hero dialog makes a
        // new Unit. Rows go down by 60: index 0 sits at 340, index 3 at 160.
        addCaptioned(caption, {50, 340.0f - 60 * index}, {this, [this, index] { leftHero(index); }},
                     {350, 50});
    }
    return true;
}

std::vector<Unit*> TestDialog::ownHeroes() const {
    std::vector<Unit*> heroes;
    for (Unit* unit : controller_->getOwnArmy().getAllUnits()) {
        if (unit->isHero()) heroes.push_back(unit);
    }
    return heroes;
}

void TestDialog::loadFormation(bool isLeft) {
    const int id = numberIn(isLeft ? leftFormation_ : rightFormation_);
    // An empty box, an unknown formation or one without an army leaves the field as it was and the
    // dialog open.
    if (id == 0) return;
    const auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(id);
    if (!layout || !layout->getArmyInfo()) return;

    RenderArmy& army = *controller_->getRenderArmy();
    // The views are collected first and removed in a second loop, so the army's list isn't changed
    // while it is being walked. The wall stays, for its health is set on the standing unit below.
    std::vector<RenderUnit*> leaving;
    for (const auto& view : army.getRenderUnits()) {
        const Unit& unit = view->getLogicUnit();
        if (unit.isLeft() == isLeft && !unit.isWall()) leaving.push_back(view.get());
    }
    for (RenderUnit* view : leaving) army.removeUnitByInput(*view);

    WarHelper::createArmy(*layout->getArmyInfo(), isLeft, false);
    Unit* wall = controller_->getBattleManager()->getArmy(isLeft).getWall();
    // A formation without wall data leaves the wall's present health alone.
    if (wall && layout->getArmyInfo()->getWallInfo()) {
        wall->setHP(static_cast<float>(layout->getArmyInfo()->getWallInfo()->hp));
    }
    controller_->initFaceEffect(controller_->getEnemyArmy());
    toFadeOut();
}

void TestDialog::refreshFormation() {
    ConfigsLoader::loadFormation();
}

void TestDialog::setWall(bool isLeft) {
    EditBox* box = isLeft ? leftWallBox_ : rightWallBox_;
    const int health = numberIn(box);
    Unit* wall = controller_->getBattleManager()->getArmy(isLeft).getWall();
    if (health == 0 || !wall) return;

    wall->setHP(static_cast<float>(health));
    // The box is rewritten with what the wall now reports, so it shows the health in force and not
    // just the typed text.
    box->setText(std::to_string(static_cast<int>(wall->getHp_Orginal())));
}

void TestDialog::hpShow() {
    for (const bool isLeft : {true, false}) {
        const Unit* wall = controller_->getBattleManager()->getArmy(isLeft).getWall();
        // A side without a wall keeps whatever its box held.
        if (!wall) continue;
        (isLeft ? leftWallBox_ : rightWallBox_)
            ->setText(std::to_string(static_cast<int>(wall->getHp_Orginal())));
    }
}

void TestDialog::leftHero(int index) {
    const std::vector<Unit*> heroes = ownHeroes();
    // The list may have become shorter since the buttons were made, as when a hero could not be
    // rebuilt.
    if (index >= std::ssize(heroes)) return;

    openDialog(TestHeroDialog::create(*controller_, *screen_, *heroes[index]),
               {.zOrder = kZOrder, .tag = TestHeroDialog::kTag});
}

}  // namespace vh
