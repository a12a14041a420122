/*
 * Presents a boss's drops as one numbered strip: fragments of his suit first, then boxes, gems and
 * the skill soul. The count and the cells' contents come from the same two helpers, which keeps an
 * index within what was counted.
 */
#include "game/map_ui/boards/boss_drop_list.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/battle_configs.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_base.h"
#include "game/items/kinds/item_legend_fragment.h"

namespace vh {

using namespace engine;

namespace {

int countFragments(const BossDropsConfig& drops) {
    constexpr int kShownParts = 5;
    // A `suitId` of -1 stands for no suit, so the other drops then start at index 0.
    return drops.suitId == -1 ? 0 : kShownParts;
}

std::vector<int> listItemTypes(const BossDropsConfig& drops) {
    std::vector<int> types = drops.boxes;
    types.insert(types.end(), drops.gems.begin(), drops.gems.end());
    types.push_back(item_id::kSkillSoul);
    return types;
}

}  // namespace

int BossDropItem::countDrops(const BossDropsConfig& drops) {
    return countFragments(drops) + static_cast<int>(listItemTypes(drops).size());
}

bool BossDropItem::init() {
    if (!PortraitCell::init()) return false;

    fragment_ = place("avatar", create<Sprite>());
    shrink();
    return true;
}

void BossDropItem::setData(const BossDropsConfig& drops, int index) {
    const int fragments = countFragments(drops);
    // Set both ways, so a cell that is filled again does not keep an old fragment.
    fragment_->setVisible(index < fragments);
    if (index >= fragments) {
        // With 5 fragments, 2 boxes and 1 gem there are 9 cells: index 6 is the second box, index
        // 8 the skill soul.
        return showPicture(ItemBase::getImageData(listItemTypes(drops)[index - fragments]));
    }

    showPicture(&image_icon_equipbackrank5);
    // Cells count from 0 but fragments from 1.
    ResourceDataHelper::createSpirte(ItemLegendFragment::getImageData(drops.suitId, index + 1),
                                     fragment_);
    UIHelper::shrinkToFit(fragment_, widget("avatar")->getContentSize());
}

BossDropList* BossDropList::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    auto* list = engine::create<BossDropList>(
        frame->getContentSize(), GridOptions{.direction = ScrollDirection::Horizontal});
    list->attachTo(owner, frame);
    return list;
}

void BossDropList::setData(const ClassType* boss) {
    const BossDropsConfig* drops = BattleConfigs::sharedConfigs().getBossDropsConfig(boss);
    if (!drops) return;

    // Must be set before the count, because `fillView` dereferences it.
    drops_ = drops;
    setCount(BossDropItem::countDrops(*drops));
}

void BossDropList::fillView(Node& view, int index) {
    static_cast<BossDropItem&>(view).setData(*drops_, index);
}

}  // namespace vh
