// Coming and going, badges and touches.

#include "game/map_ui/menu/pve_map_menu.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/resources_ui.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boxes/map_info_popup.h"
#include "game/map_ui/menu/map_activity_buttons.h"
#include "game/map_ui/menu/spread_buttons.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/model/salary_manager.h"
#include "game/social/model/server_notify_manager.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace engine;

namespace {

// Shows and hides the menu by scaling its children, keeps the badges current, and shares each
// touch out among the buttons, the two panels and the tool being aimed. The state changes when a
// fade starts and again when the menu's own timed action runs out, so touches and further fades
// are judged by it at once. That action and the children's fades carry these two tags, which also
// tell which way a child is moving. The flags set when a finger lands hold off fadeOut and later
// answer swallowTap.
constexpr int kFadeOutAction = 4354;
constexpr int kFadeInAction = 4534;
// A fade is two steps, 0.2 seconds in all. The delays that settle the state are written as 2 *
// kFadeStep, so a third step in popTo would need them changed too.
constexpr float kFadeStep = 0.1f;
constexpr float kOvershoot = 1.15f;

/// The farthest that a finger strays in a tap.
constexpr float kTapSlack = 10;
constexpr Color3 kUnavailableTint{166, 166, 166};

// The bag's button carries kFirstTag, so it counts as part of the bag and stays in reach while the
// bag is open.
bool belongsToBag(const Node& node) {
    return node.getTag() >= MapBagMgr::kFirstTag && node.getTag() <= MapBagMgr::kLastTag;
}

// Stopping both directions first leaves a node with one fade at a time. On the menu itself this
// also drops the pending call that would set state_, so an interrupted fade can't report its end
// later.
void runFade(Node& node, Action* fade, int tag) {
    node.stopActionByTag(kFadeOutAction);
    node.stopActionByTag(kFadeInAction);
    node.runAction(fade, tag);
}

// Both directions swell first: 0 to 1.15 to 1 when growing, 1 to 1.15 to 0 when shrinking. The
// first step starts from the present scale, so a reversed fade goes on from where it was.
Action* popTo(float scale) {
    return sequence(scaleTo(kFadeStep, kOvershoot), scaleTo(kFadeStep, scale));
}

/// A panel that has shrunk away stays visible.
bool isOnScreen(const Node& panel) {
    return panel.isVisible() && panel.getScaleX() > 0;
}

/// Where the part of the node stands once any scaling has run its course.
Rect atRest(const Node& node, const Rect& part) {
    // The node's own scale is left out on purpose. A 40 by 20 button centred on (100, 50) gives
    // the corner (80, 40) in its parent, even while it is still at scale 0.
    const Vec2 corner =
        node.isIgnoreAnchorPointForPosition() ? Vec2() : node.getAnchorPointInPoints();
    const Vec2 origin = node.getPosition() - corner + part.origin;
    const Node* parent = node.getParent();
    const Vec2 low = parent ? parent->convertToWorldSpace(origin) : origin;
    // Converting both corners, rather than adding the size to the first, brings in the scale of
    // the parents.
    const Vec2 high =
        parent ? parent->convertToWorldSpace(origin + Vec2(part.size.width, part.size.height))
               : origin + Vec2(part.size.width, part.size.height);
    return {low, Size(high.x - low.x, high.y - low.y)};
}

bool hasTaskReward() {
    return GrowthTaskManager::getInstance()->hasUnFetchedReward() ||
           DailyTaskManager::getInstance()->hasUnFetchedReward() ||
           AchievementManager::getInstance()->hasUnFetchedReward();
}

}  // namespace

// Showing

void PvEMapMenu::fadeOut() {
    // A call that comes while a finger holds a control is dropped, not put off; the menu then
    // stays until somebody asks again.
    if (controlTouched_ || (state_ != State::Shown && state_ != State::FadingIn)) return;

    shrinkChildren(true);
    MapInfoPopup::forceHide();
    // A button's note would be left pointing at nothing, over whatever the menu made way for.
    ButtonInfoPopup::forceHide();
}

void PvEMapMenu::fadeIn() {
    // The waiting dialog and the bag are dealt with before the checks below, so they are served
    // even when the menu itself may not return.
    if (GuideArmsInMap56::SharedManager()->takePendingPop()) layer_->pushPopDialog();
    closeBag();

    if (state_ != State::Hidden && state_ != State::FadingOut) return;
    // While the player is invisible the menu stays away, whoever asks for it.
    if (player().invisibleRemain > 0) return;
    const MapInstantItemManager& marks = *layer_->getMapGround()->getInstantItemManager();
    // A dialog opened from a war camp's board may close while the board stays; hiding the board
    // brings the menu back.
    if (marks.hasBoardPoped() || marks.hasLeagueWarPlayerBoard()) return;

    growChildren(true);
}

void PvEMapMenu::shrinkChildren(bool withBag) {
    // A locked layer overrides the wish to keep the bar for flying rewards.
    const bool sparesBar = keepsResourceBar_ && !layer_->isLocked();
    for (const auto& child : getChildren()) {
        const bool stays = (sparesBar && child == resources_) || (!withBag && belongsToBag(*child));
        // One that has only begun to grow goes too, or it would finish growing under a board.
        const bool inSight = child->getScaleX() > 0 || child->getActionByTag(kFadeInAction);
        // A child already at scale 0 is passed over, since popTo would flash it up to 1.15 before
        // shrinking it again.
        if (!stays && inSight) runFade(*child, popTo(0), kFadeOutAction);
    }

    // Set before the animation has run, so that a second fadeOut is turned away and no new touch
    // is accepted meanwhile. Hidden follows 0.2 seconds later.
    state_ = State::FadingOut;
    const auto hide = [this] { state_ = State::Hidden; };
    runFade(*this, sequence(delay(2 * kFadeStep), call({this, hide})), kFadeOutAction);
}

// Only the scale is touched, so a child hidden with setVisible stays hidden through any number of
// fades.
void PvEMapMenu::growChildren(bool withBag) {
    for (const auto& child : getChildren()) {
        if (withBag || !belongsToBag(*child)) runFade(*child, popTo(1), kFadeInAction);
    }

    state_ = State::FadingIn;
    const auto show = [this] { state_ = State::Shown; };
    runFade(*this, sequence(delay(2 * kFadeStep), call({this, show})), kFadeInAction);
}

// Brings back the bar alone and leaves state_ as it was, so a later fadeIn still grows the rest.
// The flag makes shrinkChildren spare the bar until endStuffFlyAnima clears it.
void PvEMapMenu::fadeInResourceUI() {
    keepsResourceBar_ = true;
    runFade(*resources_, popTo(1), kFadeInAction);
}

void PvEMapMenu::hideResourceBar() {
    runFade(*resources_, popTo(0), kFadeOutAction);
}

std::vector<Rect> PvEMapMenu::getPartsInSight() const {
    std::vector<Rect> parts;
    if (!isVisible()) return parts;

    for (const auto& child : getChildren()) {
        // A growing child counts from its first frame, although its scale may still be 0, and a
        // shrinking one no longer counts. Callers thus get the layout that the fades are heading
        // for.
        const bool grows = child->getActionByTag(kFadeInAction);
        const bool shrinks = child->getActionByTag(kFadeOutAction);
        if (!child->isVisible() || shrinks || (child->getScaleX() == 0 && !grows)) continue;

        const bool isBar = child == resources_;
        parts.push_back(
            atRest(*child, isBar ? resources_->getBoardRect() : Rect({}, child->getContentSize())));
        // They stand at the end of the top row, out of the bar's own rectangle.
        const Rect buffs = isBar && !grows ? resources_->getBuffRowWorldBox() : Rect();
        // The box is empty for other children and for a bar that is still growing.
        if (buffs.size.width > 0) parts.push_back(buffs);
    }
    return parts;
}

void PvEMapMenu::updateResource() {
    resources_->syncData(true);
}

void PvEMapMenu::onSyncData() {
    if (FacebookManager::SharedManager()->isLikeRewarded()) setLikeBtnVisible(false);
    updateResource();
}

void PvEMapMenu::heroWalk() {
    if (isMapBagOpen()) bag_->doClick(true);
    // fadeOut may be refused while a finger rests on a control, so the buttons are disabled
    // separately and can't open a screen during the walk.
    setScreenButtonsEnabled(false);
    fadeOut();
}

void PvEMapMenu::heroStand() {
    setScreenButtonsEnabled(true);
    // The buttons work again in any case, but a locked layer keeps the menu away.
    if (!layer_->isLocked()) fadeIn();
    walkPanel_->checkTip();
}

void PvEMapMenu::setScreenButtonsEnabled(bool enabled) {
    // Runs over the tags 65 to 70, so they must stay consecutive and each must belong to a menu
    // item on every kind of map, for the result isn't checked. The way back to town, 71, is left
    // out.
    for (int tag = kGoToWarTag; tag <= kChatTag; ++tag) {
        getChildByTag<MenuItem>(tag)->setEnabled(enabled);
    }
}

// The two switches

void PvEMapMenu::menuBagCallback() {
    // League war maps have no bag.
    if (!bag_ || player().invisibleRemain > 0) return;

    // The bag switches first, so isOpen below gives the new state. Passing false leaves the bag's
    // own nodes to stand while the rest of the menu makes way or returns.
    bag_->doClick(false);
    if (bag_->isOpen()) {
        shrinkChildren(false);
    } else {
        growChildren(false);
    }
}

void PvEMapMenu::spreadCallback() {
    if (MapHelper::isWinCondition()) return;

    spread_->toggle();
    if (spread_->isExpanded()) {
        // These two badges are worked out only on unfolding; neither checkNotify nor updateBadges
        // refreshes them.
        equipment_->showNotify(player().getEquippackData()->hasUpgradeableEquip());
        spells_->showNotify(player().canUpgradeSpell());
    }
}

void PvEMapMenu::spreadOut() {
    if (!spread_->isExpanded()) spread_->toggle();
}

// Badges

void PvEMapMenu::checkNotify() {
    // Called once a second by the schedule set in init. The mail badge is set even without a hero;
    // what follows the check needs one.
    const ServerNotifyManager& notices = *ServerNotifyManager::SharedManager();
    mail_->showNotify(WarReportManager::getInstance()->hasNewMails() ||
                      notices.hasUndealedNotify(ServerNotifyManager::kServiceReplies) ||
                      notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements));
    if (!player().getHeroType()) return;

    miniMap_->showSkeletonNotify(MapHelper::hasNewSpecialMapCanEnter());
    if (RectNotifyButton* button = getAddedValueBtn()) {
        button->showNotify(ActivitiesManager::getInstance()->hasNotify());
    }
    if (MapCampBase* camp = layer_->getMapGround()->getCamp()) camp->showTip();
}

bool PvEMapMenu::showBackCampNotify() {
    const UnitLevelManager& troops = *UnitLevelManager::getInstance();
    // Troops call for a visit only while no upgrade is running, even if another could be paid for.
    const bool canTrain = troops.getCurrentUpgradeId() == UnitLevelManager::kNoUpgrade &&
                          (troops.canUnlockUnit() || troops.canUpgradeUnit());
    const bool hasFreeRefresh =
        player().getRefreshEquipPrice() <= 0 && LocalServer::Instance()->getPumpkinShowState() > 0;

    return SalaryManager::isWalletFull() || canTrain || hasFreeRefresh ||
           IdentifyManager::getInstance()->hasUnFetchedItem() || player().canUpgradeSpell();
}

// Runs with every update, unlike checkNotify. Until the camp's map is won, its button is grey and
// bears no badge, whatever waits there.
void PvEMapMenu::updateBadges() {
    const DataManager& data = player();
    const bool hasCamp = MapHelper::isWinforID(map_id::kCamp);

    chat_->showNotify(chat().hasNewMessage());
    backTown_->showNotify(hasCamp && showBackCampNotify());
    backTown_->setColor(hasCamp ? ccClorWhite : kUnavailableTint);
    tasks_->showNotify(hasTaskReward());
    backpack_->showNotify(data.getBackpackData()->canOpenLevelBox() ||
                          data.getLengendpackData()->hasLegendCanLevelup());
    goToWar_->showNotify(data.showArenaNotify() || data.showBossNotify() || data.showMineNotify() ||
                         data.showPvpNotify());
}

void PvEMapMenu::update(float dt) {
    // A logout empties the model while the map is still on screen.
    if (!player().getHeroType()) return;

    updateBadges();
    updateInvisibility();
    aim_->update(dt);
    if (bag_) bag_->update(dt);
    activities_->update(dt);
}

// Touches

bool PvEMapMenu::onTouchBegan(const Touch& touch) {
    // Refusing the touch here means that its moves and its end don't reach the shrinking controls
    // either.
    if (state_ == State::FadingOut) return false;

    touchMoved_ = false;
    const bool onButton = Menu::onTouchBegan(touch);
    if (isOnScreen(*walkPanel_)) walkPanel_->onTouchBegan(touch);

    // The bar hears of the touch only if no button took it. The walk panel above is told in either
    // case, and doesn't count as a held control.
    controlTouched_ = onButton || (isOnScreen(*resources_) && resources_->onTouchBegan(touch));
    touchHandled_ = controlTouched_;
    // True for a finger on a button that didn't take the touch, such as a disabled one.
    setDraging(!controlTouched_ && coversButton(touch.getLocation()));
    return true;
}

bool PvEMapMenu::coversButton(Vec2 point) const {
    return std::ranges::any_of(getChildren(), [&](const auto& child) {
        return dynamic_cast<MenuItem*>(child.get()) && isOnScreen(*child) &&
               child->containsWorldPoint(point);
    });
}

void PvEMapMenu::onTouchMoved(const Touch& touch) {
    // Once set, it stays set though the finger returns. From (100, 100), a move to (106, 108) is
    // exactly 10 and still a tap; (108, 108) is about 11.3 and is not.
    if ((touch.getLocation() - touch.getStartLocation()).length() > kTapSlack) touchMoved_ = true;

    Menu::onTouchMoved(touch);
    resources_->onTouchMoved(touch);
    onTouchDrag(touch.getLocation());
    walkPanel_->onTouchMoved(touch);
}

void PvEMapMenu::onTouchEnded(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    // Read before onTouchReleas, which may end the aiming. The lift that drops a tool must not
    // also count as a tap on a panel beneath it.
    const bool wasAiming = aiming_;
    // Cleared before the buttons act, because an action that opens a screen may call fadeOut,
    // which refuses while this is set.
    controlTouched_ = false;

    Menu::onTouchEnded(touch);
    resources_->onTouchEnded(touch);
    onTouchReleas(point);
    walkPanel_->onTouchEnded(touch);

    if (!wasAiming) tapPanels(point);
    touchMoved_ = false;
}

// At most one of the two screens opens, the bar's going first. Either panel may still claim the
// tap through swallowClick, and a claimed tap is reported to the map by swallowTap.
void PvEMapMenu::tapPanels(Vec2 point) {
    if (isOnScreen(*resources_) && resources_->hitTest(point)) {
        touchHandled_ = true;
        playerInfoCallback();
    } else if (isOnScreen(*walkPanel_) && walkPanel_->hitTest(point)) {
        touchHandled_ = true;
        powerPurchaseCallBack();
    }

    for (MyWidgetLayer* panel : std::array<MyWidgetLayer*, 2>{resources_, walkPanel_}) {
        if (isOnScreen(*panel) && panel->swallowClick(point)) touchHandled_ = true;
    }
}

// No panel is tapped here, so a cancelled touch opens nothing, and a tool being aimed is given up.
void PvEMapMenu::onTouchCancelled(const Touch& touch) {
    controlTouched_ = touchMoved_ = false;

    Menu::onTouchCancelled(touch);
    resources_->onTouchCancelled(touch);
    walkPanel_->onTouchCancelled(touch);
    cancelAiming();
}

bool PvEMapMenu::swallowTap() {
    // Asking uses up the answer. If the map asks before onTouchEnded, controlTouched_ replies; if
    // after, that flag is already clear and touchHandled_ replies instead.
    return MapMenu::swallowTap() || std::exchange(controlTouched_, false) ||
           std::exchange(touchHandled_, false);
}

}  // namespace vh
