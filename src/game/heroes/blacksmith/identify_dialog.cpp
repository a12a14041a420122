/*
 * Runs the blacksmith's dialog, with lists of pieces to identify, pieces to recycle and patterns
 * to forge beside a column of work slots. Selecting a cell sets current_, which decides the
 * description and the costs shown. The action button and the pop-up both lead to identifyCallback,
 * which opens the purchase box for the tab in view. An OK starts the work in IdentifyManager and
 * posts it, and afterStarting then reloads the lists and flies the item's picture to its slot.
 * Cells can report themselves while init is still building, so the selection code copes with parts
 * that do not exist yet.
 */
#include "game/heroes/blacksmith/identify_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;

// With five columns, 20 rows make 100 cells for pieces and 6 rows make 30 for patterns.
constexpr int kGridColumns = 5;
constexpr int kListRows = 20;
constexpr int kPatternRows = 6;
constexpr int kSlotRows = 10;
constexpr int kFlyerZ = 4;
constexpr float kFlySeconds = 0.2f;
constexpr float kArrivedScale = 0.9f;
// The right edge of the core counter; the normal material's counter is placed to its left.
constexpr Vec2 kHeldCounters{850, 500};
constexpr float kCounterGap = 40;

// Where the flying picture of a new work starts, for each tab, before the wide-screen offset.
constexpr float kFlyStartX[] = {435, 335, 535};
constexpr float kFlyStartY = 352;
// Where it goes when the slot's row is scrolled away: the top or the bottom of the list.
constexpr Vec2 kOffListBelow{44.3f, 53.4f};
constexpr Vec2 kOffListAbove{44.3f, 549};

// Indexed by tab, so the order must match that of the lists in addTabs and of the captions.
const ImageData* kTabPictures[] = {&image_identify, &image_recycle, &image_ui_campfirebutton_equip};

BackPackData& bag() {
    return *player().getBackpackData();
}

IdentifyManager& smith() {
    return *IdentifyManager::getInstance();
}

}  // namespace

IdentifyDialog::IdentifyDialog() = default;

IdentifyDialog::~IdentifyDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_FreeIndentifyEnd);
    GuideIdentifyDialogMgr::SharedManager()->openIndentifyDlg(false);
}

std::string IdentifyDialog::getTitleText() const {
    return tr("black_smith");
}

WidgetLayout* IdentifyDialog::createRootWidget() {
    return loadLayout(json_ui_identify);
}

// Building

bool IdentifyDialog::init(int tab) {
    if (!MyCampDialog::init()) return false;
    // Brings the manager up to date before addTabs and addWorkSlots read their lists from it.
    smith().refresh();

    // The order matters. Once description_ exists, a cell that reports itself while addTabs fills
    // the grids runs updateDetailInfo, which needs the action button and both cost counters.
    addBoards();
    addCounters();
    addTabs();
    addWorkSlots();

    // An index out of range still opens a real tab: -1 becomes 0 and 7 becomes 2.
    const int shown = std::clamp(tab, 0, 2);
    tabs_->setActivatedIndex(shown);
    slots_->setActiveUI(nullptr);
    UnidentifyedGrid* first = getUnidentifiedGrid();
    // The first cell is made active only when it exists and holds an item, so an empty list starts
    // without a selection.
    if (UnidentifyedItem* cell = first->getCell(0); cell && cell->getData()) {
        first->setActiveUI(cell);
    }
    // Opened on another tab, the description is of that tab's selection.
    current_ = shown == kIdentifyTab ? first->getCell(0) : grids_[shown]->getActiveUI();
    updateDetailInfo();
    // Comes before the listeners are added.
    syncData();

    EventUtil::addListener(this, &IdentifyDialog::refresh, MyProtocal::Msg_FreeIndentifyEnd);
    // The coins of an overflow sold, or of what the bag over the smithy sells, show here too.
    EventUtil::addListener(this, &IdentifyDialog::showHoldings, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

void IdentifyDialog::addBoards() {
    Node* left = widget("left");
    // The board is made as long as the panel is high, less 10, and then turned by 90 degrees, so
    // its width runs down the panel.
    NineSlice* rail = UIHelper::createBoard(image_ui_arrowup_bg.name, {2, 0, 1, 112},
                                            {left->getHeight() - 10, 120});
    rail->setRotation(-90);
    place("left", rail);

    actionButton_ = addTextButton("btn", tr("identify"), {this, &IdentifyDialog::identifyCallback});
    actionButton_->setVisible(false);

    UIHelper::setUIBoardDown(widget("bottom"));
    UIHelper::setUIBoardDown(widget("bottom2"));
    addLabel("select_null", tr("no_identify_item_selected"), 28);

    Node* bottom = widget("bottom");
    description_ = create<DescrPanel>(Size(bottom->getWidth() - 20, bottom->getHeight()));
    place("bottom", description_.get());
    addInput(description_);
}

void IdentifyDialog::addCounters() {
    // Makes a cost counter that stays hidden until updateDetailInfo finds a pattern to price. The
    // two callers shift theirs by -18 and 18, which stacks them 36 apart.
    const auto counter = [this](const ImageData& picture, const char* where, Vec2 shift) {
        ImageNumberPair* pair = ImageNumberPair::create(&picture, "0000");
        pair->setAnchorPoint(Anchor::kLeft);
        pair->setVisible(false);
        place(where, pair, Anchor::kLeft, 2);
        UIHelper::moveNode(pair, shift);
        return pair;
    };
    normalCost_ = counter(image_material_little, "bottom", {400, -18});
    coreCost_ = counter(image_material_adv_little, "bottom", {400, 18});

    coreHeld_ = ImageNumberPair::create(&image_material_adv_little, "0");
    normalHeld_ = ImageNumberPair::create(&image_material_little, "0");
    for (ImageNumberPair* held : {coreHeld_.get(), normalHeld_.get()}) {
        held->setAnchorPoint(Anchor::kRight);
        addChild(held, 3);
    }
    coreHeld_->setPosition(kHeldCounters);
    // Anchored at the right like its neighbour: with a core counter 60 wide, this one ends at 850
    // - 60 - 40 = 750. The width is measured once, while the counter still reads 0.
    normalHeld_->setPosition(kHeldCounters.x - coreHeld_->getWidth() - kCounterGap,
                             kHeldCounters.y);
}

void IdentifyDialog::addTabs() {
    Node* right = widget("right");
    tabs_ = MyToggleTab::create(right->getContentSize(), false);
    tabs_->setIconOffsetY(10);
    UIHelper::addNodeToCenter(right, tabs_, 0, false);
    addInput(tabs_);

    const ItemList lists[] = {IdentifyManager::getUnidentifiedEquip(),
                              IdentifyManager::getRecycleableEquip(),
                              smith().getUnknownEquipTemplates()};
    // The tab number is captured by value, and the grid is looked up when the tab reports, not
    // when the callback is made.
    for (int tab = 0; tab < 3; ++tab) {
        grids_[tab] = addGrid(lists[tab], tab == kComposeTab ? kPatternRows : kListRows);
        tabs_->addTab(*kTabPictures[tab],
                      {this, [this, tab] { activeItemChanged(grids_[tab]->getActiveUI()); }},
                      grids_[tab]->getListView());
        tabs_->addInputLayerSet({grids_[tab]->getInputLayer()});
    }

    // The forge is reached from the camp's menu only; its tab keeps no button.
    MyTabBtn* forge = tabs_->getMyTabBtnsArray()[kComposeTab];
    forge->setVisible(false);
    // Only the button disappears. The tab and its list remain, and init can still activate them by
    // index.
    forge->setScale(0);
    // Replaces the position that addGrid gave. On a visible area of 960 by 640 this is (10, 0),
    // and it scales with larger ones.
    grids_[kComposeTab]->getListView()->setPosition(
        UIHelper::getVisibleWidth() * 10.0f / 960, UIHelper::getVisibleHeight() * 10.0f / 640 - 10);
}

UnidentifyedGrid* IdentifyDialog::addGrid(const ItemList& items, int rows) {
    const Size room = tabs_->getContentNodeSize();
    // The list gives up a thirty-second of the visible height: 20 when that is 640. Half of it
    // goes below the list, which centres it in the room.
    const Size size{room.width, room.height - UIHelper::getVisibleHeight() / 32.0f};
    UnidentifyedGrid* grid = UnidentifyedGrid::create(size, this, items, rows, kGridColumns);
    GridView* view = grid->getListView();
    // The three lists share one content node, so each starts hidden and without touches and does
    // not lie over the others.
    view->setTouchEnabled(false);
    view->setPosition(0, (room.height - size.height) / 2);
    view->setVisible(false);
    tabs_->getContentNode()->addChild(view);
    getInputLayerGroup()->addInputLayer(grid->getInputLayer());
    return grid;
}

void IdentifyDialog::addWorkSlots() {
    Node* left = widget("left");
    slots_ = IdentifyingGrid::create(left->getContentSize(), this, smith().getIdentifyingEquip(),
                                     kSlotRows, 1);
    slots_->attachTo(left);
    // Zero on a visible width of 960; wider screens push the list slightly to the right.
    slots_->getListView()->setPositionX(UIHelper::getVisibleWidth() * 10.0f / 960 - 10);
}

Node* IdentifyDialog::getComposeTabBtn() const {
    return tabs_->getMyTabBtnsArray()[kComposeTab];
}

int IdentifyDialog::activeTab() const {
    return tabs_->getActivatedIndex();
}

// Showing the model

void IdentifyDialog::refresh() {
    // The manager goes first, since the slots and the patterns below are read from it. The
    // description is not redrawn here; afterStarting does that itself.
    smith().refresh();
    slots_->refreshData(smith().getIdentifyingEquip());
    grids_[kIdentifyTab]->refreshData(IdentifyManager::getUnidentifiedEquip());
    grids_[kRecycleTab]->refreshData(IdentifyManager::getRecycleableEquip());
    grids_[kComposeTab]->refreshData(smith().getUnknownEquipTemplates());
}

void IdentifyDialog::syncData() {
    // Tells the other listeners as well; this dialog's own numbers are updated directly below.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    showHoldings();
}

void IdentifyDialog::showHoldings() {
    // Calls the base version on purpose. This method also answers Msg_SyncData, and the dialog's
    // own syncData posts that event, so calling it here would go round without end.
    MyCampDialog::syncData();
    normalHeld_->setNumber(bag().getSpecialUsedCount(item_id::kMaterialNormal));
    coreHeld_->setNumber(bag().getSpecialUsedCount(item_id::kMaterialCore));
}

void IdentifyDialog::activeItemChanged(MyWidgetLayer* cell) {
    auto* item = dynamic_cast<UnidentifyedItem*>(cell);
    // Null and cells of another kind, such as a work slot, leave the selection as it was.
    if (!item) return;
    // Every list reports its first cell when it is filled; only the one in view counts.
    const int tab = tabs_ ? activeTab() : MyToggleTab::kNoTab;
    // While no tab is active, or its grid is not stored yet, the cell is accepted unchecked; init
    // sets current_ again once everything is built.
    if (tab != MyToggleTab::kNoTab && grids_[tab] && grids_[tab]->getActiveUI() != item) return;

    current_ = item;
    // The grids report their first cells while they are being built.
    if (description_) updateDetailInfo();
}

void IdentifyDialog::updateDetailInfo() {
    actionButton_->setVisible(false);
    // An empty cell counts as no selection: bottom2 shows in place of bottom, and the method ends
    // early.
    const ItemPtr item = current_ ? current_->getData() : nullptr;
    widget("bottom2")->setVisible(!item);
    widget("bottom")->setVisible(item != nullptr);
    // Hidden first, so that each early return below leaves no costs of the previous item on show.
    normalCost_->setVisible(false);
    coreCost_->setVisible(false);
    if (!item) return;

    showMsg(item.get());
    static const char* kCaptions[] = {"identify", "recycle", "compose"};
    // A negative tab would read outside the captions.
    if (!item->isEquip() || activeTab() < 0) return;
    actionButton_->setString(tr(kCaptions[activeTab()]));

    const auto* pattern = dynamic_cast<const ItemUnknownEquip*>(item.get());
    if (activeTab() != kComposeTab || !pattern) return;
    const ItemComposeEquipConfig& forge = ItemConfigs::sharedConfigs().getItemComposeEquipConfig();
    normalCost_->setNumber(forge.getComposeNormalMaterial(*pattern));
    normalCost_->setVisible(true);
    const int core = forge.getComposeCoreMaterial(*pattern);
    coreCost_->setNumber(core);
    // A pattern that needs no core material shows only the normal cost.
    coreCost_->setVisible(core > 0);
}

void IdentifyDialog::showMsg(const ItemBase* item) {
    // The base call comes first, because texts_ is read straight after it.
    MyCampDialog::showMsg(item);
    description_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                            item ? item->getColor3B() : ccClorWhiteGray);
}

// The pop-up

void IdentifyDialog::showPopBtns(UnidentifyedItem* cell) {
    const ItemPtr item = cell ? cell->getData() : nullptr;
    if (!item || !item->isEquip()) return;
    const auto* pattern = dynamic_cast<const ItemUnknownEquip*>(item.get());
    // A template of colour 0 gets no pop-up.
    if (pattern && pattern->isTemplate && pattern->color == 0) return;

    static const char* kCaptions[] = {"identify", "recycle", "compose"};
    if (activeTab() < 0) return;
    // The pop-up is opened at the given cell, but its button works on current_, so the cell must
    // be the selected one when the button is pressed.
    PopItemBtns::showBtnsPop(
        cell, {{tr(kCaptions[activeTab()]), {this, &IdentifyDialog::identifyCallback}}});
}

void IdentifyDialog::identifyCallback() {
    PopItemBtns::fadeOut();
    // No selection, an empty cell and an item that is no equipment all end up as null and stop
    // here.
    const auto equip =
        std::dynamic_pointer_cast<ItemEquip>(current_ ? current_->getData() : nullptr);
    if (!equip) return;

    switch (activeTab()) {
        case kIdentifyTab: return showIdentifyDialog(equip);
        case kRecycleTab: return showRecycleDialog(equip);
        case kComposeTab: return showComposeEquipDialog(equip);
    }
}

// Per frame, and touches

void IdentifyDialog::update(float dt) {
    MyCampDialog::update(dt);
    // The work slots do not advance while the player id is -1.
    if (player().getPlayerId() != -1) slots_->update(dt);

    const GuideIdentifyDialogMgr& guide = *GuideIdentifyDialogMgr::SharedManager();
    // Outside the lesson the marks on the tabs are left as they are.
    if (!guide.isGuiding()) return;
    const auto& buttons = tabs_->getMyTabBtnsArray();
    buttons[kRecycleTab]->showNotify(guide.isShowRecycleTip());
    if (buttons[kComposeTab]->isVisible())
        buttons[kComposeTab]->showNotify(guide.isShowComposeTip());
}

bool IdentifyDialog::onTouchBegan(const Touch& touch) {
    return MyCampDialog::onTouchBegan(touch);
}

void IdentifyDialog::onTouchEnded(const Touch& touch) {
    MyCampDialog::onTouchEnded(touch);

    // The tabs switch as the finger comes down, so the lessons are told of the tab under the
    // finger, the one already shown included.
    const auto& buttons = tabs_->getMyTabBtnsArray();
    // The visibility test matters for the forge's hidden button, which must not count as touched.
    const auto touched = std::ranges::find_if(buttons, [&touch](const auto& button) {
        return button->isVisibleInTree() && button->hitTest(touch.getLocation());
    });
    if (touched == buttons.end()) return;

    // The buttons stand in tab order, so the position in the array is the tab number.
    const int tab = static_cast<int>(touched - buttons.begin());
    // Each lesson follows two tabs and is told which one by a flag: true is recycling for the
    // first and identifying for the second. The forge is reported to both, as false.
    if (tab == kRecycleTab || tab == kComposeTab) {
        GuideIdentifyDialogMgr::SharedManager()->clickTab(tab == kRecycleTab);
    }
    if (tab == kIdentifyTab || tab == kComposeTab) {
        GuideGemDialogMgr::SharedManager()->clickTab(tab == kIdentifyTab);
    }
}

void IdentifyDialog::toFadeOut() {
    PopItemBtns::fadeOut();
    if (Node* animation = unlockAnimation_.get()) animation->removeFromParent();
    MyCampDialog::toFadeOut();
}

// Starting work

bool IdentifyDialog::checkIdentifySlotAvailable(const std::string& noSlotKey,
                                                const std::string& noEmptySlotKey) {
    // Static, with both message keys passed in, so it can be used without an open dialog. With no
    // empty slot but two locked ones the player sees noEmptySlotKey; with none locked either,
    // noSlotKey.
    if (smith().getIdentifyingEmptySlotNum() > 0) return true;

    const bool canBuy = smith().getIdentifyingLockSlotNum() > 0;
    Toast::showWarning(tr(canBuy ? noEmptySlotKey : noSlotKey));
    return false;
}

namespace {

bool slotFree() {
    return IdentifyDialog::checkIdentifySlotAvailable("no_slot_available_for_identify",
                                                      "no_empty_slot_for_identify");
}

Vec2 flyStart(int tab) {
    return {kFlyStartX[tab] + UIHelper::xOffsetIphone4s(true), kFlyStartY};
}

}  // namespace

void IdentifyDialog::showIdentifyDialog(const EquipPtr& equip) {
    if (!slotFree()) return;
    // The callback holds the piece itself, so a selection that changes while the box is open
    // cannot swap it for another.
    purchases().identify(equip, {this, [this, equip](BoxResult result) {
                                     confirmToIdentifyCallback(result, equip);
                                 }});
    // Read by startIdentifyEffect after the box is answered, so each tab's flight starts from its
    // own place.
    flyFrom_ = flyStart(kIdentifyTab);
}

void IdentifyDialog::showRecycleDialog(const EquipPtr& equip) {
    if (!slotFree()) return;
    // A piece that still holds a gem is not recycled; the player is told to remove the gem first,
    // and no box opens.
    if (equip->hasGemAttached()) {
        Toast::showToast(tr("dismantle_gem_first"), Toast::kUsualStep, {218, 59, 19});
        return;
    }
    purchases().recycle(equip, {this, [this, equip](BoxResult result) {
                                    confirmToRecycleCallback(result, equip);
                                }});
    flyFrom_ = flyStart(kRecycleTab);
}

void IdentifyDialog::showComposeEquipDialog(const EquipPtr& pattern) {
    if (!slotFree()) return;
    purchases().composeEquip(pattern, {this, [this, pattern](BoxResult result) {
                                           confirmToComposeEquipCallback(result, pattern);
                                       }});
    flyFrom_ = flyStart(kComposeTab);
}

void IdentifyDialog::confirmToIdentifyCallback(BoxResult result, EquipPtr equip) {
    // The slot may have been taken while the box was open.
    if (result != BoxResult::Ok || !slotFree()) return;

    // Looked up before the work starts, since the piece may no longer be found in the bag
    // afterwards.
    const int grid = bag().findItem(*equip);
    smith().identifyItem(equip);
    postQuest(0, equip, grid);
    afterStarting(equip);
}

void IdentifyDialog::confirmToRecycleCallback(BoxResult result, EquipPtr equip) {
    if (result != BoxResult::Ok || !slotFree()) return;

    const int grid = bag().findItem(*equip);
    smith().recycleItem(equip);
    postQuest(17, equip, grid);
    afterStarting(equip);
}

void IdentifyDialog::confirmToComposeEquipCallback(BoxResult result, EquipPtr pattern) {
    // The slot is checked again here, as it was before the box opened.
    if (result != BoxResult::Ok || !slotFree()) return;

    // From here on the placeholder stands for the work, not the pattern: it is what gets posted
    // and what the flight looks up in the slots. No place in the bag is sent with it.
    const EquipPtr placeholder = smith().composeEuip(*pattern);
    postQuest(21, placeholder);
    NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();
    // Set only while it is still unset, so later forgings leave the guide alone.
    if (!guide.getGuideIsCompose()) guide.setGuideIsCompose(true);
    afterStarting(placeholder);
}

void IdentifyDialog::afterStarting(const ItemPtr& worked) {
    // The lists are reloaded first: current_ is a cell that may now hold another item, which the
    // description has to follow, and the flight needs the new work's cell in the slots.
    refresh();
    updateDetailInfo();
    syncData();
    startIdentifyEffect(worked);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Identify);
}

void IdentifyDialog::startIdentifyEffect(const ItemPtr& item) {
    // An item without a picture skips the flight altogether.
    if (!item || !item->iconImage) return;
    // One sprite serves all flights; later ones only change its picture.
    if (!flyer_) {
        flyer_ = Pictures::createSpirte(*item->iconImage);
        addChild(flyer_, kFlyerZ);
    } else {
        Pictures::createSpirte(*item->iconImage, flyer_);
    }
    // A flight still under way is cut short so that its moves do not compete with the new ones.
    // Scale and visibility are restored because a finished flight leaves the sprite hidden at 0.9.
    flyer_->stopAllActions();
    flyer_->setPosition(flyFrom_);
    flyer_->setScale(1);
    flyer_->setVisible(true);

    const int slot = smith().getIdentifyingItemSlot(item.get());
    IdentifyingItem* cell = slots_->getGridItem(slot);
    // Used when the slot has no cell on screen: a negative zone means that the row lies above the
    // visible part, anything else below.
    Vec2 target = slots_->getGridItemZone(slot) < 0 ? kOffListAbove : kOffListBelow;
    // The cell's centre goes through world coordinates into the dialog's own, because the flying
    // picture is a child of the dialog and not of the list.
    if (cell)
        target = convertToNodeSpace(cell->convertToWorldSpace(cell->getContentSize().center()));

    // Held weakly, since the cell may be gone by the time the picture arrives 0.2 seconds later;
    // then nothing fades in.
    const WeakPtr<IdentifyingItem> arriving = cell;
    // Moving and shrinking run together; the picture is hidden after both, and only then does the
    // slot's cell fade in.
    flyer_->runAction(
        sequence(spawn(moveTo(kFlySeconds, target), scaleTo(kFlySeconds, kArrivedScale)), hide(),
                 call({this, [arriving] {
                           if (arriving) arriving->fadeIn();
                       }})));
}

}  // namespace vh
