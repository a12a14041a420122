#include "ui/widgets/button_info_popup.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTouchPriority = 9999;
constexpr int kZOrder = 900;
constexpr Size kBoardSize{320, 80};
constexpr Size kTextSize{310, 70};
constexpr float kArrowY = -40;
constexpr float kScreenMargin = 30;
constexpr float kEndArrowX = 12;

RefPtr<ButtonInfoPopup> instance;

}  // namespace

ButtonInfoPopup* ButtonInfoPopup::getInstance() {
    if (!instance) instance = create<ButtonInfoPopup>();
    return instance;
}

bool ButtonInfoPopup::init() {
    setTouchPriority(kTouchPriority);
    MyWidgetLayer::init();
    setRootLayout(loadLayout(json_ui_mapDialog), true);
    setContentSize(kBoardSize);
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);

    WidgetLayout* bubble = widget("dialog1");
    bubble->setAnchorPoint(Anchor::kBottomLeft);
    bubble->setPosition(0, 0);
    bubble->setContentSize(kBoardSize);

    board_ = UIHelper::createBoard(image_ui_clickunitboardnew9.name, {32, 39, 1, 1}, kBoardSize);
    board_->setCascadeOpacityEnabled(true);
    place("dialog1", board_.get());

    label_ = MyLabel::create("", ccFontName, 20, kTextSize, TextAlignment::Center,
                             VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeToCenter(board_, label_);

    arrow_ = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    arrow_->setAnchorPoint(Anchor::kBottomLeft);
    board_->addChild(arrow_, -1);
    return true;
}

void ButtonInfoPopup::show(const std::string& text, Node* node, Vec2 point,
                           Callback<void()> onShown, float seconds, bool hangs) {
    forceHide();
    Node* scene = Director::get().getRunningScene();
    if (!scene || EscHelper::shareHelper()->coversNode(*node)) return;

    toFadeIn();
    owner_ = node;
    const Vec2 target = node->convertToWorldSpace(point);
    scene->addChild(this, kZOrder);
    scheduleUpdate();
    setPosition(scene->convertToNodeSpace(target));
    label_->setString(text);
    layoutArrrowBottom(target, hangs);

    setScale(0.6f);
    runAction(sequence(spawn(fadeIn(seconds), scaleTo(seconds, 1.15f)), scaleTo(seconds, 1),
                       call({this, [onShown] { onShown(); }})));
}

// Near a side of the screen the arrow moves to that end of the board, which shifts the board
// inward.
void ButtonInfoPopup::layoutArrrowBottom(Vec2 target, bool underSomething) {
    // With no room above the button, the bubble hangs under it. Hanging from a button of the top
    // row it would lie over the signs that stand at the top of a scene, so it leans off to the
    // button's right, along the row, wherever the screen has room for it.
    const bool hangs =
        underSomething || target.y - kArrowY + kBoardSize.height > UIHelper::getVisibleHeight();
    const float y = hangs ? kBoardSize.height - kArrowY : kArrowY;

    const float visibleWidth = UIHelper::getVisibleWidth();
    float x = kBoardSize.width / 2 - 6;
    if (target.x + kBoardSize.width / 2 + kScreenMargin > visibleWidth) {
        x = kBoardSize.width - 60;
    } else if (target.x - x - kScreenMargin < 0 ||
               (hangs &&
                target.x - kEndArrowX + kBoardSize.width + kScreenMargin <= visibleWidth)) {
        x = kEndArrowX;
    }

    arrow_->setScaleY(hangs ? -1 : 1);
    arrow_->setPosition(x, y);
    setAnchorPoint({x / kBoardSize.width, y / kBoardSize.height});
}

// The bubble stands above every layer of the scene, dialogs of the scene's panels among them; a
// dialog that opens over its node while it shows must not have it on its board.
void ButtonInfoPopup::update(float) {
    const Node* owner = owner_.get();
    if (!owner || EscHelper::shareHelper()->coversNode(*owner)) forceHide();
}

void ButtonInfoPopup::_hide() {
    if (!getParent()) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    toFadeOut();
    runAction(
        sequence(scaleTo(0.1f, 0.9f), spawn(fadeOut(0.1f), scaleTo(0.1f, 1.15f)), removeSelf()));
}

void ButtonInfoPopup::forceHide() {
    if (!instance || !instance->getParent()) return;

    instance->removeFromParent();
    instance->toFinish();
    instance->owner_.reset();
}

}  // namespace vh
