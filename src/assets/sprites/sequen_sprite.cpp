/*
 * Cuts a record's image into frames and flips through them as time adds up. setImageData fills the
 * frames, active rewinds to the starting end, and update then moves a single index whose wrap or
 * stop getNextFrameIndex decides.
 */
#include "assets/sprites/sequen_sprite.h"

#include "assets/records/image_data.h"

namespace vh {

void SequenSprite::setImageData(const SequenceImageData& record) {
    if (&record == sequence_) return;

    clear();
    sequence_ = &record;
    for (const engine::Rect& rect : record.frameRects) {
        auto* frame = engine::create<engine::SpriteFrame>(record.filePath(), rect);
        if (!frame) return;

        frames_.emplace_back(frame);
    }
}

void SequenSprite::clear() {
    frames_.clear();
    sequence_ = nullptr;
}

void SequenSprite::active(bool on) {
    finished_ = !on;
    if (!on) {
        if (selfScheduled_) unscheduleUpdate();
        return;
    }

    if (selfScheduled_) scheduleUpdate();
    elapsed_ = 0;
    if (frames_.empty()) return;

    frameIndex_ = firstFrameIndex();
    setSpriteFrame(frames_[frameIndex_].get());
}

void SequenSprite::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= changeTime_ || frames_.empty()) return;

    elapsed_ = 0;
    frameIndex_ = getNextFrameIndex();
    if (!finished_) setSpriteFrame(frames_[frameIndex_].get());
}

int SequenSprite::getNextFrameIndex() {
    const int last = static_cast<int>(frames_.size()) - 1;
    const int next = frameIndex_ + (reverse_ ? -1 : 1);
    // With three frames played forward, a step from index 2 asks for 3: a loop goes back to 0,
    // otherwise the index stays at 2 and playback is finished.
    if (next >= 0 && next <= last) return next;
    if (loop_) return firstFrameIndex();

    finished_ = true;
    return reverse_ ? 0 : last;
}

int SequenSprite::firstFrameIndex() const {
    return reverse_ ? static_cast<int>(frames_.size()) - 1 : 0;
}

}  // namespace vh
