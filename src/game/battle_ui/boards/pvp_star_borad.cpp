/*
 * Keeps a board with three empty places in the upper left and fills them from left to right as
 * stars are won. `addStart` puts a hidden star on the board and a flash above the field, and
 * `update` then drives the flash until the star is let go. From there an action carries the star
 * to its place, so the flash needs regular calls of `update` while the flight does not.
 */
#include "game/battle_ui/boards/pvp_star_borad.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/notices/toast.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kBoardSize{300, 90};
constexpr Vec2 kStarPlaces[] = {{150, 45}, {205, 45}, {260, 45}};
/// How far the flash has come when the star leaves it.
constexpr float kStarRelease = 0.666f;

}  // namespace

bool PvpStarBorad::init() {
    board_ = UIHelper::createBoard(image_ui_button_longboard.name, {60, 25, 1, 10}, kBoardSize);
    board_->setAnchorPoint(Anchor::kCenter);
    board_->setPosition(kBoardSize.width / 2, UIHelper::getVisibleHeight() - kBoardSize.height / 2);
    addChild(board_);

    MyLabel* caption = MyLabel::create(tr("war_star_tip"), 20);
    caption->setColor(ccClorWhiteGray);
    caption->setMaxWidth(100);
    UIHelper::addNodeAt(board_, caption, Anchor::kLeft, 1);
    UIHelper::moveNode(caption, {20, 0});

    for (Vec2 place : kStarPlaces) {
        Sprite* empty = ResourceDataHelper::createSpirte(image_ui_pumpkinempty);
        empty->setPosition(place);
        board_->addChild(empty, 1);
    }
    return true;
}

void PvpStarBorad::fadeIn() {
    UIHelper::nodeFadeIn(board_, 1, 0.1f);
}

void PvpStarBorad::fadeOut() {
    UIHelper::nodeFadeOut(board_, 0.1f);
}

void PvpStarBorad::addStart(int kind) {
    // The count of stars doubles as the index of the next place, so a fourth star would read past
    // the array. It is dropped without a toast.
    if (stars_.size() == std::size(kStarPlaces)) return;

    const float middle = UIHelper::getVisibleWidth() / 2.0f;
    StarAni star{.star = ResourceDataHelper::createSpirte(image_ui_pumpkinshow),
                 .place = kStarPlaces[stars_.size()],
                 .flash = RenderUnitHelper::createLooping(spine_war_effect_starAni, "standplay_2")};

    star.star->setVisible(false);
    // The board is centred on x 150 and 300 wide, so its left edge is at x 0 of this node. That is
    // why the middle of the screen serves as an x inside the board too.
    star.star->setPosition(middle, star.place.y);
    board_->addChild(star.star, 2);

    // The player is created looping. Played once, it comes to an end, which is what lets `update`
    // hide the flash.
    if (star.flash.player) star.flash.player->setLoop(false);
    star.flash.skeleton->setPosition(middle, UIHelper::getVisibleHeight() - 80);
    addChild(star.flash.skeleton);

    stars_.push_back(std::move(star));
    Toast::showToast(tr(HString::format("war_star_tip_%d", kind)), Toast::kUsualStep, ccClorSysMsg);
}

void PvpStarBorad::update(float dt) {
    for (StarAni& star : stars_) star.update(dt);
}

void PvpStarBorad::StarAni::update(float dt) {
    // A hidden flash marks an entry that is finished, since the star was released by then at the
    // latest.
    if (!flash.skeleton->isVisible()) return;

    const bool flashing = flash.player && flash.player->update(dt);
    flash.skeleton->setVisible(flashing);
    // A visible star has already left, so its flight starts just once. Without a player, or when
    // the flash ends early, the star goes at once instead of waiting for the release point.
    if (star->isVisible() || (flashing && flash.player->getPercent() < kStarRelease)) return;

    star->setVisible(true);
    star->runAction(sequence(moveTo(0.6f, place), scaleTo(0.1f, 0.85f), scaleTo(0.05f, 1.2f),
                             scaleTo(0.05f, 0.9f), scaleTo(0.05f, 1)));
}

}  // namespace vh
