/*
 * Shows the hero's action points as a coloured bar and keeps it in step with the shared hero data.
 * The panel observes that data: each change of power is written to the bar first, and checkTip
 * then reads the bar back to choose a colour and, when matters have got worse, to pop up a
 * warning. A frame update runs just for beginners, to show or hide a pointing finger. The
 * advertisement boxes hang on the bar as its children, so the bar has to exist before the first
 * check and before the boxes.
 */
#include "game/map_ui/walk/walk_panel.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/hud/pop_item.h"
#include "game/map/board/board_layer.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map_ui/boxes/map_info_popup.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/bars/progress_bar.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/anima_helper.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Shares of the maximum.
constexpr float kLow = 0.5f;
constexpr float kVeryLow = 0.2f;

/// The mission group whose aim counts the enemy camps.
constexpr std::string_view kCampCountingGroup = "3";

// The finger points at the refill for beginners who are nearly out of points.
constexpr int kFingerUntilLevel = 10;
constexpr int kFingerUpToPoints = 10;
constexpr float kFingerPause = 1;

// Slots fill from the front, and popAdsBox takes from the back, so the box at x 50 goes first and
// the one at x 150 last.
constexpr std::array<Vec2, 3> kAdsBoxPlaces{{{150, 14}, {110, 14}, {50, 14}}};
constexpr float kSecondBurstTime = 3;
constexpr float kAdsBoxLeaveTime = 8;

}  // namespace

WalkPanel::~WalkPanel() {
    // The hero data is shared and can outlive the panel, so the panel must sign off before it
    // dies.
    if (hero_) hero_->removeObserver(this);
}

bool WalkPanel::init() {
    MyWidgetLayer::init();
    setRootLayout("MapWalkPanel");

    addImage("main", image_walksystem_board);
    icon_ = addImage("icon", image_walksystem_icon);
    hero_ = MapData::instance().getHeroData();

    // The order matters: checkTip and addAdsBoxes both use the bar that addBar creates, and
    // addPlus hangs its sprite on the icon made above.
    addTexts();
    addBar();
    checkTip();
    addAdsBoxes();
    if (MapData::instance().canPurchasePower()) addPlus();
    if (player().getLevel() < kFingerUntilLevel) addFinger();

    EventUtil::addListener(this, &WalkPanel::onRefilled, map_event::kPowerRefilled);
    return true;
}

void WalkPanel::addTexts() {
    const MapUnit& map = MapHelper::getFightItemData();
    std::string aim = tr("map" + map.name + "_aim");

    const auto& units = MapData::instance().getUnitsData();
    // For this group the aim ends in a tally, such as 2/5 when two of five camps have fallen.
    if (map.desc == kCampCountingGroup && units) {
        aim += HString::format("%d/%d", units->getDeadedEnemyCampsCount(),
                               static_cast<int>(units->getEnemyCamps().size()));
    }

    addLabel("object", aim, 20);
    addLabel("name", tr("map" + map.name + "_order"), 20);
}

void WalkPanel::addBar() {
    // Without hero data the bar is still built, with a maximum of 0, because checkTip reads it
    // regardless.
    const float maximum = hero_ ? static_cast<float>(hero_->getMaxPower()) : 0;
    UIHelper::setBackground(widget("progress"), "ui_top_bar_well", {10, 10, 1, 1});
    bar_ = MultiProgress::addToParent(widget("progress"), image_ui_process_green,
                                      &image_ui_process_green_back, maximum);
    if (hero_) {
        hero_->addObserver(this);
        bar_->setValue(static_cast<float>(hero_->getPower()), 0);
    }

    widget("progress")->setTargetSelector({this, &WalkPanel::showMovePointsDesc});
    getMyPopItemGroup()->addPopItem(widget("progress"));
}

void WalkPanel::addPlus() {
    Sprite* plus = ResourceDataHelper::createSpirte(image_walk_add);
    plus->setPosition({icon_->getWidth() - plus->getWidth() + 10, plus->getHeight() / 2});
    icon_->addChild(plus);

    AnimaHelper::doNotifyShakeAnima(plus, true);
    plus_ = plus;
}

void WalkPanel::addFinger() {
    finger_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_ui_guide_finger);
    // Without a player the update is never scheduled here, which is why update can use the finger
    // without checking it.
    if (!finger_.player) return;

    if (Bone* arrow = finger_.skeleton->findBone("bone3")) arrow->setForceNodraw(true);
    finger_.skeleton->setPosition(widget("icon")->getContentSize().center());
    finger_.skeleton->setVisible(false);
    widget("icon")->addChild(finger_.skeleton, 5);

    finger_.player->setLoop(true);
    finger_.player->restart();
    scheduleUpdate();
}

void WalkPanel::update(float dt) {
    if (!isVisible() || !hero_) return;

    const NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();
    const bool isBeingTaught = guide.is_guide_buyMovePointing();
    // While the guide teaches buying, the pause is set back to a full second each frame, so the
    // finger returns at the earliest one second after the lesson ends. Otherwise the pause runs
    // down, and it may drop below zero, since just its sign is tested. If some other guide is
    // running, neither branch applies and the finger stays as it was.
    if (hero_->getPower() > kFingerUpToPoints || isBeingTaught || fingerPause_ > 0) {
        finger_.skeleton->setVisible(false);
        fingerPause_ = isBeingTaught ? kFingerPause : fingerPause_ - dt;
    } else if (!guide.isGuiding()) {
        finger_.skeleton->setVisible(true);
    }
    finger_.player->update(dt);
}

// The points

void WalkPanel::onDataChange(DataSubject* /*subject*/) {
    // hero_ needs no check, because the panel is registered as an observer only if there is one.
    if (hero_->getChange() == MapHeroData::Change::Power) {
        // A new level raises the limit.
        bar_->setMax(static_cast<float>(hero_->getMaxPower()));
        bar_->setValue(static_cast<float>(hero_->getPower()),
                       static_cast<float>(hero_->getPowerWillUse()));
    }

    // During a walk the points change step by step, so colour and warning wait until a change
    // arrives while the hero stands still.
    const MapHeroBase* walker = MapHeroBase::_currentHero.get();
    if (!walker || !walker->isWalk()) checkTip();
}

// With a maximum of 100, 60 points give green, 30 yellow and 15 red. A value of exactly 50 or 20
// matches no branch and keeps the level it had, and so does an empty bar whose maximum is 0.
void WalkPanel::checkTip() {
    const float points = bar_->getCur();
    const float low = kLow * bar_->getMax();
    const float veryLow = kVeryLow * bar_->getMax();

    const TipLevel before = tipLevel_;
    if (points > low) {
        setTipLevel(TipLevel::Green);
    } else if (points < veryLow) {
        setTipLevel(TipLevel::Red);
    } else if (points > veryLow && points < low) {
        setTipLevel(TipLevel::Yellow);
    }
    // The levels are ordered from good to bad, so a larger one means fewer points. The first check
    // starts from None and merely sets the colour. A drop from 60 straight to 15 of 100 warns
    // once, with 20%, and a refill back to green stays silent.
    if (before == TipLevel::None || tipLevel_ <= before) return;

    const char* share = tipLevel_ == TipLevel::Red ? "20%" : "50%";
    MapInfoPopup::show(MapInfoPopup::Type::Fixed, getWorldBoundingBox().center(),
                       BoardLayer::_currentLayer.get(), HString::format(tr("power_tip"), share),
                       true);
}

void WalkPanel::setTipLevel(TipLevel level) {
    // The new level is stored before the comparison with the old one, and an unchanged level
    // leaves the bar's colours alone.
    if (std::exchange(tipLevel_, level) == level) return;

    if (level == TipLevel::Red) {
        bar_->switchBarColor(image_ui_active_red, &image_ui_active_red_back);
    } else if (level == TipLevel::Yellow) {
        bar_->switchBarColor(image_ui_active_yellow, &image_ui_active_yellow_back);
    } else {
        bar_->switchBarColor(image_ui_process_green, &image_ui_process_green_back);
    }
}

void WalkPanel::showMovePointsDesc(Node* sender) {
    PopItemDesc::showDescPop(sender, tr("move_points"), tr("move_points_desc"));
}

void WalkPanel::onRefilled() {
    showBuyedWalkPowerEffect();
    if (!MapData::instance().canPurchasePower()) stopPurchasePower();
}

void WalkPanel::showBuyedWalkPowerEffect() {
    AnimEffectManager::Instance()->addAnimItem(spine_ui_speedup, icon_,
                                               icon_->getContentSize().center(), 2000, nullptr,
                                               AnimItem::kDefaultAni, true);
}

void WalkPanel::stopPurchasePower() {
    // The plus may never have been added, or may be gone already. The weak pointer is then empty,
    // so a repeated call does nothing.
    if (plus_) plus_->removeFromParent();
}

// Advertisement boxes

void WalkPanel::addAdsBoxes() {
    const size_t taken = player().getPlayInfoData()->getUsedAdsBoxIds().size();
    // With one box taken, slots 0 and 1 are filled. With three or more taken, none is.
    for (size_t slot = 0; slot + taken < kAdsBoxPlaces.size(); ++slot) {
        Sprite* box = Sprite::createWithFrameName("ui_monsterbox.png");
        box->setPosition(kAdsBoxPlaces[slot]);
        bar_->addChild(box, 2);
        adsBoxes_.emplace_back(box);
    }
}

void WalkPanel::popAdsBox() {
    if (adsBoxes_.empty()) return;

    Sprite* box = adsBoxes_.back();
    // This gives up the panel's own reference. From here on the box lives as a child of the bar,
    // until removeSelf ends it.
    adsBoxes_.pop_back();
    player().getPlayInfoData()->pushAdsBox();

    const auto burst = [box] {
        AnimEffectManager::Instance()->addAnimItem(spine_sp_item_ready, box,
                                                   box->getContentSize().center(), 3);
    };
    // The board may have been replaced or closed in the eight seconds before this runs, so it is
    // looked up at that moment.
    const auto releaseMap = [] {
        if (BoardLayer::_currentLayer) BoardLayer::_currentLayer->setInputEnabled(true);
    };

    burst();
    // Both sequences start now and run side by side: bursts at 0 and 3 seconds, then at 8 seconds
    // the map takes input again and the box disappears.
    box->runAction(sequence(delay(kSecondBurstTime), call({box, burst})));
    box->runAction(sequence(delay(kAdsBoxLeaveTime), call({box, releaseMap}), removeSelf()));
}

// Touches

bool WalkPanel::hitTest(Vec2 point) {
    return UIHelper::hitTest(point, widget("icon"));
}

bool WalkPanel::onTouchBegan(const Touch& touch) {
    return isVisible() && MyWidgetLayer::onTouchBegan(touch);
}

}  // namespace vh
