#pragma once

#include "game/guide/model/guide_lesson.h"
#include "game/guide/model/guide_slot.h"

namespace engine {
class Touch;
}

namespace vh {

enum class BoxResult;
class GoToFightDialog;

// Lessons that show the player a feature of the camp once the map that opens it is won.

/// The shop on the salary page, after map 6.
class EnterPumpkinLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateEnterPumpkin(dt); }
    void close() override { end_enter_pumpkin(); }
    void reset() override { enterPumpkinStep_ = 0; }

private:
    void updateEnterPumpkin(float dt);
    void end_enter_pumpkin();
    void finish_enter_pumpkin_guide_step_1(const engine::Touch& touch);
    void finish_enter_pumpkin_guide_step_2(const engine::Touch& touch);
    void finish_enter_pumpkin_guide_step_3(const engine::Touch& touch);

    int enterPumpkinStep_ = 0;
};

/// From the camp through the fight chooser to a special map, to its first enemy and its fight,
/// and back on the map to the atlas from which the map is entered again.
class SpecialMapLesson : public GuideLesson {
public:
    using Answer = void (SpecialMapLesson::*)(const engine::Touch&);

    struct Feature {
        GuideSlot slot;
        /// What the next lesson to be saved is.
        int nextSlot;
        int mapCode;
        int targetId;
        const char* chooserNode;
        void (GoToFightDialog::*enter)(BoxResult);
        /// The boss rush flies to its target and has more to say.
        bool bossRush;
        // What the mascot says: in the camp, at the enemy, at the enemy again (or nothing), back
        // from the fight (or nothing), and at the atlas.
        const char* intro;
        const char* atEnemy;
        const char* atEnemyAgain;
        const char* afterFight;
        const char* atAtlas;
        // How the lesson answers the touch of each step: in the camp, on the fight button, on the
        // chooser, at the enemy, at the enemy again, back from the fight (or none), at the atlas.
        Answer afterIntro;
        Answer onFightButton;
        Answer onChooser;
        Answer atEnemyTouched;
        Answer atEnemyAgainTouched;
        Answer afterFightTouched;
        Answer atAtlasTouched;
    };

    static const Feature kArena;
    static const Feature kBossRush;

    explicit SpecialMapLesson(const Feature& feature) : feature_(feature) {}

    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = 0; }

private:
    void step(int step);
    bool onMap();
    void listened(const engine::Touch& touch);
    void tappedFightButton(const engine::Touch& touch);
    void tappedChoice(const engine::Touch& touch);
    void tappedEnemy(const engine::Touch& touch);
    void tappedAtlas(const engine::Touch& touch);

    // The arena's answers, step by step.
    void finish_enter_arena_guide_step_1(const engine::Touch& touch) { listened(touch); }
    void finish_enter_arena_guide_step_2_brfore_1(const engine::Touch& touch) {
        tappedFightButton(touch);
    }
    void finish_enter_arena_guide_step_2(const engine::Touch& touch) { tappedChoice(touch); }
    void finish_enter_arena_guide_step_3(const engine::Touch& touch) { tappedEnemy(touch); }
    void finish_enter_arena_guide_step_4(const engine::Touch& touch) { tappedEnemy(touch); }
    void finish_enter_arena_guide_step_6(const engine::Touch& touch) { tappedAtlas(touch); }

    // The boss rush's.
    void finish_enter_bossrush_guide_step_1(const engine::Touch& touch) { listened(touch); }
    void finish_enter_bossrush_guide_step_2_before_1(const engine::Touch& touch) {
        tappedFightButton(touch);
    }
    void finish_enter_bossrush_guide_step_2(const engine::Touch& touch) { tappedChoice(touch); }
    /// The flight to the boss has ended.
    void finish_enter_bossrush_guide_step_2_1();
    void finish_enter_bossrush_guide_step_3(const engine::Touch& touch) { tappedEnemy(touch); }
    void finish_enter_bossrush_guide_step_4(const engine::Touch& touch) { tappedEnemy(touch); }
    void finish_enter_bossrush_guide_step_5(const engine::Touch& touch) { listened(touch); }
    void finish_enter_bossrush_guide_step_6(const engine::Touch& touch) { tappedAtlas(touch); }

    const Feature& feature_;
    int step_ = 0;
    int nextStep_ = 0;
};

}  // namespace vh
