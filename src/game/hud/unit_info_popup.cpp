#include "game/hud/unit_info_popup.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/effects/anim_item.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTouchPriority = 9999;
constexpr Size kBoardSize{320, 110};
constexpr Size kTextSize{300, 90};
/// How far the arrow reaches into the speaker's rectangle, and what the bubble needs above that.
constexpr float kOverlap = 56;
constexpr float kHeadroom = 120;
constexpr float kDelaySeconds = 0.8f;
constexpr float kShownSeconds = 3;
/// The least room between the board and the screen's side, and between the arrow and the board's.
constexpr float kScreenMargin = 4;
constexpr float kArrowInset = 36;

RefPtr<UnitInfoPopup> instance;

}  // namespace

UnitInfoPopup* UnitInfoPopup::getInstance() {
    if (!instance) instance = create<UnitInfoPopup>();
    return instance;
}

bool UnitInfoPopup::isSpeaking(int tag) {
    return instance && instance->getParent() && instance->speakerTag_ == tag;
}

std::string UnitInfoPopup::getInfo(int id) {
    std::vector<std::string> lines;
    for (int number = 1;; ++number) {
        const std::string key = HString::format("message_%d_%d", id, number);
        if (!LocalizedString::Instance()->hasLocalString(key) || tr(key).empty()) break;

        lines.push_back(tr(key));
    }

    if (lines.empty()) return HString::format("Missing Message for %d", id);
    return lines[randomInt(static_cast<int>(lines.size()))];
}

bool UnitInfoPopup::init() {
    setTouchPriority(kTouchPriority);
    MyWidgetLayer::init();
    setContentSize(kBoardSize);
    setIgnoreAnchorPointForPosition(false);

    UIHelper::setBackground(this, image_ui_clickunitboardnew9, {32, 39, 1, 1});

    label_ = MyLabel::create("", ccFontName, 20, kTextSize, TextAlignment::Center,
                             VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeToCenter(this, label_);

    arrow_ = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    arrow_->setAnchorPoint(Anchor::kBottomLeft);
    addChild(arrow_, -2);
    return true;
}

void UnitInfoPopup::show(int tag, const Rect& speaker, Node* parent, const std::string& text,
                         bool delayed, bool force) {
    // The tag outlives a scene that goes while the bubble is showing.
    if (tag == speakerTag_ && getParent() && !force) return;

    forceHide();
    if (EscHelper::shareHelper()->coversNode(*parent)) return;

    toFadeIn();
    speakerTag_ = tag;
    label_->setString(text.empty() ? getInfo(AnimItem::getTag(tag)) : text);

    const float middle = speaker.center().x;
    const Vec2 head{middle - 20, speaker.origin.y + speaker.size.height - kOverlap};
    const Vec2 feet{middle, speaker.origin.y + kOverlap};
    const bool fitsAbove = head.y + kHeadroom < UIHelper::getVisibleHeight();
    const Vec2 point = fitsAbove ? head : feet;
    layOutArrow(fitsAbove, point);
    parent->addChild(this, 1);
    setPosition(parent->convertToNodeSpace(point));
    scheduleUpdate();

    setScale(0);
    runAction(sequence(delay(delayed ? kDelaySeconds : 0),
                       spawn(fadeIn(0.1f), scaleTo(0.1f, 1.15f)), scaleTo(0.1f, 1),
                       call({this, &UnitInfoPopup::onShown})));
}

void UnitInfoPopup::layOutArrow(bool below, Vec2 point) {
    // The arrow's x on the board is where the point falls; the board's middle when it fits.
    const float rightmost = point.x - kScreenMargin;
    const float leftmost = point.x + kBoardSize.width + kScreenMargin - UIHelper::getVisibleWidth();
    float tipX = std::max(std::min(kBoardSize.width / 2 + 6, rightmost), leftmost);
    tipX = std::clamp(tipX, kArrowInset, kBoardSize.width - kArrowInset);
    const Vec2 tip{tipX, below ? -39 : kBoardSize.height + 36};

    arrow_->setPosition(tip);
    arrow_->setRotation(below ? 0 : 180);
    setAnchorPoint({tip.x / kBoardSize.width, tip.y / kBoardSize.height});
}

// The bubble stands above the ground's layer, and so above the dialogs of the panels in it; one
// that opens while it shows covers the speaker, and must not have the bubble on its board.
void UnitInfoPopup::update(float) {
    if (getParent() && EscHelper::shareHelper()->coversNode(*getParent())) forceHide();
}

void UnitInfoPopup::onShown() {
    toNormal();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);
    runAction(sequence(delay(kShownSeconds), call({this, &UnitInfoPopup::hide})));
}

void UnitInfoPopup::hide() {
    speakerTag_ = kNobody;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    toFadeOut();
    runAction(
        sequence(scaleTo(0.1f, 0.9f), spawn(fadeOut(0.1f), scaleTo(0.1f, 1.15f)), removeSelf()));
}

void UnitInfoPopup::forceHide() {
    if (!instance) return;

    instance->stopAllActions();
    instance->removeFromParent();
    instance->toFinish();
    instance->speakerTag_ = kNobody;
}

}  // namespace vh
