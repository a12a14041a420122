#pragma once

#include <vector>

#include "engine/sprites/sprite.h"

namespace vh {

class SequenceImageData;

/// Plays a sequence record as a flip-book. Its owner calls `update`, unless it is self-scheduled.
class SequenSprite : public engine::Sprite {
public:
    /// Takes the record's frames; what is shown changes with the next activation or step.
    void setImageData(const SequenceImageData& record);
    void clear();

    /// Starts from the first frame (the last in reverse), or stops.
    void active(bool on);

    /// Advances by at most one frame, however long the step.
    void update(float dt) override;

    bool isFinished() const { return finished_; }
    int getFrameIndex() const { return frameIndex_; }

    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool getReverse() const { return reverse_; }
    void setReverse(bool reverse) { reverse_ = reverse; }
    float getChangeTime() const { return changeTime_; }
    void setChangeTime(float seconds) { changeTime_ = seconds; }
    void setSelfScheduled(bool selfScheduled) { selfScheduled_ = selfScheduled; }

private:
    int getNextFrameIndex();
    int firstFrameIndex() const;

    const SequenceImageData* sequence_ = nullptr;
    std::vector<RefPtr<engine::SpriteFrame>> frames_;
    int frameIndex_ = 0;
    float changeTime_ = 0.1f;
    float elapsed_ = 0;
    bool loop_ = false;
    bool reverse_ = false;
    bool finished_ = false;
    bool selfScheduled_ = false;
};

}  // namespace vh
