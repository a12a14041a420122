/*
 * Runs the hero's spell screen: a grid with three tabs, the slots for worn spells, and a panel
 * that describes the chosen spell beside the hero's figure. Selecting a cell stores it in
 * `activeItem_` and tapping a slot stores it in `selected_`; the pop-up buttons and the purchase
 * callbacks act later on these two, so they check them again. Learning, unlocking a slot and
 * selling follow one pattern: ask through the purchase dialog, and on Ok post the change, announce
 * Msg_SyncData and redraw. While the spell chooser is open, `chooserOpen_` holds back other input.
 */
#include "game/heroes/spells/hero_spell_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "config/price.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/folk/camp_unit.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/spell_show.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_bar.h"
#include "game/items/kinds/usable_items.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kGridRows = 8;
constexpr int kGridColumns = 3;
// Given for a 960 by 640 screen; addTabs scales it to the real one.
constexpr float kDesignMargin = 10;
constexpr int kChooserZ = 1001;
constexpr int kEffectZ = 10;
/// The chooser keeps this far inside the screen's left edge, its pointer still on the slot.
constexpr float kChooserEdge = 8;
constexpr Color3 kWarningText{255, 0, 0};
constexpr Color3 kWarningOutline{74, 33, 32};

SpellPackData& book() {
    return *player().getSpellData();
}

// Null for a spell without a configuration. Callers that dereference the result check canRise
// first.
const SpellConfig* configOf(const SpellInfo& spell) {
    return BattleConfigs::sharedConfigs().getSpellConfig(spell.id);
}

/// Below its top level, for which the grid offers something to do.
bool canRise(const SpellInfo& spell) {
    const SpellConfig* config = configOf(spell);
    // A true answer promises that the configuration exists and has an entry for `level + 1`: with
    // 5 levels, a spell at 4 can rise and one at 5 cannot.
    return config && spell.level < config->getLevelCount();
}

void warn(const std::string& key) {
    Toast::showToast(tr(key), Toast::kUsualStep, kWarningText, kWarningOutline);
}

}  // namespace

// Constructor and destructor are defined where HeroSpellPutOnView is a complete type, as a
// unique_ptr to it needs for deletion.
HeroSpellDialog::HeroSpellDialog() = default;
HeroSpellDialog::~HeroSpellDialog() = default;

std::string HeroSpellDialog::getTitleText() const {
    return tr("spell");
}

WidgetLayout* HeroSpellDialog::createRootWidget() {
    return loadLayout(json_ui_spell);
}

// Building

bool HeroSpellDialog::init() {
    if (!MyCampDialog::init()) return false;

    // One object for the whole life of the dialog, shared with the purchase dialog:
    // sellScrollSpell fills it and confirmToSellSkillCallback reads the chosen count from it.
    sale_ = std::make_shared<NumsInfo>();
    addBoards();

    putOn_ = std::make_unique<HeroSpellPutOnView>(
        *this, false, Callback<void(PutonSpellItem&)>{this, &HeroSpellDialog::showPopView});
    // The slots share the left panel with the hero, and stand smaller than the grid's cells.
    for (int index = 0; index < HeroSpellPutOnView::kSlotCount; ++index) {
        PutonSpellItem& slot = putOn_->slot(index);
        // Fits the slot to the width of its parent: a slot 80 wide in a parent of 60 is scaled to
        // 0.75.
        slot.setScale(slot.getParent()->getWidth() / slot.getWidth());
    }
    // The boards and the figure come before the tabs, because filling the grid can lead to
    // showMsg, which uses `description_` and `spellShow_` without a null check.
    addFigure();
    addTabs();
    // A shop opened over the dialog to buy what a spell needs leaves it open, and what was bought
    // there shows in the dialog's own bar too.
    EventUtil::addListener(this, &HeroSpellDialog::syncData, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

void HeroSpellDialog::addBoards() {
    Sprite* meadow = place("image", Sprite::createWithFrameName("campinfo_imge_bg"));
    UIHelper::setScaleAsWidaget(widget("image"), meadow);
    UIHelper::setBackground(widget("left"), image_ui_boardnew, {10, 10, 1, 1});
    // "bottom" holds the description and "bottom2" the hint that nothing is selected; showMsg
    // shows one and hides the other.
    UIHelper::setUIBoardDown(widget("bottom"));
    UIHelper::setUIBoardDown(widget("bottom2"));
    addLabel("select_null", tr("no_skill_selected"), 28);

    // Learning goes through the grid's pop-up; the button stays for the layouts that show it.
    addTextButton("btn", "", {this, &HeroSpellDialog::updateOrUnlocker})->setVisible(false);

    description_ = engine::create<DescrPanel>(widget("bottom")->getContentSize());
    place("bottom", description_.get());
    addInput(description_);
}

void HeroSpellDialog::addFigure() {
    Node* image = widget("image");
    spellShow_ = SpellShow::create(image);

    const ClassType* hero = player().getHeroType();
    figure_ = engine::create<CampUnit>(hero);
    Skeleton* skeleton = figure_->getSkeleton();
    // Without a skeleton there is nothing to place, but `figure_` stays set, and later code may
    // still call it.
    if (!skeleton) return;

    // Without a sword the elf holds a bow, whose strings the bare figure would not show.
    const bool sword =
        EquipPackData::getAttackType(std::vector<int>(5, 0), nullptr) == AttackType::at_sword;
    if (hero == ClassType::hero_elf_none && !sword) {
        for (const char* name : {"unit_elf_arrowstring", "unit_elf_arrowstring2"}) {
            // A skeleton that lacks one of these bones is simply left as it is.
            if (Bone* string = skeleton->findBone(name)) string->setForceNodraw(true);
        }
    }
    figure_->changePlayer(CampUnit::kStand);
    skeleton->setPosition(image->getWidth() / 2, 30);
    // Only the skeleton joins the layout here, not `figure_`, which gets its time step from
    // update().
    image->addChild(skeleton);
    // The figure and a spell's picture share the same widget, so the figure shows only when
    // showSpell reports that it has none.
    figure_->setVisible(!spellShow_->showSpell(1103));
}

void HeroSpellDialog::addTabs() {
    Node* right = widget("right");
    tabs_ = MyToggleTab::create(right->getContentSize(), false);
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    UIHelper::addNodeToCenter(right, tabs_, 0, false);
    addInput(tabs_);

    const Size room = tabs_->getContentNodeSize();
    // Each direction scales by itself: at 1920 by 640 the margins are 20 across and 10 down.
    const float marginX = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    const float marginY = kDesignMargin * UIHelper::getVisibleHeight() / 640;
    // All three tabs share this one shelf and its grid; changing the tab changes only the grid's
    // data.
    auto* shelf = engine::create<Node>();
    shelf->setContentSize(room);

    grid_ = HeroSpellGrid::create({room.width - 2 * marginX, room.height - 2 * marginY},
                                  {.show = {this, [this](BaseSpellItem& cell) { showMsg(&cell); }},
                                   .tapped = {this, &HeroSpellDialog::showPopBtns},
                                   .isBusy = {this, &HeroSpellDialog::isChoosing}},
                                  spellsOf(Tab::Hero), kGridRows, kGridColumns);
    // The order of these calls fixes the head indices that update() relies on: 0 for the hero's
    // spells, 1 for the bought ones, 2 for scrolls.
    tabs_->addTab(image_ui_tab_skill, {this, [this] { showTab(Tab::Hero); }}, shelf);
    tabs_->addTab(image_ui_tab_payskill, {this, [this] { showTab(Tab::Bought); }}, shelf);
    tabs_->addTab(image_ui_tab_scrollskill, {this, [this] { showTab(Tab::Scrolls); }}, shelf);

    auto* frame = engine::create<Node>();
    frame->setContentSize(grid_->getViewSize());
    frame->setPosition(marginX, marginY);
    shelf->addChild(frame);
    grid_->attachTo(*this, frame);
    // Comes last, since showTab works on `grid_`, which must exist and be attached by then.
    tabs_->setActivatedIndex(0);
}

// Tabs

HeroSpellGrid::Spells HeroSpellDialog::spellsOf(Tab tab) const {
    switch (tab) {
        case Tab::Bought: return book().getBoughtSpells();
        case Tab::Scrolls: return book().getOwnedScrolls();
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case Tab::Hero: break;
    }
    return book().getRaceSpells();
}

void HeroSpellDialog::showTab(Tab tab) {
    // The open buttons belong to a cell that is about to show another spell.
    PopItemBtns::fadeOut();
    tab_ = tab;
    // Set before the data, so the new list arrives with its first cell active. refresh leaves the
    // index alone instead.
    grid_->setActiveIndex(0);
    grid_->setData(spellsOf(tab));
}

// The chosen spell

void HeroSpellDialog::showMsg(const BaseSpellItem* cell) {
    // Hidden on every path, so the previous spell's picture cannot remain beside the next
    // description or the empty hint.
    spellShow_->hideSpell();
    const SpellInfo* spell = cell ? cell->getData() : nullptr;
    // An empty cell switches to the hint and brings the figure back. `activeItem_` is left
    // unchanged.
    if (!spell) {
        widget("bottom")->setVisible(false);
        widget("bottom2")->setVisible(true);
        if (figure_) figure_->setVisible(true);
        return;
    }

    // Must precede the lines below that extend and display `texts_`.
    MyCampDialog::showMsg(cell);
    // The pop-up's buttons carry no cell of their own; their handlers find the spell through this
    // one.
    activeItem_ = const_cast<BaseSpellItem*>(cell);
    const auto state = cell->getActionState();
    const bool early = state == BaseSpellItem::ActionState::TooEarlyToLearn ||
                       state == BaseSpellItem::ActionState::TooEarlyToUpgrade;
    // canRise guards the dereference of the configuration and the entry for the next level. If a
    // spell at level 2 needs hero level 12 for level 3, the name gains a hint with 12 in it.
    if (early && canRise(*spell)) {
        const int level = configOf(*spell)->getLevelConfig(spell->level + 1).unlockLevel;
        const char* key = state == BaseSpellItem::ActionState::TooEarlyToLearn ? "how_can_unlock"
                                                                               : "how_can_update";
        texts_.name += " (" + HString::format(tr(key), level) + ")";
    }

    description_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                            ccClorWhiteGray);
    widget("bottom")->setVisible(true);
    widget("bottom2")->setVisible(false);
    const bool pictured = spellShow_->showSpell(spell->id);
    if (figure_) figure_->setVisible(!pictured);
}

// Serves the grid's cells and also the locked slots, which showPopView sends here.
void HeroSpellDialog::showPopBtns(BaseSpellItem& cell) {
    std::vector<PopItemBtnsData> buttons;
    const SpellInfo* spell = cell.getData();

    if (spell && !cell.getIsEmpty()) {
        using State = BaseSpellItem::ActionState;
        switch (cell.getActionState()) {
            case State::Scroll:
                // A scroll's single level is its top, and it is still sold.
                if (spell->count > 0) {
                    buttons.push_back({tr("sell"), {this, &HeroSpellDialog::sellScrollSpell}});
                }
                break;
            case State::CanLearn:
                buttons.push_back({tr("unlock"), {this, &HeroSpellDialog::updateOrUnlocker}});
                break;
            case State::CanUpgrade:
                buttons.push_back({tr("update"), {this, &HeroSpellDialog::updateOrUnlocker}});
                // The second button appears only when there is room below the top that the hero's
                // level allows.
                if (spell->level < SpellPackData::getSpellTopLvlByHeroLv(spell->id)) {
                    buttons.push_back(
                        {tr("update_top_lvl"), {this, &HeroSpellDialog::updateToTopLvl}});
                }
                break;
            default: break;
        }
    } else if (dynamic_cast<PutonSpellItem*>(&cell)) {
        buttons.push_back({tr("unlock"), {this, &HeroSpellDialog::unlockSpellGridCallBack}});
    }

    // Spells that are still too early or already at their top gather no buttons, so tapping them
    // opens nothing.
    if (!buttons.empty()) PopItemBtns::showBtnsPop(&cell, buttons);
}

// Learning and upgrading

void HeroSpellDialog::updateOrUnlocker() {
    PopItemBtns::fadeOut();
    BaseSpellItem* cell = activeItem_.get();
    const SpellInfo* spell = cell ? cell->getData() : nullptr;
    // Past this check the configuration and its entry for `level + 1` are known to exist, as the
    // next line requires.
    if (!spell || !canRise(*spell)) return warn("level_no_enough");

    const basicLevelConfig& next = configOf(*spell)->getLevelConfig(spell->level + 1);
    // The state is read from the cell now, not remembered from the button, so a cell redrawn in
    // the meantime is judged by its present state.
    switch (cell->getActionState()) {
        case BaseSpellItem::ActionState::CanLearn:
            // Nothing is learnt here; the work waits for the answer in confirmToBuyCallback.
            return purchases().purchase(
                PurchaseParam{.coin = next.lvUpSilver,
                              .zeus = next.lvUpZeus,
                              .spellSoul = next.lvUpSoul,
                              .title = tr("unlock"),
                              .content = tr("unlock_need_coin"),
                              .callback = {this, &HeroSpellDialog::confirmToBuyCallback}});
        case BaseSpellItem::ActionState::CanUpgrade:
            // Each level raised shows in the grid and the slots while the upgrade dialog is open.
            ItemUpdateDlg::showMessage({.title = tr("update"),
                                        .onRaised = {this, &HeroSpellDialog::refresh},
                                        .spellId = spell->id,
                                        .kind = ItemsUpdateParam::Kind::Spell,
                                        .toTop = false});
            return;
        default: return warn("level_no_enough");
    }
}

void HeroSpellDialog::updateToTopLvl() {
    PopItemBtns::fadeOut();
    BaseSpellItem* cell = activeItem_.get();
    // Unlike updateOrUnlocker this accepts only CanUpgrade: a spell has to be learnt before it can
    // be raised to the top.
    if (!cell || !cell->getData() ||
        cell->getActionState() != BaseSpellItem::ActionState::CanUpgrade) {
        return warn("level_no_enough");
    }
    ItemUpdateDlg::showMessage({.title = tr("update"),
                                .onRaised = {this, &HeroSpellDialog::refresh},
                                .spellId = cell->getData()->id,
                                .kind = ItemsUpdateParam::Kind::Spell,
                                .toTop = true});
}

void HeroSpellDialog::confirmToBuyCallback(BoxResult result) {
    BaseSpellItem* cell = activeItem_.get();
    // The answer arrives later than the question, so the cell and its spell are checked anew.
    if (result != BoxResult::Ok || !cell || !cell->getData()) return;

    if (cell->getActionState() == BaseSpellItem::ActionState::CanLearn) {
        AchievementManager::getInstance()->addValue(AchieveType::SpellUpgrades, 1);
        NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();
        // The guide's flag is set once, with the first spell learnt.
        if (!guide.getGuideIsUnlockSkill()) guide.setGuideIsUnlockSkill(true);
    }
    // A copy, because getData points into the cell, whose contents change when the cells are
    // redrawn.
    const SpellInfo spell = *cell->getData();
    postSpellQuest(SpellQuest::Learn, &spell, -1);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    celebrate(cell);
    refresh();
}

void HeroSpellDialog::celebrate(Node* cell) {
    AnimEffectManager::Instance()->addAnimItem(
        spine_ui_speedup, cell, {cell->getWidth() / 2, cell->getHeight() / 2}, kEffectZ);
}

void HeroSpellDialog::refresh() {
    getResourceBar()->syncData(true);
    putOn_->syncData();
    // Uses the list of the tab that is showing, so a spell raised on the Bought tab does not
    // switch the grid to the hero's spells.
    grid_->setData(spellsOf(tab_), true);
}

// Wearing

void HeroSpellDialog::showPopView(PutonSpellItem& slot) {
    if (chooserOpen_) return;

    // Stored before the check for a locked slot, because the unlock button's handler also reads
    // `selected_`.
    selected_ = &slot;
    const int position = slot.getPos();
    // Slots below kFirstLockedSlot are open from the start and skip the lookup. A locked one gets
    // the unlock button instead of the chooser.
    if (position >= PutonSpellItem::kFirstLockedSlot &&
        !book().isUnlockedSpellGridByIndex(position)) {
        return showPopBtns(slot);
    }

    // A chooser that has finished may still be held here, so it is removed before its successor is
    // built.
    if (MyPopView* open = popView_.get()) open->removeFromParent();
    MyPopView* pop = MyPopView::create({this, &HeroSpellDialog::swapItem});
    if (!pop) return;

    // The slot's own kind, active or not, decides which spells are offered.
    std::vector<SpellInfo*> spells = book().getSpellNoLock(slot.isActive(), false);
    // A scroll of which none is left has nothing to cast, and the grid no longer shows it either.
    std::erase_if(spells, [](const SpellInfo* spell) {
        return spell->getIsScrollSpell() && spell->count <= 0;
    });
    pop->setData(spells);

    // Under the slot, but never past the screen's left edge: the pointer stays on the slot.
    const Vec2 below = slot.convertToWorldSpace({slot.getWidth() / 2, 0});
    // How far the view would pass the edge. With a view 400 wide and the slot's centre at 150, its
    // left side would be at -50, so the overhang is 58; the centre moves to 208 and the left side
    // to 8.
    const float overhang = kChooserEdge - (below.x - pop->getWidth() / 2);
    const float shift = std::max(overhang, 0.0f);
    pop->setPosition(below.x + shift, below.y - 4);
    // Moves the pointer back by the same distance, in the example by -58, so that it stays at 150.
    if (shift > 0) pop->setTriangleOffsetX(-shift);

    openDialog(pop, {.zOrder = kChooserZ, .onFinish = {this, &HeroSpellDialog::popCloseCallBack}});
    popView_ = pop;
    chooserOpen_ = true;
}

void HeroSpellDialog::popCloseCallBack() {
    // Until this runs, showPopView ignores further taps on slots and onTouchBegan keeps touches
    // from the base dialog.
    chooserOpen_ = false;
}

void HeroSpellDialog::swapItem(const SpellInfo& chosen) {
    PutonSpellItem* slot = selected_.get();
    if (!slot) return;

    // The slot shows the choice at once; after the quest is posted, all slots are synchronised.
    slot->setData(&chosen);
    postSpellQuest(SpellQuest::Wear, &chosen, slot->getPos());
    putOn_->syncData();
}

// The bought slots

void HeroSpellDialog::unlockSpellGridCallBack() {
    PopItemBtns::fadeOut();
    PutonSpellItem* slot = selected_.get();
    if (!slot) return;

    // The price depends on the slot's position, and the slot opens only after confirmation.
    purchases().purchase(Price(0, spellSlotUnlockPrice(slot->getPos())), tr("network_title"),
                         tr("unlock_need_coin"),
                         {this, &HeroSpellDialog::confirmToUnlockSpellGridCallback});
}

void HeroSpellDialog::confirmToUnlockSpellGridCallback(BoxResult result) {
    PutonSpellItem* slot = selected_.get();
    if (result != BoxResult::Ok || !slot) return;

    // No spell is involved, only the position. If the quest is refused, the slot stays locked and
    // nothing is celebrated.
    if (!postSpellQuest(SpellQuest::UnlockSlot, nullptr, slot->getPos())) return;
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    celebrate(slot);
    getResourceBar()->syncData(true);
    slot->setGridUnlockedState();
}

// Selling scrolls

void HeroSpellDialog::sellScrollSpell() {
    PopItemBtns::fadeOut();
    BaseSpellItem* cell = activeItem_.get();
    const SpellInfo* spell = cell ? cell->getData() : nullptr;
    if (!spell || !spell->getIsScrollSpell()) return;

    const int id = spell->id;
    // A worn scroll is the one refusal that the player is told about; the others end silently on
    // the next line.
    if (whyNotSellScrolls(id) == ScrollSaleRefusal::Worn) return warn("putoff_then_sell");
    if (whyNotSellScrolls(id)) return;

    const auto scroll = ItemSkill::createItemSkillByTypeID(id);
    scroll->sellPrice = scrollSalePrice(id);
    // A fresh item made just for the sale dialog, standing for one piece; the quantity is chosen
    // there.
    scroll->count = 1;

    NumsInfo& nums = *sale_;
    // Overwrites the shared object in place, so no count or confirmation from an earlier sale
    // survives and `sale_` still points to the same object.
    nums = NumsInfo();
    nums.item = scroll;
    nums.goodsName = scroll->name;
    nums.useImageRecord = true;
    nums.imageRecord = scroll->iconImage;
    // The number held limits the sale: with 7 scrolls, both limits are 7.
    nums.maxCount = book().getScrollCountById(id);
    nums.holdLimit = nums.maxCount;
    nums.limitText = tr("no_more_inventory");
    nums.isBuying = false;
    nums.count = 1;
    purchases().purchaseBuyNums(
        scroll->sellPrice, 0, tr("sell"), HString::format(tr("sell_bags_item"), scroll->name),
        {this, [this, id](BoxResult result) { confirmToSellSkillCallback(result, id); }}, sale_);
}

void HeroSpellDialog::confirmToSellSkillCallback(BoxResult result, int spellId) {
    // Ok alone is not enough: the quantity must have been confirmed and the item must still be
    // set.
    if (result != BoxResult::Ok || !sale_->confirmed || !sale_->item) return;
    // The count is the one chosen in the dialog. A failed sale leaves the screen as it is.
    if (!sellSpellScrolls(spellId, sale_->count)) return;

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    getResourceBar()->syncData(true);
    putOn_->syncData();
    grid_->setData(spellsOf(Tab::Scrolls), true);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

// Frames and touches

void HeroSpellDialog::update(float dt) {
    MyCampDialog::update(dt);
    if (figure_) figure_->update(dt);

    const auto& heads = tabs_->getMyTabBtnsArray();
    // Checked every frame, so a mark goes as soon as its condition does. The scroll tab, at index
    // 2, is given no mark here.
    heads[0]->showNotify(player().hasNewHeroSpell());
    heads[1]->showNotify(player().hasNewCommonSpell());
}

bool HeroSpellDialog::onTouchBegan(const Touch& touch) {
    // The chooser takes what it wants first; the rest only closes it.
    if (chooserOpen_) return true;
    // Reached only while no chooser is open. The result is true either way, so the dialog claims
    // every touch that gets to it.
    MyCampDialog::onTouchBegan(touch);
    return true;
}

void HeroSpellDialog::toFadeOut() {
    MyCampDialog::toFadeOut();
    AsynchManager::Instance()->flush();
}

}  // namespace vh
