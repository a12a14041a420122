/*
 * Shows an army as a strip that scrolls sideways, one cell for each entry. The strip keeps the
 * entries and gives the grid their count; the grid gets its views from makeView and has them
 * filled by index through fillView. A cell rewrites both its picture and its line when filled, so
 * nothing of an earlier entry stays behind.
 */
#include "game/map_ui/boards/enemy_list.h"

#include "assets/sprites/resource_data_helper.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kScaleInStrip = 0.7f;

}  // namespace

bool PortraitCell::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("enemyItem");
    picture_ = place("avatar", create<Sprite>());
    return true;
}

void PortraitCell::showPicture(const ImageData* picture) {
    // Draws into the sprite that init placed instead of adding a new one, so a cell can be filled
    // again and again.
    const Size size = widget("avatar")->getContentSize();
    ResourceDataHelper::createSpirte(picture, picture_, size.width, size.height);
}

void PortraitCell::showPortrait(const ClassType* type) {
    showPicture(ResourceDataHelper::getUnitClassImageData(type));
}

void PortraitCell::shrink() {
    Node& root = *getRootWidget();
    root.setScale(kScaleInStrip);
    // Scaling can move the root's box away from the cell's corner, so the root goes back by the
    // box's origin. The cell then takes the scaled size: a root 100 wide gives a cell 70 wide.
    root.setPosition(root.getPosition() - root.getBoundingBox().origin);
    setContentSize(root.getBoundingBox().size);
}

bool EnemyItem::init() {
    if (!PortraitCell::init()) return false;

    label_ = addText("description", "0", 24);
    // A mine's dialog shows the strip on parchment.
    if (blackboard().getValue<int>(MyProtocal::kMineColor) > 0) {
        label_->setColor(SELECT_HERO_NAME_COLOR);
    }
    shrink();
    return true;
}

void EnemyItem::setData(const EnemyItemData& entry) {
    showPortrait(entry.getClassType());
    label_->setString(entry.toString());
}

EnemyList* EnemyList::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    auto* list = engine::create<EnemyList>(frame->getContentSize(),
                                           GridOptions{.direction = ScrollDirection::Horizontal});
    list->attachTo(owner, frame);
    return list;
}

void EnemyList::setData(std::vector<EnemyItemData> entries) {
    // fillView reads entries_ by index, so they must be in place before the grid learns the count.
    entries_ = std::move(entries);
    setCount(static_cast<int>(entries_.size()));
}

void EnemyList::fillView(Node& view, int index) {
    // The cast holds because makeView creates nothing but EnemyItem.
    static_cast<EnemyItem&>(view).setData(entries_[index]);
}

}  // namespace vh
