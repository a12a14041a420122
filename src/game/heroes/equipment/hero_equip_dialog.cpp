/*
 * Builds the equipment dialog and keeps its parts in step: the worn places, the dressed figure,
 * the number panels, the tabs with their grid, and the description. init() creates the parts in an
 * order that later steps rely on, since tab callbacks and frame updates use the grid without
 * checking it. One grid serves all three tabs: selectTab() moves it to the open tab, fills it with
 * that tab's list and restores the scroll position that recordOffset() saved. A tapped cell
 * becomes the active item, which drives the description and the piece that button handlers work
 * on. Touches go to the base dialog first, then to the worn places while the left side is visible.
 */
#include "game/heroes/equipment/hero_equip_dialog.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "engine/input/touch.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/folk/camp_unit.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/heroes/stats/hero_pop_dialog.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/lists/descr_panel.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kInfoButtonWidth = 60;
constexpr int kInfoButtonZ = 100;
/// Above the rows that it covers.
constexpr int kDetailZ = 50;
constexpr int kDescriptionZ = 512;
// Applied only to the hero type hero_orc_none.
constexpr float kOrcScale = 0.85f;
constexpr float kTabIconRaise = 10;
// Measured for a 960 by 640 screen and scaled to the visible size in addTabs().
constexpr float kGridMargin = 10;
constexpr int kPopDialogZ = 1500;
// Where the remark bubble's arrow ends up, counted from the centre of the root widget.
constexpr Vec2 kPopDialogShift{-364, 218};
// Remarks are numbered from 1 to this count for each equipment type, so the strings must exist for
// every number in that range.
constexpr int kRemarks = 5;

// Indexed by Tab, as is the table below, so both must keep the order of that enum.
const ImageData* const kTabImages[] = {&image_ui_tab_heroweapon, &image_ui_tab_heroarmor,
                                       &image_ui_tab_heroring};
const BagTab kTabLists[] = {BagTab::Weapons, BagTab::Armor, BagTab::Rings};

EquipPackData& worn() {
    return *player().getEquippackData();
}

}  // namespace

HeroEquipDialog::HeroEquipDialog() = default;

HeroEquipDialog::~HeroEquipDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_ItemResetFresh);
    EventUtil::removeListener(this, MyProtocal::Msg_FreshEquipDlg);
}

std::string HeroEquipDialog::getTitleText() const {
    return tr("equip");
}

WidgetLayout* HeroEquipDialog::createRootWidget() {
    return loadLayout(json_ui_equip_dialog);
}

ItemList HeroEquipDialog::getOwnedEquips(int tab) {
    // A tab outside the range is pulled to the nearest one: -1 lists the weapons and 5 the rings.
    const BagTab list = kTabLists[std::clamp(tab, 0, 2)];
    ItemList owned = player().getLengendpackData()->getWearableTypeArray(list);
    const ItemList bagged = player().getBackpackData()->getTypeArray(list);
    owned.insert(owned.end(), bagged.begin(), bagged.end());
    return owned;
}

int HeroEquipDialog::gridRowsFor(std::size_t longest) {
    // Rounds up to whole rows. With four columns, 8 pieces make 2 rows and the result is the
    // minimum of 4; 9 pieces make 3 rows and the result is 5. An empty list also gives 4.
    const int rows = static_cast<int>((longest + kGridColumns - 1) / kGridColumns);
    return rows > 2 ? rows + 2 : 4;
}

// Building

bool HeroEquipDialog::init() {
    if (!MyCampDialog::init()) return false;
    EventUtil::addListener(this, &HeroEquipDialog::onItemReset, MyProtocal::Msg_ItemResetFresh);
    EventUtil::addListener(this, &HeroEquipDialog::onEquipDialogFresh,
                           MyProtocal::Msg_FreshEquipDlg);
    // A shop opened over the dialog to buy what a piece needs leaves it open, and what was bought
    // there shows in the dialog's own bar too.
    EventUtil::addListener(this, &HeroEquipDialog::syncData, MyProtocal::Msg_SyncData);

    addBoards("putoff");
    addPanels();

    // The grid is built once and shared by the tabs, so its rows must suit the longest list rather
    // than the weapons shown first.
    std::size_t longest = 0;
    for (int tab = kWeaponTab; tab <= kRingTab; ++tab) {
        longest = std::max(longest, getOwnedEquips(tab).size());
    }
    addTabs({}, gridRowsFor(longest));
    addPutOnView();
    addFigure();

    // Comes after the grid and the worn places exist, because selecting a tab uses the grid at
    // once.
    tabs_->setActivatedIndex(kWeaponTab);
    // Frame updates start only now, as update() reads the grid without a null check.
    scheduleUpdate();
    // Needs the figure from addFigure(), which it dresses for the first time.
    showHeroEquipByPosition(0);
    return true;
}

// Must run before the other building steps that show a description: showMsg() relies on the
// description panel and put button made here. The caption passed in is a string key, not finished
// text.
void HeroEquipDialog::addBoards(const char* putText) {
    Node* middle = widget("midbottom");
    NineSlice* board =
        UIHelper::createBoard(image_ui_boardnew.name, {10, 10, 1, 1}, middle->getContentSize());
    place("midbottom", board, Anchor::kCenter, -1);

    Node* bottom = widget("bottom");
    description_ = engine::create<DescrPanel>(bottom->getContentSize());
    place("bottom", description_.get(), Anchor::kCenter, kDescriptionZ);
    addInput(description_);
    UIHelper::setUIBoardDown(bottom);
    UIHelper::setUIBoardDown(widget("bottom2"));
    addLabel("select_null", tr("no_equip_selected"), 28);

    putButton_ =
        addTextButton("btn", tr(putText), {this, &HeroEquipDialog::putOnOrPutOffBtnCallback});
    putButton_->setVisible(false);

    flashBar_ = BpFlashBar::create(
        {this, [] { SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack); }});
    place("reflashbar", flashBar_.get());
    flashBar_->setVisible(false);
    // Puts the lower part in its empty state. It has to follow the creation of the put button,
    // which showMsg() hides without a check.
    showMsg(nullptr);
}

void HeroEquipDialog::addPanels() {
    const ClassType* hero = player().getHeroType();
    infoPanel_ = HeroInfoPanel::create(this);
    infoPanel_->setClassType(hero);
    infoPanel_->syncData(hero, player().getLevel(), worn().getSlots());
    infoPanel_->setAnchorPoint(Anchor::kCenter);
    UIHelper::addNodeToCenter(widget("heroInfo"), infoPanel_);

    Node* left = widget("left");
    infoButton_ =
        ScaleButton::create(image_ui_campbutton_info, {this, &HeroEquipDialog::onDetailCallback});
    // Brings the button to a width of 60 whatever the image size: an image 120 wide is scaled by
    // 0.5. The height follows in the same proportion.
    const float scale = kInfoButtonWidth / infoButton_->getContentSize().width;
    infoButton_->setScale(scale);
    const Size button = infoButton_->getContentSize() * scale;
    addButton(left, infoButton_);
    // Places the button by its centre, 10 in from the left and top edges. At 60 by 60 on a board
    // 500 high, that is (40, 460).
    infoButton_->setPosition(
        {button.width / 2 + 10, left->getContentSize().height - 10 - button.height / 2});
    infoButton_->setZOrder(kInfoButtonZ);

    Node* detail = widget("left_hero_detail");
    // It lies over the rows beside it, which must not show through.
    UIHelper::setBackground(detail, image_ui_boardnew, {10, 10, 1, 1});
    detailPanel_ = HeroDetailPanel::create(detail->getContentSize());
    detail->addChild(detailPanel_);
    // The detail panel receives the same toggle as the info button, since that button's side of
    // the dialog is hidden while the details are open.
    detailPanel_->setData({this, &HeroEquipDialog::onDetailCallback}, hero, player().getLevel(),
                          worn().getSlots());
    left->setVisible(true);
    detail->setVisible(false);
    detail->setZOrder(kDetailZ);

    // Both panels bring input layers of their own, which must join the dialog's group to take part
    // in its touches.
    getInputLayerGroup()->addInputLayer(infoPanel_->getInputLayer());
    getInputLayerGroup()->addInputLayer(detailPanel_->getInputLayer());
}

// With an empty caption this builds the three picture tabs and starts with the weapons. With a
// caption it builds that single tab around an empty grid, which the caller has to fill.
void HeroEquipDialog::addTabs(const std::string& onlyCaption, int rows) {
    Node* right = widget("right");
    tabs_ = MyToggleTab::create(right->getContentSize(), false);
    tabs_->setIconOffsetY(kTabIconRaise);
    UIHelper::addNodeToCenter(right, tabs_, 0, false);
    addInput(tabs_);

    const Size room = tabs_->getContentNodeSize();
    // Scales with the screen: at a visible width of 1920 the side margin is 20. The margin is
    // taken off twice from the grid's size, once for each side.
    const float marginX = kGridMargin * UIHelper::getVisibleWidth() / 960;
    const float marginY = kGridMargin * UIHelper::getVisibleHeight() / 640;
    const Size gridSize{room.width - 2 * marginX, room.height - 2 * marginY};
    const ItemList first = onlyCaption.empty() ? getOwnedEquips(kWeaponTab) : ItemList{};
    grid_ = HeroEquipGroupGrid::create(gridSize, this, first, rows, kGridColumns);

    // The grid's list hangs on this node rather than on a tab, so selectTab() can move it between
    // tabs as one piece.
    auto* shelf = engine::create<Node>();
    shelf->setContentSize(room);
    grid_->getListView()->setPosition(marginX, marginY);
    grid_->attachTo(shelf);

    if (!onlyCaption.empty()) {
        tabs_->addTab(onlyCaption, {}, shelf);
        return;
    }
    for (int tab = kWeaponTab; tab <= kRingTab; ++tab) {
        // Only the weapon tab starts with content. The others get none, because selectTab() brings
        // the shelf over when they are opened.
        tabs_->addTab(*kTabImages[tab], {this, [this, tab] { selectTab(static_cast<Tab>(tab)); }},
                      tab == kWeaponTab ? shelf : nullptr);
    }
}

void HeroEquipDialog::addPutOnView() {
    putOnView_ = std::make_unique<HeroPutOnView>(*this, true);
    // The worn view may come with a cell already chosen; it is set idle so that the dialog opens
    // without a highlighted place.
    if (BaseItemGrid* active = putOnView_->getActiveUI()) active->setIdelState();
}

void HeroEquipDialog::addFigure() {
    const ClassType* hero = player().getHeroType();
    // Without a hero type no figure is made, so the methods that use figure_ check it first.
    if (!hero) return;

    figure_ = engine::create<CampUnit>(hero);
    Skeleton* skeleton = figure_->getSkeleton();
    if (!skeleton) return;

    if (hero == ClassType::hero_orc_none) skeleton->setScale(kOrcScale);
    Node* stage = widget("herowidget");
    // Only the skeleton joins the stage, not the figure itself. That is why update() has to
    // advance the figure by hand.
    stage->addChild(skeleton);
    skeleton->setPosition(stage->getContentSize().width / 2, 0);
    figure_->changePlayer(CampUnit::kStand);
}

// Tabs and lists

void HeroEquipDialog::selectTab(Tab tab) {
    // Must come before tab_ changes, since the scroll position is stored under the tab being left.
    recordOffset();
    tab_ = tab;
    // Every tab shows the one grid, which takes that tab's list.
    if (Node* shelf = grid_->getListView()->getParent()) {
        // The shelf is moved only if it hangs elsewhere; it has to leave its old parent before it
        // can be added to the new one.
        if (Node* content = tabs_->getContentNode(); shelf->getParent() != content) {
            shelf->removeFromParent();
            content->addChild(shelf);
        }
        shelf->setVisible(true);
    }
    grid_->setData(getOwnedEquips(tab));
    // Set after the new list is in, so the position applies to that list. A tab not yet visited
    // has no stored position and keeps the one the grid has after setData().
    if (offsets_[tab]) grid_->getListView()->setContentOffset(*offsets_[tab]);
    BaseItemGrid* active = active_.get();
    // A description stays while the active cell still holds a piece, even one chosen from another
    // tab or a worn place.
    if (!active || !active->getData()) showMsg(nullptr);
}

// Called on every frame as well as before a tab change, so the stored position of the open tab
// keeps up with scrolling.
void HeroEquipDialog::recordOffset() {
    if (grid_) offsets_[tab_] = grid_->getListView()->getContentOffset();
}

// Opens the tab that lists the given type: 101 leads to the weapons, 103 to the armour and 106 to
// the rings. Other types leave the open tab as it is.
void HeroEquipDialog::reflashGridByEquipType(int type) {
    if (type == 101) {
        tabs_->setActivatedIndex(kWeaponTab);
    } else if (type >= 102 && type <= 105) {
        tabs_->setActivatedIndex(kArmourTab);
    } else if (type == 106) {
        tabs_->setActivatedIndex(kRingTab);
    }
}

// Selection and description

void HeroEquipDialog::setPutMode(PutMode mode) {
    // Besides the caption, this decides whether putOnOrPutOffBtnCallback() dresses or undresses,
    // and which buttons showPopBtns() offers. It must match the kind of cell that is active.
    putMode_ = mode;
    putButton_->setString(tr(mode == PutMode::PutOn ? "puton" : "putoff"));
}

void HeroEquipDialog::setActiveItem(BaseItemGrid* cell) {
    // Null if the former cell no longer exists, as active_ does not keep it alive.
    BaseItemGrid* previous = active_.get();
    if (previous && previous != cell) previous->setIdelState();
    active_ = cell;
    if (cell) {
        // The cell goes through idle before focus, including when it was already the active one.
        cell->setIdelState();
        cell->setFocusState();
    }
    // Null clears the description, for no cell as well as for a cell without a piece.
    showMsg(cell ? cell->getData().get() : nullptr);
}

// Gives null for no active cell, an empty cell or an item that is not equipment, so handlers need
// only one check. The returned pointer keeps the piece alive even if the cell lets go of it.
std::shared_ptr<ItemEquip> HeroEquipDialog::activeEquip() const {
    BaseItemGrid* cell = active_.get();
    return std::dynamic_pointer_cast<ItemEquip>(cell ? cell->getData() : nullptr);
}

void HeroEquipDialog::showMsg(const ItemBase* item) {
    // The base class goes first, and the texts are read only after it has been given the item.
    MyCampDialog::showMsg(item);
    if (!description_) return;

    // Exactly one of the two lower boards is visible: the description for an item, the hint for
    // none.
    widget("bottom")->setVisible(item != nullptr);
    widget("bottom2")->setVisible(item == nullptr);
    if (!item) {
        putButton_->setVisible(false);
        return;
    }
    description_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                            item->getColor3B());
}

void HeroEquipDialog::showEquipPreView(const std::shared_ptr<ItemEquip>& candidate) {
    refreshPanels(candidate);
}

// Compares the worn pieces with a candidate, or shows them alone when it is null. Calling it
// without an argument therefore also removes an earlier preview.
void HeroEquipDialog::refreshPanels(const std::shared_ptr<ItemEquip>& candidate) {
    const ClassType* hero = player().getHeroType();
    const int level = player().getLevel();
    if (infoPanel_) infoPanel_->syncDataWithPreView(hero, level, worn().getSlots(), candidate);
    if (detailPanel_) {
        detailPanel_->setDataWithPreView({}, hero, level, worn().getSlots(), candidate);
    }
}

void HeroEquipDialog::onDetailCallback() {
    detailShown_ = !detailShown_;
    widget("left")->setVisible(!detailShown_);
    widget("left_hero_detail")->setVisible(detailShown_);
    // The info panel is switched on its own, in step with the left side, so that it does not stay
    // visible over the details.
    infoPanel_->setVisible(!detailShown_);
    if (detailShown_) {
        // Opening fills the panel with the current hero, level and worn pieces, without a
        // candidate.
        detailPanel_->setData({}, player().getHeroType(), player().getLevel(), worn().getSlots());
    }
}

// The hero

void HeroEquipDialog::showHeroEquipByPosition(int) {
    // The position is not used: the whole look is updated whichever slot changed. The event goes
    // out even when there is no figure.
    if (figure_ && figure_->getSkeleton()) {
        UnitSkeletonFactory::updateSelfHeroLook(figure_->getSkeleton());
    }
    EventUtil::postEvent(MyProtocal::kEventFlashHeroEquip);
}

Node* HeroEquipDialog::getPutonRegion() const {
    return widget("PutOnRegion");
}

Node* HeroEquipDialog::getPutonRegionLeft() const {
    return widget("PutOnRegion_Left");
}

Node* HeroEquipDialog::getPutonRegionRight() const {
    return widget("PutOnRegion_Right");
}

Node* HeroEquipDialog::getGridArea() const {
    return widget("right");
}

// Plays the click movement once and then returns to standing, as playSpellAnim() does with its own
// movement.
void HeroEquipDialog::playClickAnim() {
    if (!figure_) return;
    figure_->changePlayer(CampUnit::kClick);
    figure_->setToNextState(CampUnit::kStand);
}

void HeroEquipDialog::playSpellAnim() {
    if (!figure_) return;
    const ClassType* hero = player().getHeroType();
    const char* spell = "spell_1";
    // Only this hero varies the movement with the weapon: a sword attack gives spell_3, an
    // explosive one spell_2. Other attacks, no attack type and other heroes keep spell_1.
    if (hero == ClassType::hero_elf_none) {
        if (const AttackType* attack = worn().getAttackType()) {
            if (attack == AttackType::at_sword) spell = "spell_3";
            if (attack == AttackType::at_explode) spell = "spell_2";
        }
    }
    figure_->changePlayer(spell);
    figure_->setToNextState(CampUnit::kStand);
}

void HeroEquipDialog::showPopDialog(int type) {
    // Capped below 1 so that the number stays within 1 to 5. A draw of 0.5 gives floor(2.5) + 1 =
    // 3, while an uncapped draw of 1 would give 6, for which no remark is counted.
    const float draw = std::min(randomFloat(0, 1), 0.999f);
    const int remark = static_cast<int>(std::floor(draw * kRemarks)) + 1;
    const std::string text = tr(HString::format("equip_msg_%d_%d", type, remark));

    Node* root = getRootWidget();
    // A bubble still on screen is found by its tag and only gets the new text, so repeated taps do
    // not stack bubbles.
    if (auto* bubble = dynamic_cast<HeroPopDialog*>(root->getChildByTag(kPopDialogTag))) {
        return bubble->setString(text);
    }
    HeroPopDialog* bubble = HeroPopDialog::create();
    bubble->setString(text);
    const Size size = bubble->getContentSize();
    const Vec2 arrow = bubble->getArrow()->getPosition();
    // Anchors the bubble at its arrow, as a fraction of its size: an arrow at (30, 10) on a 300 by
    // 100 bubble gives (0.1, 0.1). The arrow then keeps its place whatever the text length. The
    // text must be set beforehand, because the size is read here.
    bubble->setAnchorPoint({arrow.x / size.width, arrow.y / size.height});
    UIHelper::addNodeToCenter(root, bubble, kPopDialogZ);
    bubble->setTag(kPopDialogTag);
    UIHelper::moveNode(bubble, kPopDialogShift);
    bubble->toNormal();
}

// Frames, touches and closing

void HeroEquipDialog::update(float dt) {
    MyCampDialog::update(dt);
    if (figure_) figure_->update(dt);
    grid_->update(dt);
    // Recorded after the grid has moved for this frame, so the newest position is kept.
    recordOffset();
}

bool HeroEquipDialog::onTouchBegan(const Touch& touch) {
    MyCampDialog::onTouchBegan(touch);
    // Cleared for every new touch, so that one on the info button cannot inherit the previous
    // touch's claim on the worn places.
    touchInWorn_ = false;
    if (UIHelper::hitTest(touch.getLocation(), infoButton_)) return true;

    // The worn view answers whether it took the touch, and the later move and end events follow
    // that answer.
    if (widget("left")->isVisible()) touchInWorn_ = putOnView_->ccTouchBegan(touch);

    if (UIHelper::hitTest(touch.getLocation(), widget("herowidget"))) {
        playClickAnim();
        std::vector<HeroPutOnItem*> filled;
        for (HeroPutOnItem* cell : putOnView_->getBaseItemGrids()) {
            // Only filled places count, so the hero remarks on something he really wears. With
            // nothing worn, or with the details open, he moves but says nothing.
            if (cell->getData()) filled.push_back(cell);
        }
        if (!filled.empty() && !detailShown_) {
            // Guards against a draw of exactly 1: with three filled places that would give index
            // 3, which is brought back to 2.
            const int pick = std::min(static_cast<int>(randomFloat(0, 1) * filled.size()),
                                      static_cast<int>(filled.size()) - 1);
            showPopDialog(filled[pick]->getEquipType());
        }
    }
    return true;
}

void HeroEquipDialog::onTouchMoved(const Touch& touch) {
    MyCampDialog::onTouchMoved(touch);
    // Checked again because the left side may have been hidden since the touch began.
    if (touchInWorn_ && widget("left")->isVisible()) putOnView_->ccTouchMoved(touch);
}

void HeroEquipDialog::onTouchEnded(const Touch& touch) {
    MyCampDialog::onTouchEnded(touch);
    if (touchInWorn_ && widget("left")->isVisible()) putOnView_->ccTouchEnded(touch);
    // Dropped even if the worn view was not told of the end, so no claim outlives its touch.
    touchInWorn_ = false;
}

void HeroEquipDialog::toFadeOut() {
    // The pop-up is closed along with the dialog, as its buttons call back into it.
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
    AsynchManager::Instance()->flush();
}

void HeroEquipDialog::onItemReset() {
    if (BaseItemGrid* cell = active_.get()) {
        const ItemPtr item = cell->getData();
        // Emptying the cell first makes it take the same piece afresh. The local pointer holds the
        // piece in between.
        cell->setData(nullptr);
        cell->setData(item);
        showMsg(item.get());
    }
}

void HeroEquipDialog::onEquipDialogFresh() {
    putOnView_->refresh();
    showHeroEquipByPosition(0);
    // The current index is set again rather than a fixed one, so the player stays on the tab he
    // had open.
    tabs_->setActivatedIndex(tabs_->getActivatedIndex());
}

}  // namespace vh
