/*
 * Builds the backpack dialog: a row of tabs for the bag, soldiers, legend items, pets and premium
 * packs, over one shared description board and one button that reads sell or purchase. A tab's
 * callback goes through selectTab to currentTabChanged, which turns off the pages' input, resets
 * the shared widgets and sets up the chosen page. Chosen cells come back through setSellItem,
 * showMsg and activeItemChanged. Changes to the bag go through postQuest, which alters the local
 * data first and then commits the operation to the server. tabOrder_ must match the order in which
 * the tabs were added, because places are looked up in it.
 */
#include "game/heroes/backpack/backpack_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/backpack/soldier_tab_item.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/goods/shop_goods.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/first_image_image.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "ui/effects/anim_item.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLabelZ = 1000;
constexpr float kDesignMargin = 10;
// Key under which the bag counts what the soul counter shows on the pets tab.
constexpr int kPetSkillSoul = 1906;
/// Until the packs have been looked at once, their tab calls for it.
bool gBackpackShowFirstPurchase = true;
/// The pets' data comes back with the server's answer.
constexpr int kPetUnlockWait = 10000;
// The banner of the first purchase: its glow, how it grows under the finger, and the room the row
// of packs leaves it.
constexpr int kBannerGlowTag = 888;
constexpr float kBannerGlowMargin = 10;
// Must differ from 1, since onTouchEnded knows a pressed banner by a scale other than 1.
constexpr float kBannerPressed = 1.05f;
constexpr float kBannerBreath = 1.02f;
constexpr float kRowNarrowing = 30;
constexpr float kRowBesideBanner = 34;
constexpr int kMascotZ = 10000;

// The pointer is dereferenced at once, so the player's bag data must exist before the dialog is
// built.
BackPackData& bag() {
    return *player().getBackpackData();
}

/// The line under the packs: what the chosen one costs and brings.
std::string packText(const ItemBase& pack) {
    // The order of the tests matters: gift packs and the season pass leave before their index is
    // used to look up a dollar rate.
    const ProductIndex index = pack.typeId;
    if (index >= product::kFirstGiftPack) return pack.name;
    if (index == product::kSeason) {
        // With purchased season time still remaining, the text tells of that instead of the plain
        // offer.
        return tr(player().getSeasonPurchaseRemain() > 0 ? "season_purchase_describe_remain"
                                                         : "season_purchase_describe");
    }
    const StoreManager::Rate rate = StoreManager::SharedManager()->_dollarToZeus[index];
    std::string text =
        HString::format(tr("zeus_purchase_describe"), rate.dollars, static_cast<int>(rate.zeus),
                        static_cast<int>(StoreManager::getIAPZeusBase(index)),
                        static_cast<int>(StoreManager::getIAPZeusBonus(index)));
    // The gift sentence is added to the price text, so a pack that brings a pet shows both in one
    // line.
    if (player().shouldGiftPetWhenPurchase(index)) text += tr("first_purchase_reward_desc");
    return text;
}

}  // namespace

std::string firstPurchaseTitle() {
    return tr("first_purchase_title");
}

BackpackDialog* BackpackDialog::create(bool arrangeOpen) {
    return engine::create<BackpackDialog>(arrangeOpen);
}

BackpackDialog::~BackpackDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_PurchaseSuccess);
    EventUtil::removeListener(this, LengendPackData::kPieceExchangedEvent);
    EventUtil::removeListener(this, MyProtocal::Msg_LengendItemFresh);
    EventUtil::removeListener(this, MyProtocal::Msg_ItemResetFresh);
    EventUtil::removeListener(this, MyProtocal::kCloseBackpackDialog);
}

std::string BackpackDialog::getTitleText() const {
    return tr("backpack");
}

WidgetLayout* BackpackDialog::createRootWidget() {
    // The names given to widget() in this class, such as "descrWidget", "bottom2", "myTab" and
    // "firstPurchase", are looked up in this layout. Several results are used without a test, so
    // renaming one there means changing it here.
    return loadLayout(json_ui_backpack);
}

// Building

bool BackpackDialog::init(bool arrangeOpen) {
    // Must be set before addTabs, which reads it to decide which heads are hidden.
    arrangeOpen_ = arrangeOpen;
    if (!MyCampDialog::init()) return false;
    // Reached only when the base class has initialised, so a dialog that failed is not published
    // here.
    s_backpackDlg = this;

    // The order counts. The bar, board, button and soul counter must exist before a tab is
    // activated, because currentTabChanged uses them without testing for null; for the same reason
    // the tabs are all added before the first is chosen.
    addDescription();
    addTabs();

    tabs_->setActivatedIndex(0);
    UIHelper::setUIBoardDown(widget("descrWidget"));
    // Fills the bar and tells the map menu and the listeners, without the base class's own sync.
    syncData(false);

    EventUtil::addListener(this, &BackpackDialog::purchaseZeusSuccess,
                           MyProtocal::Msg_PurchaseSuccess);
    EventUtil::addListener(this, &BackpackDialog::onPieceExchanged,
                           LengendPackData::kPieceExchangedEvent);
    EventUtil::addListener(this, &BackpackDialog::afterLegendChange,
                           MyProtocal::Msg_LengendItemFresh);
    EventUtil::addListener(this, &BackpackDialog::onMsg_ItemReset, MyProtocal::Msg_ItemResetFresh);
    // The legend box's way to the shop closes the bag first, as its close button would.
    EventUtil::addListener(this, &BackpackDialog::closeCallback, MyProtocal::kCloseBackpackDialog);
    // Coins bought in the shop over the bag tell of themselves only by "sync_data", and the bag's
    // own bar shows them too.
    EventUtil::addListener(
        this, [this] { MyCampDialog::syncData(); }, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

void BackpackDialog::addDescription() {
    flashBar_ = BpFlashBar::create({this, &BackpackDialog::refreshBtnCallback});
    place("reflashBar", flashBar_.get());
    getMyWidgetGroup()->addWidget(flashBar_);

    // Takes the same spot as the bar. The two do not show together: the bar stays for the bag, the
    // counter is for the pets tab.
    soulCounter_ = engine::create<Node>();
    UIHelper::addNodeToCenter(widget("reflashBar"), soulCounter_, 1, false);
    UIHelper::moveNode(soulCounter_, {15, -15});
    soulCounter_->addChild(ResourceDataHelper::createSpirte(image_ui_pet_food));
    soulNumber_ = MyNumber::create("10", 20);
    soulNumber_->setAnchorPoint({0, 0.5f});
    soulNumber_->setPosition(20, -3);
    soulCounter_->addChild(soulNumber_);
    soulCounter_->setVisible(false);

    Node* board = widget("descrWidget");
    description_ = engine::create<DescrPanel>(board->getContentSize());
    place("descrWidget", description_.get());
    addInput(description_);

    addLabel("select_null", tr("no_item_selected"), 28);
    UIHelper::setUIBoardDown(widget("bottom2"));

    sellButton_ =
        addTextButton("descrSellBtn", tr("sell"), {this, &BackpackDialog::sellBtnCallback});
    sellButton_->setVisible(false);
}

void BackpackDialog::addTabs() {
    tabs_ = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    tabs_->setActiveScale(0.8f);
    tabs_->setInActiveScale(0.5f);
    UIHelper::addNodeToCenter(widget("myTab"), tabs_, 0, false);
    addInput(tabs_);

    // The bag must be added first: update and refreshBtnCallback take index 0 to be the bag, and
    // init opens that index.
    bagTab_ = BackpackTabItem::create(this);
    tabs_->addTab(image_ui_bag, {this, [this] { selectTab(kBagTab); }}, bagTab_);
    // Each addTab is followed by a push_back of the same tab, which keeps tabOrder_ in step with
    // the indexes of tabs_. Leaving one out would make positionOf point to the wrong page and put
    // notices on the wrong head.
    tabOrder_.push_back(kBagTab);

    // Nobody sees this tab's head: the page is reached by its place.
    soldierTab_ = SoldierTabItem::create(this);
    hideHead(tabs_->addTab(image_ui_war_recruit, {this, [this] { selectTab(kSoldierTab); }},
                           soldierTab_));
    tabOrder_.push_back(kSoldierTab);
    addLegendTab();
    // The pets come before the packs once map 5 is won, and after them before.
    const bool petsFirst = MapHelper::isWinforID(5);
    if (petsFirst) addPetsTab();
    addPackTab();
    if (!petsFirst) addPetsTab();

    // Margins scale with the screen: at a visible width of 960 this gives 10, at 1920 it gives 20.
    // The pages are centred and then raised by half of it.
    const float margin = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    const Size room = tabs_->getContentNodeSize();
    for (MyWidgetLayer* page : {static_cast<MyWidgetLayer*>(bagTab_.get()),
                                static_cast<MyWidgetLayer*>(soldierTab_.get()),
                                static_cast<MyWidgetLayer*>(petsTab_.get())}) {
        page->setPosition((room.width - page->getWidth()) / 2,
                          (room.height - page->getHeight()) / 2 + margin / 2);
    }
    // The input layers go into the dialog's group once, here; currentTabChanged then decides which
    // of them takes touches.
    getInputLayerGroup()->addInputLayer(bagTab_->getInputLayer());
    getInputLayerGroup()->addInputLayer(soldierTab_->getInputLayer());
    getInputLayerGroup()->addInputLayer(petsTab_->getInputLayer());
    getInputLayerGroup()->addInputLayer(legendGrid_->getInputLayer());
}

void BackpackDialog::addLegendTab() {
    const Size room = tabs_->getContentNodeSize();
    const float margin = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    legendShelf_ = engine::create<Node>();
    legendShelf_->setContentSize(room);
    // The grid is smaller than the tab by a margin on both sides: a room of 900 by 500 with a
    // margin of 10 gives 880 by 480.
    legendGrid_ = BpLengendGrid::create({room.width - 2 * margin, room.height - 2 * margin}, this);
    legendGrid_->getListView()->setPosition(margin,
                                            kDesignMargin * UIHelper::getVisibleHeight() / 640);
    legendShelf_->addChild(legendGrid_->getListView());
    MyTabBtn* head =
        tabs_->addTab(image_ui_crown, {this, [this] { selectTab(kLegendTab); }}, legendShelf_);
    tabOrder_.push_back(kLegendTab);
    // When arrangeOpen_ is set, the legend, pets and packs heads are hidden, and the soldiers'
    // head is hidden in any case, so the bag's is the one left to see.
    if (arrangeOpen_) hideHead(head);
}

void BackpackDialog::addPetsTab() {
    petsTab_ = PetsTabItem::create(this);
    MyTabBtn* head = tabs_->addTab(image_ui_pet, {this, [this] { selectTab(kPetsTab); }}, petsTab_);
    tabOrder_.push_back(kPetsTab);
    if (arrangeOpen_) hideHead(head);
}

// The head is hidden rather than left out, so the page keeps its index and showTab can still open
// it.
void BackpackDialog::hideHead(Node* head) {
    head->setVisible(false);
    head->setScale(0);
}

void BackpackDialog::addPackTab() {
    packs_ = shop_goods::premiumPacks();
    // The season pass is offered only to an account that may hold one.
    if (!player().getMonthCardShow()) {
        // Done before the grid is made, because the number of packs is passed to it as well as the
        // list.
        std::erase_if(packs_, [](const ItemPtr& pack) { return pack->typeId == product::kSeason; });
    }

    const Size room = tabs_->getContentNodeSize();
    const float margin = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    packShelf_ = engine::create<Node>();
    packShelf_->setContentSize({room.width - 2 * margin, room.height - 2 * margin});
    packGrid_ = ShopZeusGrid::create(packShelf_->getContentSize(), this, packs_, 1,
                                     static_cast<int>(packs_.size()));
    Node* head =
        tabs_->addTab(image_ui_zenus, {this, [this] { selectTab(kPacksTab); }}, packShelf_);
    tabOrder_.push_back(kPacksTab);
    packGrid_->attachTo(packShelf_);
    if (arrangeOpen_) hideHead(head);

    // Must stay after the creation of packGrid_. Until this label exists, activeItemChanged
    // returns at once, and that keeps it from touching firstPurchase_ and the other widgets not
    // yet set up.
    packDescription_ = MyLabel::create("", 20, false, 560, TextAlignment::Center);
    packDescription_->setColor(ccClorWhiteGray);
    packDescription_->setVisible(false);
    UIHelper::addNodeAt(widget("descrWidget"), packDescription_.get(), Anchor::kCenter, kLabelZ);

    firstPurchase_ = widget("firstPurchase");
    firstPurchase_->setVisible(false);
    // Asked once here and kept; the banner, the mascot and the place of the row all follow from
    // it. Without a first purchase to make, mascot_ stays null and the banner gets no glow, so
    // later code tests for both.
    canFirstPurchase_ = DataManager::getCanFirstPurchase();
    if (canFirstPurchase_) addFirstPurchaseBanner();
}

void BackpackDialog::addFirstPurchaseBanner() {
    const Size size = firstPurchase_->getContentSize();
    auto* glow = NineSlice::createWithFrameName(image_ui_button__backlight.name, {16, 16, 84, 82});
    // The margin is the total for both sides: a banner of 200 by 300 gets a glow of 210 by 310,
    // showing 5 on each edge. Its z of -1 puts it behind the picture.
    glow->setContentSize({size.width + kBannerGlowMargin, size.height + kBannerGlowMargin});
    glow->setTag(kBannerGlowTag);
    glow->setVisible(false);
    UIHelper::addNodeAt(firstPurchase_, glow, Anchor::kCenter, -1);
    // If no picture is made, the banner widget still has its glow and can still be chosen.
    if (FirstImageImage* banner = FirstImageImage::create(size)) {
        UIHelper::addNodeAt(firstPurchase_, banner, Anchor::kCenter, 0);
    }

    mascot_ = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::PeekCorner);
    mascot_->setVisible(false);
    addChild(mascot_, kMascotZ);

    // The row is narrowed first and the banner chosen after, so the row already has its final
    // width when its own choice is cleared.
    placePackGrid(true);
    firstPurchaseSelected();
}

void BackpackDialog::placePackGrid(bool besideBanner) {
    // The shelf already stands a margin in from the tab's edge.
    const float margin = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    const Size shelf = packShelf_->getContentSize();
    const float banner = firstPurchase_->getWidth();
    // Example with a visible width of 960, a shelf of 800 and a banner of 200: the row is 800 -
    // 200 - 30 = 570 wide and starts at 200 + 34 - 10 = 224, so it ends at 794, inside the shelf.
    // Without the banner it takes the full 800 from 0.
    packGrid_->setGridSize(
        {besideBanner ? shelf.width - banner - kRowNarrowing : shelf.width, shelf.height});
    packGrid_->getListView()->setPositionX(besideBanner ? banner + kRowBesideBanner - margin : 0);
}

void BackpackDialog::firstPurchaseSelected() {
    // Clearing the row's choice tells the dialog of it, which would deselect the banner.
    packGrid_->setActiveUI(nullptr);
    // Set after the row is cleared, because activeItemChanged runs deselectFirstPurchase and would
    // put it back to false. The glow and the text below follow for the same reason.
    bannerSelected_ = true;
    if (Node* glow = firstPurchase_->getChildByTag(kBannerGlowTag)) {
        glow->setVisible(true);
        // The old animation is stopped first, so choosing the banner twice does not run two on the
        // same glow.
        UIHelper::stopAnimation(glow);
        UIHelper::startAnimation(glow, kBannerBreath);
    }
    packDescription_->setString(firstPurchaseTitle());
    packDescription_->setVisible(true);
}

void BackpackDialog::deselectFirstPurchase() {
    bannerSelected_ = false;
    // The glow exists only if addFirstPurchaseBanner ran, so a missing one is a normal case and
    // just the flag is cleared.
    if (Node* glow = firstPurchase_ ? firstPurchase_->getChildByTag(kBannerGlowTag) : nullptr) {
        UIHelper::stopAnimation(glow);
        glow->setVisible(false);
    }
}

void BackpackDialog::showPumkinSpine() {
    if (!mascot_ || !canFirstPurchase_) return;
    // Once visible, the mascot is driven by update, which skips a hidden one.
    mascot_->playBornAni();
    mascot_->setVisible(true);
}

void BackpackDialog::hidePumkinSpine() {
    if (mascot_) mascot_->goneIfVisible();
}

int BackpackDialog::positionOf(Tab tab) const {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), tab);
    // Gives the index in tabs_, or -1 for a tab that has not been added. With pets before packs,
    // kPacksTab gives 4.
    return at == tabOrder_.end() ? -1 : static_cast<int>(at - tabOrder_.begin());
}

void BackpackDialog::showTab(Tab tab) {
    if (const int position = positionOf(tab); position >= 0) tabs_->setActivatedIndex(position);
}

// Tabs

void BackpackDialog::selectTab(Tab tab) {
    // Set before currentTabChanged, which reads it, as does showPetSoulCount when it decides
    // whether the counter shows.
    currentTab_ = tab;
    currentTabChanged();
}

void BackpackDialog::currentTabChanged() {
    // The flag belongs to no single dialog: once the packs have been opened, later dialogs in the
    // same run do not call for them either.
    if (currentTab_ == kPacksTab) gBackpackShowFirstPurchase = false;
    PopItemBtns::fadeOut();
    // Touches are turned off for the four pages first and on again for the chosen one below, so a
    // page that is out of sight cannot react.
    bagTab_->getInputLayer()->settouchEnable(false);
    soldierTab_->getInputLayer()->settouchEnable(false);
    petsTab_->getInputLayer()->settouchEnable(false);
    legendGrid_->getInputLayer()->settouchEnable(false);
    soulCounter_->setVisible(false);
    // Forgets the bag cell picked earlier, so the shared button does not keep a choice from
    // another tab.
    sellItem_ = nullptr;

    if (currentTab_ == kPacksTab) {
        firstPurchase_->setVisible(canFirstPurchase_);
        showPumkinSpine();
        setDescriptionPanelVisible(true);
        flashBar_->setVisible(false);
        description_->setVisible(false);
        // The sell button serves as the purchase button here; the other tabs put its text back to
        // sell.
        sellButton_->setString(tr("purchase"));
        sellButton_->setVisible(true);
        if (ShopZeusItem* first = packGrid_->cardAt(0)) packGrid_->setActiveUI(first);
        // Called directly as well, so the text is right even when the grid has no card or its
        // choice did not change.
        activeItemChanged(packGrid_->getActiveUI());
        // Comes last: activeItemChanged deselects the banner, so choosing it earlier would be
        // undone. While a first purchase can be made, the tab therefore opens with the banner
        // chosen and not the first pack.
        if (canFirstPurchase_) firstPurchaseSelected();
        return;
    }

    firstPurchase_->setVisible(false);
    hidePumkinSpine();
    // These are the settings for the bag. The soldiers, legend and pets branches hide the bar
    // again, so a new tab that does not want it must do the same.
    flashBar_->setVisible(true);
    description_->setVisible(true);
    packDescription_->setVisible(false);
    sellButton_->setString(tr("sell"));
    if (currentTab_ == kBagTab) {
        bagTab_->getInputLayer()->settouchEnable(true);
        bagTab_->active();
    } else if (currentTab_ == kSoldierTab) {
        soldierTab_->getInputLayer()->settouchEnable(true);
        // Both the board and the line for an empty choice are hidden here, whereas
        // setDescriptionPanelVisible shows one of the two.
        widget("descrWidget")->setVisible(false);
        widget("bottom2")->setVisible(false);
        flashBar_->setVisible(false);
    } else if (currentTab_ == kLegendTab) {
        showLegendTab();
    } else if (currentTab_ == kPetsTab) {
        showPetsTab();
    }
}

void BackpackDialog::onMsg_ItemReset() {
    // A legend reset that arrives on another tab needs no work here, since showLegendTab reloads
    // that grid when its tab is opened.
    if (currentTab_ == kBagTab) bagTab_->refreshGrids();
    if (currentTab_ == kLegendTab) afterLegendChange();
}

void BackpackDialog::showLegendTab() {
    legendGrid_->getInputLayer()->settouchEnable(true);
    flashBar_->setVisible(false);
    sellButton_->setVisible(false);
    legendGrid_->reloadData();
    // The active grid is set again after the reload, so the choice made before is applied to the
    // fresh rows.
    legendGrid_->setActiveGrid(legendGrid_->getActiveGrid());
}

void BackpackDialog::showPetsTab() {
    petsTab_->getInputLayer()->settouchEnable(true);
    sellButton_->setVisible(false);
    flashBar_->setVisible(false);
    showPetSoulCount(bag().getSpecialUsedCount(kPetSkillSoul));
    petsTab_->reloadPets();

    if (!PetsManager::getInstance()->checkPetsLockState()) return;
    // The first pet is the lesson's to give; any other is waited for.
    const bool lesson =
        !PetsManager::isPetOwned(PetsManager::kFirstPetType) && MapHelper::isWinforID(5);
    petsTab_->setIsGuide(lesson);
    if (!lesson) {
        loading_layer::sharedManager()->showLoading(Director::get().getRunningScene(),
                                                    kPetUnlockWait);
    }
}

void BackpackDialog::showPetSoulCount(int count) {
    soulNumber_->setNumber(count);
    soulCounter_->setVisible(currentTab_ == kPetsTab);
}

void BackpackDialog::showPetsMsg(const Pet* pet) {
    // With no pet the board gives way to the line that says nothing is selected. A locked pet is
    // still described, with the hint about its task in the second field.
    if (!pet) return setDescriptionPanelVisible(false);
    setDescriptionPanelVisible(true);
    description_->showDescr(pet->name, pet->isUnlocked() ? "" : tr("complete_task_unlock_pet"), "",
                            pet->desc, ItemBase::getColor3B(pet->color));
}

void BackpackDialog::showPetsSkillMsg(const PetSkill* skill) {
    if (!skill) return setDescriptionPanelVisible(false);
    const PetsItem* cell = petsTab_->getPetsGrid()->getActivePet();
    const Pet* pet = cell ? cell->getPetData() : nullptr;
    // Each step may give null: no active cell, no pet in it, or a pet the player does not own.
    // Then learnt is null too, and the text falls to one of the cases for a skill not yet learnt.
    const PlayerPetPtr owned = pet ? PetsManager::getPlayerPetWithType(pet->type) : nullptr;
    const PlayerPetSkill* learnt = owned ? owned->getPlayerPetSkillWithType(skill->id) : nullptr;

    std::string text;
    if (learnt) {
        // A learnt skill is described at the player's level: at level 3 the text is getDesc(3).
        text = skill->getDesc(learnt->level);
    } else if (pet && !owned && pet->type == PetsManager::kFirstPetType && skill->id == 1 &&
               MapHelper::isWinforID(5)) {
        // The first pet is on its way, with its first skill.
        text = skill->getDesc(1);
    } else {
        // A skill not yet learnt is described at level 1, with the level that unlocks it in
        // brackets. If no pet is active, that level is given as 1.
        const int level = pet ? pet->getUnlockSkillLv(skill->id) : 1;
        text = skill->getDesc(1) + " (" + HString::format(tr("how_can_unlock"), level) + ")";
    }
    setDescriptionPanelVisible(true);
    description_->showDescr(skill->name, "", "", text, ItemBase::getColor3B(0));
}

void BackpackDialog::setDescriptionPanelVisible(bool visible) {
    widget("descrWidget")->setVisible(visible);
    widget("bottom2")->setVisible(!visible);
}

// The item shown

void BackpackDialog::setSellItem(const ItemPtr& item) {
    if (!bagTab_) return;
    BpGroupGrid* grid = bagTab_ ? bagTab_->getBpGroupGrid() : nullptr;
    BaseItemGrid* active = grid ? grid->getActiveUI() : nullptr;
    // The cell is kept only if the grid's active cell holds this very item. An empty choice, or an
    // item that is not the active one, clears it.
    sellItem_ = item && active && active->getData() == item ? active : nullptr;
}

ItemPtr BackpackDialog::sellItemData() const {
    BaseItemGrid* cell = sellItem_.get();
    // The cell is stored, not the item, so this gives whatever the cell holds at the time of the
    // call, and null when none is chosen.
    return cell ? cell->getData() : nullptr;
}

void BackpackDialog::showMsg(const ItemBase* item) {
    MyCampDialog::showMsg(item);
    // On the packs tab the board belongs to the pack's line, so item texts are kept off it.
    // description_ is null until addDescription has run.
    if (currentTab_ == kPacksTab || !description_) return;

    setDescriptionPanelVisible(item != nullptr);
    if (!item) return;
    description_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                            item->getColor3B());
    sellButton_->setVisible(false);
}

void BackpackDialog::activeItemChanged(MyWidgetLayer* cell) {
    // The pack grid selects its first pack while it is being built.
    if (!packDescription_) return;
    if (currentTab_ != kPacksTab) {
        packDescription_->setVisible(false);
        return;
    }
    // Choosing a pack takes the choice from the banner, which is why firstPurchaseSelected marks
    // the banner only after it has cleared the row.
    deselectFirstPurchase();
    auto* card = dynamic_cast<ShopZeusItem*>(cell);
    // A null cell, or one that is not a pack card, ends as a null pack and hides the line.
    const ItemPtr pack = card ? card->getData() : nullptr;
    packDescription_->setVisible(pack != nullptr);
    if (pack) packDescription_->setString(packText(*pack));
}

void BackpackDialog::syncData(bool rollPurse) {
    // Only with rollPurse does the base class sync too; the bar, the map menu and the equipment
    // event are brought up to date in both cases.
    if (rollPurse) MyCampDialog::syncData();
    flashBar_->setMax(bag().getOpenCount());
    flashBar_->setCount(bag().getUsedBagCount());
    if (MapMenu* menu = MapMenu::_currentMapMenu.get()) menu->updateResource();
    EventUtil::postEvent(MyProtocal::kEventFlashHeroEquip);
}

// Bag operations

bool BackpackDialog::postQuest(int a, int b, int kind) {
    Json::Value op;
    bool accepted = false;
    switch (kind) {
        case 0:
        case 1: accepted = bag().swapItem(a, b, op); break;
        case 2: accepted = bag().rearrange(op); break;
        case 3: accepted = bag().sellItem(a, op, b); break;
        case 4: accepted = bag().expansionGridByCoin(a, op); break;
        default: break;
    }
    // An unknown kind or a change the bag refuses ends here, so the server gets nothing for it.
    if (!accepted) return false;

    Request(NetParams::kCommitBagOps).stamp().addOperation(op).commit();
    return true;
}

void BackpackDialog::refreshBtnCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack);
    postQuest(0, 0, 2);
    // Only the bag page is redrawn, and only while it is shown; the bar is brought up to date
    // either way.
    if (tabs_->getActivatedIndex() == 0) bagTab_->refreshGrids();
    syncData(false);
}

void BackpackDialog::afterRearrangeBackpack() {
    BpGroupGrid* grid = bagTab_->getBpGroupGrid();
    // The number of open places is set before the redraw, so that the grid is drawn with the new
    // count. currentTabChanged then drops the chosen cell and closes the item's buttons.
    grid->setBagAvailableCount(bag().getOpenCount());
    grid->refreshGrid();
    currentTabChanged();
}

void BackpackDialog::showBuyedDialog(int coin, int zeus, int count) {
    purchases().purchase(
        Price(coin, zeus), tr("unlocker"), HString::format(tr("unlock_space_need_coin"), count),
        {this, [this, count](BoxResult result) { confirmToBuyCallback(result, count); }});
}

void BackpackDialog::confirmToBuyCallback(BoxResult result, int count) {
    // Any answer but Ok changes nothing, and neither does one that arrives while the packs are
    // shown.
    if (result != BoxResult::Ok || currentTab_ == kPacksTab) return;

    AchievementManager::getInstance()->addValue(AchieveType::BagGridsBought, count);
    postQuest(count, -1, 4);
    BpGroupGrid* grid = bagTab_->getBpGroupGrid();
    // The open count is read back from the bag instead of adding count to the old one, so the grid
    // follows what the bag really holds.
    grid->setBagAvailableCount(bag().getOpenCount());
    grid->refreshGrid();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    syncData(true);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Unlock);
}

// Frames and touches

void BackpackDialog::update(float dt) {
    MyCampDialog::update(dt);
    bagTab_->update(dt);
    // A mascot that has left comes back with the packs while a first purchase can be made.
    if (mascot_ && mascot_->isVisible() && !mascot_->updateAni(dt)) {
        if (canFirstPurchase_) {
            mascot_->setVisible(false);
        } else {
            mascot_->removeFromParent();
            mascot_ = nullptr;
        }
    }
    const int shown = tabs_->getActivatedIndex();
    const auto& heads = tabs_->getMyTabBtnsArray();
    // A notice shows on a head only while its page is not the one open. Positions are compared,
    // not tabs, since pets and packs can change places.
    heads[0]->showNotify(bag().canOpenLevelBox() && shown != 0);
    if (const int legend = positionOf(kLegendTab); legend >= 0) {
        heads[legend]->showNotify(player().getLengendpackData()->hasLegendCanLevelup() &&
                                  shown != legend);
    }
    // The packs call while the first purchase's offer runs, until they are first looked at.
    if (const int packs = positionOf(kPacksTab); packs >= 0) {
        heads[packs]->showNotify(player().getPlayInfoData()->getFirstPurchaseRemain() > 0 &&
                                 gBackpackShowFirstPurchase && shown != packs);
    }
    // Set on each frame, so a change in the bag shows on the bar even when no event tells of it.
    flashBar_->setMax(bag().getOpenCount());
    flashBar_->setCount(bag().getUsedBagCount());
}

bool BackpackDialog::onTouchBegan(const Touch& touch) {
    // While a chest opens, nothing else can be done.
    if (opening_) return true;
    // Asked before the base class handles the touch, so it describes the dialog as it was when the
    // finger came down.
    const bool accepts = acceptsTouches();
    const bool taken = MyCampDialog::onTouchBegan(touch);
    if (accepts && currentTab_ == kPacksTab && firstPurchase_->isVisible() &&
        UIHelper::hitTest(touch.getLocation(), firstPurchase_)) {
        firstPurchase_->setScale(kBannerPressed);
        // Runs after the base class, so if the same touch also chose something in the row, the
        // banner still ends up chosen.
        firstPurchaseSelected();
    }
    return taken;
}

void BackpackDialog::onTouchEnded(const Touch& touch) {
    MyCampDialog::onTouchEnded(touch);
    if (currentTab_ == kPacksTab && firstPurchase_->isVisible() &&
        firstPurchase_->getScale() != 1) {
        firstPurchase_->setScale(1);
    }
}

void BackpackDialog::toFadeOut() {
    EventUtil::postEvent(MyProtocal::Msg_FreshEquipDlg);
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
    // Closing the dialog marks the whole bag as seen, whether or not the player looked at an item.
    // Empty slots give null and are passed over.
    for (int slot = 0; slot < BackPackData::kGridCount; ++slot) {
        if (ItemPtr item = bag().getItem(slot)) item->isNew = false;
    }
    GuideMap2WearEquip::SharedManager()->clickInBackPack(
        GuideMap2WearEquip::State::OnBackpackButton);
    AsynchManager::Instance()->flush();
}

}  // namespace vh
