/*
 * Decides which colour a fighter's skeleton wears. UnitColorAttacher passes the kind of an effect
 * through the view to RenderUnitColor, which counts the requests and writes the colour that its
 * mode allows. No method leaves the Dead mode, though requests are still counted in it.
 */
#include "game/battle_view/units/render_unit_color.h"

#include <algorithm>

#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"

namespace vh {
namespace {

constexpr int kNoTint = RenderUnitHelper::kNoTint;
constexpr float kTurnTime = 1;

}  // namespace

void UnitColorAttacher::setRenderUnit(RenderUnit* view) {
    // Takes the tint off the old view first, or its count would never drop.
    attachColor(false);
    view_ = view;
}

void UnitColorAttacher::attachColor(bool on) {
    // The kind put on is remembered, so kind_ may change before the tint is removed.
    const int previous = std::exchange(attachedKind_, on ? kind_ : kNoTint);
    if (!view_) return;

    view_->setAttachColorType(previous, false);
    view_->setAttachColorType(attachedKind_, true);
}

RenderUnitColor::RenderUnitColor(Skeleton& skeleton, const Unit& unit)
    : skeleton_(skeleton), unit_(unit) {
    show(kNoTint);
}

void RenderUnitColor::show(int kind) {
    skeleton_.setColor(RenderUnitHelper::getUnitColorByType(kind));
}

void RenderUnitColor::showExternal(int kind) {
    if (mode_ == Mode::Dead) return;

    mode_ = Mode::External;
    show(kind);
}

void RenderUnitColor::showAttached() {
    if (mode_ == Mode::Dead) return;

    mode_ = Mode::Attached;
    show(shownKind_);
}

void RenderUnitColor::showUnitAttach(int kind, bool on) {
    if (kind == kNoTint) return;

    if (on) {
        ++attached_[kind];
        shownKind_ = kind;
    } else {
        // Two poisons count 2; ending one leaves 1 and the tint stays.
        if (--attached_[kind] <= 0) attached_.erase(kind);
        shownKind_ = attached_.empty() ? kNoTint : attached_.begin()->first;
    }

    if (mode_ == Mode::Attached) show(shownKind_);
}

void RenderUnitColor::clearAttached() {
    attached_.clear();
    shownKind_ = kNoTint;
    showAttached();
}

void RenderUnitColor::showNextAttached() {
    // With kinds 41 and 43, 41 leads to 43, which wraps to 41. The map must not be empty.
    const auto next = attached_.upper_bound(shownKind_);
    shownKind_ = (next == attached_.end() ? attached_.begin() : next)->first;
    show(shownKind_);
}

void RenderUnitColor::showDeadColor(float delay) {
    mode_ = Mode::Dead;
    deadDelay_ = delay;
    deadAlpha_ = 1;
    show(kNoTint);
}

void RenderUnitColor::update(float dt) {
    if (mode_ == Mode::Attached && attached_.size() > 1) {
        cycleTime_ += dt;
        if (cycleTime_ < kTurnTime) return;

        cycleTime_ = 0;
        showNextAttached();
    } else if (mode_ == Mode::Dead) {
        deadDelay_ -= dt;
        if (unit_.needDeadColorChange() && deadDelay_ > 0) return;

        // A unit without the colour change vanishes at the first update.
        deadAlpha_ = unit_.needDeadColorChange() ? std::max(deadAlpha_ - dt, 0.0f) : 0;
        skeleton_.setColor(deadAlpha_);
    }
}

}  // namespace vh
