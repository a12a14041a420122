/*
 * Builds the bars and buttons that lie over the camp or mine ground, fades them in and out, and
 * keeps them matched to the page the ground is on. init() makes the parts in a fixed order, since
 * the later ones read the page, the layout and the members set by the earlier ones. Fades mostly
 * arrive as events, which the HUD posts to itself as well as receiving from others, and isShown_
 * drops a repeated one. A page change enters through onPageChanged(), which compares it with
 * curPage_ and stores the new page last. Notice marks are refreshed by a timer and by update(),
 * while touches go to the base layer first and then to the resource bar and the page's buttons.
 */
#include "game/camp/hud/camp_ui.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/notification_center.h"
#include "engine/scene/director.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_notices.h"
#include "game/camp/hud/camp_shortcuts.h"
#include "game/camp/hud/camp_top_row.h"
#include "game/camp/hud/folding_menu.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/mine/mine_shortcuts.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/hud/my_camp_dialog.h"
#include "game/hud/resources_ui.h"
#include "game/player/model/data_manager.h"
#include "game/social/chat/chat_dailog.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kMargin = 10;
constexpr float kTopRowGap = 5;
constexpr float kFadeStep = 0.1f;
constexpr float kNoticeInterval = 1;
// Index of the toggle button on which update() sets the search cost in the mines.
constexpr int kSearchButton = 1;

/// The page's buttons rise by this, to make room for the unfolded menu.
constexpr float kToggleBarLift = 90;

bool isChatOpen() {
    return ChatDailog::s_chatOpened;
}

// Posts both messages, in this order, when the camp leaves the defence page and when the chat
// closes on another camp page. toMap() posts just the first of them.
void closeFormationEditor() {
    NotificationCenter::get().post(MyProtocal::Msg_SetLayout);
    NotificationCenter::get().post(MyProtocal::Msg_SetLayoutOut);
}

// Does nothing if there is no page or the page has no editor, so the caller need not test either.
void refreshDefence(const CampFormation* page) {
    if (SetLayoutController* editor = page ? page->getEditor() : nullptr) {
        editor->refreshUnitCountData();
        editor->refreshLayouShow();
    }
}

}  // namespace

CampUI* CampUI::current() {
    // Scene, layer and HUD can each be missing, and a null at one step is handed on instead of
    // followed.
    const CampScene* scene = CampScene::current();
    const CampLayer* layer = scene ? scene->getCampLayer() : nullptr;
    return layer ? layer->getCampUI() : nullptr;
}

float CampUI::getKakaoToastBtnInCamp(int width, int height, bool wantX) {
    const CampUI* hud = current();
    if (!hud || hud->isMine_) return 0;

    // The free place is the upper left corner of the next slot, so the centre lies half a width to
    // the right and half a height down. The halves are whole numbers: a width of 61 moves it by
    // 30. The point then goes from HUD space to world space to surface pixels, and is divided by
    // the frame size at the end; a y of 60 in a frame 600 high gives 0.9.
    const Vec2 centre = hud->topRow_->getFreePlace() + Vec2(width / 2, -height / 2);
    const Director& director = Director::get();
    const Vec2 pixel = director.convertWorldToSurface(hud->convertToWorldSpace(centre));
    const Size window = director.getFrameSize();

    // Surface pixels count from the top, and this from the bottom.
    return wantX ? pixel.x / window.width : 1 - pixel.y / window.height;
}

// Building

CampUI* CampUI::create(CampLayer* layer, bool isMine) {
    return engine::create<CampUI>(layer, isMine);
}

// Constructor and destructor are defined here and not in the header, because the unique_ptr
// members hold types that the header merely declares, and deleting them needs the full types.
CampUI::CampUI() = default;
CampUI::~CampUI() = default;

bool CampUI::init(CampLayer* layer, bool isMine) {
    WidgetLayout* root = loadLayout(json_ui_camp);
    // Fails before any member is set or any listener added, so a HUD that could not load its
    // layout leaves nothing half built.
    if (!MyWidgetLayer::init() || !root) return false;

    layer_ = layer;
    isMine_ = isMine;
    // Must be known before the buttons are made: addToggleButtons() picks the set of buttons by
    // it, and addModeButtons() the mine's action.
    curPage_ = layer->getCampGround()->getCurPage();
    setRootLayout(root, true);
    listen();

    addToggleButtons();
    addResourceBar();
    addModeButtons();
    menu_ = std::make_unique<FoldingMenu>(*this);
    // A world position depends on the node's ancestors, so the HUD joins the layer before the coin
    // icon's position is worked out.
    layer->addChild(this);
    resources_->calcZeusCoinIconWorldPos();

    if (isMine) {
        mineShortcuts_ =
            MineShortcuts::create(*this, *layer->getCampGround(), MineDataManage::kPageCount);
    } else {
        shortcuts_ = CampShortcuts::create(*this, *layer->getCampGround());
    }
    // Has to come after the menu, the top row and the shortcuts are made, since hiding walks
    // through the buttons of all three.
    if (!isMine && curPage_ == CampPage::kDefence) hideForDefence();

    schedule("checkNotify", {this, &CampUI::checkNotify}, kNoticeInterval);
    return true;
}

void CampUI::listen() {
    EventUtil::addListener(this, &CampUI::onSyncData, MyProtocal::Msg_SyncData);
    // The same opener also serves the resource bar, which gets it as its handler in
    // addResourceBar().
    EventUtil::addListener(this, &CampUI::startPurchaseZeus, MyProtocal::Msg_OpenStore);
    EventUtil::addListener(this, &CampUI::fadeOut, MyProtocal::Msg_CampFadeOutUI);
    EventUtil::addListener(this, &CampUI::fadeIn, MyProtocal::Msg_CampFadeInUI);
    EventUtil::addListener(this, &CampUI::miniBtnCallback, MyProtocal::MsgOpenMiniMap);
    EventUtil::addListener(this, &CampUI::toMap, MyProtocal::MsgEventToMap);
    EventUtil::addListener(this, &CampUI::onUpgradeFinished,
                           MyProtocal::Msg_UpgradeSoldierFinished);
}

void CampUI::addToggleButtons() {
    toggleButtons_ = PageToggleButtons::create(widget("toggleBtns"), isMine_);
    toggleButtons_->setListener(0, {this, &CampUI::toggleBtn1Callback});
    toggleButtons_->setListener(1, {this, &CampUI::toggleBtn2Callback});
    toggleButtons_->setListener(2, {this, &CampUI::toggleBtn3Callback});
    toggleButtons_->setListener(3, {this, &CampUI::toggleBtn4Callback});

    // Mine pages number the button sets directly, camp pages are one ahead of them. Camp page 3
    // uses set 2, and camp page 0 gives -1, which stands for no buttons, so the bar is not shown.
    toggleButtons_->setCurPage(isMine_ ? curPage_ : curPage_ - 1);
    if (toggleButtons_->getCurPage() >= 0) toggleButtons_->show();
}

void CampUI::addResourceBar() {
    resources_ = ResourcesUI::create({this, &CampUI::startPurchaseZeus});

    // The upper left corner of the screen, less the margin. The frame is placed by its lower edge,
    // hence the height taken off below. The top row starts to the right of the frame: with a frame
    // 200 wide, at x = 10 + 200 + 5 = 215.
    const Vec2 corner(kMargin, UIHelper::getVisibleHeight() - kMargin);
    WidgetLayout* frame = widget("resourceBar");
    frame->setPosition(corner - Vec2(0, frame->getHeight()));
    frame->addChild(resources_);

    topRow_ = std::make_unique<CampTopRow>(*this, corner + Vec2(frame->getWidth() + kTopRowGap, 0));
}

void CampUI::addModeButtons() {
    UIHelper::adaptIphon5s(widget("pvpBtn"), false);
    UIHelper::adaptIphon5s(widget("tomapBtn"), false);

    if (isMine_) {
        // Made without a handler, because what this button does depends on the mine page;
        // setMineBtnFormationEditOrFight() is called for the first page below and again at each
        // page change.
        actionButton_ = addCornerButton("pvpBtn", image_enter_mine, "view_formation", {});
        leaveButton_ = addCornerButton("tomapBtn", image_ui_backtownbutton, "bt_goto_camp",
                                       {this, &CampUI::goToCampCallback});
        // Returning here leaves fightButton_ null in the mines, which is why its users test it
        // first.
        return setMineBtnFormationEditOrFight(curPage_);
    }

    actionButton_ =
        addCornerButton("pvpBtn", image_campinfo_union_reinforce, "bt_goto_alliance_war",
                        {this, &CampUI::gotoAllianceWarMapBtnCallback});
    // getFadeList() applies the same condition, so that a fade-in does not bring up the button
    // when there is no league war.
    actionButton_->setVisible(player().getHasLeagueWar());

    leaveButton_ = addCornerButton("tomapBtn", image_ui_campbutton_tomap, "bt_goto_map",
                                   {this, &CampUI::tomapBtnCallback});
    fightButton_ = addCornerButton("tomapBtn", image_ui_campbutton_pvp, "bt_goto_war",
                                   {this, &CampUI::showGoToWarDialog});
    // Both buttons were added at the same widget, so the second is raised by half of each height
    // plus the margin. Heights of 80 and 60 give 70 + 10 = 80, which leaves a gap of 10 between
    // the two.
    const float lift = (leaveButton_->getHeight() + fightButton_->getHeight()) / 2 + kMargin;
    UIHelper::moveNode(fightButton_, {0, lift});
}

RectNotifyButton* CampUI::addCornerButton(std::string_view where, const ImageData& image,
                                          const char* infoKey, Handler handler) {
    auto* button = RectNotifyButton::createWithImage(image, RectButton::ButtonType::Middle);
    button->setButtonInfo(tr(infoKey));
    return addButton(where, button, std::move(handler));
}

RectNotifyButton* CampUI::getBackPackBtn() const {
    return menu_->getButton(FoldingMenu::kBackpack);
}

RectNotifyButton* CampUI::getChatButton() const {
    return menu_->getButton(FoldingMenu::kChat);
}

// Showing and hiding

UIHelper::Nodes CampUI::getFadeList() const {
    // Built anew at each call, because the league war can begin or end between two fades. The
    // personal buttons are in it whether the menu is open or folded; setUIShow() tells them apart
    // again.
    UIHelper::Nodes nodes = menu_->getPersonalButtons();
    nodes.insert(nodes.end(), topRow_->getButtons().begin(), topRow_->getButtons().end());
    nodes.insert(nodes.end(),
                 {menu_->getSpreadButton(), resources_, leaveButton_, widget("toggleBtns")});

    if (fightButton_) nodes.push_back(fightButton_);
    if (isMine_ || player().getHasLeagueWar()) nodes.push_back(actionButton_);
    return nodes;
}

UIHelper::Nodes CampUI::getShortcutButtons() const {
    // A HUD has one of the two shortcut sets, depending on isMine_. Until init() has made it, the
    // list is empty.
    if (mineShortcuts_) {
        return {mineShortcuts_->getButtons().begin(), mineShortcuts_->getButtons().end()};
    }
    if (!shortcuts_) return {};
    return {shortcuts_->getButtons().begin(), shortcuts_->getButtons().end()};
}

std::vector<Rect> CampUI::getButtonBoxes() const {
    std::vector<Rect> boxes;
    for (const UIHelper::Nodes& nodes : {getFadeList(), getShortcutButtons()}) {
        for (const Node* node : nodes) {
            // The test covers the ancestors too: a button whose own flag is on but whose parent is
            // hidden gives no box.
            if (node && node->isVisibleInTree()) boxes.push_back(node->getWorldBoundingBox());
        }
    }
    return boxes;
}

void CampUI::fadeOut() {
    // A second call while the HUD is already out ends here, so several dialogs may ask for the
    // same fade.
    if (!std::exchange(isShown_, false)) return;

    // Fades still running on these nodes are finished before new ones start, so that two do not
    // work on one node.
    UIHelper::nodesFadeFinish(getFadeList());
    UIHelper::nodesFadeOut(getFadeList(), kFadeStep);
    // With the menu open, spreadCallback() has already faded the shortcuts out. fadeIn() makes the
    // same test, so that they stay away until the menu folds.
    if (!menu_->isOpen()) UIHelper::nodesFadeOut(getShortcutButtons(), kFadeStep);
}

void CampUI::fadeIn() {
    // Read before the other tests, so the value is used up by this call even if the HUD is already
    // shown or the chat is open. A missing value counts as true; it is false that holds the
    // fade-in back.
    const bool isWanted = blackboard().getAndRemoveValue<bool>(MyProtocal::kCampuiNoFadeIn, true);
    if (!isWanted || isShown_ || isChatOpen()) return;

    isShown_ = true;
    UIHelper::nodesFadeFinish(getFadeList());
    UIHelper::nodesFadeIn(getFadeList(), 1, kFadeStep);
    if (!menu_->isOpen()) UIHelper::nodesFadeIn(getShortcutButtons(), 1, kFadeStep);
}

void CampUI::setUIShow(bool show) {
    const UIHelper::Nodes personal = menu_->getPersonalButtons();

    for (Node* node : getFadeList()) {
        // onPageChanged() sets this button up for the new mine page just before it calls here, and
        // showing it again could undo that choice.
        if (isMine_ && node == actionButton_) continue;

        const bool isPersonal = std::ranges::find(personal, node) != personal.end();
        // Personal buttons belong to the unfolded menu, so showing the HUD with the menu folded
        // keeps them hidden.
        node->setVisible(show && (!isPersonal || menu_->isOpen()));
    }
}

void CampUI::spreadCallback() {
    if (menu_->isOpen()) {
        menu_->close();
        UIHelper::nodesFadeIn(getShortcutButtons(), 1, kFadeStep);
    } else {
        menu_->open();
        UIHelper::nodesFadeOut(getShortcutButtons(), kFadeStep);
    }

    WidgetLayout* dock = widget("toggleDock");
    // A quick second tap would otherwise leave two moves pulling the dock to different heights.
    dock->stopAllActions();
    // The menu has switched by now, so isOpen() gives the new state: 90 up after opening, back to
    // 0 after folding.
    dock->runAction(moveTo(FoldingMenu::kFoldSeconds, {0, menu_->isOpen() ? kToggleBarLift : 0}));
}

/// The formation editor has the screen to itself.
void CampUI::hideForDefence() {
    // Marks the HUD as not shown, so that a later fade-in is not dropped. If it was out already,
    // the steps below still apply.
    fadeOut();
    for (const UIHelper::Nodes& nodes : {getFadeList(), getShortcutButtons()}) {
        // Ends the fades that have just begun, so the buttons go at once, unlike on a normal turn
        // to the defence page.
        UIHelper::nodesFadeFinish(nodes);
        for (Node* node : nodes) node->setScale(0);
    }
    toggleButtons_->hideNow();
}

// Following the game

void CampUI::onPageChanged(int page) {
    if (page != curPage_) {
        toggleButtons_->setCurPage(isMine_ ? page : page - 1);
        if (isMine_) setMineBtnFormationEditOrFight(page);

        // Behind the open chat just the index of the button set moves on. afterChatDialog() later
        // shows or hides the bar to match it.
        if (!isChatOpen()) {
            setUIShow(true);
            isMine_ ? toggleButtons_->toggle() : turnCampPage(page);
        }
        // Stored after the turn, because turnCampPage() needs the page being left.
        curPage_ = page;
    }

    // Told even when the page is the same as before, unlike the bar above.
    if (shortcuts_) shortcuts_->onPageChanged(curPage_);
    if (mineShortcuts_) mineShortcuts_->onPageChanged(curPage_);
}

void CampUI::turnCampPage(int page) {
    // The fade-out comes first and the editor's counts and layouts are then refreshed, since they
    // may have changed while another page was in front.
    if (page == CampPage::kDefence) {
        EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
        refreshDefence(layer_->getCampFormation());
        return toggleButtons_->hide();
    }

    // curPage_ is still the old page here, so this is the way out of the defence page: the HUD
    // returns and the editor is told to close.
    if (curPage_ == CampPage::kDefence) {
        EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
        closeFormationEditor();
    }

    if (page == CampPage::kEdge) return toggleButtons_->hide();
    // No buttons stood at the edge, so there are none to swap and the bar is simply shown.
    curPage_ == CampPage::kEdge ? toggleButtons_->show() : toggleButtons_->toggle();
}

void CampUI::afterChatDialog() {
    // The chat's closing shares its event with the dialogs' purse refresh, as after an upgrade:
    // while a camp dialog is still open, what it hides stays away.
    if (MyCampDialog::CURRENTSHOWCOUNT > 0) return;

    // The chat may have closed over the formation editor, so the HUD is hidden again instead of
    // being faded in.
    if (!isMine_ && curPage_ == CampPage::kDefence) return hideForDefence();

    // The index followed the page changes made behind the chat, so it is current; -1 means that
    // this page has no buttons.
    toggleButtons_->getCurPage() >= 0 ? toggleButtons_->show() : toggleButtons_->hideNow();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    // A page change behind the chat skips turnCampPage(), so an editor left that way has not been
    // told to close yet.
    if (!isMine_) closeFormationEditor();
}

void CampUI::refreshToggleButtons() {
    // Otherwise the new page's pictures are about to be put on anyway.
    if (toggleButtons_->showsCurPage()) toggleButtons_->updateButtonImages();
}

void CampUI::onSyncData() {
    resources_->syncData(true);
}

void CampUI::checkNotify() {
    menu_->checkNotify();
    topRow_->checkNotify();
    // The mines have no fight button.
    if (fightButton_ && fightButton_->isVisible()) {
        fightButton_->showNotify(camp_notice::onFights());
    }
}

void CampUI::update(float dt) {
    // The bar and the top row are updated before the early return below, so they go on while the
    // ground is dragged.
    toggleButtons_->update(dt);
    topRow_->updateForActivityBtn();

    const bool isDragged =
        layer_->getCampGround()->getDragDirection() != CampGround::DragDirection::None;
    // During a drag or a change of pictures the buttons may still belong to the old page, and a
    // mark or cost for curPage_ would land on the wrong one.
    if (isDragged || !toggleButtons_->showsCurPage()) return;

    isMine_ ? toggleButtons_->getButton(kSearchButton)->setMineSearchCost(curPage_)
            : updateForCamp();
}

void CampUI::updateForCamp() {
    // Starts at 1 because button 0 opens the building's info and carries no mark.
    for (int index = 1; index < PageToggleButtons::kToggleBtnCount; ++index) {
        PageToggleButton* button = toggleButtons_->getButton(index);
        // Called with false as well, which takes the mark off once its reason is gone or the
        // button cannot be pressed.
        button->showNotify(button->canBePressed() && camp_notice::onPageButton(curPage_, index));
    }
}

// Touches

bool CampUI::onTouchBegan(const Touch& touch) {
    isResourceBarTouched_ = false;
    if (MyWidgetLayer::onTouchBegan(touch)) return true;
    // On the defence page the touch is refused, so that it can reach the formation editor instead
    // of the hidden bars.
    if (!isMine_ && curPage_ == CampPage::kDefence) return false;

    isResourceBarTouched_ = resources_->onTouchBegan(touch);
    // The page's buttons are asked just when the resource bar has not taken the touch.
    return isResourceBarTouched_ || toggleButtons_->onTouchBegan(touch);
}

void CampUI::onTouchMoved(const Touch& touch) {
    MyWidgetLayer::onTouchMoved(touch);
    if (isResourceBarTouched_) resources_->onTouchMoved(touch);
    toggleButtons_->onTouchMoved(touch);
}

void CampUI::onTouchEnded(const Touch& touch) {
    MyWidgetLayer::onTouchEnded(touch);
    // The flag is cleared as it is read, so the bar gets one end for each touch it took.
    if (std::exchange(isResourceBarTouched_, false)) resources_->onTouchEnded(touch);
    toggleButtons_->onTouchEnded(touch);

    // A faded-out bar is not there to be tapped.
    if (isShown_ && resources_->hitTest(touch.getLocation())) startPlayerInfo();
}

void CampUI::onTouchCancelled(const Touch& touch) {
    MyWidgetLayer::onTouchCancelled(touch);
    // Lets go of the bar without opening the player's info, as onTouchEnded() would.
    if (std::exchange(isResourceBarTouched_, false)) resources_->onTouchCancelled(touch);
    toggleButtons_->onTouchCancelled(touch);
}

}  // namespace vh
