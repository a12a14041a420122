/*
 * Shares a layer's touches among its members in two ways. A `PressGroup` looks for the node under
 * the finger, shows it pressed and fires it on lifting, while a `ForwardingGroup` offers the
 * beginning of a touch to its members in order and passes the later steps to the one that claimed
 * it. Calls into members can run code that drops them or changes the lists, so members are held by
 * a `RefPtr` during such calls and state is updated beforehand.
 */
#include "ui/layout/touch_groups.h"

#include <algorithm>

#include "engine/widgets/menu_item.h"
#include "ui/layout/ui_helper.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

/// Lists that are refilled again and again would otherwise only grow.
template <class T>
void addMember(std::vector<WeakPtr<T>>& members, T* member) {
    // Entries whose object has gone are dropped on each call, even when the new member is null and
    // not added. Duplicates are kept.
    std::erase_if(members, [](const WeakPtr<T>& known) { return !known; });
    if (member) members.push_back(member);
}

}  // namespace

// PressGroup

void PressGroup::add(Node* node) {
    addMember(nodes_, node);
}

void PressGroup::removeAll() {
    // Must come along with clearing the list: `touchEnd` goes by `pressed_` alone and would
    // otherwise still fire a node that is no longer in the group.
    press(nullptr);
    nodes_.clear();
}

std::vector<Node*> PressGroup::getShown() const {
    std::vector<Node*> shown;
    for (const WeakPtr<Node>& node : nodes_) {
        if (node && node->isVisibleInTree()) shown.push_back(node.get());
    }
    return shown;
}

Node* PressGroup::findAt(Vec2 point) const {
    for (const WeakPtr<Node>& node : nodes_) {
        if (node && node->isVisibleInTree() && covers(*node, point)) return node.get();
    }
    return nullptr;
}

// Both nodes are held because showing one may release the other, and `pressed_` changes first so
// that a call back into the group meets the new state. Null for `node` just lifts the current
// press.
void PressGroup::press(Node* node) {
    const RefPtr<Node> previous = pressed_.get();
    const RefPtr<Node> next = node;
    pressed_ = node;

    if (previous) showPressed(*previous, false);
    if (next) showPressed(*next, true);
}

bool PressGroup::touchBegin(Vec2 point) {
    Node* hit = findAt(point);
    press(hit);
    return hit != nullptr;
}

void PressGroup::touchMove(Vec2 point) {
    if (!pressed_) return;

    Node* hit = findAt(point);
    // Sliding straight from one node to another moves the press along. Sliding onto empty space
    // clears `pressed_`, after which the check above ignores the rest of the moves.
    if (hit != pressed_.get()) press(hit);
}

void PressGroup::touchEnd() {
    const RefPtr<Node> released = pressed_.get();
    // The press is cleared before firing, so the action may empty or refill the group. The node is
    // held meanwhile, and its visibility is asked afresh, since it may have been hidden during the
    // touch.
    press(nullptr);

    if (released && released->isVisibleInTree()) fire(*released);
}

void PressGroup::touchCancel() {
    press(nullptr);
}

// MyMenuItemGroup

void MyMenuItemGroup::addMenuItem(MenuItem* item) {
    add(item);
}

MenuItem* MyMenuItemGroup::hitTest(Vec2 point) const {
    // The downcast holds because members of this group enter through `addMenuItem`.
    return static_cast<MenuItem*>(findAt(point));
}

bool MyMenuItemGroup::covers(const Node& node, Vec2 point) const {
    return node.containsWorldPoint(point);
}

void MyMenuItemGroup::showPressed(Node& node, bool pressed) {
    auto& item = static_cast<MenuItem&>(node);
    pressed ? item.selected() : item.unselected();
}

void MyMenuItemGroup::fire(Node& node) {
    static_cast<MenuItem&>(node).activate();
}

// MyPopItemGroup

void MyPopItemGroup::addPopItem(Node* node) {
    // A null node fails this cast too and is logged. The check is what lets the reference casts
    // below succeed; they would throw on another type.
    if (!dynamic_cast<MyNodeProtocol*>(node)) return logError("a pop item cannot be tapped");

    add(node);
}

bool MyPopItemGroup::covers(const Node& node, Vec2 point) const {
    return UIHelper::hitTest(point, &node);
}

void MyPopItemGroup::showPressed(Node& node, bool pressed) {
    auto& item = dynamic_cast<MyNodeProtocol&>(node);
    pressed ? item.selected() : item.unselected();
}

void MyPopItemGroup::fire(Node& node) {
    dynamic_cast<MyNodeProtocol&>(node).active();
}

// InputLayer

InputLayer* InputLayer::create(Layer* context) {
    return engine::create<InputLayer>(context);
}

bool InputLayer::init(Layer* context) {
    context_ = context;
    return true;
}

bool InputLayer::onTouchBegan(const Touch& touch) {
    const RefPtr<Layer> context = getContext();
    // Remembers whether the context claimed this touch, because the later steps are passed on only
    // then. A context that has gone claims nothing.
    touched_ = context && context->onTouchBegan(touch);
    return touched_;
}

void InputLayer::onTouchMoved(const Touch& touch) {
    const RefPtr<Layer> context = getContext();
    if (touched_ && context) context->onTouchMoved(touch);
}

void InputLayer::onTouchEnded(const Touch& touch) {
    const RefPtr<Layer> context = getContext();
    // The flag is cleared before the call, so a touch ends once and the context already sees this
    // object as untouched.
    if (std::exchange(touched_, false) && context) context->onTouchEnded(touch);
}

void InputLayer::onTouchCancelled(const Touch& touch) {
    const RefPtr<Layer> context = getContext();
    if (std::exchange(touched_, false) && context) context->onTouchCancelled(touch);
}

// ForwardingGroup

bool ForwardingGroup::offer(Ref& member, TouchHandler& handler, const Touch& touch) {
    // Keeps the member alive through its own handler, which may remove it from the list. If
    // nothing else holds it afterwards, `holder_` simply becomes empty.
    const RefPtr<Ref> alive = &member;
    if (!handler.onTouchBegan(touch)) return false;

    holder_ = &member;
    // Not owning: the pointer may be used only while `holder_` is alive, which `forward` checks
    // first.
    holderHandler_ = &handler;
    return true;
}

void ForwardingGroup::forward(Step step, const Touch& touch, bool last) {
    const RefPtr<Ref> holder = holder_.get();
    // Let go before the call, so that a claim made while the last step is handled is not wiped out
    // afterwards.
    if (last) holder_.reset();

    if (holder) (holderHandler_->*step)(touch);
}

void ForwardingGroup::onTouchMoved(const Touch& touch) {
    forward(&TouchHandler::onTouchMoved, touch, false);
}

void ForwardingGroup::onTouchEnded(const Touch& touch) {
    forward(&TouchHandler::onTouchEnded, touch, true);
}

void ForwardingGroup::onTouchCancelled(const Touch& touch) {
    forward(&TouchHandler::onTouchCancelled, touch, true);
}

// InputLayerGroup

void InputLayerGroup::addInputLayer(InputLayer* layer) {
    if (layer) layers_.push_back(layer);
}

void InputLayerGroup::removeInputLayer(const InputLayer* layer) {
    // Removes the first match only. A layer that holds a touch still gets the rest of it if
    // something else keeps it alive.
    const auto found = std::ranges::find(layers_, layer, &RefPtr<InputLayer>::get);
    if (found != layers_.end()) layers_.erase(found);
}

bool InputLayerGroup::onTouchBegan(const Touch& touch) {
    // Over a copy: a tab that is pressed may change the list.
    for (InputLayer* layer : getInputGroup()) {
        // The switch is read only here, so a layer disabled in the middle of a touch still
        // receives its end.
        if (layer->gettouchEnable() && offer(*layer, *layer, touch)) return true;
    }
    return false;
}

// MyWidgetGroup

void MyWidgetGroup::addWidget(Layer* layer) {
    addMember(layers_, layer);
}

bool MyWidgetGroup::onTouchBegan(const Touch& touch) {
    // Walks a copy because a handler may add widgets, which also erases dead entries. The copy is
    // weak as well, so a widget that goes during the loop is skipped.
    for (const WeakPtr<Layer>& layer : std::vector(layers_)) {
        if (layer && offer(*layer, *layer, touch)) return true;
    }
    return false;
}

}  // namespace vh
