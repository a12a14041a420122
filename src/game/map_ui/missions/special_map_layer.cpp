/*
 * Builds the page about a special map: its title and description, with the arena's prizes or the
 * bosses and their drops where they apply. SpecialMapLayer::init makes all the parts once, with a
 * BossDropsItem row for each boss that has a drops config, so it has to run before setData.
 * setData fills in the texts, shows the parts that suit the map and ends in adjustItemPosition,
 * which sets the page's height and hangs the visible parts from the top down. Each boss row turns
 * its config into pictures with listDrops and lays them out in showIcons.
 */
#include "game/map_ui/missions/special_map_layer.h"

#include <algorithm>
#include <ranges>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/items/item_base.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/missions/page_text.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/image_label_ttf_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFirstBoss = 900;
constexpr int kLastBoss = 999;
constexpr int kSuitParts = 5;

constexpr int kIconsPerRow = 5;
constexpr float kIconGap = 5;

constexpr float kSideMargins = 30;
constexpr float kHeadingHeight = 60;
constexpr float kSpacing = 20;

// The order matters to showIcons: a suit's parts come first and fill the first row. A suitId of -1
// means no suit, all boxes together give one picture, and the soul closes the list, which is
// therefore never empty.
std::vector<const ImageData*> listDrops(const BossDropsConfig& drops) {
    std::vector<const ImageData*> pictures;
    for (int part = 1; drops.suitId != -1 && part <= kSuitParts; ++part) {
        pictures.push_back(ItemLegendFragment::getImageData(drops.suitId, part));
    }
    if (!drops.boxes.empty()) pictures.push_back(&image_treasure_random);

    for (const int gem : drops.gems) {
        const ImageData* picture = ItemBase::getImageData(gem);
        // Gems that share a picture are shown once, and a gem without a picture is left out.
        if (picture && std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
    }
    pictures.push_back(&image_ui_item_skill_soul);
    return pictures;
}

Sprite* inLegendFrame(Sprite* picture) {
    Sprite* frame = ResourceDataHelper::createSpirte(image_icon_equipbackrank5);
    UIHelper::addNodeToCenter(frame, picture);
    return frame;
}

/// Hangs the nodes one below the other in a new node, the first at the top.
Node* stack(const UIHelper::Nodes& rows, float left, float gap) {
    auto* column = create<Node>();
    float height = 0;
    // Works from the last row upwards, as y grows from the column's bottom. Each row, the top one
    // too, adds the gap above itself: two rows of height 40 with a gap of 10 stand at 0 and 50 in
    // a column 100 high.
    for (Node* row : rows | std::views::reverse) {
        row->setIgnoreAnchorPointForPosition(false);
        row->setAnchorPoint(Anchor::kBottomLeft);
        row->setPosition(left, height);
        column->addChild(row);
        height += row->getBoundingBox().size.height + gap;
    }
    column->setContentSize({0, height});
    column->setAnchorPoint(Anchor::kTopLeft);
    return column;
}

}  // namespace

// BossDropsItem

bool BossDropsItem::init() {
    setRootLayout("boss_drops_item");
    UIHelper::setBackground(getRootWidget(), "mm_heading", {10, 10, 1, 1});

    const auto addInk = [this](const char* where, float size, TextAlignment alignment) {
        return place(where, createPageText("", size, widget(where)->getWidth(), alignment));
    };
    portrait_ = place("avater", engine::create<Sprite>());
    name_ = addInk("boss_name", 20, TextAlignment::Center);
    text_ = addInk("drops_names", 18, TextAlignment::Left);
    return true;
}

void BossDropsItem::setData(const ClassType& boss, const BossDropsConfig& drops) {
    // The existing portrait is handed in to take the new picture, so it can be scaled to the
    // widget only after this.
    ResourceDataHelper::createSpirte(ResourceDataHelper::getUnitClassImageData(&boss), portrait_);
    UIHelper::setScaleAsWidagetWidth(widget("avater"), portrait_);

    name_->setString(tr(HString::format("Boss_name_%d", boss.id())));
    text_->setString(tr(HString::format("%d_drops_info", boss.id())));
    showIcons(listDrops(drops));
}

void BossDropsItem::showIcons(const std::vector<const ImageData*>& pictures) {
    Node* area = widget("drops_items");
    // Clears the icons of an earlier call, so that a row can be given new data.
    area->removeAllChildren();

    const bool twoRows = std::ssize(pictures) > kIconsPerRow;
    const float height = area->getHeight();
    // Five cells and four gaps fill the width, but with two rows the height may be the tighter
    // limit. An area of 320 by 110 allows (320 - 20) / 5 = 60 by width and (110 - 5) / 2 = 52.5 by
    // height, so the cell is 52.5.
    float cell = (area->getWidth() - (kIconsPerRow - 1) * kIconGap) / kIconsPerRow;
    if (twoRows) cell = std::min(cell, (height - kIconGap) / 2);

    // The height that two rows leave over is shared out below, between and above them: 110 - 2 *
    // 52.5 = 5 gives 1.67 each, which puts the lower row's centre at 1.67 + 26.25 = 27.92. The
    // upper row mirrors it from the top.
    const float lowerRow = twoRows ? (height - 2 * cell) / 3 + cell / 2 : height / 2;
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const bool inFirstRow = index < kIconsPerRow;
        Sprite* icon = ResourceDataHelper::createSpirte(pictures[index]);
        // The frame goes by position, not by kind. A suit's five parts and the soul make at least
        // six pictures, so a suit always brings two rows, with its parts in the first.
        if (twoRows && inFirstRow) icon = inLegendFrame(icon);

        const int column = inFirstRow ? index : index - kIconsPerRow;
        icon->setPosition(cell / 2 + column * (cell + kIconGap),
                          inFirstRow ? height - lowerRow : lowerRow);
        // The test avoids a division by zero for a picture without width.
        if (icon->getWidth() > 0) icon->setScale(cell / icon->getWidth());
        area->addChild(icon);
    }
}

// SpecialMapLayer

bool SpecialMapLayer::init() {
    // The layout comes first because addParagraph takes the labels' width from the layer.
    setRootLayout("special_map_info", false);

    title_ = addParagraph("", 30, TextAlignment::Center);
    description_ = addParagraph("", 15, TextAlignment::Left);
    // adjustItemPosition places parts by their anchor, so this text begins at the top of its
    // stretch.
    description_->setAnchorPoint(Anchor::kTop);
    dropsTitle_ = addParagraph(tr("boss_drop_info"), 20, TextAlignment::Center);
    arenaTitle_ = addParagraph(tr("arena_title"), 20, TextAlignment::Left);

    addArenaRewards();
    addBossDrops();
    return true;
}

TtfLabel* SpecialMapLayer::addParagraph(const std::string& text, float size,
                                        TextAlignment alignment) {
    TtfLabel* label = createPageText(text, size, getWidth() - kSideMargins, alignment);
    addChild(label);
    return label;
}

void SpecialMapLayer::addArenaRewards() {
    const std::pair<const char*, const ImageData*> prizes[] = {
        {"large_coin", &image_ui_item_coin_big},
        {"large_soldier_soul", ItemBase::getImageData(item_id::kSoldierSoul)},
        {"large_equip", &image_ui_random_equip},
        {"large_box", &image_ui_button_addvaluebox},
    };
    constexpr int kPictureWidth = 72;

    UIHelper::Nodes rows;
    for (const auto& [key, picture] : prizes) {
        auto* row = ImageLabelTTFPair::create(picture, tr(key), ccFontName, 28, 1, 15,
                                              SELECT_HERO_NAME_COLOR);
        row->zoomInIconToWidth(kPictureWidth);
        // Shrinks the whole row, text included: a picture width of 72 ends up as about 40.
        row->setScale(0.56f);
        rows.push_back(row);
    }
    arenaRewards_ = stack(rows, 25, 10);
    addChild(arenaRewards_);
}

void SpecialMapLayer::addBossDrops() {
    UIHelper::Nodes rows;
    // Both ends are included. An id without a class or without a drops config gets no row.
    for (int id = kFirstBoss; id <= kLastBoss; ++id) {
        const ClassType* boss = ClassType::Get(id);
        const auto* drops =
            boss ? BattleConfigs::sharedConfigs().getBossDropsConfig(boss) : nullptr;
        if (!drops) continue;

        BossDropsItem* row = BossDropsItem::create();
        row->setData(*boss, *drops);
        rows.push_back(row);
    }
    drops_ = stack(rows, 0, 6);
    addChild(drops_);
}

void SpecialMapLayer::setData(const MapUnit& map) {
    title_->setString(tr("Map" + map.name + "_title"));
    description_->setString(tr("Map" + map.name + "_des"));

    const bool isBossRush = map.id == MapHelper::kMapWorldBossTag;
    // A league war map is neither of the two and shows just its title and description.
    const bool isArena = !isBossRush && !MapHelper::isLeagueWarMap(map.id);
    dropsTitle_->setVisible(isBossRush);
    drops_->setVisible(isBossRush);
    arenaTitle_->setVisible(isArena);
    arenaRewards_->setVisible(isArena);
    adjustItemPosition();
}

void SpecialMapLayer::adjustItemPosition() {
    struct Part {
        Node* node;
        float height;
    };
    // The order here is the order on the page, from the top. Spacing is counted in a part's
    // height, so a hidden part leaves no gap.
    const Part parts[] = {
        {title_, kHeadingHeight},
        {arenaTitle_, arenaTitle_->getHeight() + kSpacing},
        {arenaRewards_, arenaRewards_->getHeight() + kSpacing},
        {description_, description_->getHeight() + kSpacing},
        {dropsTitle_, kHeadingHeight},
        {drops_, drops_->getHeight()},
    };
    auto shown =
        parts | std::views::filter([](const Part& part) { return part.node->isVisible(); });

    float top = 0;
    for (const Part& part : shown) top += part.height;
    setHeight(top);

    // Each is hung in its stretch of the page by its own anchor.
    for (const auto& [node, height] : shown) {
        // With a total of 300, a heading of 60 anchored at its middle goes to 300 - 0.5 * 60 =
        // 270. The next part starts at 240, and one anchored at its top is placed right there.
        const Vec2 anchor = node->getAnchorPoint();
        node->setPosition(anchor.x * getWidth(), top - (1 - anchor.y) * height);
        top -= height;
    }
}

}  // namespace vh
