#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

/// Something that can be pressed, anchored at its centre. It takes no touches itself: a `Menu`, or
/// any other owner, calls `selected`, `unselected` and `activate`.
class MenuItem : public Node {
public:
    /// The function takes the item (as a `MenuItem*` or a `Node*`), or nothing.
    using Handler = Callback<void(MenuItem*)>;

    MenuItem();

    bool init(Handler handler = {});
    void setCallback(Handler handler) { handler_ = std::move(handler); }

    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return selected_; }

    /// Calls the handler, if the item is enabled.
    virtual void activate();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

private:
    Handler handler_;
    bool selected_ = false;
    bool enabled_ = true;
};

/// A menu item with a picture for each state. It has the size of the normal picture, which also
/// stands in for a missing one. Colour and opacity cascade to the pictures.
class MenuItemImage : public MenuItem {
public:
    MenuItemImage();

    bool init(Node* normal = nullptr, Handler handler = {});
    bool init(const std::string& normalFile, const std::string& selectedFile, Handler handler = {});

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showCurrentImage();

    RefPtr<Node> normal_;
    RefPtr<Node> pressed_;
    RefPtr<Node> disabled_;
};

}  // namespace engine
