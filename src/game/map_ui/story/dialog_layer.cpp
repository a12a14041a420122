/*
 * Plays a story's lines over the map, typing each one into the board of whichever side is
 * speaking. dialogStep takes the next line, changeSpeaker switches sides when the head differs,
 * and popString resets the typing that update then advances every frame. A tap either completes
 * the line, moves on, or, on the last line, starts the closing. Closing runs in timed stages,
 * boards first and portraits second, and ends by telling the map that the story is over. Until the
 * first dialogStep, side_ is null and taps do nothing.
 */
#include "game/map_ui/story/dialog_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/hud/hero_avater.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boxes/speech.h"
#include "game/player/model/data_manager.h"
#include "ui/layout/screen_layout.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPlayerSpeaks = 1;
constexpr std::string_view kLineBeforeShopLesson = "map_dialog_2_3_3";

constexpr Size kBoardSize(600, 128);
constexpr float kTextWidth = 500;
constexpr float kFontSize = 24;

constexpr Color3 kSilentTint{47, 44, 38};
constexpr Color4 kShade{15, 15, 15, 128};

// Languages with denser text type more slowly: 24 characters take 2.4 seconds at 10 a second, but
// 2 seconds at 12.
float charactersPerSecond() {
    const std::string& language = LocalizedString::Instance()->getLanguageCode();
    const bool isDense =
        language == "cn" || language == "cnt" || language == "cnt_tw" || language == "kr";
    return isDense ? 10 : 12;
}

void play(MapSfx sound) {
    SoundManager::sharedManager()->playMapSfx(sound);
}

}  // namespace

bool DialogLayer::init(int dialogId) {
    const auto story = MapHelper::_mapDialog.find(dialogId);
    // An unknown or empty story fails before anything is built, so later code can count on at
    // least one line, as the lines_.back() call does.
    if (story == MapHelper::_mapDialog.end() || story->second.empty()) return false;
    lines_ = story->second;

    MyWidgetLayer::init();
    setTouchPriority(kDialogTouchPriority);
    setRootLayout(loadLayout(json_ui_mapDialog), false);
    UIHelper::adaptIphon5s(getRootWidget(), true);

    const Rect screen = ScreenLayout::getVisibleRect();
    auto* shade = create<ColorLayer>(kShade);
    shade->setContentSize(screen.size);
    // The shade is a child of wrapContent, so the screen's corner has to be converted to that
    // widget's coordinates to cover the whole screen.
    shade->setPosition(widget("wrapContent")->convertToNodeSpace(screen.origin));
    widget("wrapContent")->addChild(shade);

    sides_ = {addSide(false), addSide(true)};
    scheduleUpdate();
    return true;
}

DialogLayer::Side DialogLayer::addSide(bool right) {
    Side side;
    side.board = place(right ? "dialog2" : "dialog1", speech::createBoard(kBoardSize));
    side.board->setVisible(false);

    side.label = MyLabel::create("", ccFontName, kFontSize, {kTextWidth, 0}, TextAlignment::Left);
    side.label->setColor(SELECT_HERO_NAME_COLOR);
    side.label->setAnchorPoint(Anchor::kTop);
    side.board->addChild(side.label, 2);

    side.arrow = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    side.arrow->setAnchorPoint(Anchor::kTop);
    side.arrow->setRotation(right ? -90 : 90);
    side.board->addChild(side.arrow, 1);

    side.avatar = place(right ? "avter2" : "avter1", HeroAvater::create());
    side.avatar->setVisible(false);
    if (right) side.avatar->getAvatter()->setScaleX(-1);
    return side;
}

// Lines

void DialogLayer::dialogStep() {
    if (nextLine_ == lines_.size()) return;

    const dailogInfo& line = lines_[nextLine_++];
    play(side_ ? MapSfx::DialogSwitch : MapSfx::DialogOpen);
    // The test for a null side_ makes the first line choose a side whatever its head is.
    if (!side_ || line.head != speaker_) changeSpeaker(line.head);
    popString(tr(line.string));
}

void DialogLayer::changeSpeaker(int speaker) {
    const auto tint = [this](Color3 color) {
        side_->board->setColor(color);
        side_->arrow->setColor(color);
    };

    if (side_) tint(kSilentTint);
    // A null side_ gives the left side, and after that the sides alternate. Heads 1, 4, 4, 1
    // appear left, right, right, left; a third head takes over the portrait of the side that was
    // silent.
    side_ = side_ == &sides_[0] ? &sides_[1] : &sides_[0];
    tint(ccClorWhite);

    speaker_ = speaker;
    const bool isPlayer = speaker == kPlayerSpeaks;
    const ImageData* portrait =
        isPlayer ? ResourceDataHelper::getUnitClassImageData(player().getHeroType())
                 : ResourceDataHelper::getStoryUnitImageData(speaker);
    side_->avatar->setIcon(ResourceDataHelper::getSpriteFrame(*portrait));
    side_->avatar->setString(isPlayer ? player().getUserName()
                                      : tr(HString::format("map_dialog_head_%d", speaker)));

    // Only the first use of a side pops in its portrait and, one pop time later, its board.
    // Afterwards a change of speaker just swaps the tint, picture and name.
    if (std::exchange(side_->isInUse, true)) return;

    Node* board = side_->board;
    speech::popIn(*side_->avatar);
    board->runAction(
        sequence(delay(speech::kPopTime), call({board, [board] { speech::popIn(*board); }})));
}

void DialogLayer::popString(const std::string& text) {
    // Measuring puts the whole text on the label, so it must come before the label is cleared for
    // typing.
    testStringHeight(text);

    text_ = text;
    typed_ = 0;
    lineFinished_ = false;
    side_->label->setString("");
}

void DialogLayer::testStringHeight(const std::string& text) {
    constexpr float kMargin = 12;
    constexpr float kArrowOverlap = 4;

    // The label hangs from where the whole text will begin, so it does not jump as it grows.
    side_->label->setString(text);
    const float textHeight = side_->label->getHeight();
    const float height = std::max(kBoardSize.height, textHeight + 2 * kMargin);
    side_->board->setContentSize({kBoardSize.width, height});
    // Centres the text block, as the label is anchored at its top. A text 60 high keeps the board
    // at 128 and starts at 94, leaving 34 above and below; one 150 high stretches the board to 174
    // and starts at 162, leaving the margin of 12.
    side_->label->setPosition({kBoardSize.width / 2, (height + textHeight) / 2});

    const bool isLeft = side_ == &sides_[0];
    side_->arrow->setPosition(
        {isLeft ? kArrowOverlap : kBoardSize.width - kArrowOverlap, height / 2});
}

void DialogLayer::update(float dt) {
    if (lineFinished_) return;

    typed_ += charactersPerSecond() * dt;
    // The count is in characters but substr needs bytes, so the cut must not fall inside a
    // multibyte character. At 12 a second and 60 frames a second, typed_ grows by 0.2 a frame, and
    // the fraction carries over.
    const size_t bytes = UIHelper::getSubStrlengthForUnicode(text_, static_cast<size_t>(typed_));
    side_->label->setString(text_.substr(0, bytes));
    lineFinished_ = bytes == text_.size();
}

void DialogLayer::popOver() {
    side_->label->setString(text_);
    lineFinished_ = true;
}

void DialogLayer::onTouchEnded(const Touch& /*touch*/) {
    // A tap during the closing would otherwise start it a second time.
    if (!side_ || getState() == State::FadeOut) return;

    // nextLine_ is already past the line on show, so this holds while another line follows. On the
    // last line a single tap both completes the text and closes the dialog.
    if (nextLine_ < lines_.size()) return lineFinished_ ? dialogStep() : popOver();

    MapLayer* map = MapLayer::_currentInstance.get();
    if (map && lines_.back().string == kLineBeforeShopLesson) map->showMap2ShopMapGuid();
    popOver();
    hide();
}

// Leaving

void DialogLayer::hide() {
    play(MapSfx::DialogOpen);
    toFadeOut();

    for (const Side& side : sides_) speech::popOut(*side.board);
    runAction(sequence(delay(speech::kPopTime), call({this, &DialogLayer::hideAvter})));
}

void DialogLayer::hideAvter() {
    for (const Side& side : sides_) speech::popOut(*side.avatar);
    runAction(sequence(delay(speech::kPopTime), call({this, &DialogLayer::finish})));
}

void DialogLayer::finish() {
    toFinish();
    // Removal may release the last reference to this layer, so what follows must not use its
    // members.
    removeFromParent();

    if (MapLayer* map = MapLayer::_currentInstance.get()) map->onStoryTold();
}

}  // namespace vh
