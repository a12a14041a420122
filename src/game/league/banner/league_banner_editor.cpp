/*
 * Composes a banner number from two separate picks. Both buttons of the editor open the same
 * picker, filled with either cloths or emblems. A tap on a cell records the choice and starts the
 * fade; when that ends, toFinish calls the editor's onBannerChange, which replaces one half of the
 * number and keeps the other. While the picker is visible it gets the touches that reach the
 * editor.
 */
#include "game/league/banner/league_banner_editor.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/league/banner/league_banner.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPopInTime = 0.1f;
constexpr float kPopOutTime = 0.2f;
constexpr int kPickerZ = 1001;

}  // namespace

// A picture

bool LeagueImageItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setContentSize({kSide, kSide});
    Node* frame = UIHelper::createBoard("setting_bg", {15, 15, 1, 1}, getContentSize());
    frame->setPosition(getContentSize().center());
    addChild(frame);
    return true;
}

void LeagueImageItem::setData(const LeagueImageData& data) {
    data_ = data;
    // Cells can be filled more than once, so the last picture has to go first.
    if (picture_) picture_->removeFromParent();
    picture_ = Sprite::createWithFrameName(HString::format(
        data.isBackground ? "league_banner_bg_%d" : "league_banner_icon_%d", data.index));
    // Leaves a margin of 3 on each side: a picture gets at most 54 of the cell's 60.
    UIHelper::shrinkToFit(picture_, Size(getWidth() - 6, getHeight() - 6));
    picture_->setPosition(getContentSize().center());
    addChild(picture_, 1);
}

// The picker

bool ChooseBannerPop::init(LeagueBannerEditor* editor) {
    if (!MyWidgetLayer::init()) return false;
    editor_ = editor;
    setRootLayout("choose_banner_pop");
    UIHelper::setBackground(getRootWidget(), "ui_jumpboard9", {30, 30, 1, 1});
    arrows_[0] = place("topArrow1", Sprite::createWithFrameName("ui_jumpboardtriangle"));
    arrows_[1] = place("topArrow2", Sprite::createWithFrameName("ui_jumpboardtriangle"));

    list_ = ItemGrid<LeagueImageItem>::addTo(*this, "content", {this, &ChooseBannerPop::fillCell},
                                             {.direction = ScrollDirection::Horizontal, .gap = 8});
    list_->onTap({this, &ChooseBannerPop::selectBannerImage});
    setCascadeOpacityEnabled(true);
    return true;
}

void ChooseBannerPop::setData(const std::vector<LeagueImageData>& pictures) {
    // Stored before the count is set, because fillCell indexes pictures_ without a check of its
    // own.
    pictures_ = pictures;
    list_->setCount(static_cast<int>(pictures_.size()));
}

void ChooseBannerPop::fillCell(LeagueImageItem& cell, int index) {
    cell.setData(pictures_[index]);
}

// Exactly one arrow shows at a time, the one that belongs to the button the picker was opened
// from.
void ChooseBannerPop::setArrowPos(bool first) {
    arrows_[0]->setVisible(first);
    arrows_[1]->setVisible(!first);
}

void ChooseBannerPop::selectBannerImage(int index) {
    if (index < 0 || index >= std::ssize(pictures_)) return;
    // Marks this closing as a choice. A tap outside also ends in toFinish but leaves the flag
    // false, which is how onBannerChange tells the two apart.
    selected_ = true;
    selectedImage_ = pictures_[index];
    toFadeOut();
}

void ChooseBannerPop::toFadeIn() {
    // Forgets the choice of the last opening; otherwise closing without a pick would apply it
    // again.
    selected_ = false;
    setState(State::FadeIn);
    setVisible(true);
    // A fade-out that is still running must stop here, or its last step would hide the picker just
    // opened.
    stopAllActions();
    setScale(0.6f);
    setOpacity(0);
    // Grows from 0.6 to 1.15 while it appears, then settles at 1, 0.2 seconds in all. Only then
    // does toNormal run, and closePopView waits for that state.
    runAction(sequence(spawn(fadeIn(kPopInTime), scaleTo(kPopInTime, 1.15f)),
                       scaleTo(kPopInTime, 1), call({this, [this] { toNormal(); }})));
}

void ChooseBannerPop::toFadeOut() {
    // A second request during the fade would start it over, and one on a hidden picker would
    // report a closing that never happened.
    if (getState() == State::FadeOut || !isVisible()) return;
    setState(State::FadeOut);
    stopAllActions();
    runAction(sequence(scaleTo(kPopInTime, 0.9f),
                       spawn(fadeOut(kPopOutTime), scaleTo(kPopOutTime, 1.15f)),
                       call({this, [this] { toFinish(); }})));
}

void ChooseBannerPop::toFinish() {
    setState(State::Finished);
    // The picker stays visible, and so keeps taking touches, until the fade is over.
    setVisible(false);
    // The picker holds its editor weakly, so it checks that the editor is still there.
    if (LeagueBannerEditor* editor = editor_.get()) editor->onBannerChange();
}

bool ChooseBannerPop::onTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    // The tap that closes the picker is claimed as well, so it does not also press what lies
    // beneath.
    if (!hitTest(touch.getLocation())) {
        toFadeOut();
        return true;
    }
    // The base class's answer is dropped on purpose: a visible picker takes the touch even where
    // no cell is hit.
    MyWidgetLayer::onTouchBegan(touch);
    return true;
}

// The editor

bool LeagueBannerEditor::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("league_banner");

    // Each entry's place in its list equals its picture's index.
    for (int index = 0; index < LeagueBanner::kBackgroundCount; ++index) {
        backgrounds_.push_back({index, true});
    }
    for (int index = 0; index < LeagueBanner::kIconCount; ++index) icons_.push_back({index, false});

    UIHelper::setBackground(widget("banner_bg"), "input_bg", {15, 15, 1, 1});
    preview_ = place("banner", LeagueBanner::create(0));
    place("equal", Sprite::createWithFrameName("rank_equal"));
    place("plus", Sprite::createWithFrameName("ui_number_plus"));

    backgroundButton_ =
        addButton("bg",
                  RectButton::createWithImage(*LeagueBanner::getBannerImageData(0, true),
                                              RectButton::ButtonType::Middle),
                  {this, [this] { showPopView(backgroundButton_); }});
    iconButton_ = addButton("icon",
                            RectButton::createWithImage(*LeagueBanner::getBannerImageData(0, false),
                                                        RectButton::ButtonType::Middle),
                            {this, [this] { showPopView(iconButton_); }});

    pop_ = engine::create<ChooseBannerPop>(this);
    pop_->setIgnoreAnchorPointForPosition(false);
    // Anchored at the middle of its top edge, the point that showPopView positions.
    pop_->setAnchorPoint({0.5f, 1});
    pop_->setVisible(false);
    addChild(pop_, kPickerZ);
    setCascadeOpacityEnabled(true);
    return true;
}

// Keeps the number, both buttons and the preview in step, so changes to the banner should come
// through here.
void LeagueBannerEditor::setBannerId(int banner) {
    banner_ = banner;
    backgroundButton_->setCenterImage(
        LeagueBanner::getBannerImageData(LeagueBanner::getBannerBg(banner), true));
    iconButton_->setCenterImage(
        LeagueBanner::getBannerImageData(LeagueBanner::getBannerIcon(banner), false));
    preview_->setData(banner);
}

void LeagueBannerEditor::showPopView(RectButton* button) {
    // Any button other than the cloth button is taken as the emblem button.
    const bool isBackground = button == backgroundButton_;
    pop_->setData(isBackground ? backgrounds_ : icons_);
    pop_->setArrowPos(isBackground);

    // Under the button, pointing up at it.
    const Vec2 below = convertToNodeSpace(button->getParent()->convertToWorldSpace(
        button->getPosition() - Vec2(0, button->getHeight() / 2)));
    // The strip is wide: it stays in the middle of the screen, under the button.
    const float middle = convertToNodeSpace({UIHelper::getVisibleWidth() / 2.0f, 0}).x;
    // Only the height comes from the button, with a gap of 4 below it.
    pop_->setPosition({middle, below.y - 4});
    // The editor keeps its chooser as a child, and pops it in again where it is.
    pop_->toFadeIn();
}

void LeagueBannerEditor::closePopView() {
    // Does nothing while the picker is still popping in or already fading out.
    if (pop_->getState() == State::Normal) pop_->toFadeOut();
}

bool LeagueBannerEditor::isPopViewVisible() const {
    return pop_->isVisible();
}

void LeagueBannerEditor::onBannerChange() {
    if (!pop_->getSelected()) return;

    const LeagueImageData& chosen = pop_->getSelectedImage();
    // From banner 305, choosing emblem 7 gives 307, and choosing cloth 2 gives 205.
    setBannerId(chosen.isBackground
                    ? LeagueBanner::makBannerId(chosen.index, LeagueBanner::getBannerIcon(banner_))
                    : LeagueBanner::makBannerId(LeagueBanner::getBannerBg(banner_), chosen.index));
}

bool LeagueBannerEditor::onTouchBegan(const Touch& touch) {
    // Decided once for each touch: a picker that closes midway still receives the rest of it.
    toPicker_ = pop_->isVisible();
    if (toPicker_) return pop_->onTouchBegan(touch);
    return MyWidgetLayer::onTouchBegan(touch);
}

void LeagueBannerEditor::onTouchMoved(const Touch& touch) {
    if (toPicker_) return pop_->onTouchMoved(touch);
    MyWidgetLayer::onTouchMoved(touch);
}

void LeagueBannerEditor::onTouchEnded(const Touch& touch) {
    // The flag is cleared as it is read, so the next touch is decided afresh.
    if (std::exchange(toPicker_, false)) return pop_->onTouchEnded(touch);
    MyWidgetLayer::onTouchEnded(touch);
}

void LeagueBannerEditor::onTouchCancelled(const Touch& touch) {
    if (std::exchange(toPicker_, false)) return pop_->onTouchCancelled(touch);
    MyWidgetLayer::onTouchCancelled(touch);
}

}  // namespace vh
