#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vh {

class AnimationPlayer;
class MyLabel;
class Skeleton;

/// The board of advice above the field, on the first maps and in the formation editor. It comes in
/// with one text while the army is arranged, and again with another when the fight has begun.
class BattleTipBorad : public Trackable {
public:
    static constexpr int kNoTip = -1;

    static BattleTipBorad* Instance();
    BattleTipBorad();

    /// Forgets the last scene's board.
    void enterFight() { board_.reset(); }

    void showNormol(engine::Node* parent, int tipId, bool arrangePhase);
    void showBoss(engine::Node* parent, int tipId, bool arrangePhase);
    void showPVPSetLayout(engine::Node* parent);
    void disappear();

    void update(float dt);

private:
    void show(engine::Node* parent, const std::string& key, bool arrangePhase);
    void createBoard(engine::Node& parent);
    void play(AnimationPlayer* player);

    /// The rest belongs to it, and is void without it.
    WeakPtr<Skeleton> board_;
    MyLabel* label_ = nullptr;
    AnimationPlayer* born_ = nullptr;
    AnimationPlayer* stand_ = nullptr;
    AnimationPlayer* disappear_ = nullptr;
    AnimationPlayer* current_ = nullptr;
    float delay_ = 0;
    bool stayGone_ = false;
};

}  // namespace vh
