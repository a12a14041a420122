/*
 * Animates a mascot and places it, with its speech board, at one of several spots along the
 * screen's edge. The clips share the skeleton of the first one, and `current_` points at the clip
 * that plays. `changeType` starts an entrance; `updateAni` then advances the clip, follows a
 * finished one with the talking clip, and returns false once the leaving clip has run out.
 */
#include "game/guide/widgets/guide_pumkin_spine.h"

#include "assets/catalogue/catalogue.h"
#include "game/guide/widgets/speech_board.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFigureScale = 0.7f;
constexpr Size kBoardSize{530, 135};
constexpr Size kTextBox{500, 300};

/// The two points count from a corner of the screen.
struct Placement {
    // A fraction of the layer's size on each axis, 0 for left or bottom; `changeType` tells the
    // sides apart by testing for more than 0.
    Vec2 corner;
    Vec2 figure;
    Vec2 board;
};

/// In the order of `Place`.
constexpr Placement kPlacements[] = {
    {Anchor::kTopLeft, {160, 0}, {240, -200}},     {Anchor::kTopRight, {-160, 0}, {-240, -200}},
    {Anchor::kBottomLeft, {160, 0}, {240, 135}},   {Anchor::kBottomRight, {-160, 0}, {-240, 135}},
    {Anchor::kBottomLeft, {160, -110}, {240, 20}}, {Anchor::kBottomRight, {-160, -110}, {-240, 20}},
    {Anchor::kBottomLeft, {80, -20}, {190, 20}},
};

}  // namespace

GuidePumkinSpine* GuidePumkinSpine::create(Place place) {
    return engine::create<GuidePumkinSpine>(place);
}

GuidePumkinSpine* GuidePumkinSpine::createSilent(Place place) {
    GuidePumkinSpine* mascot = create(place);
    // `init` has already run `changeType`, but only `updateAni` pops the board in, so switching it
    // off here is in time.
    mascot->setEnableDlg(false);
    return mascot;
}

bool GuidePumkinSpine::init(Place place) {
    born_ = SkeletonClip(spine_ui_guide_pumkin, SkeletonFactory::kBornAni);
    // The later clips are built on the skeleton that `born_` holds, so `born_` has to be set
    // first.
    speak_ = SkeletonClip(getSkeleton(), "speak", true);
    gone_ = SkeletonClip(getSkeleton(), SkeletonFactory::kGoneAni);
    playCard_ = SkeletonClip(getSkeleton(), "playcard", true);
    born_.addTo(this, {});

    board_ = engine::create<SpeechBoard>(kBoardSize, kTextBox);
    addChild(board_);

    // Needs the board and the clips, hence the last step.
    changeType(place);
    return true;
}

void GuidePumkinSpine::changeType(Place place) {
    place_ = place;
    const Placement& placement = kPlacements[static_cast<int>(place)];
    const bool onRight = placement.corner.x > 0;
    // On a layer of 960 by 640, `TopRight` gives the corner (960, 640), the figure at (800, 640)
    // and the board at (720, 440).
    const Vec2 corner{placement.corner.x * getWidth(), placement.corner.y * getHeight()};

    if (Skeleton* figure = getSkeleton()) {
        figure->setScale(kFigureScale);
        figure->setPosition(corner + placement.figure);
        figure->setFlipX(!onRight);
        figure->setFlipY(placement.corner.y > 0);
    }

    board_->setAnchorPoint(onRight ? Anchor::kBottomRight : Anchor::kBottomLeft);
    board_->setPosition(corner + placement.board);
    board_->pointTo(onRight ? SpeechBoard::Side::Right : SpeechBoard::Side::Left);
    board_->setVisible(false);
    boardShown_ = false;

    playBornAni();
}

void GuidePumkinSpine::changeTalk(const std::string& text) {
    board_->setText(text);
}

void GuidePumkinSpine::play(const SkeletonClip& clip) {
    // Keeps the address, so the clip has to be a member and not a temporary.
    current_ = &clip;
    clip.restart();
}

void GuidePumkinSpine::gone() {
    play(gone_);
    board_->setVisible(false);
}

void GuidePumkinSpine::goneIfVisible() {
    // A second `gone` would restart the leaving clip from its beginning.
    if (isVisible() && current_ != &gone_) gone();
}

bool GuidePumkinSpine::updateAni(float dt) {
    if (!getSkeleton()) return false;

    // The flag is set as it is read, so the board pops in once per `changeType`. While the board
    // is disabled the flag stays false, and enabling it later still shows it.
    if (boardEnabled_ && !std::exchange(boardShown_, true)) board_->popIn();

    if (current_->advance(dt)) return true;
    if (current_ == &gone_) return false;

    playSpeakAni();
    return true;
}

}  // namespace vh
