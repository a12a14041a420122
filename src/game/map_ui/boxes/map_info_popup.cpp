/*
 * Shows a speech board whose arrow points at a given spot, and takes it away again after a while.
 * show removes the popup before it, chooses whether the board stands above the spot or hangs below
 * it, and adds the new one to the parent. From then on the popup runs by its own delayed actions:
 * it pops in, _showDialog sounds and starts the wait of 3 seconds, and _hide pops it out and
 * removes it.
 */
#include "game/map_ui/boxes/map_info_popup.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/map/board/board_layer.h"
#include "game/map_ui/boxes/speech.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rich_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kBoardSize(340, 130);
constexpr Size kTextSize(260, 110);
constexpr int kZOrder = 12;
constexpr float kShowTime = 3;

constexpr float kHeadroom = 10;
constexpr Vec2 kStandingShift(0, 56);
constexpr Vec2 kFixedShift(-30, 0);

// The tip of the arrow.
constexpr Vec2 kTipAbove(kBoardSize.width / 2 + 6, kBoardSize.height + 36);
constexpr Vec2 kTipBelow(kBoardSize.width / 2 + 6, -40);

Node* createText(const std::string& text, bool rich) {
    // Where rich labels are not available, rich text loses its markup and shows in a plain label.
    if (rich && RichLabel::isAvailable()) {
        return RichLabel::createWithString(text, kTextSize, ccFontNormal, SELECT_HERO_NAME_COLOR,
                                           RichLabel::Alignment::Center);
    }

    TtfLabel* label =
        MyLabel::create(rich ? UIHelper::getPlantTextFormRichText(text) : text, ccFontName, 24,
                        kTextSize, TextAlignment::Center, VerticalAlignment::Center);
    label->setColor(SELECT_HERO_NAME_COLOR);
    return label;
}

}  // namespace

void MapInfoPopup::show(Type type, Vec2 point, Node* parent, const std::string& text, bool rich) {
    // Runs before the check of the parent, so a call with a null parent still takes the old popup
    // away.
    forceHide();
    if (!parent) return;

    // The board stands above the point only if it fits there. On a view 720 high, a point at 600
    // gives 740 and the board hangs; one at 500 gives 640, so it stands, and its tip rises by 56
    // to 556. A Fixed popup hangs in either case, 30 further left.
    const float top = point.y + kBoardSize.height + kHeadroom;
    const bool hangs =
        type == Type::Fixed || top >= static_cast<float>(UIHelper::getVisibleHeight());
    if (type == Type::Fixed) point += kFixedShift;
    if (!hangs) point += kStandingShift;

    auto* popup = create<MapInfoPopup>(text, rich, hangs);
    popup->setPosition(parent->convertToNodeSpace(point));
    parent->addChild(popup, kZOrder);
    s_instance = popup;
}

void MapInfoPopup::showOnBoard(Vec2 boardPoint, const std::string& text) {
    // Without a board layer nothing happens, and a popup already shown stays.
    if (BoardLayer* layer = BoardLayer::_currentLayer.get()) {
        show(Type::Free, layer->mapPos2Win(boardPoint), layer, text);
    }
}

void MapInfoPopup::forceHide() {
    if (s_instance) s_instance->removeFromParent();
    s_instance.reset();
}

bool MapInfoPopup::init(const std::string& text, bool rich, bool hangs) {
    const Vec2 tip = hangs ? kTipAbove : kTipBelow;
    setContentSize(kBoardSize);
    setIgnoreAnchorPointForPosition(false);
    // The anchor is the arrow's tip, so setPosition in show puts the tip on the point. It lies
    // outside the board, at about 1.28 or -0.31 of its height, and counts only because the line
    // above turns off ignoring it.
    setAnchorPoint({tip.x / kBoardSize.width, tip.y / kBoardSize.height});

    UIHelper::addNodeAt(this, speech::createBoard(kBoardSize), Anchor::kCenter);
    // Drawn on top: the board is at 0, the arrow at 1 and the text at 2.
    UIHelper::addNodeAt(this, createText(text, rich), Anchor::kCenter, 2);

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    arrow->setAnchorPoint(Anchor::kBottom);
    arrow->setPosition(tip);
    // The arrow turns about its bottom, which sits on the tip, so half a turn makes it point up
    // without moving the tip.
    arrow->setRotation(hangs ? 180 : 0);
    addChild(arrow, 1);

    toFadeIn();
    speech::popIn(*this);
    // Waits out the pop, so the wait of kShowTime begins with the board at rest.
    runAction(sequence(delay(speech::kPopTime), call({this, &MapInfoPopup::_showDialog})));
    return true;
}

void MapInfoPopup::_showDialog() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);
    toNormal();
    runAction(sequence(delay(kShowTime), call({this, &MapInfoPopup::_hide})));
}

void MapInfoPopup::_hide() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    toFadeOut();
    speech::popOut(*this);
    // Gives popOut its time to play before the node goes.
    runAction(sequence(delay(speech::kPopTime), removeSelf()));
}

}  // namespace vh
