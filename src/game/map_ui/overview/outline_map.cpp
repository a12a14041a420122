/*
 * Scrolls the picture of the maps vertically, centres it on the player's map, and plays the
 * arrows, flashes and fireworks over it. The content holds the entries and the button, while
 * flashes and fireworks are drawn on the owner, so their places go through world coordinates. A
 * touch is offered to the button first and then to the scrolling, and buttonCaptured_ remembers
 * the outcome for the tap that follows.
 */
#include "game/map_ui/overview/outline_map.h"

#include <algorithm>
#include <cmath>

#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/map/effects/fire_works_effect.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map_ui/minimap/mini_map.h"
#include "game/map_ui/overview/outline_button.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"

namespace vh {

using namespace engine;

namespace {

/// Of the owner's height.
constexpr float kHeightShare = 0.9f;

// Heights above the entry's point, used unless the caption reaches higher.
constexpr float kArrowOverOpenMap = 60;
constexpr float kArrowOverOtherMap = 50;
/// Room between a map's name and the arrow that points at the map, so that the name stays legible.
constexpr float kArrowOverCaption = 8;
constexpr float kFlashScale = 0.2f;
constexpr float kFireworksRange = 50;

}  // namespace

/// What draws the eye to one map.
struct OutlineMap::Pointer {
    // The arrow stays hidden, and is not updated, until attachArrow() gives it a map.
    explicit Pointer(Node& screen) : flash(screen), arrow(nullptr, 0) { arrow.setVisible(false); }

    DragSpellEffect flash;
    MapItemArrow arrow;
};

OutlineMap* OutlineMap::create(Vec2 position, MiniMap* owner) {
    return engine::create<OutlineMap>(position, owner);
}

// Defined here and not in the header, since the unique_ptr members need the complete types of
// Pointer and FireWorksEffect to destroy them.
OutlineMap::OutlineMap() = default;
OutlineMap::~OutlineMap() = default;

bool OutlineMap::init(Vec2 position, MiniMap* owner) {
    owner_ = owner;
    content_ = engine::create<OutlineContent>(this);
    if (!content_) return false;

    // Made before the content is filled, so that the effects exist before any entry does.
    for (auto& pointer : pointers_) pointer = std::make_unique<Pointer>(*owner);
    fireworks_ = std::make_unique<FireWorksEffect>(*owner);
    content_->createContent();

    // Needs the content's final width, so it follows createContent(). An owner 600 high gives a
    // view of 540.
    ScrollView::init({content_->getWidth(), kHeightShare * owner->getHeight()}, content_);
    setTouchEnabled(false);
    setDirection(ScrollDirection::Vertical);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setPosition(position + Vec2(0, 2));

    // The top is what remains on show when there is no current entry to centre on.
    scrollToTop();
    letFightingItemInCenter();
    return true;
}

// The item must not be null. The mission panel is switched to it at once, so the panel has to
// exist by now.
void OutlineMap::setFightItem(OutlineItem* item) {
    fightItem_ = item;
    item->setMapTaskData();
}

void OutlineMap::letFightingItemInCenter() {
    if (!fightItem_) return;

    const float middle = getViewSize().height / 2;
    // In a view 540 high, an entry at 1000 gives 270 - 1000 = -730, which brings it to the middle.
    // Near either end the clamp wins, and the entry stands off centre.
    setContentOffset(clampOffset({0, std::floor(middle - fightItem_->getPositionY())}));
}

bool OutlineMap::checkClick(Vec2 point) {
    if (!isVisible() || !containsWorldPoint(point)) return false;

    // A tap that began on the button is not passed to the entries beneath it, yet still counts as
    // inside the view.
    if (!buttonCaptured_) content_->checkClick(point);
    return true;
}

// Effects

void OutlineMap::flash(const OutlineItem& item, int branch) {
    // The branch must lie between 0 and kBranches - 1; it is not checked.
    DragSpellEffect& effect = pointers_[branch]->flash;
    effect.show(owner_->convertToNodeSpace(item.getWorldPosition()), kFlashScale);
    effect.fadeOut(true);
}

void OutlineMap::showWinAnimation() {
    if (!fightItem_) return;

    // Borrows the flash of branch 0, which attachArrow() uses as well.
    flash(*fightItem_, 0);
    fireworks_->show(owner_->convertToNodeSpace(fightItem_->getWorldPosition()), kFireworksRange);
}

void OutlineMap::attachArrow(OutlineItem& item, int branch) {
    MapItemArrow& arrow = pointers_[branch]->arrow;
    const float height = item.getState() == MapState::Open ? kArrowOverOpenMap : kArrowOverOtherMap;
    // A caption reaching 70 lifts the arrow to 78; without one the sum is 8, and an open map keeps
    // 60.
    arrow.add(&item, std::max(height, item.getCaptionTop() + kArrowOverCaption));
    arrow.setVisible(true);
    flash(item, branch);
}

void OutlineMap::setVisible(bool visible) {
    ScrollView::setVisible(visible);
    // Showing the view again does not bring the button back.
    if (!visible) content_->getButton().fadeOut();
}

void OutlineMap::update(float dt) {
    for (const auto& pointer : pointers_) {
        pointer->flash.update(dt);
        if (pointer->arrow.getVisible()) pointer->arrow.update(dt);
    }
    content_->update(dt);
    fireworks_->update(dt);
}

// Touches

bool OutlineMap::onTouchBegan(const Touch& touch) {
    // A button that has been scrolled out of the view cannot be pressed.
    OutlineButton& button = content_->getButton();
    // The button is asked last, so it never sees a touch from outside the view. The flag changes
    // only here, and therefore still holds when checkClick() comes after the touch has ended.
    buttonCaptured_ =
        button.isUp() && containsWorldPoint(touch.getLocation()) && button.onTouchBegan(touch);

    // The scrolling does not learn of a touch that the button has taken.
    return buttonCaptured_ || ScrollView::onTouchBegan(touch);
}

void OutlineMap::onTouchMoved(const Touch& touch) {
    content_->getButton().onTouchMoved(touch);

    // The fireworks do not scroll, so the map must stay under them.
    if (fireworks_->getFireWorksState() == FireWorksEffect::State::Idle) {
        ScrollView::onTouchMoved(touch);
    }
}

void OutlineMap::onTouchEnded(const Touch& touch) {
    content_->getButton().onTouchEnded(touch);
    ScrollView::onTouchEnded(touch);
}

void OutlineMap::onTouchCancelled(const Touch& touch) {
    content_->getButton().onTouchCancelled(touch);
    ScrollView::onTouchCancelled(touch);
}

}  // namespace vh
