#pragma once

#include <vector>

#include "engine/widgets/edit_box.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class PrepareUI;
class RectTextButton;
class Unit;
class WarController;

/// What the developer's dialogs share: their frame, their plain captions, their boxes.
class SetupDialog : public MyCampDialog, public engine::EditBoxDelegate {
public:
    void toFinish() override;

protected:
    bool init(WarController& controller, PrepareUI& screen);

    engine::EditBox* addBox(engine::Vec2 place, engine::Size size = {219, 40});
    RectTextButton* addCaptioned(const std::string& caption, engine::Vec2 place, Handler handler,
                                 engine::Size size = {100, 50});
    /// 0 for nothing or no number.
    static int numberIn(const engine::EditBox* box);

    WarController* controller_ = nullptr;
    PrepareUI* screen_ = nullptr;

private:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
};

/// Reshapes a battle before it starts, in the stand-alone mode: a configured formation for either
/// army, the walls' health, and the dialog of one of the own heroes.
class TestDialog : public SetupDialog {
public:
    static constexpr int kTag = 9851;
    static constexpr int kZOrder = 910;

    static TestDialog* create(WarController& controller, PrepareUI& screen) {
        return engine::create<TestDialog>(controller, screen);
    }
    bool init(WarController& controller, PrepareUI& screen);

private:
    void leftFID() { loadFormation(true); }
    void rightFID() { loadFormation(false); }
    void loadFormation(bool isLeft);
    void refreshFormation();
    void leftWall() { setWall(true); }
    void rightWall() { setWall(false); }
    void setWall(bool isLeft);
    void hpShow();
    void leftHero(int index);

    std::vector<Unit*> ownHeroes() const;

    engine::EditBox* leftFormation_ = nullptr;
    engine::EditBox* rightFormation_ = nullptr;
    engine::EditBox* leftWallBox_ = nullptr;
    engine::EditBox* rightWallBox_ = nullptr;
};

/// Edits one of the own heroes: its health, its attributes and its spells.
class TestHeroDialog : public SetupDialog {
public:
    static constexpr int kTag = 9852;
    static constexpr int kLastAttribute = 92;

    static TestHeroDialog* create(WarController& controller, PrepareUI& screen, Unit& hero) {
        return engine::create<TestHeroDialog>(controller, screen, hero);
    }
    bool init(WarController& controller, PrepareUI& screen, Unit& hero);

private:
    void hpSet();
    void attrModify();
    void attrDelete();
    void attrClear();
    void spellModify();
    void spellDelete();
    void spellClear();
    void showLists();

    Unit* hero_ = nullptr;
    engine::EditBox* hp_ = nullptr;
    engine::EditBox* attrKey_ = nullptr;
    engine::EditBox* attrValue_ = nullptr;
    engine::EditBox* spellKey_ = nullptr;
    engine::EditBox* spellValue_ = nullptr;
    engine::TtfLabel* attributes_ = nullptr;
    engine::TtfLabel* spells_ = nullptr;
};

}  // namespace vh
