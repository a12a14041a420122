/*
 * Gives the overview one attack button that moves to whichever entry is chosen. init adds it,
 * hidden, to the content; fadeIn puts it below an entry and remembers that entry, and fadeOut
 * folds it away. A press leaves what the change of map needs on the blackboard and then has the
 * entry change the map.
 */
#include "game/map_ui/overview/outline_button.h"

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

// One above the entries' 50000, so that the button covers them.
constexpr int kZOrder = 50001;
constexpr Vec2 kBelowItem(0, -40);

}  // namespace

OutlineButton* OutlineButton::create(OutlineContent* content) {
    return engine::create<OutlineButton>(content);
}

bool OutlineButton::init(OutlineContent* content) {
    content_ = content;

    Sprite* board = Sprite::createWithFrameName("mini_map_button");
    setContentSize(board->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);

    RectTextButton* button = RectTextButton::create(tr("_attack"), board, 20);
    button->setCallback({this, &OutlineButton::bnAttackCallBack});
    addButton(this, button);

    setVisible(false);
    content->addChild(this, kZOrder);
    return true;
}

void OutlineButton::fadeIn(OutlineItem& item) {
    // A fold still running would end by hiding the button again, and without toNormal the FadeOut
    // state would keep isUp false.
    stopAllActions();
    toNormal();
    setPosition(item.getPosition() + kBelowItem);
    UIHelper::nodeFadeIn(this, 1, 0.1f);

    item_ = &item;
    content_->unslectAll();
    item.select();
}

void OutlineButton::fadeOut() {
    if (!isUp()) return;

    // isUp turns false here, though the button is still seen for 0.3 s, so a press or another
    // fadeOut in that time does nothing.
    toFadeOut();
    stopAllActions();
    runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.2f, 1.15f), engine::hide()));
}

void OutlineButton::bnAttackCallBack() {
    showTipsMessage(*item_);
}

void OutlineButton::showTipsMessage(OutlineItem& item) {
    if (!isUp()) return;

    // The values have to be on the blackboard before changeMap runs.
    if (item.getIsMapClearMiniMap()) {
        blackboard().putValue(MyProtocal::kFromClearMiniMap, true);
    } else if (!MapHelper::isSpecialMap(item.getMapId())) {
        rememberOldMapPoint();
    }
    item.changeMap();
}

/// The player may yet choose to go on with the old map, and the flash must then start there.
void OutlineButton::rememberOldMapPoint() const {
    // If the current map has no entry, no point is stored.
    if (const OutlineItem* old = content_->findItem(MapData::instance().getCurCommonMapId())) {
        blackboard().putValue(MyProtocal::kMiniMapOldPoint, old->getWorldPosition());
    }
}

}  // namespace vh
