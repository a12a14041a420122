/*
 * Shows one TextField inside a clipped frame and turns touches into the start and end of typing.
 * Changes of text, font, box size or typing state lead to layOut, which places the field afresh
 * from the sizes of box and field. Opening the keyboard also registers a watcher with the touch
 * dispatcher, and the field's end callback removes it, so the two calls have to stay paired.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

constexpr float kPadding = 8;
// At a font size of 20 the text wraps in a box 60 high, but not in one of 59.
constexpr float kFontSizesForWrapping = 3;
constexpr float kCaretWidth = 2;
// Frames 0 to 14 show the caret, 15 to 29 hide it, and frame 30 shows it again.
constexpr uint64_t kBlinkFrames = 15;

EditBox::WordFilter& wordFilter() {
    static EditBox::WordFilter filter;
    return filter;
}

}  // namespace

void EditBox::setWordFilter(WordFilter filter) {
    wordFilter() = std::move(filter);
}

bool EditBox::init(Size size, NineSlice* background) {
    field_ = create<TextField>();
    if (!field_) return false;

    background_ = background;
    if (background) {
        background->setAnchorPoint({0, 0});
        addChild(background, -1);
    }

    field_->setAnchorPoint({0, 0});
    field_->setChangeCallback({this, &EditBox::onTextChanged});
    field_->setEndCallback({this, &EditBox::onTypingEnded});
    addChild(field_);

    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    // Has to follow the creation of the field and the storing of the background, because the
    // override lays out the one and resizes the other.
    setContentSize(size);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Text and look

const std::string& EditBox::getText() const {
    return field_->getText();
}

void EditBox::setText(const std::string& text) {
    field_->setText(text);
    layOut();
}

const std::string& EditBox::getPlaceHolder() const {
    return field_->getPlaceHolder();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    field_->setPlaceHolder(placeholder);
    layOut();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    // Set first, because it is setFontSize that lays the field out, and the layout has to see both
    // changes.
    field_->setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontSize(float fontSize) {
    field_->setFontSize(fontSize);
    layOut();
}

void EditBox::setFontColor(Color3 color) {
    field_->setColor(color);
}

void EditBox::setPlaceHolderColor(Color3 color) {
    field_->setPlaceHolderColor(color);
}

int EditBox::getMaxLength() const {
    return field_->getMaxLength();
}

void EditBox::setMaxLength(int characters) {
    field_->setMaxLength(characters);
}

void EditBox::setReturnType(ReturnType type) {
    field_->setReturnType(type);
}

void EditBox::setContentSize(Size size) {
    Layer::setContentSize(size);
    if (background_) background_->setContentSize(size);
    if (field_) layOut();
}

bool EditBox::wrapsText() const {
    return getHeight() >= kFontSizesForWrapping * field_->getFontSize();
}

// Text that does not fit shows its end while it is being typed, and its start otherwise.
void EditBox::layOut() {
    const bool showsEnd = isEditing() && !getText().empty();
    const float innerWidth = getWidth() - 2 * kPadding;
    field_->setDimensions({wrapsText() ? innerWidth : 0, 0});

    if (wrapsText()) {
        const float y = getHeight() - kPadding - field_->getHeight();
        // In a box 100 high, a field of 60 sits at 32, with its top 8 below the edge. A field of
        // 120 sits at -28, which cuts off its end; while typing it moves up to 8, which cuts off
        // its start.
        field_->setPosition(kPadding, showsEnd ? std::max(y, kPadding) : y);
    } else {
        // In a box 200 wide the inner width is 184, so a field of 250 has an excess of 66 and
        // starts at -58. Its end then lies at 192, where the right padding begins.
        const float excess = showsEnd ? std::max(field_->getWidth() - innerWidth, 0.0f) : 0;
        field_->setPosition(kPadding - excess, (getHeight() - field_->getHeight()) / 2);
    }
}

void EditBox::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(toWorld.apply(Rect({}, getContentSize())));
    drawWithChildren(renderer, toWorld);
    if (isEditing()) drawFocus(renderer, toWorld);
    renderer.popClip();
}

/// A blinking caret after a single line, or a blinking rule under wrapped text.
void EditBox::drawFocus(Renderer& renderer, const Affine& toWorld) const {
    if (Director::get().getTotalFrames() / kBlinkFrames % 2 != 0) return;

    const Rect text = field_->getBoundingBox();
    const float caretHeight = field_->getFontSize();
    const Rect caret(getText().empty() ? kPadding - kCaretWidth : text.maxX(),
                     (getHeight() - caretHeight) / 2, kCaretWidth, caretHeight);
    const Rect rule(text.minX(), text.minY() - kCaretWidth, text.size.width, kCaretWidth);
    renderer.fillRect(wrapsText() ? rule : caret,
                      withAlpha(field_->getColor(), getDisplayedOpacity()), toWorld);
}

// Typing

void EditBox::openKeyboard() {
    if (isEditing()) return;

    field_->openKeyboard();
    TouchDispatcher::get().addHandler(&watcher_, {.priority = std::numeric_limits<int>::min()});
    // Comes after the field has opened its keyboard, since isEditing decides which end of the text
    // is shown.
    layOut();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    // The watcher is removed and the delegate told in onTypingEnded, not here.
    field_->closeKeyboard();
}

bool EditBox::isEditing() const {
    return field_->isEditing();
}

void EditBox::onTextChanged() {
    layOut();
    if (delegate_) delegate_->editBoxTextChanged(this, getText());
}

void EditBox::onTypingEnded(bool byReturnKey) {
    TouchDispatcher::get().removeHandler(&watcher_);
    layOut();
    wordFilter()(this);

    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again, because the weakly held delegate may have gone during the call before.
    if (delegate_ && byReturnKey) delegate_->editBoxReturn(this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return isVisibleInTree() && containsWorldPoint(touch.getLocation());
}

void EditBox::onTouchEnded(const Touch& touch) {
    // Checked again, since the finger may have slid out, or the box been hidden, after the touch
    // began.
    if (isVisibleInTree() && containsWorldPoint(touch.getLocation())) openKeyboard();
}

// Ending the typing first means that an OK button never reads text that the filter has not seen.
bool EditBox::OutsideTouchWatcher::onTouchBegan(const Touch& touch) {
    if (!box.containsWorldPoint(touch.getLocation())) box.closeKeyboard();
    return false;
}

}  // namespace engine
