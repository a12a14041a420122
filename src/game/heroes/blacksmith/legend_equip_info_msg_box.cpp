/*
 * Builds the dialog that presents a legend suit at its highest level. `showMessage` opens the box,
 * whose `init` lays out the panels, and `setData` must follow to fill them from the suit's
 * configuration and the player's legend pack. The description panel counts the owned parts and
 * stacks one block for each bonus threshold, growing when the blocks need more room than the
 * layout gives. `showsDetails_` decides what is visible: the dressed hero with his main numbers,
 * or the detail panel, and one callback flips it from either side.
 */
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/text/ttf_label.h"
#include "game/camp/sources/buttons_in_legend_info.h"
#include "game/heroes/backpack/lengend_item_grid.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/lists/scroll_panel.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// The suit with this id has its buttons panel built but kept hidden.
constexpr int kFirstSuit = 1;
constexpr float kHeaderHeight = 34;
constexpr float kLineHeight = 26;
constexpr float kBlockGap = 8;
constexpr float kLineIndent = 16;
constexpr int kInfoButtonZ = 10;
constexpr float kInfoButtonWidth = 60;
constexpr float kInfoButtonMargin = 10;

// Gives the player's own pack by reference, not a copy, so what is changed through it is changed
// for the player.
LengendPackData& legends() {
    return *player().getLengendpackData();
}

// Part numbers run from 1 to `kPartCount` inclusive. A piece counts only when it exists and its
// level is 0 or more, so an entry with a negative level is treated as not owned.
int ownedParts(int suitId) {
    int owned = 0;
    for (int part = 1; part <= LengendOutfitConfig::kPartCount; ++part) {
        const auto piece = legends().getLengendItem(suitId, part);
        if (piece && piece->level >= 0) ++owned;
    }
    return owned;
}

}  // namespace

// A bonus

bool LegendEquipInfoItem::init(float width) {
    if (!MyWidgetLayer::init()) return false;
    width_ = width;
    header_ = MyLabel::create("", 24);
    header_->setAnchorPoint(Anchor::kTopLeft);
    addChild(header_);
    return true;
}

void LegendEquipInfoItem::setData(const LengendOutfitConfig& suit, int owned, int threshold,
                                  const AttrMap& bonus) {
    const Color3 color = owned >= threshold ? ccClorWhiteGray : kUnreachedColor;
    // The count shown is capped at the threshold: with 5 parts owned and a threshold of 3 the
    // header ends in "3/3", with 2 owned it ends in "2/3".
    header_->setString(
        HString::format("%s  %d/%d", suit.name, std::min(owned, threshold), threshold));
    header_->setColor(color);

    // The old labels must leave the block before the list is cleared. Clearing alone only drops
    // the references held here and would leave them drawn together with the new ones.
    for (auto& [name, value] : lines_) {
        name->removeFromParent();
        value->removeFromParent();
    }
    lines_.clear();
    for (const auto& [id, amount] : bonus) {
        // An attribute of zero or less gets no line, and since the height below is counted from
        // `lines_` it leaves no gap either.
        if (amount <= 0) continue;

        std::string nameText;
        std::string valueText;
        HeroDetailItem::getNameValue({id, amount}, nameText, valueText);
        TtfLabel* name = MyLabel::create(nameText, ccFontName, 20);
        TtfLabel* value = MyLabel::create(valueText, ccFontName, 20);
        name->setAnchorPoint(Anchor::kLeft);
        value->setAnchorPoint(Anchor::kRight);
        name->setColor(color);
        value->setColor(color);
        addChild(name);
        addChild(value);
        lines_.emplace_back(name, value);
    }

    // Three lines give a height of 34 + 3 * 26 = 112. The header hangs from 112, and the lines are
    // centred at 112 - 34 - 13 = 65, then 39, then 13, so the last one ends at the bottom edge.
    const float height = kHeaderHeight + std::ssize(lines_) * kLineHeight;
    setContentSize({width_, height});
    header_->setPosition({0, height});
    float y = height - kHeaderHeight - kLineHeight / 2;
    for (auto& [name, value] : lines_) {
        name->setPosition({kLineIndent, y});
        value->setPosition({width_, y});
        y -= kLineHeight;
    }
}

const std::string& LegendEquipInfoItem::getHeader() const {
    return header_->getString();
}

Color3 LegendEquipInfoItem::getColor() const {
    return header_->getColor();
}

// The description

bool LegendEquipInfoPanel::init(int suitId) {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("legend_info_panel");
    suitId_ = suitId;

    buttons_ = place("buttons_panel", ButtonsInLegendInfo::create(suitId), Anchor::kRight);
    getInputLayerGroup()->addInputLayer(buttons_->getInputLayer());
    buttons_->setVisible(suitId != kFirstSuit);
    return true;
}

void LegendEquipInfoPanel::setData(const LengendOutfitConfig& suit, int suitId) {
    suitId_ = suitId;
    addLabel("title", suit.name, 28);
    addLabel("desc_title", tr("equip_descr"), 24, Anchor::kLeft);
    addText("desc_content", suit.desc, 24, TextAlignment::Left, VerticalAlignment::Top)
        ->setColor(ccClorWhiteGray);
    addLabel("extern_title", tr("extern_equip_attr"), 24, Anchor::kLeft);
    addLabel("how_to_get_tile", tr("equip_get"), 24, Anchor::kLeft);
    // Without a hero type the class id falls back to 0. The text key joins class and suit: class 2
    // with suit 3 looks up "2_3_get".
    const int classId = player().getHeroType() ? player().getHeroType()->id() : 0;
    addText("how_to_get_des", tr(HString::format("%d_%d_get", classId, suitId)), 24,
            TextAlignment::Left, VerticalAlignment::Top)
        ->setColor(ccClorWhiteGray);

    const int owned = ownedParts(suitId);
    Node* holder = widget("extern_content");
    float height = 0;
    // The blocks are made and measured first and placed later, because their positions count down
    // from the top of a holder whose final height depends on their sum.
    for (const auto& [threshold, bonus] : suit.extra) {
        LegendEquipInfoItem* block = LegendEquipInfoItem::create(holder->getWidth());
        block->setData(suit, owned, threshold, bonus);
        bonuses_.push_back(block);
        height += block->getHeight() + kBlockGap;
    }
    growBonuses(height);

    // Read only after `growBonuses`, which may have made the holder taller; the earlier height
    // would put the blocks too low.
    float top = holder->getHeight();
    for (const RefPtr<LegendEquipInfoItem>& block : bonuses_) {
        top -= block->getHeight();
        block->setPosition({0, top});
        holder->addChild(block);
        top -= kBlockGap;
    }
}

// With a holder 100 high and 160 needed, `extra` is 60: the holder grows to 160, the panel by 60,
// and siblings at or above the holder's own y move up by 60. Siblings below it stay. When the
// blocks already fit, nothing changes, so the panel never shrinks here.
void LegendEquipInfoPanel::growBonuses(float height) {
    Node* holder = widget("extern_content");
    const float extra = height - holder->getHeight();
    if (extra <= 0) return;

    const float bottom = holder->getPositionY();
    for (Node* child : getRootWidget()->getChildren()) {
        if (child != holder && child->getPositionY() >= bottom)
            UIHelper::moveNode(child, {0, extra});
    }
    holder->setContentSize({holder->getWidth(), height});
    getRootWidget()->setContentSize({getWidth(), getHeight() + extra});
    setContentSize(getRootWidget()->getContentSize());
}

// The box

LegendEquipInfoMsgBox* LegendEquipInfoMsgBox::showMessage(const std::string& title,
                                                          const std::string& content,
                                                          BoxCallback callback, int suitId) {
    return open<LegendEquipInfoMsgBox>(title, content, std::move(callback), suitId);
}

// Matches the `addListener` in `init`; the event would otherwise still be aimed at a destroyed
// box.
LegendEquipInfoMsgBox::~LegendEquipInfoMsgBox() {
    EventUtil::removeListener(this, MyProtocal::kCloseLegendInfoDialog);
}

bool LegendEquipInfoMsgBox::init(const std::string& title, const std::string& content,
                                 BoxCallback callback, int suitId) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;
    suitId_ = suitId;
    DataManager& me = player();

    infoPanel_ = place("hero_quip_panel", HeroInfoPanel::create(this), Anchor::kCenter);
    infoPanel_->syncData(me.getHeroType(), me.getLevel(), me.getEquippackData()->getSlots());
    addText("tips", tr("legend_equip_tip"), 20);

    Node* heroHolder = widget("legend_hero_panel");
    UIHelper::setBackground(heroHolder, image_ui_setting_bg, {15, 15, 1, 1});
    hero_ = place("hero_panel", LegendHeroBg::create(), Anchor::kCenter);
    UIHelper::setScaleAsWidagetHeight(widget("hero_panel"), hero_);
    detailPanel_ = place("legend_info_panel",
                         HeroDetailPanel::create(widget("legend_info_panel")->getContentSize()),
                         Anchor::kCenter);
    addInput(detailPanel_);

    infoButton_ = ScaleButton::create(image_ui_campbutton_info);
    // Scaled by width alone: an image 120 wide gets 0.5 and is drawn 60 wide. The position below
    // uses the scaled size, so the margin holds whatever the image measures.
    const float scale = kInfoButtonWidth / infoButton_->getContentSize().width;
    infoButton_->setScale(scale);
    addButton(heroHolder, infoButton_);
    infoButton_->setCallback({this, &LegendEquipInfoMsgBox::infoBtnCallBack});
    infoButton_->setZOrder(kInfoButtonZ);
    const Size button = infoButton_->getContentSize() * scale;
    infoButton_->setPosition({kInfoButtonMargin + button.width / 2,
                              heroHolder->getHeight() - kInfoButtonMargin - button.height / 2});

    for (int index = 0; index < kPartCount; ++index) {
        // The layout counts its holders from 0 ("equip0" to "equip6") while the pack counts parts
        // from 1, hence the `index + 1` in `setData`.
        const std::string where = HString::format("equip%d", index);
        parts_[index] = place(where, LengendItemGrid::create(), Anchor::kCenter);
        parts_[index]->setIsViewLegend(true);
        UIHelper::setScaleAsWidaget(widget(where), parts_[index]);
    }

    Node* detailHolder = widget("detail_panel");
    scroll_ = engine::create<ScrollPanel>(detailHolder->getContentSize());
    detailHolder->addChild(scroll_);
    addInput(scroll_);
    // The description goes into the scroll panel before it has any text; `setData` fills it and
    // shows it again.
    description_ = LegendEquipInfoPanel::create(suitId);
    scroll_->show(description_);
    addInput(description_);

    getCloseBtn()->setCallback({this, &LegendEquipInfoMsgBox::close});
    EventUtil::addListener(this, &LegendEquipInfoMsgBox::close, MyProtocal::kCloseLegendInfoDialog);
    showPanels();
    return true;
}

void LegendEquipInfoMsgBox::setContentBackground() {
    setContentBg(UIHelper::setBackground(getRootWidget(), image_spell_jumpboard9, {30, 30, 1, 1}));
}

void LegendEquipInfoMsgBox::setData(const LengendOutfitConfig& suit, int suitId) {
    suitId_ = suitId;
    DataManager& me = player();

    // Each part shows at the highest level and without its gem, which it gets back at once.
    for (int index = 0; index < kPartCount; ++index) {
        const auto part = legends().getLengendItem(suitId, index + 1);
        if (!part) {
            parts_[index]->setData(nullptr);
            continue;
        }
        // These three values are saved before the part is altered and written back right after the
        // cell has taken its data. A return or a new step placed between would leave the player's
        // part at the highest level without its gem.
        const int level = part->level;
        const int gem = part->gem;
        const EquipData data = part->equipData;
        part->gem = 0;
        part->setLevel(DataManager::getMaxLevel());
        parts_[index]->setData(part);
        part->level = level;
        part->gem = gem;
        part->equipData = data;
    }

    description_->setData(suit, suitId);
    // Shown a second time because filling the description may have changed its height.
    scroll_->show(description_);
    infoPanel_->syncDataWithLegendEquipData(me.getHeroType(), me.getLevel(),
                                            me.getEquippackData()->getSlots(), &legends(), suitId);
    detailPanel_->setDataWithLegendEquipData({this, &LegendEquipInfoMsgBox::infoBtnCallBack},
                                             me.getHeroType(), me.getLevel(), &legends(), suitId);
    hero_->setData(true, suitId);
}

void LegendEquipInfoMsgBox::infoBtnCallBack() {
    showsDetails_ = !showsDetails_;
    showPanels();
}

// Also called at the end of `init`, so that visibility agrees with the flag before the first
// click.
void LegendEquipInfoMsgBox::showPanels() {
    hero_->setVisible(!showsDetails_);
    infoPanel_->setVisible(!showsDetails_);
    // The detail panel has an info button of its own, which leads back.
    infoButton_->setVisible(!showsDetails_);
    detailPanel_->setVisible(showsDetails_);
}

// Both the close button and the close event lead here. The guard keeps a second request from
// repeating the sound and the cancel callback while the box is already closing.
void LegendEquipInfoMsgBox::close() {
    if (isClosing()) return;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    bnCancelCallBack();
}

}  // namespace vh
