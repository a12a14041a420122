/*
 * Keeps the pressed and enabled state of an item, runs its handler, and shows a picture to match.
 * The picture variant overrides the state setters: the base stores the flag first, then
 * showCurrentImage reads it and makes one of up to three child pictures visible. Replacing a
 * picture ends in the same method, so visibility is worked out in one place.
 */
#include "engine/widgets/menu_item.h"

#include <utility>

#include "engine/sprites/sprite.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

bool MenuItem::init(Handler handler) {
    handler_ = std::move(handler);
    return true;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_) return;

    // The handler may remove the item from its menu and so drop the last other reference to it.
    const RefPtr<MenuItem> keepAlive(this);
    handler_(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

MenuItemImage::MenuItemImage() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItemImage::init(Node* normal, Handler handler) {
    setNormalImage(normal);
    return MenuItem::init(std::move(handler));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         Handler handler) {
    Sprite* normal = create<Sprite>(normalFile);
    if (!normal) return false;

    // A selected picture that cannot be loaded does not fail init, unlike the normal one.
    if (!selectedFile.empty()) setSelectedImage(create<Sprite>(selectedFile));
    return init(normal, std::move(handler));
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The other pictures leave the size alone, so the area that takes touches does not change with
    // the state.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemImage::setSelectedImage(Node* image) {
    replaceImage(pressed_, image);
}

void MenuItemImage::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;

    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
    const Node* current = normal_;
    // The pressed picture needs an enabled item, so a disabled item without a picture of its own
    // shows the normal one even while selected.
    if (isEnabled() && MenuItem::isSelected() && pressed_) current = pressed_;
    if (!isEnabled() && disabled_) current = disabled_;

    for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == current);
    }
}

}  // namespace engine
