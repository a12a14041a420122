/*
 * Places icons for the hero and explored sites over the small drawing, using `MiniPath` to convert
 * their positions. The hero's icon follows his data as an observer, while sites come in one by one
 * through `addExplored`. That call tags the two camps, and `showTip` finds them by these tags to
 * hang news, an upgrade badge and a boss over them. The tips are a snapshot, so `showTip` has to
 * be called again to refresh them.
 */
#include "game/map_ui/minimap/mini_units_layer.h"

#include "assets/looks/map_manual_configs.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/model/enemy_item_data.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map_ui/minimap/mini_map_widgets.h"
#include "game/map_ui/minimap/mini_path.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/salary_manager.h"
#include "ui/effects/anima_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPlaceOrder = 2;
constexpr int kHeroOrder = 3;
constexpr int kTipOrder = 3;

constexpr Vec2 kOverCamp(0, 60);
/// Of each piece of news in the bubble.
constexpr Size kNewsSize(63, 58);

/// A picture for each thing that waits in the camp.
std::vector<const char*> listCampNews() {
    // The order here is the order of the pictures in the bubble, from left to right.
    std::vector<const char*> news;
    if (player().isRecruitFinish()) news.push_back("maptiparmy");
    if (player().isIdentifyFinish()) news.push_back("maptipdetify");
    if (player().canGainSalary()) {
        news.push_back(SalaryManager::isWalletFull() ? "maptipmoneymax" : "maptipmoney");
    }
    return news;
}

Node* createHealthBar(float percent) {
    auto* bar = create<ProgressTimer>(Sprite::createWithFrameName("ui_mapbosshp"));
    bar->setType(ProgressType::Bar);
    // With the midpoint at the left and change along x only, the bar keeps its height and empties
    // towards the left.
    bar->setMidpoint(Anchor::kLeft);
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(percent);

    Sprite* groove = Sprite::createWithFrameName("ui_mapbosshp_bg");
    UIHelper::addNodeToCenter(groove, bar);
    // The bar is a child of the groove, so the caller needs to place only the groove.
    return groove;
}

}  // namespace

bool MiniUnitsLayer::init(MiniPath* path) {
    path_ = path;
    // Takes over the drawing's scale too, so positions from `posBig2Mini` can be used here
    // unchanged.
    path->copyRectTo(this, true);

    hero_ = createMiniHeroIcon();
    // The hero's position falls on a point a fifth of the way up the icon, and most of the picture
    // rises above it.
    hero_->setAnchorPoint({0.5f, 0.2f});
    addChild(hero_, kHeroOrder);
    resetHeroPos();

    MapData::instance().getHeroData()->addObserver(this);
    return true;
}

void MiniUnitsLayer::resetHeroPos() {
    if (const auto& hero = MapData::instance().getHeroData()) {
        // Not snapped, unlike the places below, so that the icon moves smoothly between half
        // tiles.
        hero_->setPosition(path_->posBig2Mini(hero->getVPosition(), false));
    }
}

void MiniUnitsLayer::onDataChange(DataSubject* subject) {
    const auto* hero = dynamic_cast<MapHeroData*>(subject);
    // Other changes to the hero leave the icon where it is.
    if (hero && hero->getChange() == MapHeroData::Change::Position) resetHeroPos();
}

void MiniUnitsLayer::addExplored(const MapItemForHeroAction& item) {
    const HeroActionRenderConfig* look = item.getHeroActionRenderConfig();
    // Items that have no icon for the mini map are left out.
    if (!look || !look->minimapIcon) return;

    Sprite* icon = ResourceDataHelper::createSpirte(*look->minimapIcon);
    icon->setPosition(path_->posBig2Mini(item.getPosition(), true));
    // The tag is how `showTip` and `showBoss` find the camps again; other places need none.
    if (item.getItemType() == MapItemType::camp) icon->setTag(kCampTag);
    if (item.getItemType() == MapItemType::enemycamp) icon->setTag(kEnemyCampTag);
    addChild(icon, kPlaceOrder);
}

void MiniUnitsLayer::showTip() {
    const Node* camp = getChildByTag(kCampTag);
    // Until the camp has been added nothing is shown, not even the boss over the other camp.
    if (!camp) return;

    // Takes away the tips of an earlier call, which would otherwise pile up, and which may no
    // longer apply.
    for (const int tag : {kTipBubbleTag, kUpgradeBadgeTag, kBossHeadTag}) removeChildByTag(tag);
    showCampNews(camp->getPosition());
    showUpgradeBadge(camp->getPosition());
    showBoss();
}

void MiniUnitsLayer::showCampNews(Vec2 camp) {
    const std::vector<const char*> news = listCampNews();
    if (news.empty()) return;

    // The bubble grows with the news: three pieces make it 189 wide, with icons centred at x 31.5,
    // 94.5 and 157.5.
    Node* bubble = UIHelper::createBoard("maptipbackground", {30, 30, 1, 1},
                                         {kNewsSize.width * news.size(), kNewsSize.height});
    Vec2 place = kNewsSize.center();
    for (const char* frame : news) {
        Sprite* icon = Sprite::createWithFrameName(frame);
        icon->setPosition(place);
        bubble->addChild(icon);
        place.x += kNewsSize.width;
    }

    Sprite* tail = Sprite::createWithFrameName("maptipbackgroundarrow");
    // Hangs the tail below the bubble with its top 3 units inside the lower edge, so no gap shows.
    // A tail 20 high has its centre at -7.
    tail->setPosition(bubble->getWidth() / 2, 3 - tail->getHeight() / 2);
    bubble->addChild(tail, 1);

    bubble->setAnchorPoint(Anchor::kCenter);
    bubble->setPosition(camp + kOverCamp);
    addChild(bubble, kTipOrder, kTipBubbleTag);
    AnimaHelper::doNotifyShakeAnima(bubble, true);
}

void MiniUnitsLayer::showUpgradeBadge(Vec2 camp) {
    const UnitLevelManager& units = *UnitLevelManager::getInstance();
    // One badge stands for all three reasons, and any one of them is enough.
    if (!units.canUnlockUnit() && !units.canUpgradeUnit() && !player().canUpgradeSpell()) return;

    Sprite* badge = Sprite::createWithFrameName("notify_28_28");
    badge->setPosition(camp);
    addChild(badge, kTipOrder, kUpgradeBadgeTag);
    AnimaHelper::doNotifyShakeAnima(badge, true);
}

void MiniUnitsLayer::showBoss() {
    const int bossType = MapHelper::getFightItemData().boss_type;
    const Node* lair = getChildByTag(kEnemyCampTag);
    // A type of zero or less means that there is no boss, and without the tagged camp there is
    // nowhere to put him.
    if (bossType <= 0 || !lair) return;

    Sprite* head = Sprite::createWithFrameName(OutlineItem::getBossNameFromType(bossType));
    head->setPosition(lair->getPosition() + kOverCamp);
    addChild(head, kTipOrder, kBossHeadTag);

    const auto [current, maximum] = EnemyItemData::computeBossHp(ClassType::Get(bossType));
    Node* health = createHealthBar(100.0f * current / std::max(maximum, 1));
    // The float factor comes first, so the division keeps its fraction: 30 of 120 gives 25
    // percent. The lower bound of 1 prevents a division by zero when the maximum is 0.
    health->setAnchorPoint(Anchor::kBottom);
    // Counted from the head's lower left corner, as the bar is its child: centred, and 10 units
    // above the top.
    health->setPosition(head->getWidth() / 2, head->getHeight() + 10);
    head->addChild(health);
}

}  // namespace vh
