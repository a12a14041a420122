/*
 * Picks the boss's lines by his health and times them, while the bubble it is given does the
 * showing. update also drives that bubble's animation, so it has to run outside the fighting too,
 * or the prologue would never end.
 */
#include "game/fight/map/boss_talk.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "battle/units/unit.h"
#include "config/class_type.h"
#include "game/fight/map/boss_tip.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {
namespace {

constexpr int kLinesPerBand = 10;

// Stays below 1 so that the line number ends at 9: 10 * 0.999 is cut to 9, where a full 1 would
// give 10.
float drawChance() {
    return std::min(MathUtils::random_0_1(), 0.999f);
}

}  // namespace

std::string BossTalk::drawLineKey(int bossTypeId, float health) {
    const int band = health > 0.8f ? 80 : health > 0.5f ? 50 : 10;
    const auto line = static_cast<int>(kLinesPerBand * drawChance());
    return HString::format("%d_%d_%d", bossTypeId, band, line);
}

int BossTalk::getBossTypeId() const {
    return boss_.getClassType()->id();
}

void BossTalk::sayPrologue() {
    bubble_.changeTalk(tr(HString::format("%d_prologue", getBossTypeId())));
}

bool BossTalk::isSpeaking() const {
    return !bubble_.isHidden();
}

void BossTalk::onWarStart() {
    timer_ = 0;
    interval_ = 2 + 3 * drawChance();
}

// The last words break in on a running line, even outside the fighting. After that they are
// repeated whenever the bubble has hidden and the fight goes on.
void BossTalk::update(float dt, bool isFighting) {
    bubble_.updateAni(dt);

    const bool mayStartLine = isFighting && !isSpeaking();
    if (boss_.isAlive()) {
        if (mayStartLine) taunt(dt);
    } else if (!std::exchange(hasSaidLastWords_, true) || mayStartLine) {
        bubble_.changeTalk(tr(HString::format("%d_dead", getBossTypeId())));
    }
}

// Runs only while the bubble is hidden, so the interval measures silence between lines.
void BossTalk::taunt(float dt) {
    if (timer_ > interval_) {
        timer_ = 0;
        interval_ = 5 + 5 * drawChance();

        const float health = boss_.getHp_Real() / boss_.getHp_Orginal();
        bubble_.changeTalk(tr(drawLineKey(getBossTypeId(), health)));
    }
    timer_ += dt;
}

}  // namespace vh
