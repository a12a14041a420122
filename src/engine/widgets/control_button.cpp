/*
 * Runs a push button whose look follows from its state. Touches and setters record a change and
 * call `refresh`, which picks the title, colour and background for the current state, measures
 * them and lays them out. A touch that begins on the button highlights it, moving off and back on
 * toggles that, and the callback runs if it ends there.
 */
#include "engine/widgets/control_button.h"

#include <algorithm>

#include "engine/sprites/nine_slice.h"
#include "engine/text/ttf_label.h"

namespace engine {
namespace {

constexpr Size kTitleMargin{8, 2};
constexpr int kBackgroundZ = -1;

// A state without a value of its own uses the Normal one, and without that a default: an empty
// title or no background.
template <class Value>
Value forState(const std::map<ControlState, Value>& values, ControlState state) {
    auto found = values.find(state);
    if (found == values.end()) found = values.find(ControlState::Normal);
    return found == values.end() ? Value() : found->second;
}

}  // namespace

bool ControlButton::init(const std::string& title, NineSlice* background) {
    // The label must exist before the background and title are set, as both calls end in
    // `refresh`, which uses it.
    label_ = create<TtfLabel>();
    if (!label_) return false;

    addChild(label_);
    setIgnoreAnchorPointForPosition(false);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    setBackground(background);
    setTitle(title);
    return true;
}

void ControlButton::setTitle(const std::string& title, ControlState state) {
    titles_[state] = title;
    refresh();
}

void ControlButton::setTitleColor(Color3 color, ControlState state) {
    titleColors_[state] = color;
    refresh();
}

void ControlButton::setTitleFont(const std::string& fontName) {
    label_->setFontName(fontName);
    refresh();
}

void ControlButton::setTitleFontSize(float fontSize) {
    label_->setFontSize(fontSize);
    refresh();
}

void ControlButton::setLabelAnchorPoint(Vec2 anchor) {
    label_->setAnchorPoint(anchor);
}

// Replaces the state's background; null just removes it.
void ControlButton::setBackground(NineSlice* background, ControlState state) {
    if (const auto old = backgrounds_.extract(state)) removeChild(old.mapped());
    if (background) {
        backgrounds_[state] = background;
        background->setAnchorPoint({0, 0});
        addChild(background, kBackgroundZ);
    }
    refresh();
}

void ControlButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    refresh();
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

ControlState ControlButton::getState() const {
    // Disabled wins over a highlight, so a button disabled in the middle of a touch does not fire
    // when the touch ends.
    if (!enabled_) return ControlState::Disabled;
    return highlighted_ ? ControlState::Highlighted : ControlState::Normal;
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isVisibleInTree() || !containsWorldPoint(touch.getLocation())) return false;

    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setHighlighted(containsWorldPoint(touch.getLocation()));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // Worked out before the highlight is cleared, since that changes the state. The callback comes
    // last, when the button has its resting look again.
    const bool tapped =
        getState() == ControlState::Highlighted && containsWorldPoint(touch.getLocation());
    setHighlighted(false);
    if (tapped) callback_(this);
}

void ControlButton::onTouchCancelled(const Touch&) {
    setHighlighted(false);
}

void ControlButton::onExit() {
    // A button taken off the stage during a touch would otherwise still be highlighted when it
    // returns.
    setHighlighted(false);
    Layer::onExit();
}

void ControlButton::setHighlighted(bool highlighted) {
    // Every move of a touch comes through here, and this spares a new layout when nothing changed.
    if (highlighted == highlighted_) return;

    highlighted_ = highlighted;
    refresh();
}

void ControlButton::refresh() {
    const ControlState state = getState();
    // The text must be set before `measure`, which reads the label's size.
    label_->setString(forState(titles_, state));
    label_->setColor(forState(titleColors_, state));

    const NineSlice* current = forState(backgrounds_, state);
    const Size size = measure(current);
    setContentSize(size);
    label_->setPosition(size.center());

    for (const auto& [unused, background] : backgrounds_) {
        background->setVisible(background == current);
        background->setContentSize(size);
    }
}

// Each side is chosen by itself. A label of 60 by 20 on a picture of 50 by 40 needs 76 by 40 with
// its margins; a preferred size of 100 by 0 makes that 100 by 40.
Size ControlButton::measure(const NineSlice* background) const {
    const Size picture = background ? background->getOriginalSize() : Size();
    const Size natural{std::max(picture.width, label_->getWidth() + 2 * kTitleMargin.width),
                       std::max(picture.height, label_->getHeight() + 2 * kTitleMargin.height)};
    return {preferredSize_.width > 0 ? preferredSize_.width : natural.width,
            preferredSize_.height > 0 ? preferredSize_.height : natural.height};
}

}  // namespace engine
