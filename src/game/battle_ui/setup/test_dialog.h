#pragma once

#include <vector>

#include "game/battle_ui/setup/setup_dialog.h"

namespace vh {

class Unit;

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

}  // namespace vh
