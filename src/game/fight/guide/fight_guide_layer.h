#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "battle/battle_constants.h"
#include "engine/scene/layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"

namespace vh {

class GuideFightController;
class HeroSpellUI;

enum class FightHint { Drum = 1, TapSpell = 2, DragSpell = 3, DropTroop = 4, FillColumn = 5 };

/// Points at the one thing that the tutorial wants done, with the mascot to say why, and leaves
/// when the player has done it.
class FightGuideLayer : public engine::Layer {
public:
    bool init(GuideFightController& controller, FightHint hint);

    FightHint getHint() const { return hint_; }
    /// Where the finger of a troop's hint comes to rest with its tip.
    static BattlePoint getFingerTarget(FightHint hint);
    void update(float dt) override;

private:
    void pointAtDrum();
    void pointAtTapSpell();
    void pointAtDragSpell();
    void pointAtCard();
    void lightCard(engine::Node& card);

    void addFinger(engine::Vec2 point);
    void addArrow(const char* animation, engine::Vec2 from, engine::Vec2 to);
    void addMascot(GuidePumkinSpine::Place place, const char* textKey);
    void keepTalkClearOfEnemyBoard();

    bool isDone() const;
    void keepTeaching();
    void stopTeaching();

    GuideFightController* controller_ = nullptr;
    FightHint hint_ = FightHint::Drum;
    WeakPtr<HeroSpellUI> spell_;

    SkeletonClip pointer_;
    GuidePumkinSpine* mascot_ = nullptr;
    // These two lie behind the card, in the card bar.
    WeakPtr<engine::Node> backlight_;
    WeakPtr<engine::Node> shade_;
    bool gone_ = false;
};

}  // namespace vh
