// Building the menu.

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/services/user_defaults.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/hud/reinforce_request.h"
#include "game/hud/resources_ui.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/model/map_stage.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/league_war_vs_board.h"
#include "game/map_ui/menu/map_activity_buttons.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/menu/spread_buttons.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/facebook_manager.h"
#include "ui/layout/screen_layout.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace engine;

namespace {

using Corner = ScreenLayout::Corner;
using Board = RectButton::ButtonType;

// Builds the menu's children, places them in the corners of the screen and ties each button to its
// action. init stores the layer and listens for events, then adds the right corner, the panels,
// the top row and the folding buttons; the top row hangs from the resource bar, so the panels must
// come before it. The kind of map and the player's progress decide which parts exist, and the
// absent ones stay null. Higher orders are drawn on top, and children of equal order in the
// sequence of adding.
constexpr int kMainOrder = 10;
constexpr int kSpreadOrder = 11;
constexpr int kLikeOrder = 1064;
constexpr int kPetTab = 3;

constexpr float kTopRowGap = 10;
constexpr float kSpecialMapNoteTime = 10;

RectNotifyButton* smallButton(const ImageData& picture) {
    return RectNotifyButton::createWithImage(picture, Board::Small);
}

/// Readies a panel to be placed like a button, and to take its touches from the menu.
template <class Panel>
Panel* embed(Panel* panel) {
    // The menu passes touches on to its panels itself; a panel that also listened would get them
    // twice.
    panel->enableTouch(false);
    // From here on the panel's position means its centre, not its lower left corner.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(Anchor::kCenter);
    return panel;
}

void putInRow(Corner corner, float margin, std::vector<Node*> nodes) {
    // Lets callers list buttons that this map may lack, such as the bag, the pets or the like
    // button. The list is taken by value, so the caller's own stays whole.
    std::erase(nodes, nullptr);
    ScreenLayout::smartPut({corner, false, margin, margin, 8}, nodes);
}

// Unlike putInRow this doesn't drop nulls, so every node given must exist.
void putInColumn(Corner corner, float margin, float gap, const std::vector<Node*>& nodes) {
    ScreenLayout::smartPut({corner, true, margin, margin, gap}, nodes);
}

/// To the right of `left`, with their top edges level.
void putAfter(const Node& left, Node& node) {
    // Counts on both nodes being placed by their centres. With an 80 by 80 button at (100, 200)
    // and a 60 by 60 one after it, the offset is (80, 10): the second stands at (180, 210), a gap
    // of 10 lies between them, and both tops are at 240.
    const Size own = node.getContentSize();
    const Size other = left.getContentSize();
    node.setPosition(left.getPosition() + Vec2((other.width + own.width) / 2 + kTopRowGap,
                                               (other.height - own.height) / 2));
}

// All three must hold: the map is neither 1 nor 2, the reward hasn't been given, and the setting
// kept on the device is still 0.
bool offersLike() {
    const bool isBeginner = MapHelper::fightingID == 1 || MapHelper::fightingID == 2;
    return !isBeginner && !FacebookManager::SharedManager()->isLikeRewarded() &&
           UserDefaults::instance().getInt("android_like") == 0;
}

}  // namespace

// Defined here because the header only declares the classes held by unique_ptr, and destroying
// them needs their full definitions, which this file includes.
PvEMapMenu::PvEMapMenu() = default;
PvEMapMenu::~PvEMapMenu() = default;

bool PvEMapMenu::init(MapLayer* layer) {
    if (!MapMenu::init()) return false;

    layer_ = layer;
    // The map beneath must go on receiving the touches that the menu sees.
    setSwallowsTouches(false);

    EventUtil::addListener(this, &PvEMapMenu::onOpenMiniMap, MyProtocal::MsgOpenMiniMap);
    EventUtil::addListener(this, &PvEMapMenu::onSyncData, MyProtocal::Msg_SyncData);
    EventUtil::addListener(this, &PvEMapMenu::fadeInResourceUI, MyProtocal::kMsgFadeInResoureUI);
    EventUtil::addListener(this, &PvEMapMenu::fadeOut, MyProtocal::Msg_CampFadeOutUI);
    EventUtil::addListener(this, &PvEMapMenu::fadeIn, MyProtocal::Msg_CampFadeInUI);
    EventUtil::addListener(this, &PvEMapMenu::updateResource, map_event::kPowerPaid);

    addRightCorner();
    addPanels();
    addTopButtons();
    addSpreadButtons();
    // Comes after all the parts are added, since it looks them up by tag and uses them unchecked.
    if (MapHelper::fightingID == map_id::kTutorial) hideForTutorial();

    // update uses this without a check, so the first update must wait until init has finished.
    aim_ = std::make_unique<DragSpellEffect>(*layer);
    reinforcements_ = std::make_unique<ReinforceRequest>();
    // The bar gets its place in addTopButtons, so its icon's position on screen is worked out only
    // now.
    resources_->calcZeusCoinIconWorldPos();
    // Once a second is enough for these checks; the cheaper-to-miss badges in updateBadges follow
    // every update.
    schedule("notify", {this, &PvEMapMenu::checkNotify}, 1);
    return true;
}

// Adds the button at kMainOrder; callers that need another order set it afterwards. The same
// button comes back, so that it can be made, added and stored in one expression.
RectNotifyButton* PvEMapMenu::addButton(RectNotifyButton* button, Callback<void()> action, int tag,
                                        const char* tooltipKey) {
    button->setCallback({this, [action] { action(); }});
    if (tooltipKey) button->setButtonInfo(tr(tooltipKey));
    addChild(button, kMainOrder, tag);
    return button;
}

void PvEMapMenu::addRightCorner() {
    const auto middleButton = [](const ImageData& picture) {
        return RectNotifyButton::createWithImage(picture, Board::Middle);
    };

    backTown_ = addButton(RectNotifyButton::createWithImage(image_ui_backtownbutton, Board::Big),
                          {this, &PvEMapMenu::menuBacktownCallback}, kBackTownTag);

    // On a league war map this button tells about the war, and both bagButton_ and bag_ stay null.
    // Code that uses the bag has to check for that.
    if (MapHelper::isLeagueWarMap()) {
        goToWar_ = addButton(middleButton(image_ui_campbutton_info),
                             {this, &PvEMapMenu::showLeagueWarInfo}, kGoToWarTag, "bt_league_info");
    } else {
        goToWar_ = addButton(middleButton(image_ui_campbutton_pvp),
                             {this, &PvEMapMenu::showGoToWarDialog}, kGoToWarTag);
        bagButton_ =
            addButton(middleButton(image_ui_backpack_tab3), {this, &PvEMapMenu::menuBagCallback},
                      MapBagMgr::kFirstTag, "bt_map_bag");
    }
    goToWar_->getCenterImage()->setScale(0.83f);

    // The town button is the corner piece of both the column and the row. The margin of 5 has to
    // agree in the two calls, or the second would shift it away from the column.
    putInColumn(Corner::RightBottom, 5, 8, {backTown_, goToWar_});
    putInRow(Corner::RightBottom, 5, {backTown_, bagButton_});

    if (bagButton_) {
        // Needs the button's final position, so it follows putInRow.
        bag_ = create<MapBagMgr>(this, bagButton_->getPosition());
        bag_->setTarget({this, &PvEMapMenu::menuBagItemCallback});
    }
}

void PvEMapMenu::addPanels() {
    resources_ = embed(ResourcesUI::create({this, &PvEMapMenu::menuStartShopCallback}));
    addChild(resources_, kMainOrder, kResourcesTag);

    walkPanel_ = embed(create<WalkPanel>());
    addChild(walkPanel_, kMainOrder);
    putInColumn(Corner::RightTop, 5, 20, {walkPanel_});

    if (MapHelper::isLeagueWarMap()) {
        // Hidden rather than left out, because the touch handlers and heroStand use the panel
        // without checking for null. The score board takes its place in the corner.
        walkPanel_->setVisible(false);

        auto* score = embed(create<LeagueWarVsBoard>());
        addChild(score, kMainOrder);
        putInColumn(Corner::RightTop, 5, 20, {score});
    }
}

// The bar keeps a band under its board for the buffs, empty more often than not. A row hung below
// that reaches the middle of the window, where a map's first view has the start tent (the view is
// centred on the tent, and held at the map's edge), so the row rises into the band and the buffs
// stand at its far end.
void PvEMapMenu::addTopButtons() {
    miniMap_ = addButton(smallButton(image_mini_map_new),
                         {this, &PvEMapMenu::menuMiniMapSwitchCallBack}, kMiniMapTag, "bt_minimap");
    putInColumn(Corner::LeftTop, 5, 2, {resources_, miniMap_});
    // The row stands under the bar: a note standing over one of its buttons would hide the coins.
    miniMap_->setInfoHangs(true);
    // Must come before the other buttons are added: each is placed from the one before it, so the
    // whole row inherits this height.
    UIHelper::moveNode(miniMap_, {0, resources_->getBuffBandHeight()});
    if (MapHelper::hasNewSpecialMapCanEnter()) {
        miniMap_->showInfo(MapHelper::getNewSpecialMapCanEnterContent(), kSpecialMapNoteTime);
    }

    // The button at the right end of the row so far, from which the next is placed.
    const Node* last = miniMap_;
    const auto append = [&](RectNotifyButton* button, Callback<void()> action) {
        // An activity that isn't running has no button. Since `last` doesn't move, the next button
        // closes up and leaves no hole.
        if (!button) return button;

        addButton(button, std::move(action));
        button->setInfoHangs(true);
        // The exchange hands over the former end of the row and makes this button the new one, so
        // the order of the calls below is the order on screen.
        putAfter(*std::exchange(last, button), *button);
        return button;
    };

    // Has to exist before the two getters below, which read their buttons from it.
    activities_ = std::make_unique<MapActivityButtons>();
    tasks_ = append(smallButton(image_mini_map_icon), {this, &PvEMapMenu::startTasks});
    append(getAddedValueBtn(), {this, &PvEMapMenu::startActivities});
    append(getFirstPurchaseBtn(), {this, &PvEMapMenu::startFirstPurchase});

    const ImageData* zeus = ResoureManage::sharedManager()->findImage("activition_zeus_btn");
    purchaseZeus_ = append(smallButton(*zeus), {this, &PvEMapMenu::menuStartShopCallback});
    purchaseZeus_->getCenterImage()->setScale(0.8f);
    UIHelper::moveNode(purchaseZeus_->getCenterImage(), {0, 10});

    // Measured after the last append, as the row's length varies with the activities. If it ends
    // at x 400 with its centre at y 600, and the band is 40 high, the buffs go to (410, 580).
    const Rect end = last->getBoundingBox();
    resources_->moveBuffRow(
        *this, {end.maxX() + kTopRowGap, end.center().y - resources_->getBuffBandHeight() / 2});
}

void PvEMapMenu::addSpreadButtons() {
    std::vector<RectButton*> folded;
    const auto add = [&](const ImageData& picture, Callback<void()> action, int tag,
                         const char* tooltipKey) {
        RectNotifyButton* button = addButton(smallButton(picture), action, tag, tooltipKey);
        // Raises the button from the order that addButton gave it, level with the spread button.
        button->setZOrder(kSpreadOrder);
        folded.push_back(button);
        return button;
    };

    backpack_ =
        add(image_ui_bag, {this, &PvEMapMenu::menuBackPackCallback}, kBackpackTag, "bt_backpack");
    equipment_ =
        add(image_ui_campfirebutton_equip, {this, &PvEMapMenu::startEquip}, kNoTag, "bt_camp_3_1");
    spells_ =
        add(image_ui_campfirebutton_skill, {this, &PvEMapMenu::startSkill}, kNoTag, "bt_camp_3_2");
    mail_ = add(image_ui_campbutton_mail, {this, [this] { startMailDialog(false); }}, kMailTag,
                "bt_mail");
    chat_ = add(image_ui_talk, {this, &PvEMapMenu::menuChatCallback}, kChatTag, nullptr);
    Node* settings =
        add(image_camp_settings, {this, &PvEMapMenu::settingsCallback}, kSettingsTag, "bt_setting");

    Node* pets = nullptr;
    // Until that map is won `pets` stays null, and putInRow closes the gap.
    if (MapHelper::isWinforID(map_id::kPets)) {
        pets = add(image_ui_pet, {this, [this] { startBackpack(kPetTab); }}, kNoTag, "bt_petbtn");
    }
    if (offersLike()) {
        addLikeButton();
        folded.push_back(like_);
    }

    // Added last, so that the others slide away under it.
    spreadButton_ = addButton(smallButton(image_ui_spread), {this, &PvEMapMenu::spreadCallback});
    spreadButton_->setZOrder(kSpreadOrder);

    // The spread button is the corner piece of both lines, so the margin of 10 is the same in
    // each.
    putInColumn(Corner::LeftBottom, 10, 8, {spreadButton_, mail_, chat_, settings});
    putInRow(Corner::LeftBottom, 10, {spreadButton_, backpack_, equipment_, pets, spells_, like_});
    // Handed over only now, when the buttons stand in their unfolded places.
    spread_ = std::make_unique<SpreadButtons>(spreadButton_, folded);
}

void PvEMapMenu::addLikeButton() {
    // The button goes as soon as it is pressed, without waiting for onSyncData to report the
    // reward.
    const auto like = [this] {
        FacebookManager::SharedManager()->like();
        setLikeBtnVisible(false);
    };

    // smallButton wants a picture from the catalogue, while this one is a sprite frame, so the
    // spread picture only fills in until the next line replaces it.
    like_ = addButton(smallButton(image_ui_spread), {this, like});
    like_->setCenterImage(Sprite::createWithFrameName("btn_like.png"));
    like_->setZOrder(kLikeOrder);
}

void PvEMapMenu::setLikeBtnVisible(bool visible) {
    // onSyncData calls this whether or not the button was ever offered.
    if (!like_) return;

    like_->setVisible(visible);
    // Hiding also takes it out of the folding group. Showing it again would not put it back there.
    if (!visible) spread_->remove(like_);
}

// Works by visibility, not scale, because growChildren brings every child's scale back to 1 and
// would undo the latter. The walk panel has no tag of its own and is reached through its member.
void PvEMapMenu::hideForTutorial() {
    walkPanel_->setVisible(false);
    for (int tag : {kResourcesTag, kMailTag, kBackpackTag, kSettingsTag, kChatTag, kMiniMapTag}) {
        getChildByTag(tag)->setVisible(false);
    }
}

// Null when the map's menu has no such activity, so callers check. Like the three getters below,
// it may be called only once addTopButtons has made activities_.
RectNotifyButton* PvEMapMenu::getAddedValueBtn() const {
    return activities_->getActivities().button;
}

ImageNumberPair* PvEMapMenu::getAddedValueTimeLabel() const {
    return activities_->getActivities().time;
}

RectNotifyButton* PvEMapMenu::getFirstPurchaseBtn() const {
    return activities_->getFirstPurchase().button;
}

ImageNumberPair* PvEMapMenu::getFirstPurchaseTimeLabel() const {
    return activities_->getFirstPurchase().time;
}

}  // namespace vh
