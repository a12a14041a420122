#pragma once

#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace vh {

class AnimationPlayer;
class ResourceData;
class Skeleton;

/// Hears how an `AnimItem` gets on. The item holds it weakly, so it is mixed into a `Trackable`.
class AnimDelegate {
public:
    virtual ~AnimDelegate() = default;

    virtual void onOver(const std::string& /*state*/) {}
    /// Once in each play, when the key-point time has passed.
    virtual void onKeyPoint(const std::string& /*state*/) {}

    float getKeyPointTime() const { return keyPointTime_; }
    void setKeyPointTime(float seconds) { keyPointTime_ = seconds; }
    bool getKeyPointEnabled() const { return keyPointEnabled_; }
    void setKeyPointEnabled(bool enabled) { keyPointEnabled_ = enabled; }

private:
    float keyPointTime_ = 0;
    bool keyPointEnabled_ = false;
};

/// A figure whose state is the animation that it plays. A state repeats until another is asked
/// for. The figure leaves the scene when the item goes.
class AnimItem : public engine::Ref {
public:
    static constexpr const char* kDefaultAni = "animation";

    ~AnimItem() override;
    /// A file that cannot be read leaves the item without a figure, and it then plays nothing.
    bool init(const ResourceData& record);
    /// Around a figure that is made already.
    bool init(Skeleton* skeleton);

    virtual void update(float dt);
    /// Starts a state at once. An unknown name plays nothing.
    virtual void changePlayer(const std::string& name, bool reverse = false);

    Skeleton* getSkeleton() const { return skeleton_; }
    AnimationPlayer* getCurrentPlayer() const { return player_; }

    const std::string& getCurState() const { return state_; }
    const std::string& getToNextState() const { return nextState_; }
    /// The state to go to when the running animation ends.
    void setToNextState(std::string name) { nextState_ = std::move(name); }

    /// The seconds in this state, over all of its repeats.
    float getCurStateTotalDuration() const { return stateTotalTime_; }
    /// The seconds of this play, counted up to its key point.
    float getCurStateDuration() const { return stateTime_; }
    void setCurStateDuration(float seconds) { stateTime_ = seconds; }
    bool getCurStateDurationEnabled() const { return stateTimeEnabled_; }
    void setCurStateDurationEnabled(bool enabled) { stateTimeEnabled_ = enabled; }
    /// How often the state has been started again.
    int getCurStateCount() const { return stateCount_; }

    AnimDelegate* getAnimDelegate() const { return delegate_.get(); }
    void setAnimDelegate(WeakPtr<AnimDelegate> delegate) { delegate_ = std::move(delegate); }

    bool getIsFinished() const { return finished_; }
    virtual void finish() { finished_ = true; }

    // The figure's geometry

    virtual engine::Vec2 getPosition() const;
    virtual void setPostion(engine::Vec2 position);
    void setPositionX(float x) { setPostion({x, getPosition().y}); }
    virtual engine::Size getSize() const;
    virtual bool hitTest(engine::Vec2 point) const;
    int getZOrder() const;
    void setZOrder(int zOrder);

    /// While on, what stands lower on the screen is drawn in front.
    bool getUpdateZOrderEnabled() const { return updatesZOrder_; }
    void setUpdateZOrderEnabled(bool enabled) { updatesZOrder_ = enabled; }
    void updateZOrder();

    /// A unique tag is `tag` with a serial number in its upper half.
    void setUniqueTag(int tag);
    int getUniqueTag() const { return uniqueTag_; }
    static int getTag(int uniqueTag) { return uniqueTag & 0xffff; }

protected:
    /// Moves the animation on and passes its key point; false once it has stopped.
    bool advancePlayer(float dt);
    void reportOver();

    bool finished_ = false;

private:
    RefPtr<Skeleton> skeleton_;
    std::map<std::string, AnimationPlayer*> players_;
    AnimationPlayer* player_ = nullptr;
    WeakPtr<AnimDelegate> delegate_;

    std::string state_;
    std::string nextState_;
    float stateTotalTime_ = 0;
    float stateTime_ = 0;
    int stateCount_ = 0;
    bool stateTimeEnabled_ = true;
    bool updatesZOrder_ = true;
    int uniqueTag_ = -1;
};

/// An item that plays once and is then finished, or loops until its owner finishes it.
class AnimEffectItem : public AnimItem {
public:
    bool init(const ResourceData& record, bool loop = false);

    void update(float dt) override;
    void changePlayer(const std::string& name, bool reverse = false) override;
    virtual void reset();

private:
    bool loop_ = false;
};

}  // namespace vh
