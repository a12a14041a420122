#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "battle/units/unit.h"
#include "game/battle_view/touch_able.h"
#include "game/battle_view/units/render_unit_color.h"

namespace vh {

class RenderArmy;
class SuspendOverlay;
class UnitGrave;

/// The view of one troop or monster, and the base of a hero's: its figure, the animation that fits
/// its state, and its tint.
class RenderUnit : public Trackable, public TouchAble, public ObjectCounter<RenderUnit, 100> {
public:
    RenderUnit(RenderArmy& army, Unit& unit);
    ~RenderUnit() override;

    virtual void init();
    /// With the battle's time.
    virtual void update(float dt);
    /// A tap chips at the ice around one of the player's fighters.
    void touchDown(engine::Vec2 point) override;

    Unit& getLogicUnit() const { return unit_; }
    UnitInfo& getUnitInfo() const { return unit_.getInfo(); }
    const ClassType* getClassType() const { return unit_.getClassType(); }
    const GlobalType* getUnitType() const { return unit_.getUnitType(); }
    const AttackType* getAttackType() const { return unit_.getCurrentData().attackType; }
    const DefenceType* getDefenceType() const { return unit_.getCurrentData().defenceType; }
    bool isLeftLogic() const { return unit_.isLeft(); }
    /// The side on which it is drawn.
    bool isLeftInBattle() const;
    bool isAlive() const { return unit_.isAlive(); }
    bool isReplaceAble() const { return unit_.isReplaceAble(); }

    RenderArmy& getRenderArmy() const { return army_; }
    UnitListener* getUnitListener() const { return listener_.get(); }
    Skeleton* getSkeleton() const { return skeleton_.get(); }
    SpineBatch* getSpineBatch() const { return skeleton_->getSpineBatch(); }
    AnimationPlayer* getCurPlayer() const { return current_; }
    /// It has died and faded away.
    bool isFinished() const { return finished_; }

    // Animations. One that the figure lacks leaves it as it is, and counts as over at once.

    void displayIdle(bool randomStart);
    virtual void displayMove() { play(players_.walk); }
    void displayAttack() { play(chooseAttack()); }
    void displayDead();
    void displaySuspend();
    void displayLightHurt();
    void displayDrop();
    void displayWin() { play(players_.walk); }
    void displayKnightDashPrepare() { play(players_.dashPrepare); }
    void displayKnightDash() { play(players_.dash); }
    void displayKnightStunAttack() { play(players_.stunAttack); }
    void displayClickon() { play(players_.clickOn); }
    virtual void displaySpell() {}
    virtual void displaySpellSp() {}
    virtual void displayReborn() {}
    virtual void displayUndeadSpellSwordAttack() { displayAttack(); }
    void stopLightHurt();
    void stopCurrentAnimation();

    void updatePosition();

    // Tints, by the kinds of `RenderUnitHelper`'s table.

    /// Kind 0 takes the tint away, and the fighter's spell-cover mark with it.
    void setExternalColor(int kind);
    void setAttachColorType(int kind, bool on) { color_->showUnitAttach(kind, on); }
    RenderUnitColor& getColor() { return *color_; }

    /// While it has one, its own animation stands still.
    SuspendOverlay* getSuspendEffect() const { return suspendEffect_.get(); }
    void setSuspendEffect(WeakPtr<SuspendOverlay> effect) { suspendEffect_ = std::move(effect); }

    void addHideBone(std::string_view name);
    void clearHideBone();

    // The mark of a fighter that regains health.

    void initAddhpEffect(bool permanent);
    void showAddhpEffect(bool show);
    bool isAddhpEffectShown() const {
        return addHpMark_.skeleton && addHpMark_.skeleton->isVisible();
    }
    void warOver();

    /// Null unless the formation editor shows that it fell in the last defence.
    UnitGrave* getGrave() const { return grave_.get(); }
    void displayGraveClick();

protected:
    virtual void initUnitListener();
    virtual void initRenderDatas();
    virtual void initSkeleton();
    virtual AnimationPlayer* chooseAttack();
    virtual AnimationPlayer* chooseDeath();

    void play(AnimationPlayer* player, bool randomStart = false);
    /// The first of these animations that the figure has.
    AnimationPlayer* findPlayer(std::initializer_list<std::string_view> names, bool loop = false);

    struct Players {
        AnimationPlayer* drop = nullptr;
        AnimationPlayer* stand = nullptr;
        AnimationPlayer* walk = nullptr;
        AnimationPlayer* attack1 = nullptr;
        AnimationPlayer* attack2 = nullptr;
        AnimationPlayer* attackUp = nullptr;
        AnimationPlayer* attackDown = nullptr;
        AnimationPlayer* death1 = nullptr;
        AnimationPlayer* death2 = nullptr;
        AnimationPlayer* death3 = nullptr;
        AnimationPlayer* heavyHurt = nullptr;
        AnimationPlayer* lightHurt = nullptr;
        AnimationPlayer* stun = nullptr;
        AnimationPlayer* dashPrepare = nullptr;
        AnimationPlayer* dash = nullptr;
        AnimationPlayer* stunAttack = nullptr;
        AnimationPlayer* clickOn = nullptr;
    };

    Players players_;
    RefPtr<Skeleton> skeleton_;
    std::unique_ptr<UnitListener> listener_;

private:
    void initPlayers();
    void initGraveSpine();
    const char* chooseSkin() const;

    float getActucalTime(float dt) const;
    /// Whether the current animation goes on.
    bool advance(float dt);
    void updateAnimation(float dt);
    void updateAddHpMark(float dt);

    RenderArmy& army_;
    Unit& unit_;
    AnimationPlayer* current_ = nullptr;
    /// The state's own animation does not exist, so nothing may wait for the current one.
    bool animationMissing_ = false;
    std::optional<RenderUnitColor> color_;
    float offsetY_ = 0;
    bool finished_ = false;

    std::vector<Bone*> hiddenBones_;
    WeakPtr<SuspendOverlay> suspendEffect_;
    std::unique_ptr<UnitGrave> grave_;
    AnimatedSkeleton addHpMark_;
    bool addHpMarkStays_ = false;
};

}  // namespace vh
