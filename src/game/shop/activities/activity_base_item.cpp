#include "game/shop/activities/activity_base_item.h"

#include "game/shop/model/activities/activity_base.h"

namespace vh {

bool ActivityBaseItem::init(ActivityBase* activity, std::string_view document) {
    if (!initWithDocument(document)) return false;
    activity_ = activity;
    scheduleUpdate();
    return true;
}

void ActivityBaseItem::active() {
    if (activity_) activity_->setIsSelected(true);
}

void ActivityBaseItem::deActive() {
    if (activity_) activity_->setIsSelected(false);
    removeAllChildren();
    removeFromParent();
}

void ActivityBaseItem::update(float dt) {
    AutoUiBaseNode::update(dt);
    // The activity belongs to the manager, which drops it at the logout.
    if (activity_ && !activity_->getIsActive() && isActive_) disable();
}

}  // namespace vh
