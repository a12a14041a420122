/*
 * Runs the map book, with a drawing of the current map or its missions on the left page and the
 * overview of maps on the right. It is built once, hidden, and show() sets the modes and starts
 * the opening. From then on update() asks the book how far it has come and reveals the pages first
 * and the buttons later. hide() starts the closing, and the layer stays visible until the book
 * reports that it is shut. While it exists, changes of the map's objects reach its markers through
 * onDataChange.
 */
#include "game/map_ui/minimap/mini_map.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/map/board/board_layer.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/minimap/mini_map_back.h"
#include "game/map_ui/minimap/mini_map_widgets.h"
#include "game/map_ui/minimap/mini_path.h"
#include "game/map_ui/minimap/mini_telep_layer.h"
#include "game/map_ui/minimap/mini_units_layer.h"
#include "game/map_ui/missions/map_task_panel.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

// The left page is stacked so that the drawing lies under its teleporters, units and finger. The
// task panel covers them, and the buttons lie above everything.
enum Order {
    kBookOrder = 1,
    kPathOrder = 2,
    kTeleporterOrder = 3,
    kPageOrder = 4,
    kOverPageOrder = 5,
    kTaskPanelOrder = 6,
    kCornerOrder = 99,
    kButtonOrder = 100,
};

// From the middle of the screen.
constexpr Vec2 kLeftPage(-246, 0);
constexpr Vec2 kRightPage(200, 15);
constexpr Vec2 kStarsCorner(-29, 247);

constexpr Size kDrawingRoom(350, 460);
constexpr float kOverviewWidth = 460;
constexpr Vec2 kFingerOffset(50, -10);
/// A longer step between two touch events makes the touch a drag.
constexpr float kDragStep = 10;

/// The league-war map's own objects, which the drawing leaves out.
constexpr int kFirstWarObject = 600;
constexpr int kLastWarObject = 611;

// Shrinks a drawing to the room on the page and never enlarges it. One of 350 by 920 gets 460 /
// 920 = 0.5, one of 700 by 400 gets 350 / 700 = 0.5, and one of 300 by 400 stays at 1.
float drawingScale(Size size) {
    if (size.height > kDrawingRoom.height) return kDrawingRoom.height / size.height;
    return size.width > kDrawingRoom.width ? kDrawingRoom.width / size.width : 1;
}

void fadeMenuIn() {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->fadeIn();
}

}  // namespace

// Building

bool MiniMap::init() {
    setTouchPriority(kDialogTouchPriority);
    MyWidgetLayer::init();

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setContentSize(Director::get().getWinSize());
    setPosition(getContentSize().center());
    setCascadeColorEnabled(true);
    setVisible(false);

    back_ = engine::create<MiniMapBack>();
    addChild(back_, kBookOrder);

    initLeftLayers();
    initLeftPanel();
    addOverview();
    // The other methods use the overview without asking, so a book without one must not come into
    // use.
    if (!overview_) return false;

    addTrimmings();
    addTeleportTip();
    hideUI();
    return true;
}

void MiniMap::initLeftLayers() {
    path_ = MiniPath::create();
    path_->setPosition(getContentSize().center() + kLeftPage);
    path_->setScale(drawingScale(path_->getContentSize()));
    addChild(path_, kPathOrder);

    // Both layers are made from the drawing, so it has to exist and have its place and scale
    // first.
    teleporters_ = MiniTelepLayer::create(path_);
    addChild(teleporters_, kTeleporterOrder);
    units_ = MiniUnitsLayer::create(path_);
    addChild(units_, kPageOrder);
    finger_ = engine::create<MiniFinger>();
    addChild(finger_, kOverPageOrder);

    eyeButton_ = ScaleButton::create(Sprite::createWithFrameName("ui_eye_opened"),
                                     {this, &MiniMap::changeTaskOrThumbnail});
    addButtonToSelf(eyeButton_, kButtonOrder);
    AnimaHelper::doNotifyShakeAnima(eyeButton_, true);

    // From here on onDataChange hears of objects that are explored or lit, even while the book is
    // closed.
    if (const auto& units = MapData::instance().getUnitsData()) units->addObserver(this);
}

void MiniMap::initLeftPanel() {
    taskPanel_ = MapTaskPanel::create();
    taskPanel_->setPosition(getContentSize().center() + kLeftPage);
    taskPanel_->setVisible(false);
    addChild(taskPanel_, kTaskPanelOrder);
    // Being a child lets the panel be drawn; this registers it for the touches that the layer
    // receives.
    addInput(taskPanel_);
}

void MiniMap::addOverview() {
    overview_ = OutlineMap::create(getContentSize().center() + kRightPage, this);
    if (!overview_) return;

    // Fits the overview to the page by its width: one that is 920 wide is drawn at 460 / 920 =
    // 0.5.
    overview_->setScale(kOverviewWidth / overview_->getWidth());
    overview_->setVisible(false);
    addChild(overview_, kPageOrder);
}

void MiniMap::addTrimmings() {
    closeButton_ = ScaleButton::create(image_ui_button_close, {this, &MiniMap::menuCloseCallback});
    addButtonToSelf(closeButton_, kButtonOrder);

    stars_ = MiniMapStarsStatis::create();
    stars_->setPosition(getContentSize().center() + kStarsCorner);
    addChild(stars_, kOverPageOrder);

    corner_ = Sprite::createWithFrameName("map_coner1");
    corner_->setPosition(back_->mapConer1Position());
    addChild(corner_, kCornerOrder);
}

void MiniMap::addTeleportTip() {
    constexpr Size kSize(504, 69);
    constexpr Size kTextSize(kSize.width - 80, kSize.height - 10);
    constexpr float kTopMargin = 16;

    teleportTip_ = engine::create<Node>();
    teleportTip_->setContentSize(kSize);
    teleportTip_->setAnchorPoint(Anchor::kTop);
    teleportTip_->setPosition(getWidth() / 2, getHeight() - kTopMargin);
    UIHelper::setBackground(teleportTip_, image_ui_board_tab9back2, {12, 12, 2, 2});
    addChild(teleportTip_, kButtonOrder);

    TtfLabel* text = MyLabel::create(tr("teleport_tips"), ccFontName, 20, kTextSize,
                                     TextAlignment::Center, VerticalAlignment::Center);
    text->setColor(ccClorWhiteGray);
    UIHelper::addNodeToCenter(teleportTip_, text);
}

// Opening and closing

void MiniMap::show(bool teleportMode, int teleporterId, bool keepMenu) {
    if (isVisible()) return;

    // Each way out has to take the book off this stack again, as menuCloseCallback and teleportTo
    // do before they call hide().
    EscHelper::shareHelper()->pushDialog(this);
    teleportMode_ = teleportMode;
    if (teleportMode) {
        if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->fadeOut();
        // The teleporters are on the drawing, which the task panel would replace. Otherwise the
        // page chosen last time is kept.
        taskMode_ = false;
    } else if (!keepMenu) {
        fadeMenuIn();
    }

    teleporters_->setCurID(teleporterId);
    openBook();
    showCurrentMissions();
}

void MiniMap::openBook() {
    SoundManager::sharedManager()->playMapSfx(MapSfx::OpenMinimap);
    back_->showBorn(false);
    // The book opens empty. Both groups are hidden before the layer is shown, and update() brings
    // them back step by step.
    hideUI();
    hideContent();
    overview_->getContent().showNotifys();
    setVisible(true);
}

void MiniMap::showCurrentMissions() {
    if (OutlineItem* current = overview_->getFightItem()) current->setMapTaskData();
}

bool MiniMap::isOpening() const {
    return back_->isOpening();
}

// Starts the closing and clears the pages at once. It neither leaves the dialog stack nor brings
// the menu back; that is up to the caller.
void MiniMap::hide() {
    if (!isVisible()) return;

    back_->showDie();
    hideUI();
    hideContent();
}

void MiniMap::menuCloseCallback() {
    EscHelper::shareHelper()->popDialog(this);
    hide();
    fadeMenuIn();
    overview_->getContent().unslectAll();
}

void MiniMap::update(float dt) {
    if (!isVisible()) return;

    if (finger_) finger_->update(dt);
    overview_->update(dt);

    // PagesReady comes before Opened, so the pages can be seen while the buttons still wait. The
    // layer is hidden on Closed, and not in hide(), or the closing would not be seen.
    switch (back_->updateAni(dt)) {
        case MiniMapBack::Step::PagesReady: return showContent();
        case MiniMapBack::Step::Closed: return setVisible(false);
        case MiniMapBack::Step::Opened:
            showUI();
            // A win that was reported earlier waits for the open book, and is cleared as it is
            // taken so that it plays once.
            if (std::exchange(pendingWin_, false)) showWinAnimation();
            return;
        default: return;
    }
}

// The pages

void MiniMap::showContent() {
    overview_->setVisible(true);
    corner_->setVisible(true);
    showLeftPage();
    // The finger points at something on the drawing, so it is not called up while the tasks cover
    // it.
    if (taskMode_) return;

    if (teleportMode_) {
        // showLeftPage has just made the units visible, so they have to be hidden after it and not
        // before.
        units_->setVisible(false);
        teleporters_->reset();
        showFinger(teleporters_->getMarkerPosition());
    } else {
        showFinger(units_->getHeroIconPosition());
    }
}

void MiniMap::showLeftPage() {
    taskPanel_->setVisible(taskMode_);
    if (!path_) return;

    path_->setVisible(!taskMode_);
    units_->setVisible(!taskMode_);
    teleporters_->setVisible(!taskMode_ && teleportMode_);
    if (!taskMode_) units_->showTip();
}

void MiniMap::hideContent() {
    for (Node* part :
         UIHelper::Nodes{path_, units_, teleporters_, finger_, overview_, corner_, taskPanel_}) {
        if (part) part->setVisible(false);
    }
}

void MiniMap::changeTaskOrThumbnail() {
    taskMode_ = !taskMode_;
    showLeftPage();
}

// The point is given in the drawing's own coordinates, which are scaled and shifted. It goes
// through world space into this layer, where the finger lives.
void MiniMap::showFinger(Vec2 point) {
    finger_->show(convertToNodeSpace(path_->convertToWorldSpace(point)) + kFingerOffset);
}

void MiniMap::showUI() {
    // The book says where the button belongs, so the place is set on each opening and not when the
    // button is made.
    closeButton_->setPosition(back_->closeBnPosition());
    closeButton_->setVisible(true);

    const MapTaskManager& missions = *MapTaskManager::getInstance();
    stars_->setData(missions.getCurrentStars(), missions.getMaxStars());
    stars_->setVisible(true);
    if (!path_) return;

    // The tip needs both: teleport mode, and at least one teleporter to tap.
    teleportTip_->setVisible(teleportMode_ && teleporters_->isHasTeleIcons());
    eyeButton_->setPosition(back_->mapConer2Position());
    eyeButton_->setVisible(true);
}

void MiniMap::hideUI() {
    for (Node* part : UIHelper::Nodes{closeButton_, stars_, teleportTip_, eyeButton_}) {
        if (part) part->setVisible(false);
    }
}

void MiniMap::onDataChange(DataSubject* subject) {
    const auto* units = dynamic_cast<MapUnitsData*>(subject);
    // Changes can arrive when there is no board to look the object up on; they are dropped then.
    if (!units || !MapBoard::_currentGround) return;

    const int id = units->getChangedId();
    if (MapHelper::isLeagueWarMap() && id >= kFirstWarObject && id <= kLastWarObject) return;

    MapItemForHeroAction* item = MapBoard::_currentGround->findItemByID(id);
    if (!item) return;

    if (units->getChange() == MapUnitsData::Change::Explored) {
        units_->addExplored(*item);
    } else if (units->getChange() == MapUnitsData::Change::Lighted &&
               item->getItemType() == MapItemType::teleporter) {
        teleporters_->lightUp(*item);
    }
}

// Going places

void MiniMap::Win() {
    overview_->getContent().winForThisMap();
}

void MiniMap::selectSpecialMap(SpecialMapType type, float seconds) {
    switch (type) {
        case SpecialMapType::LeagueWar: specialMapId_ = MapHelper::kLeagueWarTag; break;
        case SpecialMapType::WorldBoss: specialMapId_ = MapHelper::kMapWorldBossTag; break;
        case SpecialMapType::MilitaryCompetition:
            specialMapId_ = MapHelper::kMilitaryCompeTag;
            break;
    }
    // Empty if the type is none of those above and no special map was chosen before.
    if (!specialMapId_) return;

    // Moves the overview up or down to its lowest offset, and sideways back to zero.
    overview_->setContentOffsetInDuration({0, overview_->minContainerOffset().y}, seconds);
    overview_->getContent().selectSpecialMap(*specialMapId_);
}

void MiniMap::onConfirm(BoxResult result, int teleporterId) {
    if (result != BoxResult::Cancel) teleportTo(teleporterId);
}

void MiniMap::teleportTo(int teleporterId) {
    // If the switch is refused, the book stays open and the map keeps its touches.
    if (!teleporters_ || !teleporters_->switchTo(teleporterId)) return;

    // The teleporter gives the touches back when the hero has arrived.
    if (BoardLayer::_currentLayer) BoardLayer::_currentLayer->setTouchEnabled(false);
    EscHelper::shareHelper()->popDialog(this);
    // The menu is not brought back here, unlike in menuCloseCallback, since the hero is still on
    // his way.
    hide();
}

// Touches

bool MiniMap::onTouchBegan(const Touch& touch) {
    // A hidden book must let touches through to the map. A visible one claims each of them, even
    // where it has nothing to press.
    if (!isVisible()) return false;

    moved_ = false;
    MyWidgetLayer::onTouchBegan(touch);
    overview_->onTouchBegan(touch);
    return true;
}

void MiniMap::onTouchMoved(const Touch& touch) {
    // Each step is measured by itself, not the whole way: steps of 5 leave the touch a tap, while
    // a single step of 12 makes it a drag until the next touch begins.
    if (touch.getDelta().length() > kDragStep) moved_ = true;

    MyWidgetLayer::onTouchMoved(touch);
    overview_->onTouchMoved(touch);
}

void MiniMap::onTouchEnded(const Touch& touch) {
    overview_->onTouchEnded(touch);
    MyWidgetLayer::onTouchEnded(touch);
    // The overview has the first claim on a tap. After a drag it is not asked, so scrolling it
    // does not select a map.
    if (!moved_ && overview_->checkClick(touch.getLocation())) return;
    if (!teleporters_ || !teleporters_->isVisible()) return;

    // Ids of teleporters start at 1 here; anything lower means that none was hit.
    if (const int id = teleporters_->checkClick(touch.getLocation()); id >= 1) teleportTo(id);
}

void MiniMap::onTouchCancelled(const Touch& touch) {
    overview_->onTouchCancelled(touch);
    MyWidgetLayer::onTouchCancelled(touch);
}

}  // namespace vh
