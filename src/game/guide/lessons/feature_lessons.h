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
    void flownToTarget();
    void tappedAtlas(const engine::Touch& touch);

    const Feature& feature_;
    int step_ = 0;
    int nextStep_ = 0;
};

}  // namespace vh
