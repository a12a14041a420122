/*
 * Shows the training dummy, with the countdown of the running troop upgrade as a child of its
 * skeleton. The front guard calls showHurt on his hits and showStand when his drill ends; between
 * hits, onOver returns the dummy to standing once the hurt animation is over.
 */
#include "game/camp/barracks/barracks_wood.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/model/unit_level_manager.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/wood_effect_item.h"
#include "ui/widgets/my_label.h"
#include "util/math_utils.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kStand = "stand";
constexpr const char* kHurt = "hurt";

constexpr Vec2 kTimePosition{0, 30};
constexpr float kTimeSize = 24;
constexpr int kSplinterHeight = 50;

}  // namespace

BarracksWood::BarracksWood(CampGround& ground, const CampPage& page)
    : ground_(ground),
      wood_(ground.addItem(spine_camp_barrackwood, page.pointAt(0.3f, 0.5f), kStand)),
      time_(MyNumber::create("59H59M", kTimeSize)) {
    wood_->setAnimDelegate(this);

    time_->setPosition(kTimePosition);
    // update shows it only while an upgrade runs and sets its text in the same call, so the
    // initial text is never seen.
    time_->setVisible(false);
    wood_->getSkeleton()->addChild(time_);
}

BarracksWood::~BarracksWood() = default;

void BarracksWood::update(float dt) {
    wood_->update(dt);

    const UnitLevelManager& levels = *UnitLevelManager::getInstance();
    time_->setVisible(levels.getCurrentUpgradeId() != UnitLevelManager::kNoUpgrade);
    if (time_->isVisible()) {
        // The cast drops fractions of a second: 59.9 is shown as 59.
        time_->setString(convertTime2String(static_cast<int>(levels.getCurrentUpgradeRemain())));
    }
}

void BarracksWood::showStand() {
    wood_->changePlayer(kStand);
}

void BarracksWood::showHurt() {
    wood_->changePlayer(kHurt);

    auto* splinters = create<WoodEffectItem>();
    // Without the effect the dummy still reels.
    if (!splinters) return;

    // The splinters keep the depth given next, one above the dummy.
    splinters->setUpdateZOrderEnabled(false);
    ground_.addChild(splinters->getSkeleton(), wood_->getZOrder() + 1);
    AnimEffectManager::Instance()->addAnimItem(splinters);

    const Vec2 foot = wood_->getPosition();
    splinters->start(foot.x, foot.y + randomInt(0, kSplinterHeight));
}

void BarracksWood::onOver(const std::string& state) {
    if (state == kHurt) wood_->setToNextState(kStand);
}

}  // namespace vh
