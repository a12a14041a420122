/*
 * Turns a layout into a layer whose named rectangles can be filled with labels, images and
 * buttons. Loading fills a map of widgets, or of plain size records, and the add methods look
 * their rectangle up there before placing a node on it. Buttons and input layers are also entered
 * in touch groups, and the touch methods at the end pass each touch to those groups.
 */
#include "ui/layout/my_widget_layer.h"

#include "assets/records/resource_data.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

void reportMissing(std::string_view name, const WidgetLayout* root) {
    logError("layout %s has no widget %s", root ? root->getName().c_str() : "(none)",
             std::string(name).c_str());
}

}  // namespace

MyWidgetLayer::MyWidgetLayer() {
    // Lets the layer's opacity reach its children, so that the panel can fade as one.
    setCascadeOpacityEnabled(true);
}

bool MyWidgetLayer::init() {
    enableTouch(true);
    return true;
}

void MyWidgetLayer::enableTouch(bool on) {
    if (on) setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(on);
}

// Layout

WidgetLayout* MyWidgetLayer::loadLayout(const ResourceData& document) {
    return UIHelper::getWidgetLayout(document.filePath(), true, widgets_);
}

WidgetLayout* MyWidgetLayer::loadLayout(std::string_view name) {
    return UIHelper::getWidgetLayout(name, false, widgets_);
}

void MyWidgetLayer::setRootLayout(WidgetLayout* layout, bool atOrigin) {
    if (!layout) return;

    rootWidget_ = layout;
    addChild(layout);
    if (atOrigin) layout->setPosition(Vec2());
    setContentSize(layout->getContentSize());
}

void MyWidgetLayer::setRootLayout(std::string_view name, bool build) {
    if (build) return setRootLayout(loadLayout(name), true);

    // This way makes no nodes and leaves rootWidget_ as it was. The rectangles are then read with
    // widgetInfo(), and buttons go straight onto this layer through the WidgetInfo form of
    // addButton().
    UIHelper::getWidgetInfo(name, false, widgetInfos_);
    const auto root = widgetInfos_.find(name);
    if (root == widgetInfos_.end()) return;

    setContentSize(root->second.getContentSize());
    // The root record is moved to zero just as a built root is, so both ways start from the
    // layer's origin.
    root->second.setPosition(Vec2());
}

WidgetLayout* MyWidgetLayer::findWidget(std::string_view name) const {
    const auto found = widgets_.find(name);
    return found == widgets_.end() ? nullptr : found->second.get();
}

WidgetLayout* MyWidgetLayer::widget(std::string_view name) const {
    if (WidgetLayout* found = findWidget(name)) return found;

    reportMissing(name, rootWidget_);

    // The stand-in keeps what is placed on it alive, unseen and untouchable.
    if (!missingWidget_) {
        missingWidget_ = WidgetLayout::create();
        missingWidget_->setVisible(false);
    }
    return missingWidget_;
}

const WidgetInfo& MyWidgetLayer::widgetInfo(std::string_view name) const {
    // Static because a reference to it is returned and must outlive the call.
    static const WidgetInfo kNone;

    const auto found = widgetInfos_.find(name);
    if (found != widgetInfos_.end()) return found->second;

    reportMissing(name, rootWidget_);
    return kNone;
}

// Filling the layout

MyLabel* MyWidgetLayer::addLabel(std::string_view where, const std::string& text, float size,
                                 Vec2 anchor) {
    MyLabel* label = place(where, MyLabel::create(text, size), anchor);
    // The width limit comes from the parent, which the label has only once place() has put it on
    // the rectangle; the two steps cannot be swapped.
    label->setMaxWidth(label->getParent()->getWidth());
    return label;
}

MyNumber* MyWidgetLayer::addNumber(std::string_view where, const std::string& text, float size,
                                   Vec2 anchor) {
    MyNumber* number = place(where, MyNumber::create(text, size), anchor);
    number->setMaxWidth(number->getParent()->getWidth());
    return number;
}

TtfLabel* MyWidgetLayer::addText(std::string_view where, const std::string& text, float size,
                                 TextAlignment alignment, VerticalAlignment vertical) {
    WidgetLayout* area = widget(where);
    // The text area is fixed to the rectangle's size at this moment; a later resize of the
    // rectangle does not wrap the text again.
    TtfLabel* label =
        MyLabel::create(text, ccFontName, size, area->getContentSize(), alignment, vertical);

    label->setColor(ccClorWhiteGray);
    UIHelper::addNodeToCenter(area, label);
    return label;
}

Sprite* MyWidgetLayer::addImage(std::string_view where, const ImageData& image) {
    return place(where, ResourceDataHelper::createSpirte(image));
}

RectTextButton* MyWidgetLayer::addTextButton(std::string_view where, const std::string& text,
                                             Handler handler) {
    return addButton(where, RectTextButton::create(text), std::move(handler));
}

void MyWidgetLayer::addButton(Node* layout, MenuItem* button) {
    if (!layout || !button) return;

    // Placing the button only makes it part of the picture. It is the entry in menuItemGroup_ that
    // brings it touches, so both steps are needed.
    UIHelper::addNodeToCenter(layout, button);
    button->setCascadeOpacityEnabled(true);
    menuItemGroup_.addMenuItem(button);
}

void MyWidgetLayer::addButton(const WidgetInfo& info, MenuItem* button) {
    // The button becomes a child of this layer, as a size record has no node to hold it.
    UIHelper::addNodeToPosition(this, button, info, true, true);
    button->setCascadeOpacityEnabled(true);
    menuItemGroup_.addMenuItem(button);
}

void MyWidgetLayer::addButtonToSelf(MenuItem* button, int z, int tag) {
    menuItemGroup_.addMenuItem(button);
    // Without a tag argument the button's own tag is passed on, so adding it does not replace that
    // tag with kNoTag.
    addChild(button, z, tag == kNoTag ? button->getTag() : tag);
}

ScaleButton* MyWidgetLayer::createButton(Node* layout, const ImageData& image, Handler handler) {
    ScaleButton* button = ScaleButton::create(image, std::move(handler));
    addButton(layout, button);
    return button;
}

InputLayer* MyWidgetLayer::addInput(Layer* layer) {
    InputLayer* input = InputLayer::create(layer);
    // Only the touch routing is set up here; this method does not add the layer as a child.
    inputLayerGroup_.addInputLayer(input);
    return input;
}

// Display states

void MyWidgetLayer::toNormal() {
    state_ = State::Normal;
    setVisible(true);
}

void MyWidgetLayer::toFadeIn() {
    state_ = State::FadeIn;
    setVisible(true);
}

void MyWidgetLayer::toFadeOut() {
    // Visibility is left alone so the layer can still be seen while it fades; toFinish() is what
    // hides it.
    state_ = State::FadeOut;
}

void MyWidgetLayer::toFinish() {
    state_ = State::Finished;
    setVisible(false);
}

// Touches. A handler may remove this layer, so it holds itself while its groups are at work.

bool MyWidgetLayer::onTouchBegan(const Touch& touch) {
    const RefPtr<Node> alive = this;
    // The first group to accept the touch ends the chain: if a button takes it, the input layers,
    // nested widgets and pop items are not asked.
    return menuItemGroup_.touchBegin(touch.getLocation()) || inputLayerGroup_.onTouchBegan(touch) ||
           widgetGroup_.onTouchBegan(touch) || popItemGroup_.touchBegin(touch.getLocation());
}

void MyWidgetLayer::onTouchMoved(const Touch& touch) {
    const RefPtr<Node> alive = this;
    // Unlike the beginning of a touch, a move goes to all four groups, including those that were
    // not asked or did not accept it. The end and the cancellation do the same.
    menuItemGroup_.touchMove(touch.getLocation());
    inputLayerGroup_.onTouchMoved(touch);
    widgetGroup_.onTouchMoved(touch);
    popItemGroup_.touchMove(touch.getLocation());
}

void MyWidgetLayer::onTouchEnded(const Touch& touch) {
    // The groups are members of this layer. If a button's handler drops the last outside
    // reference, this one keeps them valid for the three calls that follow.
    const RefPtr<Node> alive = this;
    menuItemGroup_.touchEnd();
    inputLayerGroup_.onTouchEnded(touch);
    widgetGroup_.onTouchEnded(touch);
    popItemGroup_.touchEnd();
}

void MyWidgetLayer::onTouchCancelled(const Touch& touch) {
    const RefPtr<Node> alive = this;
    menuItemGroup_.touchCancel();
    inputLayerGroup_.onTouchCancelled(touch);
    widgetGroup_.onTouchCancelled(touch);
    popItemGroup_.touchCancel();
}

}  // namespace vh
