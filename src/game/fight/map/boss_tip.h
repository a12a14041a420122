#pragma once

#include <string>

#include "engine/scene/layer.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class Skeleton;
class Unit;

/// The speech bubble that follows a boss. Its owner calls `updateAni` every frame.
class BossTip : public engine::Layer {
public:
    enum class State { Shown = 0, PoppingOut = 1, Hidden = 2 };

    BossTip();
    ~BossTip() override;

    /// The unit must outlive the bubble's updates.
    bool init(Skeleton* skeleton, const Unit* unit);

    void changeTalk(const std::string& text);
    void changeState(State state);
    /// Whether the bubble is in use.
    bool updateAni(float dt);
    bool isHidden() const { return state_ == State::Hidden; }

    /// The seconds for which a line shows.
    float getExist() const { return exist_; }
    void setExist(float seconds) { exist_ = seconds; }

private:
    void addBubble();
    engine::Vec2 findBubblePosition() const;

    RefPtr<Skeleton> skeleton_;
    const Unit* unit_ = nullptr;
    Node* bubble_ = nullptr;
    engine::TtfLabel* label_ = nullptr;

    State state_ = State::Hidden;
    float elapsed_ = 0;
    float exist_ = 0.9f;
};

}  // namespace vh
