#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class ClassType;
class MyLabel;

/// Shows how much of the hero's lead power the army on the grid takes.
class BattleTipHeroLeadPowerBorad {
public:
    static BattleTipHeroLeadPowerBorad* Instance();

    /// Forgets the last scene's board. Without one, nothing but `show` has any effect.
    void enterFight() { board_.reset(); }
    void show(engine::Node* parent);
    void disappear();

    // It makes room for the tip of a dragged troop.
    void onDragUnitIn() { disappear(); }
    void onDragUnitOut();

    void update(float dt);

private:
    WeakPtr<engine::Node> board_;
    MyLabel* number_ = nullptr;
};

/// Explains the troop or the spell that the player holds, in the fight scene only.
class BattleDragTipBorad : public Trackable {
public:
    static BattleDragTipBorad* Instance();

    void init(engine::Node* parent);
    void showDragUnitTip(const ClassType* type);
    /// The tip of a spell that was only tapped goes by itself.
    void showDragSpellTip(int id, bool isScroll, bool held);
    void disappear();
    /// Null before the first fight scene.
    engine::Node* getBoard() const { return board_.get(); }

private:
    bool isOnStage() const;
    void showTip(engine::Node* icon, int id);

    WeakPtr<engine::Node> board_;
    engine::TtfLabel* label_ = nullptr;
    engine::Node* iconFrame_ = nullptr;
    bool showsUnit_ = false;
};

}  // namespace vh
