/*
 * Builds the bag's tools as children of the menu and slides them between the bag's button and a
 * row to its left. All nodes wait hidden at home_; opening rereads the counts from the backpack
 * and gives a slot to each tool that has some left. A tagged action on the labels marks a slide in
 * progress, and doClick refuses to toggle until it ends. Aimed tools are activated through the
 * menu as soon as their button is selected, while a button's callback records the item type and
 * then calls the handler given to setTarget.
 */
#include "game/map_ui/tools/map_bag_mgr.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/items/item_base.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;
using namespace map_tool;

namespace {

using e_active = MapMenu::e_active;

constexpr int kSlideAction = 1;
constexpr float kSlideTime = 0.2f;

constexpr float kSlotWidth = 89;
constexpr float kBoardSlack = 100;
/// Clear of the bag's own button, as a share of the screen's width.
constexpr float kFirstSlotInset = 55.f / 960;
constexpr float kButtonOffset = 44.5f;
constexpr Vec2 kLabelOffset(-0.5f, -20);

/// `e_active::None` for a tool that is only pressed.
e_active aimOf(int itemType) {
    // This mapping also decides which tools get a drag hint and which ones selected() activates,
    // so a new aimed tool has to be added here.
    switch (itemType) {
        case kScope: return e_active::Scope;
        case kLightBomb1: return e_active::LightBomb1;
        case kLightBomb2: return e_active::LightBomb2;
        case kBomb: return e_active::Bomb;
        default: return e_active::None;
    }
}

// The order is that of the slots, the first being nearest to the bag's button. The three special
// maps offer just two tools.
std::vector<int> toolsOfCurrentMap() {
    const int map = MapHelper::fightingID;
    if (map == MapHelper::kMilitaryCompeTag || map == MapHelper::kMapWorldBossTag ||
        map == MapHelper::kMapGroupBossTag) {
        return {kScope, kTomb};
    }
    return {kScope,        kLightBomb1,  kLightBomb2, kBomb,
            kInvisibility, kSuperCannon, kNavigation, kTomb};
}

AnimatedSkeleton createHint(int itemType) {
    AnimatedSkeleton hint =
        SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_ui_button_dragSpellTip);
    // Without a player the result is empty, and callers test its pointers before they use the
    // hint.
    if (!hint.player) return {};

    Bone* arrow = hint.skeleton->findBone("bone");
    if (arrow && itemType == kScope) arrow->setAttachIndex(1);
    hint.player->setLoop(true);
    hint.player->restart();
    return hint;
}

void slideFrom(Node& node, Vec2 start, Action* slide) {
    node.setPosition(start);
    node.setVisible(true);
    // The tag is what isSliding looks for; a slide without it would let a tap toggle the bag
    // halfway.
    node.runAction(slide, kSlideAction);
}

}  // namespace

bool BagItemButton::init(Node* picture, int itemType) {
    if (!ScaleButton::init(picture)) return false;

    // Larger than it looks, because a drag starts in haste.
    itemType_ = itemType;
    // A picture of 60 by 60 gets a touch area of 78 by 120, so the picture has to be centred in it
    // again below.
    setContentSize({picture->getWidth() * 1.3f, picture->getHeight() * 2});
    picture->setAnchorPoint(Anchor::kCenter);
    picture->setPosition(getContentSize().center());
    return true;
}

void BagItemButton::selected() {
    PvEMapMenu* menu = PvEMapMenu::current();
    const e_active tool = aimOf(itemType_);
    // Tools that are not aimed skip this and act through the callback alone. A touch that has
    // already moved does not start aiming either.
    if (menu && !menu->hasTouchMoved() && tool != e_active::None) menu->opActive(tool);

    ScaleButton::selected();
}

bool MapBagMgr::init(Node* menu, Vec2 point) {
    home_ = point;
    board_ = NineSlice::createWithFrameName("ui_mapitemboard.png", {30, 16, 1, 1});
    if (!board_) return false;

    board_->setAnchorPoint(Anchor::kRight);
    board_->setPosition(point);
    board_->setVisible(false);
    menu->addChild(board_, 1, kLastTag);

    for (const int itemType : toolsOfCurrentMap()) addItem(*menu, itemType);
    refreshNum();
    return true;
}

void MapBagMgr::addItem(Node& menu, int itemType) {
    // Each tool takes three tags, for label, hint and button, whether or not it has a hint. The
    // first gets 129 to 131 and the eighth 150 to 152, well below kLastTag, which the board uses.
    // The size must be read before emplace_back adds the new entry.
    const int firstTag = kFirstTag + 1 + 3 * static_cast<int>(items_.size());
    const auto add = [&](Node* node, int zOrder, int tag) {
        node->setPosition(home_);
        node->setVisible(false);
        menu.addChild(node, zOrder, tag);
    };

    BagItem& item = items_.emplace_back();
    item.label = ImageNumberPair::create(&image_ui_number_smallboard, "0", 20,
                                         ImageNumberPair::Side::Center);
    add(item.label, 3, firstTag);

    if (aimOf(itemType) != e_active::None) item.hint = createHint(itemType);
    if (item.hint.skeleton) add(item.hint.skeleton, 3, firstTag + 1);

    const ImageData* picture =
        itemType == kScope ? &image_ui_mapitemclearfog : ItemBase::getImageData(itemType);
    item.button = create<BagItemButton>(ResourceDataHelper::createSpirte(picture), itemType);
    item.button->setCallback({this, [this, itemType] { itemCallback(itemType); }});
    add(item.button, 2, firstTag + 2);
}

void MapBagMgr::itemCallback(int itemType) {
    // Set before onPress_ runs, because the handler reads the type through getActionKey.
    actionKey_ = itemType;
    if (itemType == kNavigation) GuideMap2UseMapEyeMgr::SharedManager()->clickInMapEye();
    if (itemType == kSuperCannon) GuideMap5UseSuperBombMgr::SharedManager()->clickInMapSuperBomb();

    onPress_();
}

// Counts

void MapBagMgr::setNum(int itemType, int count) {
    for (BagItem& item : items_) {
        if (item.button->getItemType() != itemType) continue;

        item.count = count;
        item.label->setString(std::to_string(count));
    }
}

void MapBagMgr::refreshNum() {
    for (const BagItem& item : items_) {
        const int itemType = item.button->getItemType();
        setNum(itemType, player().getBackpackData()->querryCountByType(itemType));
    }
}

BagItemButton* MapBagMgr::getButton(int itemType) const {
    for (const BagItem& item : items_) {
        if (item.button->getItemType() == itemType) return item.button;
    }
    return nullptr;
}

// Opening and closing

void MapBagMgr::doClick(bool force) {
    const MapMenu* menu = MapMenu::_currentMapMenu.get();
    const bool isAiming = menu && menu->getActiveState() != e_active::None;
    // force overrides aiming but not a running slide, whose end positions would otherwise mix with
    // those of the opposite one.
    if ((isAiming && !force) || isSliding()) return;

    open_ = !open_;
    GuideMap2UseMapEyeMgr::SharedManager()->clickInBag(open_);
    GuideMap5UseSuperBombMgr::SharedManager()->clickInBag(open_);

    open_ ? slideOut() : slideIn();
}

bool MapBagMgr::isSliding() const {
    // Labels are enough to check, since every slide in either direction moves a label for the same
    // time as its button.
    return std::ranges::any_of(
        items_, [](const BagItem& item) { return item.label->getActionByTag(kSlideAction); });
}

void MapBagMgr::slideOut() {
    refreshNum();

    const float inset = static_cast<float>(UIHelper::getVisibleWidth()) * kFirstSlotInset;
    float width = 0;
    for (const BagItem& item : items_) {
        if (item.count <= 0) continue;

        // Slots are counted leftwards from home_. On a screen 960 wide the inset is 55, so the
        // centres of the first two buttons lie 99.5 and 188.5 to the left. Tools with no count are
        // skipped and leave no gap.
        const Vec2 slot = home_ - Vec2(inset + width + kButtonOffset, 0);
        width += kSlotWidth;

        BagItemButton* button = item.button;
        // Disabled until the slide ends, so that a moving button cannot be pressed.
        button->setEnabled(false);
        const auto enable = [button] { button->setEnabled(true); };
        slideFrom(*button, home_, sequence(moveTo(kSlideTime, slot), call({button, enable})));
        slideFrom(*item.label, home_, moveTo(kSlideTime, slot + kLabelOffset));
        if (item.hint.skeleton) {
            slideFrom(*item.hint.skeleton, home_,
                      spawn(fadeIn(kSlideTime), moveTo(kSlideTime, slot)));
        }
    }
    // The width stays 0 only if no tool has a count above zero; the board then remains hidden.
    if (width == 0) return Toast::showWarning(tr("NO_Tools_Available"));

    // The board is anchored at its right edge and so grows to the left. Two tools give 178 plus
    // the slack, 278.
    board_->setContentSize({width + kBoardSlack, board_->getHeight()});
    board_->setVisible(true);
}

void MapBagMgr::slideIn() {
    // Goes over all tools, not just those with a count, because one may have been used up while
    // the bag was open. Buttons stay disabled until slideOut enables them again.
    for (const BagItem& item : items_) {
        item.button->setEnabled(false);
        item.button->runAction(sequence(moveTo(kSlideTime, home_), hide()), kSlideAction);
        item.label->runAction(sequence(moveTo(kSlideTime, home_), hide()), kSlideAction);
        if (item.hint.skeleton) item.hint.skeleton->setVisible(false);
    }
    board_->setVisible(false);
}

void MapBagMgr::update(float dt) {
    for (const BagItem& item : items_) {
        // Hidden hints are not advanced, which saves work while the bag is closed.
        if (item.hint.player && item.hint.skeleton->isVisible()) item.hint.player->update(dt);
    }
}

}  // namespace vh
