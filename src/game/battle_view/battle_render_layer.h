#pragma once

#include "engine/scene/node.h"

namespace vh {

class DragEffect;
class FightHpProgress;
class RenderArmy;
class RingEffectMgr;
class WarBackGround;

/// The whole battlefield, from the scenery to the effects. The controller gives it its parts and
/// calls `update` once a frame. It also shakes, and slows time after a sky rock's impact.
class BattleRenderLayer : public engine::Node {
public:
    /// The clock of the slow motion: it brakes quickly, crawls, and lets go.
    class BulletTime {
    public:
        void active(float duration);
        void update(float dt);
        bool isActive() const { return active_; }
        /// What is left of the last frame's time.
        float getTime() const { return active_ ? frameTime_ / (factor_ + 1) : frameTime_; }

    private:
        float elapsed_ = 0;
        float duration_ = 0;
        float frameTime_ = 0;
        float factor_ = 0;
        bool active_ = false;
    };

    static constexpr int kBackGroundZ = 10;
    static constexpr int kTaskGridZ = 11;
    static constexpr int kRingZ = 19;
    static constexpr int kArmyZ = 20;
    static constexpr int kDragZ = 30;
    static constexpr int kHpZ = 31;
    static constexpr int kEffectZ = 40;

    bool init();

    void setWarBackGround(WarBackGround* background);
    void setRingEffectMgr(RingEffectMgr* rings);
    void setRenderArmy(RenderArmy* army);
    void setDragEffect(DragEffect* dragEffect);
    void setHpProgress(FightHpProgress* bars);

    WarBackGround* getWarBackGround() const { return background_; }
    RingEffectMgr* getRingEffectMgr() const { return rings_; }
    RenderArmy* getRenderArmy() const { return army_; }
    DragEffect* getDragEffect() const { return dragEffect_; }
    FightHpProgress* getFightHpProgress() const { return bars_; }

    /// Replaces a shake that is running.
    void shake(float duration, float amplitude, float delay);

    void update(float dt) override;

private:
    enum class SpellState { None, SlowMotion, Light };

    void onWarSpellLaunch();
    void onWarSpellImpact();
    bool isReplay() const;
    void updateShake(float dt);
    /// Answers the time that passes on the field.
    float updateSpellState(float dt);

    WarBackGround* background_ = nullptr;
    RingEffectMgr* rings_ = nullptr;
    RenderArmy* army_ = nullptr;
    DragEffect* dragEffect_ = nullptr;
    FightHpProgress* bars_ = nullptr;

    BulletTime bulletTime_;
    SpellState spellState_ = SpellState::None;
    float spellLightTime_ = 0;

    float shakeDelay_ = 0;
    float shakeTime_ = 0;
    float shakeAmplitude_ = 0;
    /// How far the shake has moved the layer from where it rests.
    engine::Vec2 shakeOffset_;
};

}  // namespace vh
