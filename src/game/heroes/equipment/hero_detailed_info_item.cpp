/*
 * Builds one hero's page from either a viewed hero's data or, when there is none, the logged-in
 * player's own, and from then on draws from copied fields such as worn_, level_ and name_. A tap
 * in any of the three rows goes through a tap handler, which marks the icon as selected, describes
 * it and, for the player's own hero, opens buttons that fit it. Those buttons act on the current
 * selection and not on an argument, so selecting has to come before the buttons open. Results come
 * back through callbacks that redraw the icon or row concerned, while refresh() brings the figure
 * and both number panels up to date.
 */
#include "game/heroes/equipment/hero_detailed_info_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/spell_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/heroes/blacksmith/reset_boxes.h"
#include "game/heroes/equipment/equip_work.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/model/pets/pet.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/hud/item_texts.h"
#include "game/hud/my_camp_dialog.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/toast.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLabelSize = 15;
constexpr float kInfoButtonWidth = 60;
constexpr int kInfoButtonZ = 100;
/// Above the rows that it covers.
constexpr int kDetailZ = 50;
constexpr Size kBubbleSize{690, 80};
// Leaves 10 points free on each side of the bubble: 690 - 670 = 20 across and 80 - 60 = 20 down.
constexpr Size kBubbleTextSize{670, 60};
constexpr float kBubbleTextFont = 24;
// Measured from the bubble's lower left corner, so the negative y lies 40 points below its bottom
// edge. addBubble uses the same point for the arrow and for the bubble's anchor, and the two must
// stay equal.
constexpr Vec2 kArrowPosition{40, -40};
/// Where the arrow points, in the stat board's space: at the hero's head. The remark lies over
/// the rows beside him for the few seconds that it shows.
constexpr Vec2 kBubblePosition{215, 340};
/// The player's own hero, in his profile, has 20 points more for the description and the rows,
/// and stands a little smaller.
constexpr float kOwnWidening = 20;
constexpr float kOwnScale = 0.96f;
constexpr float kNameDrop = 40;
constexpr float kBubbleStep = 0.1f;
constexpr float kBubbleSeconds = 3;

// Adds to the current width, so a second call on the same node would widen it by another 20
// points. The new size is returned so that other nodes can be given exactly the same one.
Size widen(Node* node) {
    node->setContentSize({node->getWidth() + kOwnWidening, node->getHeight()});
    return node->getContentSize();
}

// Returns the slots by value: what a caller keeps is a snapshot that does not follow later changes
// of equipment until it is fetched again, as refresh() does.
EquipPackData::Slots ownWorn() {
    return player().getEquippackData()->getSlots();
}

}  // namespace

// Defined here and not in the header because the unique_ptr members point to types that the header
// only declares. Creating and destroying them needs the full types, which this file includes.
HeroDetailedInfoItem::HeroDetailedInfoItem() = default;

// Pairs with the addListener call in init, so that no message is delivered to an item that is
// gone.
HeroDetailedInfoItem::~HeroDetailedInfoItem() {
    EventUtil::removeListener(this, MyProtocal::Msg_ItemResetFresh);
}

// The order matters. viewed_ is set first because isOwnHero() reads it, the layout is loaded
// before any widget is looked up, and the widening comes before the boards and rows take their
// sizes from those widgets. A null argument is no error: it selects the player's own hero.
bool HeroDetailedInfoItem::init(std::shared_ptr<HeroInfoData> viewed) {
    if (!MyWidgetLayer::init()) return false;
    viewed_ = std::move(viewed);
    EventUtil::addListener(this, &HeroDetailedInfoItem::refresh, MyProtocal::Msg_ItemResetFresh);
    setRootLayout("hero_detailed_info_item");
    if (isOwnHero()) widenForOwnHero();

    if (viewed_) {
        worn_ = viewed_->equips;
        heroClass_ = viewed_->getHeroType();
        name_ = viewed_->getUserName();
        country_ = viewed_->getHeroCountry();
        level_ = viewed_->getLevel();
        signature_ = viewed_->getSignature();
    } else {
        worn_ = ownWorn();
        heroClass_ = player().getHeroType();
        name_ = player().getUserName();
        country_ = player().getPlayerCountry();
        level_ = player().getLevel();
        signature_ = player().getPlayInfoData()->getSignature();
    }

    // The boards come first because addStrips ends by selecting an icon, and that writes to
    // description_ and nothing_, which addBoards creates.
    addBoards();
    addStrips();
    addFigure();
    addPanels();
    addBubble();
    inputLayer_ = InputLayer::create(this);
    return true;
}

// Building

void HeroDetailedInfoItem::widenForOwnHero() {
    widen(this);
    widen(getRootWidget());
    // The rows share the one size of the equipment's row.
    const Size rows = widen(widget("equpiment"));
    // The leading space in " soldiers" is part of the widget's name. addStrips looks up the same
    // string, so a change in one place needs the same change in the other and in the layout.
    for (const char* name : {"magic", " soldiers"}) widget(name)->setContentSize(rows);
    // Smaller about its middle, so that whoever centres it still does.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setScale(kOwnScale);
}

// Places the description and the "no_item_selected" label in the same panel. They take turns:
// showDescription and both showMsg overloads show one and hide the other. The label starts hidden.
void HeroDetailedInfoItem::addBoards() {
    Node* panel = widget("Panel");
    description_ = engine::create<DescrPanel>(panel->getContentSize());
    place("Panel", description_.get());
    addInput(description_);
    if (isOwnHero()) widen(panel);
    // Called after the widening, so that the panel already has its final size.
    UIHelper::setUIBoardDown(panel);
    nothing_ = addLabel("Panel", tr("no_item_selected"), 24);
    nothing_->setVisible(false);

    Node* info = widget("HeroInfo");
    place("HeroInfo",
          UIHelper::createBoard(image_ui_boardnew.name, {11, 11, 1, 1}, info->getContentSize()),
          Anchor::kCenter, -1);

    // Pairs of a widget's name in the layout and the text key of its caption. The unusual
    // spellings are lookup keys and have to match on both sides.
    const std::pair<const char*, const char*> sections[] = {{"equpimentLap", "current_equip"},
                                                            {"magicLap", "current_skill"},
                                                            {"soldierLap", "current_solider"}};
    for (const auto& [where, key] : sections) addLabel(where, tr(key), kLabelSize, Anchor::kLeft);
}

void HeroDetailedInfoItem::addStrips() {
    equipment_ = std::make_unique<EquipmentInfo>(
        *this, "equpiment", Callback<void(int)>{this, &HeroDetailedInfoItem::tapEquipment});
    equipment_->fitAllInFrame();
    // Has to come before the pieces are shown: setOwn only stores the flag and redraws nothing, so
    // icons filled earlier would not take it into account.
    equipment_->setOwn(isOwnHero());
    equipment_->reflashEuipmentData(worn_);

    spells_ = std::make_unique<SkilliInfo>(
        *this, "magic", isOwnHero(), Callback<void(int)>{this, &HeroDetailedInfoItem::tapSpell});
    // Null asks the row for the player's own spells. The soldiers' row below follows the same
    // convention, with viewed_.get() being null for the own hero.
    spells_->reflashSkillData(viewed_ ? &viewed_->spells : nullptr);

    soldiers_ =
        std::make_unique<AmyInfo>(*this, " soldiers", isOwnHero(),
                                  Callback<void(int)>{this, &HeroDetailedInfoItem::tapSoldier});
    soldiers_->reflashAmyInfoData(viewed_.get());

    // Selects the first position so that the page opens with a description. If nothing is worn
    // there, showMsg finds no piece and shows the "no_item_selected" label. No buttons open,
    // because this does not go through tapEquipment.
    if (MyItemUI* first = equipment_->ItemAtIndex(0)) setActiveUI(first);
}

// The class is given once, on creation, and the pieces, name and country separately through
// setDataOther. refresh() repeats only the second step, so the figure keeps its class for as long
// as the item lives.
void HeroDetailedInfoItem::addFigure() {
    figure_ = LegendHeroBg::create(heroClass_);
    figure_->setDataOther(worn_, name_, country_);
    figure_->setScale(0.95f);
    UIHelper::addNodeAt(widget("HeroHead"), figure_, Anchor::kCenter);
    UIHelper::moveNode(figure_, {0, -5});
    // The figure's lines under the name (a suit's reward, the hint to tap) are never shown here:
    // the name comes down to the hero's head, inside the item.
    UIHelper::moveNode(figure_->widget("name"), {0, -kNameDrop});
}

void HeroDetailedInfoItem::addPanels() {
    infoPanel_ = HeroInfoPanel::create(this);
    infoPanel_->setClassType(heroClass_);
    infoPanel_->syncData(heroClass_, level_, worn_);
    UIHelper::addNodeAt(widget("HeroData"), infoPanel_, Anchor::kCenter);
    getInputLayerGroup()->addInputLayer(infoPanel_->getInputLayer());

    Node* info = widget("HeroInfo");
    infoButton_ = ScaleButton::create(image_ui_campbutton_info,
                                      {this, &HeroDetailedInfoItem::onDetailCallback});
    // Brings the button to 60 points wide whatever its picture measures. A picture 80 wide and 72
    // high gets a scale of 0.75 and ends up 60 by 54.
    const float scale = kInfoButtonWidth / infoButton_->getContentSize().width;
    infoButton_->setScale(scale);
    const Size button = infoButton_->getContentSize() * scale;
    addButton(info, infoButton_);
    // Works with the scaled size, leaving 10 points to the left and top edges. For a button of 60
    // by 54 in a board 300 high, that gives x = 30 + 10 = 40 and y = 300 - 10 - 27 = 263.
    infoButton_->setPosition(
        {button.width / 2 + 10, info->getContentSize().height - 10 - button.height / 2});
    infoButton_->setZOrder(kInfoButtonZ);

    Node* detail = widget("hero_info_detail");
    // It lies over the rows beside it, which must not show through.
    UIHelper::setBackground(detail, image_ui_boardnew, {10, 10, 1, 1});
    detailPanel_ = HeroDetailPanel::create(detail->getContentSize());
    detail->addChild(detailPanel_);
    // The detail panel gets the same callback as the info button. onDetailCallback is a toggle, so
    // one function both opens the finer list and closes it.
    detailPanel_->setData({this, &HeroDetailedInfoItem::onDetailCallback}, heroClass_, level_,
                          worn_);
    detail->setVisible(false);
    detail->setZOrder(kDetailZ);
    getInputLayerGroup()->addInputLayer(detailPanel_->getInputLayer());
}

// Builds the bubble hidden; showSignature makes it appear. The text is fixed here from signature_,
// with a stock line in place of an empty remark, and is not read again later.
void HeroDetailedInfoItem::addBubble() {
    Node* board =
        UIHelper::createBoard(image_ui_clickunitboardnew9.name, {32, 39, 1, 1}, kBubbleSize);
    bubble_ = board;
    const std::string text = signature_.empty() ? tr("no_signature") : signature_;
    bubbleText_ = MyLabel::create(text, ccFontName, kBubbleTextFont, kBubbleTextSize,
                                  TextAlignment::Center, VerticalAlignment::Center);
    bubbleText_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeToCenter(board, bubbleText_);

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    arrow->setAnchorPoint(Anchor::kBottomLeft);
    arrow->setPosition(kArrowPosition);
    board->addChild(arrow, -1);
    // Makes the arrow's corner the anchor: 40 / 690 is about 0.058 and -40 / 80 is -0.5, a point
    // below the board itself. setPosition then puts that corner on the target, and the scaling in
    // showSignature grows the bubble out of it instead of out of its middle.
    board->setAnchorPoint(
        {kArrowPosition.x / kBubbleSize.width, kArrowPosition.y / kBubbleSize.height});
    // Lets the fades in showSignature, which run on the board alone, carry over to its text and
    // arrow.
    board->setCascadeOpacityEnabled(true);
    board->setVisible(false);
    // Above the rows, which are drawn after the stat board.
    Node* root = getRootWidget();
    root->addChild(board, 10);
    // The target is given in the stat board's space but the bubble is a child of the root, so the
    // point goes through world space into the root's. The widget has to be in its final place by
    // now, as the conversion is done only once.
    board->setPosition(
        root->convertToNodeSpace(widget("HeroInfo")->convertToWorldSpace(kBubblePosition)));
}

// The bubble and the detail

bool HeroDetailedInfoItem::isSignatureShown() const {
    return bubble_ && bubble_->isVisible();
}

void HeroDetailedInfoItem::toNormal() {
    MyWidgetLayer::toNormal();
    showSignature();
}

// Can be called while the bubble is still showing. Stopping the running actions drops the old
// countdown and its closing sound, and scale and opacity go back to their starting values, so the
// remark begins anew. One full run takes 0.1 + 0.1 + 3 + 0.1 + 0.1 = 3.4 seconds.
void HeroDetailedInfoItem::showSignature() {
    Node* bubble = bubble_;
    bubble->stopAllActions();
    bubble->setVisible(false);
    bubble->setScale(0.6f);
    bubble->setOpacity(0);
    bubble->setVisible(true);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);
    bubble->runAction(
        sequence(spawn(fadeIn(kBubbleStep), scaleTo(kBubbleStep, 1.15f)), scaleTo(kBubbleStep, 1),
                 delay(kBubbleSeconds),
                 call({this, [] { SoundManager::sharedManager()->playCampSfx(CampSfx::Close); }}),
                 scaleTo(kBubbleStep, 0.9f),
                 spawn(fadeOut(kBubbleStep), scaleTo(kBubbleStep, 1.15f)), hide()));
}

void HeroDetailedInfoItem::onDetailCallback() {
    detailShown_ = !detailShown_;
    widget("HeroInfo")->setVisible(!detailShown_);
    widget("hero_info_detail")->setVisible(detailShown_);
    // infoPanel_ hangs under "HeroData" and not under "HeroInfo", so it is hidden and shown on its
    // own.
    infoPanel_->setVisible(!detailShown_);
}

// The info button is tested first so that pressing it does not also set off the remark. While the
// detail is open, a touch on the figure does nothing, because the bubble's place is then covered
// by the list. Every path returns true.
bool HeroDetailedInfoItem::onTouchBegan(const Touch& touch) {
    MyWidgetLayer::onTouchBegan(touch);
    if (UIHelper::hitTest(touch.getLocation(), infoButton_)) return true;
    if (!detailShown_ && figure_->hitTest(touch.getLocation())) showSignature();
    return true;
}

// Selection and descriptions

void HeroDetailedInfoItem::setActiveUI(MyItemUI* icon) {
    if (BaseSpellItem* spell = activeSpell_.get()) spell->setIdelState();
    activeSpell_ = nullptr;
    if (MyItemUI* previous = active_.get(); previous && previous != icon) previous->toIdelState();
    active_ = icon;
    if (icon) {
        // Back to idle before focus, also when the same icon is tapped twice: the check above
        // skips that case, and the focus then starts from the idle state again.
        icon->toIdelState();
        icon->toFocusState();
    }
    showMsg(icon);
}

// Mirrors the overload for icons: it releases active_ first, then moves the focus between spell
// cells.
void HeroDetailedInfoItem::setActiveUI(BaseSpellItem* cell) {
    if (MyItemUI* icon = active_.get()) icon->toIdelState();
    active_ = nullptr;
    if (BaseSpellItem* previous = activeSpell_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    activeSpell_ = cell;
    if (cell) {
        cell->setIdelState();
        cell->setFocusState();
    }
    showMsg(cell);
}

void HeroDetailedInfoItem::unFocusAll() {
    if (MyItemUI* icon = active_.get()) icon->toIdelState();
    active_ = nullptr;
}

void HeroDetailedInfoItem::showDescription(const std::string& name, const std::string& level,
                                           const std::string& attributes, const std::string& text,
                                           Color3 color) {
    description_->setVisible(true);
    nothing_->setVisible(false);
    description_->showDescr(name, level, attributes, text, color);
}

// Chooses the text by the kind of data that the icon holds. An icon without a piece, a pet type
// that the manager does not find and any other kind all end in the "no_item_selected" label, so an
// old description is not left standing beside a new selection.
void HeroDetailedInfoItem::showMsg(MyItemUI* icon) {
    const auto nothing = [&] {
        description_->setVisible(false);
        nothing_->setVisible(true);
    };
    if (!icon) return nothing();

    switch (icon->getDataType()) {
        case MyItemUI::DataType::Army: {
            const ItemTexts texts =
                MyCampDialog::showMsgItemBase(icon->getArmyData(), icon->getArmyDataLevel());
            return showDescription(texts.name, texts.level, texts.attributes, texts.description,
                                   ccClorWhiteGray);
        }
        case MyItemUI::DataType::Pet: {
            const Pet* pet = PetsManager::getInstance()->getBasePetWithType(icon->getPetType());
            if (!pet) return nothing();
            return showDescription(pet->name, std::to_string(icon->getPetLevel()), "", pet->desc,
                                   ccClorWhiteGray);
        }
        case MyItemUI::DataType::Equip:
            if (const auto& equip = icon->getEquipData()) {
                const ItemTexts texts = MyCampDialog::showMsgItemBase(equip.get());
                // A piece is described in its own colour, unlike troops, pets and spells, which
                // share one.
                return showDescription(texts.name, texts.level, texts.attributes, texts.description,
                                       equip->getColor3B());
            }
            return nothing();
        default: return nothing();
    }
}

void HeroDetailedInfoItem::showMsg(BaseSpellItem* cell) {
    if (!cell || !cell->getData()) {
        description_->setVisible(false);
        nothing_->setVisible(true);
        return;
    }
    const ItemTexts texts = MyCampDialog::showMsgItemBase(cell);
    showDescription(texts.name, texts.level, texts.attributes, texts.description, ccClorWhiteGray);
}

// Selects before opening the buttons, because their handlers look up active_ when pressed. An
// empty position can be selected as well, but then showPopBtns finds nothing to offer.
void HeroDetailedInfoItem::tapEquipment(int position) {
    MyItemUI* icon = equipment_->ItemAtIndex(position);
    setActiveUI(icon);
    showPopBtns(icon);
}

void HeroDetailedInfoItem::tapSoldier(int index) {
    MyItemUI* icon = soldiers_->ItemAtIndex(index);
    setActiveUI(icon);
    showPopBtns(icon);
}

void HeroDetailedInfoItem::tapSpell(int index) {
    BaseSpellItem* cell = spells_->ItemAtIndex(index);
    setActiveUI(cell);
    showPopBtnsForSpell(cell);
}

// Runs on Msg_ItemResetFresh and after a confirmed gem change. Only the own hero's pieces are
// fetched again; a viewed hero keeps those copied in init. The figure and both panels must already
// exist. The rows are not redrawn here, so callers that change an icon refresh it themselves.
void HeroDetailedInfoItem::refresh() {
    if (isOwnHero()) worn_ = ownWorn();
    figure_->setDataOther(worn_, name_, country_);
    infoPanel_->syncData(heroClass_, level_, worn_);
    detailPanel_->setData({this, &HeroDetailedInfoItem::onDetailCallback}, heroClass_, level_,
                          worn_);
}

// What the player can do with his own hero's things

void HeroDetailedInfoItem::showPopBtns(MyItemUI* icon) {
    if (!isOwnHero() || !icon) return;

    std::vector<PopItemBtnsData> buttons;
    const auto add = [&](const char* caption, void (HeroDetailedInfoItem::*handler)()) {
        buttons.push_back({tr(caption), {this, handler}});
    };
    if (icon->getDataType() == MyItemUI::DataType::Equip && icon->getEquipData()) {
        const auto& equip = icon->getEquipData();
        if (equip->hasGemAttached()) {
            add("replace", &HeroDetailedInfoItem::replaceEquipCallBack);
            add("dismantle", &HeroDetailedInfoItem::dismantleEquipCallBack);
        } else {
            buttons.push_back(
                {tr("decorate"), {this, &HeroDetailedInfoItem::decorateEquipCallBack}, true});
        }
        if (equip->canLevelUp()) {
            buttons.push_back({tr("update"), {this, [this] { upgradeEquip(false); }}});
            buttons.push_back({tr("update_top_lvl"), {this, [this] { upgradeEquip(true); }}});
        }
        // As in the bag and the equipment dialog: a reset is offered once the piece is past
        // level 10.
        if (equip->level > equip->initLevel && equip->isLevelUp()) {
            add("reset_equip", &HeroDetailedInfoItem::resetEquipCallBack);
        }
    } else if (icon->getDataType() == MyItemUI::DataType::Army && icon->getSoldierType() == 0) {
        const ClassType* type = icon->getArmyData();
        const auto attach = player().getArmyData()->getUnitAttachByClassType(type);
        if (!attach) return;
        // A class that already has a gem can have it replaced or dismantled without a check that
        // the class is unlocked. That check counts only for adding a first gem.
        if (player().getArmyData()->getUnitAttachGemTypeByClassType(type) != 0) {
            add("unit_replace", &HeroDetailedInfoItem::replaceSoldierCallBack);
            add("unit_dismantle", &HeroDetailedInfoItem::dismantleSoldierCallBack);
        } else if (UnitLevelManager::getInstance()->isUnitUnlocked(type->id())) {
            add("unit_decorate", &HeroDetailedInfoItem::decorateSoldierCallBack);
        }
    }
    if (!buttons.empty()) PopItemBtns::showBtnsPop(icon, buttons);
}

void HeroDetailedInfoItem::showPopBtnsForSpell(BaseSpellItem* cell) {
    if (!isOwnHero() || !cell || !cell->getData()) return;
    // Set here too, so that updateSpell finds the cell even if this method is called without
    // setActiveUI before it.
    activeSpell_ = cell;
    if (cell->getActionState() != BaseSpellItem::ActionState::CanUpgrade) return;

    const SpellInfo& spell = *cell->getData();
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spell.id);
    // Two limits apply, the number of levels in the config and the top level that the hero allows.
    // With 10 levels and a top of 7, a spell at 4 gets both buttons, one at 7 only "update", and
    // one at 10 none.
    if (!config || spell.level >= config->getLevelCount()) return;

    std::vector<PopItemBtnsData> buttons = {{tr("update"), {this, [this] { updateSpell(false); }}}};
    if (spell.level < SpellPackData::getSpellTopLvlByHeroLv(spell.id)) {
        buttons.push_back({tr("update_top_lvl"), {this, [this] { updateSpell(true); }}});
    }
    PopItemBtns::showBtnsPop(cell, buttons);
}

// The pattern of the gem handlers: close the buttons, then look at the selection again, since the
// icon may have gone while they were open. The helper gets the piece and reports to
// confirmEquipChangeCallback, which does the redrawing.
void HeroDetailedInfoItem::decorateEquipCallBack() {
    PopItemBtns::fadeOut();
    MyItemUI* icon = active_.get();
    if (!icon || !icon->getEquipData()) return;
    GemOperationHelper::getInstance()->decorateEquip(
        icon->getEquipData(), {this, &HeroDetailedInfoItem::confirmEquipChangeCallback});
}

void HeroDetailedInfoItem::replaceEquipCallBack() {
    PopItemBtns::fadeOut();
    MyItemUI* icon = active_.get();
    if (!icon || !icon->getEquipData()) return;
    GemOperationHelper::getInstance()->replaceEquipGem(
        icon->getEquipData(), {this, &HeroDetailedInfoItem::confirmEquipChangeCallback});
}

void HeroDetailedInfoItem::dismantleEquipCallBack() {
    PopItemBtns::fadeOut();
    MyItemUI* icon = active_.get();
    if (!icon || !icon->getEquipData()) return;
    GemOperationHelper::getInstance()->dismantleEquip(
        icon->getEquipData(), {this, &HeroDetailedInfoItem::confirmEquipChangeCallback});
}

// The soldier handlers check only the icon and not its data, because showPopBtns offers these
// buttons for army icons alone.
void HeroDetailedInfoItem::decorateSoldierCallBack() {
    PopItemBtns::fadeOut();
    if (MyItemUI* icon = active_.get()) {
        GemOperationHelper::getInstance()->decorateSoldier(
            icon->getArmyData(), {this, &HeroDetailedInfoItem::confirmSoldierChangeCallback});
    }
}

void HeroDetailedInfoItem::replaceSoldierCallBack() {
    PopItemBtns::fadeOut();
    if (MyItemUI* icon = active_.get()) {
        GemOperationHelper::getInstance()->replaceSoldierGem(
            icon->getArmyData(), {this, &HeroDetailedInfoItem::confirmSoldierChangeCallback});
    }
}

void HeroDetailedInfoItem::dismantleSoldierCallBack() {
    PopItemBtns::fadeOut();
    if (MyItemUI* icon = active_.get()) {
        GemOperationHelper::getInstance()->dismantleSoldier(
            icon->getArmyData(), {this, &HeroDetailedInfoItem::confirmSoldierChangeCallback});
    }
}

// Any result but Ok leaves the page as it is. The icon redraws itself first, then refresh()
// updates the figure and the numbers, which depend on the worn pieces.
void HeroDetailedInfoItem::confirmEquipChangeCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;
    if (MyItemUI* icon = active_.get()) icon->refreshWithEquipOrArmy();
    refresh();
}

// Does without refresh(), because the figure and the panels are fed from class, level and worn
// pieces, not from the army.
void HeroDetailedInfoItem::confirmSoldierChangeCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;
    if (MyItemUI* icon = active_.get()) icon->refreshWithEquipOrArmy();
}

// The piece is passed on unchecked, as the two update buttons appear only on an icon that holds
// one. updateEquipLevel is handed over as the callback and works on whatever is selected when it
// runs.
void HeroDetailedInfoItem::upgradeEquip(bool toTop) {
    PopItemBtns::fadeOut();
    MyItemUI* icon = active_.get();
    if (!icon) return;
    equip_work::upgrade(icon->getEquipData(), toTop,
                        {this, &HeroDetailedInfoItem::updateEquipLevel});
}

void HeroDetailedInfoItem::updateEquipLevel() {
    MyItemUI* icon = active_.get();
    if (!icon || !icon->getEquipData()) return;
    // A piece at level 0 sets no level on the icon; the redraw below happens either way.
    if (icon->getEquipData()->level > 0) icon->setLevel(icon->getEquipData()->level, true);
    icon->refreshWithEquipOrArmy();
}

// The row is filled first, because showMsg reads the new level from the cell. If the selected cell
// no longer exists, the description stays as it was.
void HeroDetailedInfoItem::refreshSpells() {
    spells_->reflashSkillData(viewed_ ? &viewed_->spells : nullptr);
    if (BaseSpellItem* cell = activeSpell_.get()) showMsg(cell);
}

// Only opens the confirmation for the selected piece. Nothing on the page changes here, whatever
// the player goes on to answer.
void HeroDetailedInfoItem::resetEquipCallBack() {
    PopItemBtns::fadeOut();
    MyItemUI* icon = active_.get();
    if (icon && icon->getEquipData()) ResetEquipMessageBox::showConfirm(icon->getEquipData());
}

// Checks the cell's state again, although showPopBtnsForSpell did so already, because it may have
// changed while the buttons were open. The dialog gets the spell's id and not the cell, so it does
// not depend on the cell staying alive.
void HeroDetailedInfoItem::updateSpell(bool toTop) {
    PopItemBtns::fadeOut();
    BaseSpellItem* cell = activeSpell_.get();
    if (!cell || !cell->getData() ||
        cell->getActionState() != BaseSpellItem::ActionState::CanUpgrade) {
        return;
    }
    ItemUpdateDlg::showMessage({.title = tr("update"),
                                // The row shows the new level at once, not at the next opening.
                                .onRaised = {this, &HeroDetailedInfoItem::refreshSpells},
                                .spellId = cell->getData()->id,
                                .kind = ItemsUpdateParam::Kind::Spell,
                                .toTop = toTop});
}

}  // namespace vh
