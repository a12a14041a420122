/*
 * Runs a book skeleton through its opening, standing and closing clips and tells the caller, one
 * frame at a time, what has been reached. `showBorn` and `showDie` choose the running clip, and
 * `updateAni` advances it until it ends; from then on the standing clip runs. All three clips are
 * built on one figure, so a bone looked up there follows whichever clip moves it. A second,
 * smaller node plays a tap and hides itself when the clip is over.
 */
#include "game/map_ui/minimap/mini_map_back.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

/// How far into the opening the pages lie flat enough to be written on.
constexpr float kPagesTime = 0.4f;

constexpr const char* kTopRightBone = "bone5";
constexpr const char* kBottomRightBone = "bone4";

}  // namespace

// MiniMapBack

bool MiniMapBack::init() {
    setContentSize(Size(UIHelper::getVisibleWidth(), UIHelper::getVisibleHeight()));
    setAnchorPoint(Anchor::kCenter);
    setPosition(getContentSize().center());

    open_ = SkeletonClip(spine_map_bookmap, "open");
    stand_ = SkeletonClip(open_.figure(), SkeletonFactory::kStandAni);
    close_ = SkeletonClip(open_.figure(), "close");
    open_.addTo(this, getContentSize().center());
    return true;
}

// Keeps the address of the clip, so it has to be one of the members; `isOpening` compares that
// same address.
void MiniMapBack::play(const SkeletonClip& clip) {
    played_ = 0;
    current_ = &clip;
    clip.restart();
}

void MiniMapBack::showBorn(bool standAfterOpen) {
    pagesReady_ = false;
    standAfterOpen_ = standAfterOpen;
    play(open_);
}

void MiniMapBack::showDie() {
    play(close_);
}

MiniMapBack::Step MiniMapBack::updateAni(float dt) {
    if (!current_) {
        stand_.advance(dt);
        return Step::Idle;
    }

    const bool opening = isOpening();
    const bool goesOn = current_->advance(dt);
    played_ += dt;

    // A book that opens sooner must get its pages all the same.
    if (opening && !pagesReady_ && (played_ > kPagesTime || !goesOn)) {
        pagesReady_ = true;
        // Leaves before `current_` is cleared, so the end of a clip that finished in this very
        // frame is left to the next call.
        return Step::PagesReady;
    }
    if (goesOn) return opening ? Step::Opening : Step::Closing;

    current_ = nullptr;
    if (standAfterOpen_) stand_.restart();
    return opening ? Step::Opened : Step::Closed;
}

// The figure stands at the centre of this node, so a bone's place counts from there. An unknown
// bone gives the centre itself.
Vec2 MiniMapBack::bonePosition(const char* name) const {
    const Bone* bone = open_.figure() ? open_.figure()->findBone(name) : nullptr;
    return getContentSize().center() + (bone ? bone->getWorldPosition() : Vec2());
}

Vec2 MiniMapBack::closeBnPosition() const {
    return bonePosition(kTopRightBone) + Vec2(-41, -20);
}

Vec2 MiniMapBack::mapConer1Position() const {
    return bonePosition(kTopRightBone) + Vec2(-54, -12);
}

Vec2 MiniMapBack::mapConer2Position() const {
    return bonePosition(kBottomRightBone) + Vec2(-749, 524);
}

// MiniFinger

bool MiniFinger::init() {
    tap_ = SkeletonClip(spine_map_mini_finger, SkeletonFactory::kActionAni);
    tap_.addTo(this, {});
    setVisible(false);
    return true;
}

void MiniFinger::show(Vec2 point) {
    tap_.restart();
    setPosition(point);
    setVisible(true);
}

void MiniFinger::update(float dt) {
    // Runs at double speed, and a hidden finger does not advance.
    if (isVisible()) setVisible(tap_.advance(2 * dt));
}

}  // namespace vh
