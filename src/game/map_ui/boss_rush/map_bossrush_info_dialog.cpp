/*
 * Runs the boss rush's notice board: a list of bosses and, for the chosen one, his figure, spells
 * and drops. init collects the bosses, builds the list and the spell panel, and then shows a first
 * boss. Each change of boss goes through showBossInfo, which stores him in selected_; the list's
 * cells and the three functions that fill the page read him from there. The map's menu is sent
 * away in init and comes back in toFinish, so the two calls must stay paired.
 */
#include "game/map_ui/boss_rush/map_bossrush_info_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/boss_spell_lists.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "game/items/item_base.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/map/scene/map_layer.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "ui/lists/scroll_panel.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kCellSize(110, 110);
constexpr float kPortraitMargin = 20;
constexpr float kFigureFoot = 50;

constexpr int kSuitParts = 5;
constexpr int kDropsInRow = 5;
constexpr float kDropGap = 5;

constexpr float kSpellIconSide = 64;
constexpr float kSpellGap = 10;

// Lists the pictures in the order in which they appear: the suit's parts, the random box, the
// gems, and the soul, which every boss has. A suit, some boxes and two gems with different icons
// give 5 + 1 + 2 + 1 = 9 pictures. A suitId of -1 means no suit.
std::vector<const ImageData*> listDropPictures(const BossDropsConfig& drops) {
    std::vector<const ImageData*> pictures;
    if (drops.suitId != -1) {
        for (int part = 1; part <= kSuitParts; ++part) {
            pictures.push_back(ItemLegendFragment::getImageData(drops.suitId, part));
        }
    }
    if (!drops.boxes.empty()) pictures.push_back(&image_treasure_random);

    for (const int gem : drops.gems) {
        const ImageData* icon = ItemBase::getImageData(gem);
        // Gems count as the same when their icons share a name, so several ids with one icon give
        // one picture. The test reads icon->name, so the null check must stand first in the
        // condition below.
        const auto isSame = [icon](const ImageData* other) {
            return other && other->name == icon->name;
        };
        if (icon && std::ranges::none_of(pictures, isSame)) pictures.push_back(icon);
    }

    pictures.push_back(&image_ui_item_skill_soul);
    return pictures;
}

TtfLabel* makeParagraph(const std::string& text, float width, Color3 color) {
    TtfLabel* label = MyLabel::create(text, ccFontName, 20, {width, 0}, TextAlignment::Left);
    label->setColor(color);
    return label;
}

/// The icon, with the name above the description beside it.
Node* makeSpellEntry(int spellId, float width) {
    // A width of 300 leaves 300 - 64 - 10 = 226 for the text. The room for the icon is kept even
    // when a spell has none, so the entries stay aligned.
    const float textWidth = width - kSpellIconSide - kSpellGap;
    Node* name =
        makeParagraph(tr(HString::format("boss_spell_%d_name", spellId)), textWidth, ccClorYellow);
    Node* text =
        makeParagraph(tr(HString::format("boss_spell_%d", spellId)), textWidth, ccClorWhiteGray);

    Node* entry = create<Node>();
    // An entry is never lower than its icon: a name of 25 and a text of 30 make 55, so it gets 64.
    entry->setContentSize({width, std::max(kSpellIconSide, name->getHeight() + text->getHeight())});
    UIHelper::addNodeAt(entry, name, Anchor::kTopRight);
    UIHelper::addNodeAt(entry, text, Anchor::kTopRight);
    // Both labels start in the same corner, so the text goes down by the name's height to stand
    // below it.
    UIHelper::moveNode(text, {0, -name->getHeight()});

    if (Sprite* icon = ResourceDataHelper::getItemUISprite(spellId)) {
        UIHelper::setScaleAsHeight(kSpellIconSide, icon);
        UIHelper::addNodeAt(entry, icon, Anchor::kTopLeft);
    }
    return entry;
}

}  // namespace

bool BossListCell::init() {
    setContentSize(kCellSize);
    setAnchorPoint(Anchor::kCenter);
    backlight_ = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    frame_ = ResourceDataHelper::createSpirte(image_icon_equipbackrank0);
    portrait_ = create<Sprite>();

    // The order of adding is the order of drawing: the light lies at the back and the portrait on
    // top.
    for (Sprite* part : {backlight_, frame_, portrait_}) {
        UIHelper::addNodeAt(this, part, Anchor::kCenter);
    }
    // Started once for the life of the cell; show merely switches the light's visibility.
    UIHelper::startAnimation(backlight_, 0.95f);
    return true;
}

void BossListCell::show(const ClassType* boss, bool selected) {
    backlight_->setVisible(selected);
    ResourceDataHelper::createSpirte(ResourceDataHelper::getUnitClassImageData(boss), portrait_);
    // Follows the change of picture, because the scale depends on the new picture's height. The
    // margin of 20 leaves 10 above the portrait and 10 below.
    UIHelper::setScaleAsHeight(frame_->getHeight() - kPortraitMargin, portrait_);
}

bool MapBossrushInfoDialog::init() {
    if (!AutoBaseDialog::init()) return false;

    ResourceDataHelper::loadPlistData(plist_npc_blacksmith);
    // Having a drops config is what makes a class a boss here, so a new config also adds a row.
    // The rows follow the order of ClassType::values().
    for (const ClassType& type : ClassType::values()) {
        if (BattleConfigs::sharedConfigs().getBossDropsConfig(&type)) bosses_.push_back(&type);
    }

    spells_ = create<ScrollPanel>(widget("SpellList")->getContentSize());
    widget("SpellList")->addChild(spells_);
    addInput(spells_);

    list_ = ItemGrid<BossListCell>::addTo(*this, "bossList",
                                          {this, &MapBossrushInfoDialog::fillCell}, {.gap = 0});
    list_->onTap({this, [this](int index) { showBossInfo(bosses_[index]); }});
    list_->setCount(static_cast<int>(bosses_.size()));

    // Needs list_ and spells_, so it comes after both are built.
    showBossInfo(ClassType::boss_blacksmith_lv1);
    tellMap(true);
    // Makes update run, which advances the figure; without it the boss would stand frozen.
    scheduleUpdate();
    return true;
}

void MapBossrushInfoDialog::toFadeIn() {
    AutoBaseDialog::toFadeIn();

    // It pops in a second later than other dialogs do.
    stopAllActions();
    // Stopping the base's actions also drops whatever they would have done at their end, so this
    // sequence calls toNormal itself. That happens after 1 + 0.1 + 0.1 = 1.2 seconds.
    setScale(0);
    runAction(sequence(delay(1), scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1),
                       call({this, &MapBossrushInfoDialog::toNormal})));
}

void MapBossrushInfoDialog::toFadeOut() {
    // The back key may come while the dialog still waits to pop in.
    if (!isClosing()) stopAllActions();
    AutoBaseDialog::toFadeOut();
}

void MapBossrushInfoDialog::toFinish() {
    AutoBaseDialog::toFinish();
    tellMap(false);
}

void MapBossrushInfoDialog::tellMap(bool isOpen) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    layer->setBossrushInfoOpen(isOpen);
    isOpen ? layer->fadeMenuOut() : layer->fadeMenuIn();
}

void MapBossrushInfoDialog::fillCell(BossListCell& cell, int index) {
    // Compares addresses, so the row lights up only if showBossInfo was given the very ClassType
    // object that bosses_ points to.
    cell.show(bosses_[index], bosses_[index] == selected_);
}

void MapBossrushInfoDialog::showBossInfo(const ClassType* boss) {
    // Must be set before the refresh, since fillCell compares each row with it to light the right
    // one.
    selected_ = boss;
    list_->refresh();

    setText("bossname_label", tr(HString::format("Boss_name_%d", boss->id())));
    showFigure();
    showBossSpell();
    showDrops();
}

void MapBossrushInfoDialog::showFigure() {
    Node* stage = widget("bossSprite");
    stage->removeAllChildren();

    Skeleton* skeleton = UnitSkeletonFactory::createHeroSkeleton(selected_, true);
    if (skeleton) skeleton->setScale(selected_->isBossOneeye() ? 0.6f : 0.75f);

    figure_ = SkeletonClip(skeleton, SkeletonFactory::kStandAni, true);
    // The figure stands in the middle of the stage, with its origin 50 above the lower edge.
    figure_.addTo(stage, {stage->getWidth() / 2, kFigureFoot});
    figure_.restart();
}

void MapBossrushInfoDialog::showBossSpell() {
    const float width = spells_->getViewSize().width - 2 * kSpellGap;
    const std::vector<int> idsAndLevels = getBossSpell(selected_);

    UIHelper::Nodes entries{makeParagraph(tr("bossrushdlg_spell_des"), width, ccClorWhite)};
    // The list alternates ids and levels, and only the ids are used: {12, 3, 15, 1} gives entries
    // for 12 and 15. An empty list leaves just the introduction.
    for (size_t i = 0; i < idsAndLevels.size(); i += 2) {
        entries.push_back(makeSpellEntry(idsAndLevels[i], width));
    }

    Node* page = create<Node>();
    float height = 0;
    // Heights grow upwards, so the page is stacked from its last entry to the introduction. With a
    // last entry of 64 and an introduction of 40, they stand at 0 and 74 and the page is 124 high;
    // the final gap stays on top.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        UIHelper::addNodeAt(page, *entry, Anchor::kBottomLeft);
        (*entry)->setPositionY(height);
        height += (*entry)->getHeight() + kSpellGap;
    }
    page->setContentSize({width, height});
    spells_->show(page);
}

void MapBossrushInfoDialog::showDrops() {
    Node* shelf = widget("dropList");
    // Comes before the check for a config, so a boss without one shows an empty shelf and not the
    // drops of the boss before him.
    shelf->removeAllChildren();

    const BossDropsConfig* drops = BattleConfigs::sharedConfigs().getBossDropsConfig(selected_);
    if (!drops) return;

    const std::vector<const ImageData*> pictures = listDropPictures(*drops);
    const int count = static_cast<int>(pictures.size());
    const bool twoRows = count > kDropsInRow;
    const float height = shelf->getHeight();
    // Five squares and four gaps fill the width: a shelf of 420 gives (420 - 20) / 5 = 80. With
    // two rows, a low shelf can make the squares smaller still.
    const float widest = (shelf->getWidth() - (kDropsInRow - 1) * kDropGap) / kDropsInRow;
    const float side = twoRows ? std::min(widest, (height - kDropGap) / 2) : widest;
    // Leaves equal space above, between and below the two rows. A shelf 220 high with squares of
    // 80 gives (220 + 80) / 6 = 50, so the centres lie at 160 and 60 and each space is 20. A
    // single row stays at mid-height.
    const float fromMiddle = twoRows ? (height + side) / 6 : 0;

    for (int i = 0; i < count; ++i) {
        const bool isUpper = i < kDropsInRow;
        // The sixth picture, i = 5, starts the lower row at column 0.
        const auto column = static_cast<float>(isUpper ? i : i - kDropsInRow);
        const Vec2 centre(side / 2 + column * (side + kDropGap),
                          height / 2 + (isUpper ? fromMiddle : -fromMiddle));

        const auto add = [&](const ImageData* picture) {
            Sprite* sprite = ResourceDataHelper::createSpirte(picture, nullptr, side, side);
            sprite->setPosition(centre);
            shelf->addChild(sprite);
        };
        // Added before the picture so that it lies behind it. Only the upper of two rows gets this
        // backing.
        if (twoRows && isUpper) add(&image_icon_equipbackrank5);
        add(pictures[i]);
    }
}

}  // namespace vh
