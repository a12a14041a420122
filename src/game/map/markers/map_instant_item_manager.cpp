#include "game/map/markers/map_instant_item_manager.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/board/map_board.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/markers/board_items.h"
#include "game/map/markers/menu_room.h"
#include "game/map/markers/pick_up_item_effect.h"
#include "game/map/markers/tool_effects.h"
#include "game/map/markers/walk_markers.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh {

using namespace engine;

namespace {

/// Arrows lie on the road, so they go under whatever stands near them.
constexpr int kArrowSink = 100;
constexpr float kArrowCoverReach = 64;

void fadeOutAndForget(WeakPtr<MapInstantItem>& item) {
    if (item) item->toFadeOut();
    item.reset();
}

void fadeOutAndForget(std::vector<WeakPtr<MapInstantItem>>& items) {
    for (auto& item : std::exchange(items, {})) fadeOutAndForget(item);
}

/// A board over the flag that is tapped next, or over the hero who stands beside its thing, would
/// take the tap or hide him, so it rises above them, or else steps aside. It never hangs lower,
/// where it would hide the thing itself (rising cannot reach it: the board stands above its point,
/// and one that the window's top pushed down has no room to rise); with no room either way it
/// stays where it was put.
void keepClearOf(Node& item, const Rect& figure, const Rect& window) {
    const Rect box = item.getBoundingBox();
    if (!menu_room::overlap(box, figure)) return;

    const float above = figure.maxY() - box.minY();
    if (box.maxY() + above <= window.maxY()) return item.setPositionY(item.getPositionY() + above);

    const float toTheRight = figure.maxX() - box.minX();
    const float toTheLeft = figure.minX() - box.maxX();
    const bool rightFits = box.maxX() + toTheRight <= window.maxX();
    const bool leftFits = box.minX() + toTheLeft >= window.minX();
    if (rightFits && (!leftFits || toTheRight < -toTheLeft)) {
        item.setPositionX(item.getPositionX() + toTheRight);
    } else if (leftFits) {
        item.setPositionX(item.getPositionX() + toTheLeft);
    }
}

Rect withCrown(const Rect& hero) {
    // His crown and weapon reach a little out of his rectangle.
    constexpr float kGap = 8;
    return {hero.minX() - kGap, hero.minY() - kGap, hero.size.width + 2 * kGap,
            hero.size.height + 2 * kGap};
}

}  // namespace

bool MapInstantItemManager::init(MapBoard* board) {
    board_ = board;
    return true;
}

void MapInstantItemManager::update(float dt) {
    // By index, because an effect may start others.
    for (size_t i = 0; i < liveItems_.size(); ++i) liveItems_[i]->update(dt);

    std::erase_if(liveItems_, [](const RefPtr<MapInstantItem>& item) {
        if (item->getIsFinished()) item->removeFromParent();
        return item->getIsFinished();
    });

    const Rect window = board_->getWinRect();
    for (PathArrow* arrow : arrows_) {
        if (window.contains(arrow->getPosition())) arrow->update(dt);
    }
}

MapInstantItem* MapInstantItemManager::show(MapInstantItem* item, Vec2 point, bool async) {
    if (!item) return nullptr;

    item->setPosition(point);
    item->setZOrder(board_order::kMarkers);
    async ? board_->asyncAddChild(item) : board_->addChild(item);
    liveItems_.emplace_back(item);
    item->toFadeIn();
    return item;
}

// The preview of a walk

void MapInstantItemManager::showFootFlag(Vec2 point) {
    footFlag_ = show(create<PathFlag>(), point);
}

void MapInstantItemManager::showInteractiveFlag(Vec2 point, bool enemy) {
    interactiveFlag_ = show(create<InteractiveFlag>(enemy), point);
    // The board of the thing comes first; its buttons would take the taps meant for the flag.
    for (MapInstantItem* board : {enemyBoard_.get(), bossRushBoard_.get(), descriptionBoard_.get(),
                                  leagueWarPlayerBoard_.get()}) {
        if (board) placeBoard(*board);
    }
}

void MapInstantItemManager::showFootPoint(Vec2 point) {
    footprints_.emplace_back(show(create<PathPoint>(this, PathPoint::Type::Reachable), point));
}

void MapInstantItemManager::showFootCross(Vec2 point) {
    footprints_.emplace_back(show(create<PathPoint>(this, PathPoint::Type::OutOfReach), point));
}

void MapInstantItemManager::showBan(Vec2 point) {
    show(create<BanItem>(), point);
}

void MapInstantItemManager::clearFootPath() {
    fadeOutAndForget(footFlag_);
    fadeOutAndForget(interactiveFlag_);
    fadeOutAndForget(footprints_);

    hideEnemyBoard();
    hideEnemyBossRushBoard();
    hideMapItemDescri();
    hideLeagueWarPlayerBoard();
}

bool MapInstantItemManager::onClick(Vec2 point) {
    for (MapInstantItem* flag : {footFlag_.get(), interactiveFlag_.get()}) {
        if (!flag || !flag->hitTest(point)) continue;

        flag->onClick();
        return true;
    }
    return false;
}

// Information boards

void MapInstantItemManager::showBoard(WeakPtr<MapInstantItem>& slot, MapInstantItem* board,
                                      Vec2 point) {
    fadeOutAndForget(slot);
    slot = show(board, point);
    if (!slot) return;

    // First, so that the board knows what of the menu stays.
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->fadeOut();
    placeBoard(*slot);
}

void MapInstantItemManager::placeBoard(MapInstantItem& board) const {
    // What of the menu stays on screen, as the top bar does while rewards fly to it, is drawn over
    // the board: it takes its side of the window from a board that it would cover.
    menu_room::placeClearOf(board, board_->getWinRect(), menu_room::partsInSight(*board_),
                            [this](Node& item, const Rect& window) {
                                placeWithin(static_cast<MapInstantItem&>(item), window);
                            });
}

void MapInstantItemManager::placeWithin(MapInstantItem& board, const Rect& window) const {
    menu_room::keepInside(board, window);

    const auto* flag = dynamic_cast<const WalkFlag*>(interactiveFlag_.get());
    if (flag) keepClearOf(board, flag->getFigureRect(), window);
    if (!MapHeroBase::_currentHero) return;

    // With no room for both, the flag stays in sight: the hero is only hidden for a while.
    const Vec2 clearOfFlag = board.getPosition();
    keepClearOf(board, withCrown(MapHeroBase::_currentHero->getBoundRect()), window);
    if (flag && menu_room::overlap(board.getBoundingBox(), flag->getFigureRect())) {
        board.setPosition(clearOfFlag);
    }
}

void MapInstantItemManager::showEnemyBoard(Vec2 point, const Json::Value& tip) {
    showBoard(enemyBoard_, create<EnemyBoardItem>(tip, 1 / board_->getScale()), point);
}

void MapInstantItemManager::showEnemyBossRushBoard(Vec2 point, const Json::Value& tip) {
    showBoard(bossRushBoard_, create<EnemyBossRushBoardItem>(tip, 1 / board_->getScale()), point);
}

void MapInstantItemManager::showMapItemDescri(Vec2 point, MapItemForHeroAction* item) {
    showBoard(descriptionBoard_, create<MapItemDescBoardItem>(point, item), point);
}

bool MapInstantItemManager::showLeagueWarPlayerBoard(Vec2 point, int campId) {
    hideLeagueWarPlayerBoard();
    if (LeagueWarDataManage::sharedManager()->isLockedForThisCamp(campId)) return false;

    leagueWarPlayerBoard_ = show(create<LeagueWarPlayerBoardItem>(campId), point);
    if (!leagueWarPlayerBoard_) return false;

    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    blackboard().putValue(MyProtocal::kNoFadeIn, true);
    placeBoard(*leagueWarPlayerBoard_);
    return true;
}

void MapInstantItemManager::hideEnemyBoard() {
    fadeOutAndForget(enemyBoard_);
}

void MapInstantItemManager::hideEnemyBossRushBoard() {
    fadeOutAndForget(bossRushBoard_);
}

void MapInstantItemManager::hideMapItemDescri() {
    fadeOutAndForget(descriptionBoard_);
}

void MapInstantItemManager::hideLeagueWarPlayerBoard() {
    if (!leagueWarPlayerBoard_) return;

    fadeOutAndForget(leagueWarPlayerBoard_);
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    blackboard().putValue(MyProtocal::kIsChickDown, true);
}

bool MapInstantItemManager::hasBoardPoped() const {
    return bossRushBoard_ || descriptionBoard_ || enemyBoard_;
}

// Gains

void MapInstantItemManager::showAddEffect(const ImageData& image, Vec2 point, int count,
                                          const AddEffectStyle& style) {
    auto* effect = create<PickUpItemEffect>(image, count, style.speed);
    if (!effect) return;

    effect->setDouble(style.doubled);
    effect->setDelay(style.delay);
    show(effect, point + kAddEffectOffset, style.async);
}

void MapInstantItemManager::showPickUpEffect(PickupRenderConfig::Effect kind, Vec2 point, int count,
                                             bool async) {
    show(create<PickUpItemEffect>(kind, count), point, async);
}

// Tools

void MapInstantItemManager::showMapBomb(Vec2 point, MapItemForHeroAction* target) {
    show(create<MapCanon>(target), point);
}

void MapInstantItemManager::showMapLightMagic(Vec2 point, MapItemForHeroAction* target,
                                              int toolType) {
    show(create<MapLightEffect>(target, toolType), point);
}

void MapInstantItemManager::showMapLightedEffect(Vec2 point, MapItemForHeroAction* target) {
    show(create<MapLightedEffect>(target), point);
}

void MapInstantItemManager::showMapSuperBomb(Vec2 point, float delay) {
    show(create<MapSuperCannon>(delay), point);
}

void MapInstantItemManager::showTarget(Vec2 point) {
    targets_.emplace_back(show(create<Target>(), point));
}

void MapInstantItemManager::hideTarget() {
    fadeOutAndForget(targets_);
}

// The trail of arrows

void MapInstantItemManager::showMapArrow(Vec2 from, Vec2 to) {
    auto* arrow = create<PathArrow>();
    if (!arrow) return;

    // The picture points up.
    arrow->setRotation(90 - toDegrees((to - from).angle()));
    arrow->setPosition(lerp(from, to, 0.5f));
    board_->addChild(arrow, board_->posy2ZOrder(arrow->getPositionY()) - kArrowSink);
    arrows_.emplace_back(arrow);
}

void MapInstantItemManager::removeMapArrow() {
    for (PathArrow* arrow : std::exchange(arrows_, {})) arrow->removeFromParent();
}

void MapInstantItemManager::checkArrowVisible(Vec2 point, bool covered) {
    for (PathArrow* arrow : arrows_) {
        if (arrow->getPosition().distanceTo(point) < kArrowCoverReach)
            arrow->countCovering(covered);
    }
}

}  // namespace vh
